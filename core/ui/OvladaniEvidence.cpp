#include "ui/OvladaniEvidence.h"

#include "common/DelkaSouboru.h"
#include "common/Protokol.h"
#include "common/Soubory.h"
#include "common/Text1250.h"
#include "label/Poradi.h"
#include "register/Archiv.h"
#include "register/Kontrola.h"
#include "register/Skrtani.h"
#include "register/StavEvidence.h"
#include "register/StrankaEvidence.h"
#include "register/Transakce.h"

using namespace Qt::StringLiterals;

OvladaniEvidence::OvladaniEvidence(const ProgramFolder& slozka, Obsluha& obsluha,
                                   NahledTisku& nahled, Prohlizec& webTisk, QString programSoubor)
    : m_slozka(slozka), m_obsluha(obsluha), m_nahled(nahled), m_web(webTisk),
      m_programSoubor(std::move(programSoubor))
{
}

void OvladaniEvidence::KontrolaPriStartu()
{
    Kontrola(m_slozka, m_obsluha, m_programSoubor);
}

QString OtazkaPotvrzeni(int pocetEtiket)
{
    return u"Byly všechny logistické etikety v počtu "_s + QString::number(pocetEtiket) +
           u" vytištěny správně?\r\nOdpovíte-li Ano, bude logistická jednotka začleněna do "
           u"evidence!"_s;
}

QString PopisJednotek(int pocetLJ, const QStringList& radkyEvidence)
{
    const auto sscc = [](const QString& radek) {
        static const QString zacatek = u"<tr><td>"_s;
        const qsizetype od = radek.startsWith(zacatek) ? zacatek.size() : 0;
        return radek.mid(od, radek.indexOf(u'<', od) - od);
    };
    QString popis = QString::number(pocetLJ) + u" LJ"_s;
    const QStringList radky = radkyEvidence.first(qMin<qsizetype>(pocetLJ, radkyEvidence.size()));
    if (radky.isEmpty())
        return popis;
    popis += u", SSCC "_s + sscc(radky.first());
    if (radky.size() > 1)
        popis += u" až "_s + sscc(radky.last());
    return popis;
}

int KopiiEtiket(quint8 etiketNaPaletu)
{
    return etiketNaPaletu > 2 ? 4 : etiketNaPaletu > 1 ? 2 : 1;
}

bool OvladaniEvidence::PotvrdTisk(const VysledekTisku& tisk, quint8 etiketNaPaletu,
                                  qint32& poradoveCislo)
{
    return PotvrdTisk(tisk.pocetLJ, tisk.radkyEvidence, etiketNaPaletu, poradoveCislo);
}

bool OvladaniEvidence::PotvrdTisk(int pocetLJ, const QStringList& radkyEvidence,
                                  quint8 etiketNaPaletu, qint32& poradoveCislo)
{
    // The question names the labels that were printed: the label job prints 1, 2 or 4 pages
    // per unit, so a setting of 3 (or 0) asks about the pages that came out of the printer.
    if (m_obsluha.Zprava(OtazkaPotvrzeni(pocetLJ * KopiiEtiket(etiketNaPaletu)),
                         u"Důležitý dotaz!"_s, Ikona::Otaznik, Tlacitka::AnoNe) != Tlacitko::Ano) {
        Zaloguj(u"Tisk nepotvrzen, etikety zůstávají v náhledu: "_s +
                PopisJednotek(pocetLJ, radkyEvidence));
        m_nahled.VratDoNahledu();
        return false;
    }

    // The check reads the register through the change that the entry then plans.
    Zaloguj(u"Tisk potvrzen: "_s + PopisJednotek(pocetLJ, radkyEvidence));
    Transakce zmena(m_slozka);
    Kontrola(m_slozka, m_obsluha, m_programSoubor, &zmena);
    DelkaSouboru(m_slozka, evidence::Archiv, m_obsluha);
    DelkaSouboru(m_slozka, evidence::Stranka, m_obsluha);
    const QString index = ZCp1250(zmena.obsah(evidence::Archiv).value_or(QByteArray()));
    QString stranka = ZCp1250(zmena.obsah(evidence::Stranka).value_or(QByteArray()));
    while (stranka.endsWith(u' '))
        stranka.chop(1);
    // The serials of a job prepared before a write that failed or did not finish may be in the
    // register already: entering them again would register two units under one SSCC. The
    // check has just found the page intact, so its last row holds its highest serial.
    const qint64 volne = qMax(PoradiZEvidence(stranka),
                              PoradiZaArchivem(zmena.casyArchivu(evidence::SlozkaEvidence).size()));
    if (poradoveCislo < volne) {
        poradoveCislo = static_cast<qint32>(volne);
        m_obsluha.Zprava(u"Sériová čísla SSCC těchto etiket už evidence obsahuje, logistické "
                         u"jednotky nebyly zaevidovány. Vytištěné etikety nepoužívejte a "
                         u"připravte je znovu."_s,
                         u"Chyba!"_s, Ikona::Stop);
        m_nahled.ResetFormulare(PrazdnaStranka);
        return false;
    }
    const ZapisDoEvidence zapis = ZapisRadky(
        stranka, index, radkyEvidence.first(qMin<qsizetype>(pocetLJ, radkyEvidence.size())),
        poradoveCislo);

    // The new pages, the index, the seal and the backups replace the old ones in one step:
    // after a crash the next start finds the register before or after this entry, sealed.
    const qint64 ted = Transakce::Ted();
    for (const ZapisDoEvidence::ArchivniStranka& a : zapis.archivni) {
        const QString jmeno = JmenoArchivniStranky(a.k);
        zmena.Zapis(evidence::SlozkaEvidence + u'\\' + jmeno, DoCp1250(a.text), ted);
        zmena.Kopiruj(evidence::SlozkaEvidence + u'\\' + jmeno,
                      evidence::SlozkaZalohy + u'\\' + jmeno);
    }
    zmena.Zapis(evidence::Stranka, DoCp1250(zapis.stranka), ted);
    // The index is rewritten at every entry: its time is the time of the last registration.
    zmena.Zapis(evidence::Archiv, DoCp1250(zapis.index), ted);
    Vypocet(zmena);
    const VysledekZapisu vysledek = zmena.Proved();
    if (!vysledek.platny()) {
        m_obsluha.Zprava(u"Zápis do evidence se nezdařil, logistické jednotky nebyly "
                         u"zaevidovány. Evidence zůstala beze změny.\r\n("_s +
                             vysledek.duvod + u")"_s,
                         u"Chyba!"_s, Ikona::Stop);
        poradoveCislo = qMax(poradoveCislo, NactiPoradi(m_slozka, m_obsluha));
        m_nahled.VratDoNahledu();
        return false;
    }

    // Committed: the units are registered, even where the last steps wait.
    Zaloguj(u"Zaevidováno: "_s + PopisJednotek(pocetLJ, radkyEvidence));
    poradoveCislo += pocetLJ;
    if (vysledek.stav == VysledekZapisu::Stav::RozpracovanoPoPotvrzeni) {
        DokonciNeboOznam(m_slozka, m_obsluha, vysledek, u"Logistické jednotky byly zaevidovány"_s);
        poradoveCislo = qMax(poradoveCislo, NactiPoradi(m_slozka, m_obsluha));
    }
    StavEvidence();
    m_nahled.NastavZvyrazneni(zapis.zvyraznitRadku);
    m_nahled.ResetFormulare(m_slozka.cesta(evidence::Stranka));
    return true;
}

void OvladaniEvidence::Aktualni()
{
    m_nahled.NastavZvyrazneni(-1);
    m_web.Otevri(m_slozka.cesta(evidence::Stranka));
    m_web.Zaostri();
}

void OvladaniEvidence::Archiv()
{
    m_nahled.NastavZvyrazneni(-1);
    m_web.Otevri(m_slozka.cesta(evidence::Archiv));
    m_web.Zaostri();
}

bool OvladaniEvidence::Skrtnout(qint32 poradoveCislo)
{
    const bool ok = Vyskrtnout(
        {m_slozka, m_obsluha, m_programSoubor, m_evidenceOdemcena, poradoveCislo}, QString());
    if (ok && m_web.Umisteni().toLower().contains(u"evidence"_s))
        m_web.Obnov();
    return ok;
}

void OvladaniEvidence::TitulekZmenen(const QString& titulek, qint32 poradoveCislo)
{
    static const QString odstranit = u"Odstranit "_s;
    if (titulek == u"Nic"_s)
        return;
    if (titulek.startsWith(odstranit)) {
        m_web.NastavTitulek(u"Nic"_s);
        if (Vyskrtnout({m_slozka, m_obsluha, m_programSoubor, m_evidenceOdemcena, poradoveCislo},
                       titulek.mid(odstranit.size())))
            m_web.Obnov();
    } else if (titulek == u"Výchozí nic"_s) {
        m_web.Zapis(TextVychoziStranky(m_textStavu));
        m_web.NastavStylTela(u"background-image"_s, PozadiVychoziStranky(m_slozka));
    } else {
        m_web.SpustSkript(SkriptOdstranit);
    }
    m_web.Zobraz(true);
}

const QString& OvladaniEvidence::StavEvidence()
{
    m_textStavu = ::StavEvidence(m_slozka);
    return m_textStavu;
}
