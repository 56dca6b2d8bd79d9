/*
 * Turns the texts of vyrobky.txt, odberatele.txt and prepinace.txt into the editor's records,
 * keeping values as normalized text rather than checked numbers. The first line of the product
 * file fixes the separator for the whole file, the GTIN column and the group columns before it,
 * and the cell count every product line must have. CtiDatabaziEditoru reads the settings first,
 * because their default label type decides the AI90 flag of short customer lines.
 */
#include "editor/CteniEditoru.h"

#include "common/Cisla.h"
#include "common/Pecet.h"
#include "common/Soubory.h"
#include "common/Text1250.h"
#include "database/FormatDatabaze.h"
#include "editor/HodnotyEditoru.h"

#include <algorithm>

namespace {

using namespace Qt::StringLiterals;

// Ruler and sample lines that hand-made files comment out with "*"; never products.
bool JeVzorovyNazev(QStringView nazev)
{
    return nazev == u"název smí mít maximálně 32 znaků" ||
           nazev == u"12345678901234567890123456789012" ||
           nazev == u"123456789 123456789 123456789 12";
}

bool JeZahlaviSJ(QStringView bunka)
{
    // The loader looks for "EAN s" only; the editor also takes "GTIN s".
    return bunka.startsWith(u"EAN s") || bunka.startsWith(u"GTIN s");
}

// Cells before the GTIN columns that spreadsheets add (a row number, a separator column).
bool JeIgnorovana(QStringView bunka)
{
    return bunka.compare(u"P.č.", Qt::CaseInsensitive) == 0 || bunka == u"/";
}

// One product of its cells; u is the column of the consumer GTIN, skupinove the group columns.
VyrobekEditoru Vyrobek(const Bunky& bunky, qsizetype u, const QList<qsizetype>& skupinove,
                       bool vsechnySkupiny)
{
    VyrobekEditoru v;
    // Without a header the three default groups A, B and C apply, and every product belongs to all
    // of them.
    if (vsechnySkupiny) {
        v.skupiny = {true, true, true};
    } else {
        v.skupiny.reserve(skupinove.size());
        // Flags run in reverse column order to match the names, which CtiVyrobkyEditoru prepends;
        // only a cell of exactly "x" counts.
        for (auto i = skupinove.crbegin(); i != skupinove.crend(); ++i)
            v.skupiny.append(bunky[*i] == u"x");
    }
    // Normalizuj drops leading zeros and turns the first point into a comma: "007.5" becomes
    // "7,5".
    v.eanSJ = Normalizuj(bunky[u]);
    v.eanOJ = Normalizuj(bunky[u + 1]);
    v.brutto = Normalizuj(bunky[u + 2]);
    if (v.brutto.isEmpty())
        v.brutto = u"0"_s;
    QStringView doba = bunky[u + 3];
    // "x14" gives Spotrebujte with "14", a lone "x" gives Baleni with "0", "14" gives Trvanlivost,
    // and an empty cell gives Vyroba.
    const bool x = doba.startsWith(u'x');
    if (x)
        doba = doba.sliced(1);
    QString dni = Normalizuj(doba);
    const bool nula = dni.isEmpty() || dni == u"0";
    if (nula) {
        v.druh = x ? DruhData::Baleni : DruhData::Vyroba;
        v.trvanlivost = u"0"_s;
    } else {
        v.druh = x ? DruhData::Spotrebujte : DruhData::Trvanlivost;
        v.trvanlivost = std::move(dni);
    }
    v.pocet = Normalizuj(bunky[u + 4]);
    v.nazev = bunky[u + 5].toString();
    return v;
}

} // namespace

NastaveniEditoru CtiNastaveniEditoru(const QString& text)
{
    // Settings sit at fixed line positions, and a line past the end reads as empty, so a short
    // file gives defaults.
    const QStringList radky = RozdelRadky(BezKoncovychMezer(text).text.toString());
    const auto radek = [&](qsizetype i) { return i < radky.size() ? radky[i] : QString(); };
    NastaveniEditoru n;
    n.formatSarze = radek(1);
    n.hmotnostPalety = TextCisla(PresneCisloZTextu(radek(2)));
    n.etiketNaPaletu = QString::number(CeleCisloNaZacatku(radek(3)).value_or(4));
    n.maxJednotek = CeleCisloNaZacatku(radek(4)).value_or(0);
    if (n.maxJednotek == 0)
        n.maxJednotek = 20; // "neomezene" cannot be shown; the job's own limit is 20
    n.desetinnaMista = CeleCisloNaZacatku(radek(5)).value_or(0);
    n.vychoziTyp = TypEtikety::StaryTyp;
    if (radky.size() > 7) {
        // An unknown code, for which TypZKodu gives 0, falls back to the old type.
        const int typ = TypZKodu(radky[7]);
        n.vychoziTyp = typ == 0 ? int(TypEtikety::StaryTyp) : typ;
    }
    if (radky.size() > 8) {
        const QString tiskarna = radky[8].trimmed().toLower();
        n.ptatSeNaTiskarnu = tiskarna == u"tiskárna" || tiskarna == u"tiskarna" ||
                             tiskarna == u"tiskárny" || tiskarna == u"tiskarny";
    }
    return n;
}

VyrobkyEditoru CtiVyrobkyEditoru(const QString& text)
{
    VyrobkyEditoru vysledek;
    qsizetype pozice = 0;
    // The first line is the header only when it has a GTIN-s cell.
    const QStringView prvni = DalsiRadek(text, pozice);
    const QChar oddelovac = OddelovacBunek(prvni);
    vysledek.stredniky = oddelovac == u';';
    const Bunky zahlavi = RozdelBunky(prvni, oddelovac);

    qsizetype u = -1;
    for (qsizetype i = 0; i < zahlavi.size(); ++i) {
        if (JeZahlaviSJ(zahlavi[i])) {
            u = i;
            break;
        }
    }
    QList<qsizetype> skupinove;
    const bool bezZahlavi = u < 0;
    // Without a header the first line is read again as a product.
    if (bezZahlavi) {
        u = 0;
        vysledek.skupiny = {u"A"_s, u"B"_s, u"C"_s};
        pozice = 0; // the first line is the first product
    } else {
        // Columns before the GTIN column, less row numbers and separators, are groups, shown in
        // reverse file order.
        for (qsizetype i = 0; i < u; ++i) {
            if (!JeIgnorovana(zahlavi[i])) {
                skupinove.append(i);
                vysledek.skupiny.prepend(zahlavi[i].toString());
            }
        }
    }
    // Lines with a different cell count are dropped without a word.
    const qsizetype bunekNaRadek = zahlavi.size();

    while (pozice <= text.size()) {
        QStringView radek = DalsiRadek(text, pozice);
        bool hvezdicka = false;
        // The mark of a line the editor excluded is dropped, and the product reads as any other.
        if (radek.startsWith(u"*!")) {
            radek = radek.sliced(2);
        } else if (radek.startsWith(u'*')) {
            radek = radek.sliced(1);
            hvezdicka = true;
        }
        const Bunky bunky = RozdelBunky(radek, oddelovac);
        if (bunky.size() != bunekNaRadek || bunky.size() < u + 6)
            continue;
        // A hand-commented line counts only with exactly six cells from the GTIN column on, and
        // not when it repeats the header or holds a sample name.
        if (hvezdicka && (bunky.size() != u + 6 || bunky[u].startsWith(u"EAN s") ||
                          JeVzorovyNazev(bunky[u + 5])))
            continue;
        VyrobekEditoru v = Vyrobek(bunky, u, skupinove, bezZahlavi);
        // The "*" returns on the name, so the product stays commented out.
        if (hvezdicka)
            v.nazev.prepend(u'*');
        vysledek.vyrobky.append(std::move(v));
    }
    return vysledek;
}

QList<OdberatelEditoru> CtiOdberateleEditoru(const QString& text, int vychoziTyp)
{
    QList<OdberatelEditoru> odberatele;
    // AI90 for lines without their own AI90 cell: on only when the default type is the old one.
    const bool vychoziAi90 = vychoziTyp == TypEtikety::StaryTyp;
    qsizetype pozice = 0;
    while (pozice <= text.size()) {
        const QStringView radek = DalsiRadek(text, pozice);
        if (radek.isEmpty())
            continue;
        // Customer cells are always tab-separated.
        const Bunky bunky = RozdelBunky(radek, u'\t');
        OdberatelEditoru o;
        // Name only; group and name; group, type code and name; or group, type code, AI90 cell and
        // name; cells past the fourth are ignored.
        switch (bunky.size()) {
        case 1:
            o.nazev = bunky[0].toString();
            o.ai90 = vychoziAi90;
            break;
        case 2:
            o.skupina = bunky[0].toString();
            o.nazev = bunky[1].toString();
            o.ai90 = vychoziAi90;
            break;
        case 3:
            o.skupina = bunky[0].toString();
            o.typ = TypZKodu(bunky[1]);
            o.nazev = bunky[2].toString();
            o.ai90 = vychoziAi90;
            break;
        default:
            o.skupina = bunky[0].toString();
            o.typ = TypZKodu(bunky[1]);
            // Only the word "ai90", trimmed and in any letter case, turns AI90 on.
            o.ai90 = bunky[2].trimmed().compare(u"ai90", Qt::CaseInsensitive) == 0;
            o.nazev = bunky[3].toString();
            break;
        }
        odberatele.append(std::move(o));
    }
    return odberatele;
}

DatabazeEditoru CtiDatabaziEditoru(const QString& vyrobky, const QString& odberatele,
                                   const QString& prepinace)
{
    DatabazeEditoru db;
    db.nastaveni = CtiNastaveniEditoru(prepinace);
    VyrobkyEditoru v = CtiVyrobkyEditoru(vyrobky);
    db.skupiny = std::move(v.skupiny);
    db.vyrobky = std::move(v.vyrobky);
    db.stredniky = v.stredniky;
    db.odberatele = CtiOdberateleEditoru(odberatele, db.nastaveni.vychoziTyp);
    // The old type is in use when it is the default or when any customer names it.
    db.staryTyp = db.nastaveni.vychoziTyp == TypEtikety::StaryTyp ||
                  std::any_of(db.odberatele.cbegin(), db.odberatele.cend(),
                              [](const auto& o) { return o.typ == TypEtikety::StaryTyp; });
    return db;
}

DatabazeEditoru NactiDatabaziEditoru(const ProgramFolder& slozka, bool zeZalohy)
{
    const QString p = zeZalohy ? databaze::SlozkaZalohy + u'\\' : QString();
    return CtiDatabaziEditoru(Nacist(slozka, p + databaze::SouborVyrobku),
                              Nacist(slozka, p + databaze::SouborOdberatelu),
                              Nacist(slozka, p + databaze::SouborPrepinacu));
}

bool ZalohaUplna(const ProgramFolder& slozka)
{
    return slozka.existuje(databaze::ZalohaVyrobku) &&
           slozka.existuje(databaze::ZalohaOdberatelu) &&
           slozka.existuje(databaze::ZalohaPrepinacu);
}
