#include "database/SouborPrepinacu.h"

#include "common/Cisla.h"
#include "common/Jazyky.h"
#include "common/Pecet.h"
#include "common/Text1250.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

using namespace Qt::StringLiterals;

// The lines up to line 5 are read in any case; 7 and 8 only when the file has them.
constexpr qsizetype PovinnychRadku = 6;
constexpr float MaxHmotnostPalety = 100;
constexpr qint32 MaxJednotekNaUlohu = 20;
constexpr qint32 NeomezenychJednotek = 100000;

} // namespace

NactenaNastaveni CtiPrepinace(const QString& text)
{
    NactenaNastaveni vysledek;
    const Odpecetene bezPecete = OrezMezery(text);
    vysledek.obsah = bezPecete.text.toString();
    vysledek.pecet = bezPecete.pecet;

    // Split from the text as given, not from obsah.
    const QStringList radky = RozdelRadky(text);
    if (radky.size() < PovinnychRadku) {
        // The message counts lines from 1: a four-line file is missing its 5th.
        vysledek.chyba = u"Soubor prepinace.txt je neúplný, chybí jeho "_s +
                         QString::number(radky.size() + 1) + u". řádek."_s;
        return vysledek;
    }
    Nastaveni& n = vysledek.nastaveni;
    n.formatSarze = radky[1];
    // Every r or R becomes y, e.g. "RRMMDD" → "yyMMDD".
    n.formatSarze.replace(u'r', u'y').replace(u'R', u'y');

    // Values above 100 are capped at 100.
    n.hmotnostPalety = std::min(CisloZTextu(radky[2]), MaxHmotnostPalety);

    const std::optional<qint64> etiket = CeleCislo(radky[3], 0, 255);
    if (!etiket) {
        vysledek.chyba = u"Chybný počet etiket na paletu (4. řádek souboru prepinace.txt): "
                         u"povolené je celé číslo od 0 do 255."_s;
        return vysledek;
    }
    n.etiketNaPaletu = static_cast<quint8>(*etiket);

    if (OrezMezery(radky[4]).text.compare(u"neomezene", Qt::CaseInsensitive) == 0) {
        n.maxJednotek = NeomezenychJednotek;
    } else {
        const std::optional<qint64> jednotek = CeleCislo(
            radky[4], std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
        if (!jednotek) {
            vysledek.chyba = u"Chybný maximální počet logistických jednotek (5. řádek souboru "
                             u"prepinace.txt): povolené je celé číslo nebo slovo „neomezene“."_s;
            return vysledek;
        }
        // Any whole number is accepted but capped at 20, e.g. 35 gives 20, while "neomezene" gives
        // 100000.
        n.maxJednotek = static_cast<qint32>(std::min<qint64>(*jednotek, MaxJednotekNaUlohu));
    }

    // Anything outside 0 to 2, or unreadable, gives 0.
    n.desetinnaMista = static_cast<qint16>(CeleCislo(radky[5], 0, 2).value_or(0));

    // A missing or unknown language falls back to the old label type.
    n.vychoziJazyk = IndexJazyka::StaryTyp;
    if (radky.size() >= 8) {
        const int jazyk = JazykIndex(radky[7]);
        n.vychoziJazyk = (jazyk == IndexJazyka::Neznamy) ? IndexJazyka::StaryTyp : jazyk;
    }
    n.ptatSeNaTiskarnu = false;
    if (radky.size() >= 9) {
        // Only these four spellings, in any case and with surrounding whitespace trimmed, turn on
        // the printer prompt.
        const QString tiskarna = radky[8].trimmed().toLower();
        n.ptatSeNaTiskarnu = tiskarna == u"tiskarny" || tiskarna == u"tiskárny" ||
                             tiskarna == u"tiskarna" || tiskarna == u"tiskárna";
    }
    return vysledek;
}
