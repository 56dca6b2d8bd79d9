#include "database/NactiDatabazi.h"

#include "common/DelkaSouboru.h"
#include "common/KontrolniSoucet.h"
#include "common/Pecet.h"
#include "common/Soubory.h"
#include "common/Text1250.h"
#include "database/FormatDatabaze.h"
#include "database/Hesla.h"
#include "database/SouborOdberatelu.h"
#include "database/SouborPrepinacu.h"
#include "database/SouborVyrobku.h"

#include <QDir>
#include <QFileInfo>

namespace {

using namespace Qt::StringLiterals;

// A broken record: the operator reads which one, and the program ends.
[[noreturn]] void Konec(Obsluha& obsluha, const QString& zprava)
{
    obsluha.Zprava(zprava + u"\r\n"_s + KontaktniVeta(), u"Chyba!"_s, Ikona::Stop, Tlacitka::Ok);
    throw KonecProgramu{};
}

// Step 1: a missing database file is asked for again until it is back or the operator gives up.
void OverPritomnost(const ProgramFolder& slozka, Obsluha& obsluha)
{
    const QString adresar = QDir::toNativeSeparators(slozka.koren());
    const QString zaloha = QDir::toNativeSeparators(slozka.koren() + u"/Zaloha"_s);
    const std::pair<QString, QString> soubory[] = {{u"Vyrobky"_s, databaze::SouborVyrobku},
                                                   {u"Odberatele"_s, databaze::SouborOdberatelu},
                                                   {u"Prepinace"_s, databaze::SouborPrepinacu}};
    for (const auto& [jmeno, soubor] : soubory) {
        while (!QFileInfo(slozka.cesta(soubor)).isFile()) {
            const QString text =
                u"Pravděpodobně byl smazán soubor "_s + jmeno +
                u".txt. Záložní soubory z posledního spuštění Vardeku najdete v adresáři „"_s +
                zaloha + u"“.\r\n\r\nPokud tento soubor chybí v adresáři „"_s + adresar +
                u"“, zkopírujte jej do něj z této zálohy a stiskněte tlačítko Opakovat."_s +
                KontaktniVeta();
            if (obsluha.Zprava(text, NazevProgramu, Ikona::Stop, Tlacitka::ZnovuStorno) !=
                Tlacitko::Znovu)
                throw KonecProgramu{};
        }
    }
}

// The bytes of a database file that must exist; a file that vanished or cannot be read ends the
// program after its message.
QByteArray CtiPovinny(const ProgramFolder& slozka, const QString& jmeno, Obsluha& obsluha)
{
    std::optional<QByteArray> bajty = CtiSoubor(slozka, jmeno);
    if (bajty)
        return *std::move(bajty);
    DelkaSouboru(slozka, jmeno, obsluha); // a file that has gone ends the program here
    obsluha.Zprava(u"Soubor "_s + QDir::toNativeSeparators(slozka.cesta(jmeno)) +
                       u" nelze přečíst."_s + KontaktniVeta(),
                   u"Kritická chyba"_s, Ikona::Stop);
    throw KonecProgramu{};
}

// The presence check and the reading of the three files: they are read at once, and only when one
// is missing does the presence check ask for it, before anything else is shown.
struct Soubory {
    QByteArray vyrobky, prepinace, odberatele;
};

Soubory CtiSoubory(const ProgramFolder& slozka, Obsluha& obsluha)
{
    std::optional<QByteArray> vyrobky = CtiSoubor(slozka, databaze::SouborVyrobku);
    std::optional<QByteArray> prepinace = CtiSoubor(slozka, databaze::SouborPrepinacu);
    std::optional<QByteArray> odberatele = CtiSoubor(slozka, databaze::SouborOdberatelu);
    if (vyrobky && prepinace && odberatele)
        return {*std::move(vyrobky), *std::move(prepinace), *std::move(odberatele)};
    OverPritomnost(slozka, obsluha);
    return {CtiPovinny(slozka, databaze::SouborVyrobku, obsluha),
            CtiPovinny(slozka, databaze::SouborPrepinacu, obsluha),
            CtiPovinny(slozka, databaze::SouborOdberatelu, obsluha)};
}

// A normalising rewrite that did not reach the disk changes nothing in memory; the operator
// learns that the file stays as it was.
void Zapis(const ProgramFolder& slozka, const QString& jmeno, const QString& text, Obsluha& obsluha)
{
    if (!ZapisText(slozka, jmeno, text)) {
        obsluha.Zprava(u"Soubor "_s + QDir::toNativeSeparators(slozka.cesta(jmeno)) +
                           u" se nepodařilo zapsat."_s + KontaktniVeta(),
                       NazevProgramu, Ikona::Vykricnik);
    }
}

} // namespace

Databaze NactiDatabazi(const ProgramFolder& slozka, Obsluha& obsluha, bool poUlozeni)
{
    const Soubory soubory = CtiSoubory(slozka, obsluha);
    Databaze db;
    PrubeznySoucet soucet;

    // Products: the check value covers the file exactly as read.
    soucet.pridej(soubory.vyrobky);
    NacteneVyrobky v = CtiVyrobky(ZCp1250(soubory.vyrobky));
    if (v.nadLimit) {
        obsluha.Zprava(u"Maximální počet výrobků je "_s + QString::number(databaze::MaxVyrobku) +
                           u". Výrobky za touto hranicí budou ignorovány."_s,
                       NazevProgramu, Ikona::Vykricnik);
    }
    if (!v.chyba.isEmpty())
        Konec(obsluha, v.chyba);
    db.vyrobky = std::move(v.vyrobky);
    db.skupiny = std::move(v.skupiny);

    // Settings: the check value covers the text without its seal.
    const NactenaNastaveni n = CtiPrepinace(ZCp1250(soubory.prepinace));
    if (!n.chyba.isEmpty())
        Konec(obsluha, n.chyba);
    soucet.pridej(n.obsah);
    db.nastaveni = n.nastaveni;

    // Customers: the check value covers the four-cell form.
    NacteniOdberatele o = CtiOdberatele(ZCp1250(soubory.odberatele), n.nastaveni.vychoziJazyk);
    if (!o.chyba.isEmpty())
        Konec(obsluha, o.chyba);
    soucet.pridej(o.text);
    db.odberatele = std::move(o.odberatele);
    db.seznamOdberatelu = std::move(o.seznam);

    // A change made outside the editor needs the database password before anything is written,
    // so refusing it leaves every file as it was and the next start asks again.
    const int kontrolniSoucet = soucet.hodnota();
    const bool zmena = kontrolniSoucet != n.pecet;
    if (zmena && !poUlozeni && !HesloDatabaze(obsluha, u"Byla zjištěna změna v databázi."_s, true))
        throw KonecProgramu{};
    if (o.rozsireno)
        Zapis(slozka, databaze::SouborOdberatelu, o.text, obsluha);
    if (zmena) {
        Zapis(slozka, databaze::SouborPrepinacu, Zapecetene(n.obsah, kontrolniSoucet), obsluha);
        // Positions saved in the last dialog may point elsewhere in the changed lists.
        SmazSoubor(slozka, databaze::SouborMinule);
    }
    return db;
}

bool DatabazeNeporusena(const ProgramFolder& slozka)
{
    const std::optional<QByteArray> vyrobky = CtiSoubor(slozka, databaze::SouborVyrobku);
    const std::optional<QByteArray> prepinace = CtiSoubor(slozka, databaze::SouborPrepinacu);
    const std::optional<QByteArray> odberatele = CtiSoubor(slozka, databaze::SouborOdberatelu);
    if (!vyrobky || !prepinace || !odberatele)
        return false;
    const NactenaNastaveni n = CtiPrepinace(ZCp1250(*prepinace));
    if (!n.chyba.isEmpty())
        return false;
    const NacteniOdberatele o = CtiOdberatele(ZCp1250(*odberatele), n.nastaveni.vychoziJazyk);
    if (!o.chyba.isEmpty())
        return false;
    PrubeznySoucet soucet;
    soucet.pridej(*vyrobky);
    soucet.pridej(n.obsah);
    soucet.pridej(o.text);
    return soucet.hodnota() == n.pecet;
}
