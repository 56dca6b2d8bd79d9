/*
 * Holds the fixed table of six label languages and maps codes and aliases to its indexes. The
 * table is built on the first call of NaplnJazyky and never changes after that. JazykPodleIndexu
 * and the label-language choice both go by the same indexes 0–5, where 0 is the old label type
 * without captions.
 */
#include "common/Jazyky.h"

namespace {

// Captions 1–15 of one language, in the order of their numbers.
std::array<QString, 16> Popisky(std::initializer_list<const char16_t*> texty)
{
    // Slot 0 stays empty, so caption number n sits at index n; "xx" passes no texts and keeps all
    // sixteen slots empty.
    std::array<QString, 16> popisky;
    size_t i = 1;
    for (const char16_t* text : texty)
        popisky[i++] = QString::fromUtf16(text);
    return popisky;
}

} // namespace

const std::array<Jazyk, 6>& NaplnJazyky()
{
    // The texts are kept letter for letter, "heterogenous", "Mindesthaltbarkeits" and "Podaż
    // liczba" included, so that a new label reads like the labels already on the pallets.
    static const std::array<Jazyk, 6> tabulka = {
        Jazyk{QStringLiteral("xx"), QStringLiteral("starý typ etikety"), {}},
        Jazyk{
            QStringLiteral("cs"), QStringLiteral("česky"),
            Popisky({u"Objednávka", u"Dodací list", u"Dodavatel", u"Výrobek",
                     u"Heterogenní nestandardní jednotka", u"GTIN obchodní jednotky",
                     u"GTIN standardní LJ", u"Počet obchod. j.", u"Šarže", u"Netto", u"Brutto",
                     u"Datum balení", u"Datum výroby", u"Spotřebujte do", u"Min. trvanlivost do"})},
        Jazyk{QStringLiteral("en"), QStringLiteral("anglicky"),
              Popisky({u"Purchase order", u"Delivery note", u"SUPPLIER", u"PRODUCT",
                       u"Non-standard heterogenous unit", u"CONTENT", u"GTIN LU", u"COUNT",
                       u"BATCH/LOT", u"NET WEIGHT", u"GROSS WEIGHT", u"PACK DATE", u"PROD DATE",
                       u"USE BY", u"BEST BEFORE"})},
        Jazyk{QStringLiteral("de"), QStringLiteral("německy"),
              Popisky({u"Bestellung", u"Lieferschein", u"Lieferant", u"Produkt",
                       u"Mixed logistischen Einheiten", u"Handelseinheiten", u"GTIN LE", u"Anzahl",
                       u"Los-/Chargennummer", u"Nettogewicht", u"Bruttogewicht", u"Packdatum",
                       u"Produktionsdatum", u"Verfallsdatum", u"Mindesthaltbarkeits"})},
        Jazyk{QStringLiteral("sk"), QStringLiteral("slovensky"),
              Popisky({u"Objednávka", u"Dodací list", u"Dodávatel", u"Tovar",
                       u"Heterogenná neštandardná jednotka", u"GTIN výrobku", u"GTIN LJ",
                       u"Počet kusov", u"Číslo dávky", u"Čistá váha", u"Celková váha",
                       u"Dátum balenia", u"Dátum výroby", u"Dátum expirácie",
                       u"Dátum min. trvanlivosti"})},
        Jazyk{QStringLiteral("pl"), QStringLiteral("polsky"),
              Popisky({u"Zamówienie", u"Podaż liczba", u"Supplier", u"Produkt",
                       u"Non-standard heterogenous unit", u"Zawartość", u"GTIN LJ", u"Liczba",
                       u"Seria", u"Waga netto", u"Waga brutto", u"Datum pakow.", u"Datum prod.",
                       u"Spożyć do", u"Najlepsze do"})},
    };
    // As a function-local static, the table is built once on the first call; later calls return
    // the same object.
    return tabulka;
}

const Jazyk& JazykPodleIndexu(int index)
{
    // The assert only works in debug builds, so the caller must keep the index within 0–5.
    Q_ASSERT(index >= 0 && index < 6);
    return NaplnJazyky()[static_cast<size_t>(index)];
}

int JazykIndex(QStringView kod)
{
    struct Alias {
        const char16_t* text;
        int index;
    };
    // Several spellings map to one index; "xx" maps to 0, so the old label type can be named like
    // a language.
    static constexpr Alias aliasy[] = {
        {u"cs", 1},  {u"ces", 1},     {u"cz", 1},     {u"cze", 1},    {u"czech", 1},  {u"en", 2},
        {u"eng", 2}, {u"english", 2}, {u"videz", 2},  {u"de", 3},     {u"ge", 3},     {u"deu", 3},
        {u"ger", 3}, {u"deutsch", 3}, {u"german", 3}, {u"sk", 4},     {u"slovak", 4}, {u"slk", 4},
        {u"slo", 4}, {u"pl", 5},      {u"pol", 5},    {u"polish", 5}, {u"xx", 0},
    };
    // The code is trimmed and lowered before the exact comparison, so " CZE " becomes "cze" and
    // gives 1.
    const QString hledany = kod.trimmed().toString().toLower();
    for (const Alias& alias : aliasy) {
        if (hledany == QStringView(alias.text))
            return alias.index;
    }
    // -1 when no alias matches, including for an empty code.
    return IndexJazyka::Neznamy;
}

int JazykEtikety(int jazykVyrobku, int jazykOdberatele)
{
    // A product language of 0 wins as well: a product with 0 and a customer with 2 gives 0. Any
    // value outside 0–5, such as -1, falls back to the customer: -1 and 3 gives 3.
    return (jazykVyrobku >= 0 && jazykVyrobku <= 5) ? jazykVyrobku : jazykOdberatele;
}
