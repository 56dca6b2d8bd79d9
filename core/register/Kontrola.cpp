#include "register/Kontrola.h"

#include "common/CasySouboru.h"
#include "common/Protokol.h"
#include "common/Soubory.h"
#include "common/Text1250.h"
#include "database/FormatDatabaze.h"
#include "database/Hesla.h"
#include "database/NactiDatabazi.h"
#include "label/Poradi.h"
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

struct Kontext {
    const ProgramFolder& slozka;
    Obsluha& obsluha;
    const QString& programSoubor;
    Transakce& disk; ///< the register as read; forgotten after every repair
};

// A repair that cannot be written, or a register still damaged after it, must not send the
// program on with a register it cannot trust: the serial counter lives there.
[[noreturn]] void NelzeOpravit(Obsluha& obsluha, const QString& duvod = {})
{
    obsluha.Zprava(u"Evidenci logistických jednotek se nepodařilo obnovit ze zálohy."_s +
                       (duvod.isEmpty() ? QString() : u"\r\n("_s + duvod + u")"_s) +
                       KontaktniVeta(),
                   u"Kritická chyba"_s, Ikona::Stop);
    throw KonecProgramu{};
}

// A repair that was committed counts as made, and its last steps are finished at once; one
// that was not leaves the files as they were, and the program cannot go on.
void Proved(Transakce& zmena, const ProgramFolder& slozka, Obsluha& obsluha)
{
    const VysledekZapisu vysledek = zmena.Proved();
    if (!vysledek.platny())
        NelzeOpravit(obsluha, vysledek.duvod);
    QString duvod;
    if (vysledek.stav == VysledekZapisu::Stav::RozpracovanoPoPotvrzeni &&
        !DokonciZapisy(slozka, &duvod))
        NelzeOpravit(obsluha, duvod);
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

// The last unit's SSCC, found as the serial counter finds it; "" without one.
QString PosledniSscc(const QString& stranka)
{
    const QStringList kusy = stranka.split(u"<td>"_s);
    const qsizetype index = kusy.size() - 1 - 10;
    return kusy.size() > 1 && index >= 0 ? kusy[index] : QString();
}

std::optional<qint64> CasVytvoreni(const QString& programSoubor)
{
    if (programSoubor.isEmpty())
        return std::nullopt;
    return CasVytvoreniSouboru(programSoubor);
}

// One copy of the register as the check finds it.
struct StavKopie {
    const SadaEvidence* sada = nullptr;
    QByteArray stranka;
    int mezery = 0; ///< the seal it carries
    int soucet = 0; ///< the seal its contents call for
    qsizetype archivnich = 0;
    bool neporusena() const { return mezery == soucet; }
    /// The next serial its page and archive pages allow; read only where copies differ, so
    /// the check of an intact register does not pay for it.
    qint64 poradi() const
    {
        return qMax(PoradiZaJednotkami(ZCp1250(stranka)), PoradiZaArchivem(archivnich));
    }
};

StavKopie Precti(const Transakce& disk, const SadaEvidence& sada)
{
    StavKopie k;
    k.sada = &sada;
    k.stranka = disk.obsah(sada.stranka).value_or(QByteArray());
    const QList<qint64> casy = disk.casyArchivu(sada.slozkaArchivu);
    k.mezery = KoncoveMezery(k.stranka);
    k.soucet = SoucetEvidence(k.stranka, disk.obsah(sada.logo).value_or(QByteArray()),
                              disk.obsah(sada.archiv).value_or(QByteArray()), casy);
    k.archivnich = casy.size();
    return k;
}

// Whether a copy holds every unit the other holds: as many archive pages and a next serial
// as high. Only such a copy may replace the other, or serials would be handed out twice.
bool Pokryva(const StavKopie& a, const StavKopie& b)
{
    return a.archivnich >= b.archivnich && a.poradi() >= b.poradi();
}

// An archive page that stands right after the pages a repair keeps (after a gap that the
// repair fills) would join their series and break the seal; it is set aside under a name no
// scan reads, never deleted. Pages further on stay: the series stops before them.
void OdlozZaRadou(Transakce& zmena, const QString& slozka, qsizetype stranek)
{
    for (const QString& jmeno : SouboryVeSlozce(zmena.slozka(), slozka)) {
        if (!jmeno.startsWith(evidence::PredponaArchivu, Qt::CaseInsensitive) ||
            !jmeno.endsWith(evidence::PriponaArchivu, Qt::CaseInsensitive))
            continue;
        bool cislo = false;
        const qint64 k = QStringView(jmeno)
                             .sliced(evidence::PredponaArchivu.size(),
                                     jmeno.size() - evidence::PredponaArchivu.size() -
                                         evidence::PriponaArchivu.size())
                             .toLongLong(&cislo);
        const QString cesta = slozka + u'\\' + jmeno;
        const std::optional<QByteArray> obsah = zmena.obsah(cesta);
        if (!cislo || k != stranek || !obsah)
            continue;
        zmena.Zapis(cesta + u".odlozena"_s, *obsah, zmena.cas(cesta).value_or(Transakce::Ted()));
        zmena.Smaz(cesta);
    }
}

// Makes a file the copy of the first of the sources that exists, or removes it when none
// does: a copy must hold what its original holds and nothing else, or its seal breaks.
void Zrcadli(Transakce& zmena, std::initializer_list<QString> zdroje, const QString& cil)
{
    for (const QString& zdroj : zdroje) {
        if (zmena.obsah(zdroj)) {
            zmena.Kopiruj(zdroj, cil);
            return;
        }
    }
    zmena.Smaz(cil);
}

// Copies one copy of the register over the other: the three files of the set, then the
// archive pages from k = 0 while the source has them; the target keeps no page beyond them.
void KopirujSadu(Transakce& zmena, const SadaEvidence& z, const SadaEvidence& na)
{
    Zrcadli(zmena, {z.stranka}, na.stranka);
    Zrcadli(zmena, {z.logo}, na.logo);
    Zrcadli(zmena, {z.archiv}, na.archiv);
    const qsizetype stranek = zmena.casyArchivu(z.slozkaArchivu).size();
    for (qint64 k = 0; k < stranek; ++k)
        zmena.Kopiruj(ArchivniStranka(z.slozkaArchivu, k), ArchivniStranka(na.slozkaArchivu, k));
    OdlozZaRadou(zmena, na.slozkaArchivu, stranek);
}

// A backup folder rebuilt from the register keeps no page or text of its own beside the
// copies (its archive pages are replaced or set aside by the copy).
void SmazCiziZalohy(Transakce& zmena)
{
    for (const QString& jmeno : SouboryVeSlozce(zmena.slozka(), evidence::SlozkaZalohy)) {
        const bool archivni = jmeno.startsWith(evidence::PredponaArchivu, Qt::CaseInsensitive) &&
                              jmeno.endsWith(evidence::PriponaArchivu, Qt::CaseInsensitive);
        if ((jmeno.endsWith(u".html"_s, Qt::CaseInsensitive) && !archivni) ||
            jmeno.endsWith(u".txt"_s, Qt::CaseInsensitive))
            zmena.Smaz(evidence::SlozkaZalohy + u'\\' + jmeno);
    }
}

void KopirujDatabazi(Transakce& zmena, bool zeZalohy)
{
    for (const auto& [soubor, zaloha] : Databaze) {
        if (zeZalohy)
            zmena.Kopiruj(zaloha, soubor);
        else
            zmena.Kopiruj(soubor, zaloha);
    }
}

// Makes both copies the winner's: its page, logo and index and its archive pages, and after
// them the other copy's further archive pages, so that no archive page is lost. zapecetit
// seals the result, which is needed where it is not an intact copy as it stands.
void Sjednot(Transakce& zmena, const StavKopie& vitez, const StavKopie& druha, bool zapecetit)
{
    const SadaEvidence& v = *vitez.sada;
    const SadaEvidence& d = *druha.sada;
    // A file the winner lacks is taken from the other copy rather than lost.
    Zrcadli(zmena, {v.stranka, d.stranka}, SadaRegistru.stranka);
    Zrcadli(zmena, {v.logo, d.logo}, SadaRegistru.logo);
    Zrcadli(zmena, {v.archiv, d.archiv}, SadaRegistru.archiv);
    const qsizetype stranek = qMax(vitez.archivnich, druha.archivnich);
    for (qint64 k = 0; k < stranek; ++k) {
        const SadaEvidence& zdroj = k < vitez.archivnich ? v : d;
        if (&zdroj != &SadaRegistru)
            zmena.Kopiruj(ArchivniStranka(zdroj.slozkaArchivu, k),
                          ArchivniStranka(SadaRegistru.slozkaArchivu, k));
    }
    OdlozZaRadou(zmena, SadaRegistru.slozkaArchivu, stranek);
    if (zapecetit)
        Vypocet(zmena);
    KopirujSadu(zmena, SadaRegistru, SadaZalohy);
}

const QString PrezapecetenaEvidence =
    u"Žádná neporušená kopie evidence neobsahuje všechny zaevidované logistické jednotky, "
    u"proto evidence nebyla obnovena ze zálohy. Byla znovu zapečetěna tak, jak je (chybějící "
    u"archivní stránky byly doplněny z druhé kopie), aby se žádné SSCC nepoužilo dvakrát. "
    u"Zkontrolujte prosím její poslední řádky."_s;

// Phase A: the program installed again over a working folder takes its backup as the truth
// for the register, where the backup holds every unit the register holds. A database whose
// seal is intact was saved by the program after the backup was taken: the backup is
// refreshed from it, not the other way round.
void PoReinstalaci(const Kontext& k)
{
    const StavKopie r = Precti(k.disk, SadaRegistru);
    const StavKopie z = Precti(k.disk, SadaZalohy);
    Transakce zmena(k.slozka);
    if (Pokryva(z, r))
        Sjednot(zmena, z, r, true);
    else if (r.neporusena())
        Vypocet(zmena);
    KopirujDatabazi(zmena, !DatabazeNeporusena(k.slozka));
    Proved(zmena, k.slozka, k.obsluha);
    Zaloguj(Pokryva(z, r) ? u"Kontrola evidence: program nainstalován znovu, evidence převzata "
                            u"ze zálohy"_s
                          : u"Kontrola evidence: program nainstalován znovu, záloha obnovena "
                            u"z evidence"_s);
    k.disk.Zapomen();
}

// Two intact copies that differ: the operator chooses by time, but a copy that holds fewer
// units never replaces one that holds more, or serials would be given back.
void DveNeporusene(const Kontext& k, const StavKopie& r, const StavKopie& z,
                   std::optional<qint64> casZalohy)
{
    const bool ano =
        k.obsluha.Zprava(u"V počítači jsou nyní dvě odlišné (ale přitom) platné evidence. "
                         u"Přejete si přepsat starší soubory novějšími? (Doporučeno: Ano.)"_s,
                         NazevProgramu, Ikona::Otaznik, Tlacitka::AnoNe) == Tlacitko::Ano;
    HesloNeboKonec(k.obsluha, ano ? u"Byla vybrána doporučená varianta přepsání starších "
                                    u"souborů evidence novějšími."_s
                                  : u"Bylo vybráno přepsání novějších souborů evidence soubory "
                                    u"staršími. Tato varianta NENÍ doporučena."_s);
    const std::optional<qint64> casRegistru = CasZapisuSouboru(k.slozka.cesta(evidence::Stranka));
    const bool zalohaNovejsi =
        casZalohy && casRegistru && JeNovejsi(CasUtc(*casZalohy), CasUtc(*casRegistru));
    bool zalohaVyhrava = zalohaNovejsi == ano;
    const StavKopie& vitez = zalohaVyhrava ? z : r;
    const StavKopie& porazena = zalohaVyhrava ? r : z;
    if (!Pokryva(vitez, porazena) && Pokryva(porazena, vitez)) {
        zalohaVyhrava = !zalohaVyhrava;
        k.obsluha.Zprava(u"Zvolená evidence obsahuje méně logistických jednotek než druhá. "
                         u"Aby se žádné SSCC nepoužilo dvakrát, ponechává se evidence, která "
                         u"jich obsahuje více."_s,
                         NazevProgramu, Ikona::Vykricnik);
    }
    Zaloguj(zalohaVyhrava ? u"Kontrola evidence: dvě odlišné platné evidence, evidence "
                            u"nahrazena zálohou"_s
                          : u"Kontrola evidence: dvě odlišné platné evidence, záloha nahrazena "
                            u"evidencí"_s);
    Transakce zmena(k.slozka);
    if (zalohaVyhrava) {
        Sjednot(zmena, z, r, false);
        KopirujDatabazi(zmena, true);
        Proved(zmena, k.slozka, k.obsluha);
        throw KonecProgramu{}; // the register was replaced under the running program
    }
    Sjednot(zmena, r, z, false);
    Proved(zmena, k.slozka, k.obsluha);
    k.disk.Zapomen();
}

// A damaged copy, after the password: the intact copy that holds every unit of the other
// replaces it. Without one, the copy that shows the higher serial is the best evidence there
// is, sealed as it stands, and the operator is told.
void Oprav(const Kontext& k, const StavKopie& r, const StavKopie& z)
{
    Transakce zmena(k.slozka);
    bool zapecetit = false;
    if (z.neporusena() && Pokryva(z, r)) {
        Sjednot(zmena, z, r, false);
        Zaloguj(u"Oprava evidence: porušená evidence obnovena ze zálohy"_s);
    } else if (r.neporusena() && Pokryva(r, z)) {
        SmazCiziZalohy(zmena);
        Sjednot(zmena, r, z, false);
        KopirujDatabazi(zmena, false);
        Zaloguj(u"Oprava evidence: porušená záloha obnovena z evidence"_s);
    } else {
        Zaloguj(u"Oprava evidence: žádná neporušená úplná kopie, evidence znovu zapečetěna"_s);
        zapecetit = true;
        const bool zalohaVys = z.poradi() > r.poradi();
        Sjednot(zmena, zalohaVys ? z : r, zalohaVys ? r : z, true);
        if (!z.neporusena())
            KopirujDatabazi(zmena, false);
    }
    Proved(zmena, k.slozka, k.obsluha);
    k.disk.Zapomen();
    if (zapecetit)
        k.obsluha.Zprava(PrezapecetenaEvidence, u"Evidence"_s, Ikona::Vykricnik);
}

// Both copies damaged and yet accepted as they are: a register of a new installation, and
// one of the older format, unless the backup shows units they do not hold.
bool PrijatJakJe(const StavKopie& r, const StavKopie& z)
{
    if (!r.stranka.contains("<td>") && !z.stranka.contains("<td>") && r.archivnich == 0 &&
        z.archivnich == 0)
        return true;
    const QString sscc = PosledniSscc(ZCp1250(r.stranka));
    return r.stranka.contains("<td>") && r.mezery == soucet(QStringView(sscc).mid(4, 13)) &&
           Pokryva(r, z);
}

// The check: phase A (reinstallation), phase B (the seals), phase C (the decisions). A
// re-check after a repair (opakovani) skips phase A, the backup having just been made the
// register, and ends the program instead of repairing again.
void Zkontroluj(const Kontext& k, bool opakovani)
{
    const std::optional<qint64> casZalohy =
        CasZapisuSouboru(k.slozka.cesta(evidence::ZalohaStranky));
    const std::optional<qint64> instalace = CasVytvoreni(k.programSoubor);
    if (!opakovani && casZalohy && instalace && JeNovejsi(CasUtc(*instalace), CasUtc(*casZalohy)))
        PoReinstalaci(k);

    const StavKopie r = Precti(k.disk, SadaRegistru);
    const StavKopie z = Precti(k.disk, SadaZalohy);

    if (r.neporusena() && z.neporusena()) {
        if (r.soucet == z.soucet || r.stranka.isEmpty() || z.stranka.isEmpty())
            return;
        if (opakovani)
            NelzeOpravit(k.obsluha);
        DveNeporusene(k, r, z, casZalohy);
        return;
    }
    if (!r.neporusena() && !z.neporusena() && PrijatJakJe(r, z))
        return;
    if (opakovani)
        NelzeOpravit(k.obsluha);
    Zaloguj(u"Kontrola evidence: porušená pečeť "_s + (r.neporusena()   ? u"zálohy"_s
                                                       : z.neporusena() ? u"evidence"_s
                                                                        : u"evidence i zálohy"_s));
    HesloNeboKonec(k.obsluha, Zasah);
    Oprav(k, r, z);
    Zkontroluj(k, true);
}

} // namespace

void Vypocet(Transakce& zmena)
{
    const int c = SoucetEvidence(zmena, SadaRegistru);
    const QByteArray stranka = zmena.obsah(evidence::Stranka).value_or(QByteArray());
    zmena.Zapis(evidence::Stranka,
                stranka.first(stranka.size() - KoncoveMezery(stranka)) + QByteArray(c, ' '),
                Transakce::Ted());
    zmena.Kopiruj(SadaRegistru.stranka, SadaZalohy.stranka);
    zmena.Kopiruj(SadaRegistru.logo, SadaZalohy.logo);
    zmena.Kopiruj(SadaRegistru.archiv, SadaZalohy.archiv);
    // Older archive pages were copied when they were the newest, and crossing out copies the
    // page it changes.
    const qsizetype stranek = zmena.casyArchivu(evidence::SlozkaEvidence).size();
    if (stranek > 0)
        zmena.Kopiruj(ArchivniStranka(evidence::SlozkaEvidence, stranek - 1),
                      ArchivniStranka(evidence::SlozkaZalohy, stranek - 1));
}

VysledekZapisu Vypocet(const ProgramFolder& slozka)
{
    Transakce zmena(slozka);
    Vypocet(zmena);
    return zmena.Proved();
}

void Kontrola(const ProgramFolder& slozka, Obsluha& obsluha, const QString& programSoubor,
              Transakce* pohled)
{
    QString duvod;
    if (!DokonciZapisy(slozka, &duvod)) {
        obsluha.Zprava(u"Rozpracovaný zápis do evidence logistických jednotek se nepodařilo "
                       u"dokončit.\r\n("_s +
                           duvod + u")"_s + KontaktniVeta(),
                       u"Kritická chyba"_s, Ikona::Stop);
        throw KonecProgramu{};
    }
    Transakce vlastni(slozka);
    Zkontroluj({slozka, obsluha, programSoubor, pohled ? *pohled : vlastni}, false);
    Zaloguj(u"Kontrola evidence: v pořádku"_s);
}

bool EvidenceNeporusena(const ProgramFolder& slozka, bool zaloha)
{
    const SadaEvidence& sada = zaloha ? SadaZalohy : SadaRegistru;
    const Transakce disk(slozka);
    return KoncoveMezery(disk.obsah(sada.stranka).value_or(QByteArray())) ==
           SoucetEvidence(disk, sada);
}
