#include "register/Kontrola.h"

#include "common/Soubory.h"
#include "common/Text1250.h"
#include "database/FormatDatabaze.h"
#include "database/Hesla.h"
#include "register/SoucetEvidence.h"
#include "register/StrankaEvidence.h"

#include <QStringList>

namespace {

using namespace Qt::StringLiterals;

const QString Zasah = u"Došlo k zásahu do souborů evidence!"_s;

// The database files in the program folder and their copies in "\Zaloha".
const QString Databaze[3][2] = {
    {databaze::SouborVyrobku, databaze::ZalohaVyrobku},
    {databaze::SouborOdberatelu, databaze::ZalohaOdberatelu},
    {databaze::SouborPrepinacu, databaze::ZalohaPrepinacu},
};

struct Kopie {
    const ProgramFolder& slozka;
    Obsluha& obsluha;
    const QString& programSoubor;
    Transakce& disk; ///< the register as read; forgotten after every repair
};

// A repair that cannot be written, or a register still damaged after it, must not send the
// program on with a register it cannot trust: the serial counter lives there.
[[noreturn]] void NelzeOpravit(Obsluha& obsluha)
{
    obsluha.Zprava(u"Evidenci logistických jednotek se nepodařilo obnovit ze zálohy."_s +
                       KontaktniVeta(),
                   u"Kritická chyba"_s, Ikona::Stop);
    throw KonecProgramu{};
}

void Proved(Transakce& zmena, Obsluha& obsluha)
{
    if (!zmena.Proved())
        NelzeOpravit(obsluha);
}

void HesloNeboKonec(Obsluha& obsluha, const QString& zprava)
{
    if (!HesloEvidence(obsluha, zprava, true, QString()))
        throw KonecProgramu{};
}

QString ArchivniStranka(const QString& slozka, qint64 k)
{
    return slozka + u'\\' + JmenoArchivniStranky(k);
}

// Copies one copy of the register over the other: the three files of the set, then the
// archive pages from k = 0 while the source has them.
void KopirujSadu(Transakce& zmena, const SadaEvidence& z, const SadaEvidence& na)
{
    zmena.kopiruj(z.stranka, na.stranka);
    zmena.kopiruj(z.logo, na.logo);
    zmena.kopiruj(z.archiv, na.archiv);
    const qsizetype stranek = zmena.casyArchivu(z.slozkaArchivu).size();
    for (qint64 k = 0; k < stranek; ++k)
        zmena.kopiruj(ArchivniStranka(z.slozkaArchivu, k), ArchivniStranka(na.slozkaArchivu, k));
}

void KopirujDatabazi(Transakce& zmena, bool zeZalohy)
{
    for (const auto& [soubor, zaloha] : Databaze) {
        if (zeZalohy)
            zmena.kopiruj(zaloha, soubor);
        else
            zmena.kopiruj(soubor, zaloha);
    }
}

// The backup replaces the whole register folder.
void ObnovZeZalohy(Transakce& zmena)
{
    zmena.smazSoubory(evidence::SlozkaEvidence);
    KopirujSadu(zmena, SadaZalohy, SadaRegistru);
}

// The last unit's SSCC, found as the serial counter finds it; "" without one.
QString PosledniSscc(const QString& stranka)
{
    const QStringList kusy = stranka.split(u"<td>"_s);
    const qsizetype index = kusy.size() - 1 - 10;
    return kusy.size() > 1 && index >= 0 ? kusy[index] : QString();
}

std::optional<qint64> CasVytvoreni(const ProgramFolder& slozka, const QString& programSoubor)
{
    Q_UNUSED(slozka);
    if (programSoubor.isEmpty())
        return std::nullopt;
    return CasVytvoreniSouboru(programSoubor);
}

void Zkontroluj(const Kopie& k, bool opakovani)
{
    // Phase A: the program installed again over a working folder takes its backup as the
    // truth. A re-check after a repair skips it: the backup was just made the register.
    const std::optional<qint64> casZalohy =
        CasZapisuSouboru(k.slozka.cesta(evidence::ZalohaStranky));
    const std::optional<qint64> instalace = CasVytvoreni(k.slozka, k.programSoubor);
    if (!opakovani && casZalohy && instalace && JeNovejsi(CasUtc(*instalace), CasUtc(*casZalohy))) {
        Transakce zmena(k.slozka);
        ObnovZeZalohy(zmena);
        KopirujDatabazi(zmena, true);
        Vypocet(zmena);
        Proved(zmena, k.obsluha);
        k.disk.zapomen();
    }

    // Phase B: the seals.
    const Transakce& disk = k.disk;
    const QByteArray p = disk.obsah(evidence::Stranka).value_or(QByteArray());
    const QByteArray z = disk.obsah(evidence::ZalohaStranky).value_or(QByteArray());
    const int sp1 = KoncoveMezery(p);
    const int c1 = SoucetEvidence(p, disk.obsah(evidence::Logo).value_or(QByteArray()),
                                  disk.obsah(evidence::Archiv).value_or(QByteArray()),
                                  disk.casyArchivu(evidence::SlozkaEvidence));
    const int sp2 = KoncoveMezery(z);
    const int c2 = SoucetEvidence(z, disk.obsah(evidence::ZalohaLoga).value_or(QByteArray()),
                                  disk.obsah(evidence::ZalohaArchivu).value_or(QByteArray()),
                                  disk.casyArchivu(evidence::SlozkaZalohy));
    const bool registrOk = sp1 == c1;
    const bool zalohaOk = sp2 == c2;

    // Phase C: the decisions.
    if (!registrOk) {
        bool zapecetit = false;
        if (!zalohaOk) {
            if (!p.contains("<td>"))
                return; // an empty register is accepted as it is
            const QString sscc = PosledniSscc(ZCp1250(p));
            if (sp1 == soucet(QStringView(sscc).mid(4, 13)))
                return; // a register of the older format is accepted as it is
            zapecetit = true;
        }
        if (opakovani)
            NelzeOpravit(k.obsluha);
        HesloNeboKonec(k.obsluha, Zasah);
        Transakce zmena(k.slozka);
        ObnovZeZalohy(zmena);
        if (zapecetit)
            Vypocet(zmena);
        Proved(zmena, k.obsluha);
        k.disk.zapomen();
        Zkontroluj(k, true);
        return;
    }
    if (!zalohaOk) {
        if (opakovani)
            NelzeOpravit(k.obsluha);
        HesloNeboKonec(k.obsluha, Zasah);
        Transakce zmena(k.slozka);
        zmena.smazSoubory(evidence::SlozkaZalohy, u".html"_s);
        zmena.smazSoubory(evidence::SlozkaZalohy, u".txt"_s);
        KopirujSadu(zmena, SadaRegistru, SadaZalohy);
        KopirujDatabazi(zmena, false);
        Proved(zmena, k.obsluha);
        k.disk.zapomen();
        return;
    }
    if (c1 == c2 || p.isEmpty() || z.isEmpty())
        return;
    if (opakovani)
        NelzeOpravit(k.obsluha);
    const bool ano =
        k.obsluha.Zprava(u"V počítači jsou nyní dvě odlišné (ale přitom) platné evidence. Přejete "
                         u"si přepsat starší soubory novějšími? (Doporučeno: Ano.)"_s,
                         NazevProgramu, Ikona::Otaznik, Tlacitka::AnoNe) == Tlacitko::Ano;
    HesloNeboKonec(k.obsluha,
                   ano ? u"Byla vybrána doporučená varianta přepsání starších souborů evidence "
                         u"novějšími."_s
                       : u"Bylo vybráno přepsání novějších souborů evidence soubory staršími. "
                         u"Tato varianta NENÍ doporučena."_s);
    const std::optional<qint64> casRegistru = CasZapisuSouboru(k.slozka.cesta(evidence::Stranka));
    const bool zalohaNovejsi =
        casZalohy && casRegistru && JeNovejsi(CasUtc(*casZalohy), CasUtc(*casRegistru));
    Transakce zmena(k.slozka);
    if (zalohaNovejsi == ano) {
        ObnovZeZalohy(zmena);
        KopirujDatabazi(zmena, true);
        Proved(zmena, k.obsluha);
        throw KonecProgramu{}; // the register was replaced under the running program
    }
    zmena.smazSoubory(evidence::SlozkaZalohy, u".html"_s);
    KopirujSadu(zmena, SadaRegistru, SadaZalohy);
    Proved(zmena, k.obsluha);
    k.disk.zapomen();
}

} // namespace

void Vypocet(Transakce& zmena)
{
    const int c = SoucetEvidence(zmena, SadaRegistru);
    const QByteArray stranka = zmena.obsah(evidence::Stranka).value_or(QByteArray());
    zmena.zapis(evidence::Stranka,
                stranka.first(stranka.size() - KoncoveMezery(stranka)) + QByteArray(c, ' '),
                Transakce::Ted());
    zmena.kopiruj(SadaRegistru.stranka, SadaZalohy.stranka);
    zmena.kopiruj(SadaRegistru.logo, SadaZalohy.logo);
    zmena.kopiruj(SadaRegistru.archiv, SadaZalohy.archiv);
    // Older archive pages were copied when they were the newest, and crossing out copies the
    // page it changes.
    const qsizetype stranek = zmena.casyArchivu(evidence::SlozkaEvidence).size();
    if (stranek > 0)
        zmena.kopiruj(ArchivniStranka(evidence::SlozkaEvidence, stranek - 1),
                      ArchivniStranka(evidence::SlozkaZalohy, stranek - 1));
}

bool Vypocet(const ProgramFolder& slozka)
{
    Transakce zmena(slozka);
    Vypocet(zmena);
    return zmena.Proved();
}

void Kontrola(const ProgramFolder& slozka, Obsluha& obsluha, const QString& programSoubor,
              Transakce* pohled)
{
    if (!DokonciZapisy(slozka)) {
        obsluha.Zprava(u"Rozpracovaný zápis do evidence logistických jednotek se nepodařilo "
                       u"dokončit."_s +
                           KontaktniVeta(),
                       u"Kritická chyba"_s, Ikona::Stop);
        throw KonecProgramu{};
    }
    Transakce vlastni(slozka);
    Zkontroluj({slozka, obsluha, programSoubor, pohled ? *pohled : vlastni}, false);
}

bool EvidenceNeporusena(const ProgramFolder& slozka, bool zaloha)
{
    const SadaEvidence& sada = zaloha ? SadaZalohy : SadaRegistru;
    const Transakce disk(slozka);
    return KoncoveMezery(disk.obsah(sada.stranka).value_or(QByteArray())) ==
           SoucetEvidence(disk, sada);
}
