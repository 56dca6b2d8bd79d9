/*
 * Saves and restores the last dialog. TextMinule writes the thirteen StavMinule values, one per
 * line in a fixed order, and UlozMinule writes that text to the file. NactiMinule reads the file
 * back as CP1250 text and passes its lines to Obnov, which calls the FormularMinule setters in the
 * same order. The customer is chosen before the product because the product position refers to the
 * list the customer handler fills. Any failure while restoring ends in ObnovVyber.
 */
#include "database/Minule.h"

#include "common/Cisla.h"
#include "common/DelkaSouboru.h"
#include "common/Soubory.h"
#include "common/Text1250.h"
#include "database/FormatDatabaze.h"

#include <QFileInfo>

#include <limits>
#include <optional>

namespace {

using namespace Qt::StringLiterals;

constexpr qsizetype PocetRadku = 13;

// Bounded by the int range, so the cast below cannot overflow.
std::optional<int> CeleCisloRadku(QStringView radek)
{
    const std::optional<qint64> cislo =
        CeleCislo(radek, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!cislo)
        return std::nullopt;
    return static_cast<int>(*cislo);
}

// Restores line by line; false at the first line that is missing or cannot be used, with
// everything before it left restored.
bool Obnov(const QStringList& radky, FormularMinule& formular)
{
    if (radky.size() < 1)
        return false;
    const std::optional<int> odberatel = CeleCisloRadku(radky[0]);
    // A negative stored customer, such as -1 for none, becomes position 0, so the first customer
    // is chosen. The product line gets no such mapping: -1 passes through as none.
    if (!odberatel || !formular.VyberOdberatele(*odberatel > -1 ? *odberatel : 0))
        return false;
    if (radky.size() < 2)
        return false;
    formular.NastavObjednavku(radky[1]);
    if (radky.size() < 3)
        return false;
    formular.NastavDodaciList(radky[2]);
    if (radky.size() < 4)
        return false;
    const std::optional<int> vyrobek = CeleCisloRadku(radky[3]);
    if (!vyrobek || !formular.VyberVyrobek(*vyrobek))
        return false;
    if (radky.size() < 5)
        return false;
    formular.NastavPocetLJ(radky[4]);
    if (radky.size() < 6)
        return false;
    formular.NastavDodani(radky[5]);
    if (radky.size() < 7)
        return false;
    formular.NastavVyrobu(radky[6]);
    // The four numbers of the window's place are one step: half a place is no place.
    if (radky.size() < 11)
        return false;
    const std::optional<int> vlevo = CeleCisloRadku(radky[7]);
    const std::optional<int> nahore = CeleCisloRadku(radky[8]);
    const std::optional<int> sirka = CeleCisloRadku(radky[9]);
    const std::optional<int> vyska = CeleCisloRadku(radky[10]);
    if (!vlevo || !nahore || !sirka || !vyska)
        return false;
    formular.NastavPolohuOkna(*vlevo, *nahore, *sirka, *vyska);
    if (radky.size() < 12)
        return false;
    const std::optional<int> stav = CeleCisloRadku(radky[11]);
    // Only 0, 1 and 2 are states; a 3 fails here after the window's place was already set.
    if (!stav || *stav < 0 || *stav > 2)
        return false;
    formular.NastavStavOkna(*stav);
    if (radky.size() < PocetRadku)
        return false;
    // An empty batch line leaves Text2 as the form has it, and still counts as success.
    if (!radky[12].isEmpty())
        formular.NastavSarzi(radky[12]);
    return true;
}

} // namespace

QString TextMinule(const StavMinule& s)
{
    const QStringList radky = {
        QString::number(s.odberatel),
        s.objednavka,
        s.dodaciList,
        QString::number(s.vyrobek),
        s.pocetLJ,
        s.dodani,
        s.vyroba,
        QString::number(s.vlevo),
        QString::number(s.nahore),
        QString::number(s.sirka),
        QString::number(s.vyska),
        QString::number(s.stavOkna),
        s.sarze,
    };
    return SpojRadky(radky);
}

VysledekSouboru UlozMinule(const ProgramFolder& slozka, const StavMinule& stav)
{
    return ZapisText(slozka, databaze::SouborMinule, TextMinule(stav));
}

void NactiMinule(const ProgramFolder& slozka, Obsluha& obsluha, FormularMinule& formular)
{
    // Without the file, nothing is read and no length check runs.
    if (!QFileInfo(slozka.cesta(databaze::SouborMinule)).isFile()) {
        formular.ObnovVyber();
        return;
    }
    DelkaSouboru(slozka, databaze::SouborMinule, obsluha);
    const std::optional<QByteArray> bajty = CtiSoubor(slozka, databaze::SouborMinule);
    // A read failure and an unusable line are handled alike: the form makes its own choices,
    // keeping what Obnov already set.
    if (!bajty || !Obnov(RozdelRadky(ZCp1250(*bajty)), formular))
        formular.ObnovVyber();
}
