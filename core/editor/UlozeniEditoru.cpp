/*
 * Turns the edited database into the texts of the three files and collects the reservations of the
 * save along the way. TextyKUlozeni writes the switches, then the products, then the customers.
 * The last two append their messages to one shared list, so product messages come before customer
 * ones. Cells are kept on one line by replacing tabs and line ends with spaces, and lines are
 * joined with CRLF. Names that repeat among the written records become warnings that link to each
 * of those records.
 */
#include "editor/UlozeniEditoru.h"

#include "database/Zaznamy.h"
#include "editor/HodnotyEditoru.h"
#include "editor/KontrolyEditoru.h"

#include <QHash>

#include <QStringList>
#include <algorithm>

namespace {

using namespace Qt::StringLiterals;

// Customer names are cut to this many characters before they are checked and written.
constexpr qsizetype MaxDelkaNazvuOdberatele = 32;

QString VUvozovkach(const QString& text)
{
    return u"„"_s + text + u"“"_s;
}

bool JeOddelovac(QChar znak)
{
    return znak == u'\t' || znak == u'\r' || znak == u'\n';
}

// A value as a cell: a tab or a line end in it would split the line.
QString Bunka(const QString& text)
{
    // Without a tab or line end the text is returned as it is; otherwise a copy is made with each
    // of them replaced by a space.
    if (std::none_of(text.cbegin(), text.cend(), JeOddelovac))
        return text;
    QString bunka = text;
    for (QChar& znak : bunka) {
        if (JeOddelovac(znak))
            znak = u' ';
    }
    return bunka;
}

// Appends a value as a cell.
void PridejBunku(QString& text, QStringView hodnota)
{
    // Works in place on the tail just appended, touching only characters from zacatek on, so a
    // long file text is not built from temporary cells.
    const qsizetype zacatek = text.size();
    text.append(hodnota);
    for (qsizetype i = zacatek; i < text.size(); ++i) {
        if (JeOddelovac(text[i]))
            text[i] = u' ';
    }
}

QString PoradoveSlovo(qsizetype k, qsizetype n)
{
    static const QString slova[] = {u"první"_s, u"druhý"_s, u"třetí"_s, u"čtvrtý"_s, u"pátý"_s,
                                    u"šestý"_s, u"sedmý"_s, u"osmý"_s,  u"devátý"_s, u"desátý"_s};
    // Past ten records the words run out, so each link shows its 1-based number instead, e.g.
    // [12].
    if (n > 10)
        return QString::number(k + 1);
    return slova[k];
}

// "Dva výrobky mají shodný název „Eidam“: " with a part linking to each name.
ZpravaEditoru ZpravaOShodnych(const QStringList& zacatky, const QString& celkem,
                              const QString& nazev, const QList<int>& ids)
{
    const qsizetype n = ids.size();
    ZpravaEditoru z;
    z.typ = ZpravaEditoru::Typ::Varovani;
    // Two to ten records pick their phrase by count (n = 3 gives zacatky[1]), while more give
    // "Celkem n" with the plural noun; each record then gets one bracketed link to its name field.
    z.text = (n > 10 ? u"Celkem "_s + QString::number(n) + u' ' + celkem : zacatky[n - 2]) +
             u" shodný název "_s + VUvozovkach(nazev) + u": "_s;
    for (qsizetype k = 0; k < n; ++k)
        z.podrizene.append({u'[' + PoradoveSlovo(k, n) + u']', Odkaz{ids[k], pole::Nazev}});
    return z;
}

// Records grouped by a key in the order each key first appears; groups of two and more.
struct Skupina {
    QString nazev;
    QList<int> ids;
};
QList<Skupina> StejneNazvy(const QList<std::pair<QString, std::pair<QString, int>>>& zaznamy)
{
    QList<Skupina> skupiny;
    QHash<QString, qsizetype> podleKlice;
    podleKlice.reserve(zaznamy.size());
    // The first record of a key opens a group under its own spelling of the name; later records
    // only add their id, and groups left with one id are dropped.
    for (const auto& [klic, zaznam] : zaznamy) {
        const auto i = podleKlice.constFind(klic);
        if (i == podleKlice.cend()) {
            podleKlice.insert(klic, skupiny.size());
            skupiny.append({zaznam.first, {zaznam.second}});
        } else {
            skupiny[*i].ids.append(zaznam.second);
        }
    }
    skupiny.removeIf([](const Skupina& s) { return s.ids.size() < 2; });
    return skupiny;
}

QString TextVyrobku(const DatabazeEditoru& db, QList<ZpravaEditoru>& vyhrady)
{
    QStringList zahlavi;
    // Groups are written in reverse of the display order, so the last group shown becomes the
    // file's first column; each product's flags below are reversed the same way.
    for (auto i = db.skupiny.crbegin(); i != db.skupiny.crend(); ++i)
        zahlavi << Bunka(*i);
    zahlavi << u"EAN spotřeb.j."_s << u"EAN obchod.j."_s << u"Brutto"_s << u"Dní"_s << u"Počet"_s
            << u"Název"_s;
    QString text = zahlavi.join(u'\t');
    text.reserve(text.size() + db.vyrobky.size() * (2 * db.skupiny.size() + 80));

    QList<std::pair<QString, std::pair<QString, int>>> platne;
    for (const VyrobekEditoru& v : db.vyrobky) {
        const ChybyVyrobku chyby = Chyby(v);
        const bool hvezdicka = v.nazev.startsWith(u'*');
        if (chyby.nejaka()) {
            ZpravaEditoru z;
            z.typ = ZpravaEditoru::Typ::Chyba;
            z.text = u"Výrobek "_s + VUvozovkach(v.nazev) + u" nebude dostupný, protože "_s;
            // The reasons follow this fixed order, and each nonempty one becomes a sub-message
            // linking to its field.
            const std::pair<const QString*, QString> poradi[] = {
                {&chyby.nazev, pole::Nazev}, {&chyby.eanSJ, pole::EanSJ},
                {&chyby.eanOJ, pole::EanOJ}, {&chyby.brutto, pole::Brutto},
                {&chyby.pocet, pole::Pocet}, {&chyby.trvanlivost, pole::Trvanlivost}};
            for (const auto& [chyba, jmeno] : poradi) {
                if (!chyba->isEmpty())
                    z.podrizene.append({*chyba, Odkaz{v.id, jmeno}});
            }
            vyhrady.append(z);
        }
        if (hvezdicka) {
            ZpravaEditoru z;
            z.typ = ZpravaEditoru::Typ::Varovani;
            z.text = u"Výrobek "_s + VUvozovkach(v.nazev.sliced(1)) +
                     u" je úmyslně vyřazený hvězdičkou na začátku [názvu]."_s;
            z.odkaz = Odkaz{v.id, pole::Nazev};
            vyhrady.append(z);
        }
        if (!chyby.nejaka() && !hvezdicka)
            platne.append({v.nazev.toLower(), {v.nazev, v.id}});

        text += u"\r\n";
        // The row is still written and only marked, so the product survives the save.
        if (chyby.nejaka() || hvezdicka)
            text += u"*!";
        for (auto i = v.skupiny.crbegin(); i != v.skupiny.crend(); ++i)
            text += *i ? u"x\t" : u".\t";
        PridejBunku(text, v.eanSJ);
        text += u'\t';
        // Zeros pad the trade GTIN towards 14 digits, at most five: a 13-digit one gets one zero,
        // and an 8-digit or empty one gets five.
        text += QStringView(u"00000").first(std::clamp<qsizetype>(14 - v.eanOJ.size(), 0, 5));
        PridejBunku(text, v.eanOJ);
        text += u'\t';
        PridejBunku(text, v.brutto.isEmpty() ? u"0" : QStringView(v.brutto));
        text += u'\t';
        PridejBunku(text, BunkaTrvanlivosti(v));
        text += u'\t';
        PridejBunku(text, v.pocet);
        text += u'\t';
        PridejBunku(text, v.nazev);
    }
    // The heterogeneous unit follows as the last line, after every product.
    text += u"\r\n"_s + NazevHeterogenni;

    static const QStringList zacatky = {
        u"Dva výrobky mají"_s, u"Tři výrobky mají"_s, u"Čtyři výrobky mají"_s,
        u"Pět výrobků má"_s,   u"Šest výrobků má"_s,  u"Sedm výrobků má"_s,
        u"Osm výrobků má"_s,   u"Devět výrobků má"_s, u"Deset výrobků má"_s};
    for (const Skupina& s : StejneNazvy(platne))
        vyhrady.append(ZpravaOShodnych(zacatky, u"výrobků"_s, s.nazev, s.ids));
    return text;
}

QString TextOdberatelu(const DatabazeEditoru& db, QList<ZpravaEditoru>& vyhrady)
{
    QString text;
    bool prvni = true;
    QList<std::pair<QString, std::pair<QString, int>>> pojmenovani;
    for (qsizetype i = 0; i < db.odberatele.size(); ++i) {
        const OdberatelEditoru& o = db.odberatele[i];
        // The name as written: one that is blank once cut to its length has none.
        const QString nazev = o.nazev.left(MaxDelkaNazvuOdberatele);
        // A customer whose cut name fails the check is left out of the file and only reported,
        // with its 1-based position in the list.
        if (!ChybaNazvuOdberatele(nazev).isEmpty()) {
            ZpravaEditoru z;
            z.typ = ZpravaEditoru::Typ::Chyba;
            z.text = u"Odběratel na "_s + QString::number(i + 1) +
                     u". řádku bude odstraněn, protože mu chybí [název]."_s;
            z.odkaz = Odkaz{o.id, pole::Nazev};
            vyhrady.append(z);
            continue;
        }
        pojmenovani.append({o.nazev, {o.nazev, o.id}});
        // CRLF goes only between written lines, so skipped customers leave no empty lines.
        if (!prvni)
            text += u"\r\n"_s;
        prvni = false;
        // Four cells: group, type code, "AI90" or nothing, and the cut name.
        text += Bunka(o.skupina) + u'\t' + KodTypu(o.typ) + u'\t' +
                (o.ai90 ? u"AI90"_s : QString()) + u'\t' + Bunka(nazev);
    }
    static const QStringList zacatky = {
        u"Dva odběratelé mají"_s, u"Tři odběratelé mají"_s, u"Čtyři odběratelé mají"_s,
        u"Pět odběratelů má"_s,   u"Šest odběratelů má"_s,  u"Sedm odběratelů má"_s,
        u"Osm odběratelů má"_s,   u"Devět odběratelů má"_s, u"Deset odběratelů má"_s};
    for (const Skupina& s : StejneNazvy(pojmenovani))
        vyhrady.append(ZpravaOShodnych(zacatky, u"odběratelů"_s, s.nazev, s.ids));
    return text;
}

QString TextPrepinacu(const NastaveniEditoru& n)
{
    const QString bezVyznamu = u"(bez významu)"_s;
    // Nine lines in fixed positions; the first and the seventh carry only a placeholder text.
    return QStringList{bezVyznamu,
                       Bunka(n.formatSarze),
                       Bunka(n.hmotnostPalety),
                       Bunka(n.etiketNaPaletu),
                       QString::number(n.maxJednotek),
                       QString::number(n.desetinnaMista),
                       bezVyznamu,
                       KodTypu(n.vychoziTyp),
                       n.ptatSeNaTiskarnu ? u"tiskárna"_s : QString()}
        .join(u"\r\n"_s);
}

} // namespace

QString BunkaTrvanlivosti(const VyrobekEditoru& v)
{
    // The first character sets use-by and packing-date kinds ("x") apart from the others ("0"),
    // e.g. a use-by product of 21 days gives "x21".
    const bool x = v.druh == DruhData::Spotrebujte || v.druh == DruhData::Baleni;
    QString bunka = x ? u"x"_s : u"0"_s;
    if (!MaDobu(v.druh))
        return bunka + u'0';
    // An empty count too: "0" alone would read back as a production date, so the product
    // would lose its durability date and its error with it.
    if (Normalizuj(v.trvanlivost).isEmpty())
        return bunka + u'?';
    return bunka + v.trvanlivost;
}

TextyUlozeni TextyKUlozeni(const DatabazeEditoru& db)
{
    TextyUlozeni t;
    t.prepinace = TextPrepinacu(db.nastaveni);
    t.vyrobky = TextVyrobku(db, t.vyhrady);
    t.odberatele = TextOdberatelu(db, t.vyhrady);
    return t;
}

QList<ZpravaEditoru> ZpravyUlozeni(const QTime& cas, const QList<ZpravaEditoru>& vyhrady)
{
    QList<ZpravaEditoru> zpravy;
    // The time is shown as HH:mm:ss, e.g. 14:05:09, and the wording switches between a clean save
    // and one followed by reservations.
    zpravy.append({ZpravaEditoru::Typ::Ok,
                   u"Uložení v "_s + cas.toString(u"HH:mm:ss"_s) + u" proběhlo v pořádku"_s +
                       (vyhrady.isEmpty() ? u", nebyly zjistěny nedostatky."_s
                                          : u" s následujícími výhradami:"_s),
                   std::nullopt,
                   {}});
    zpravy += vyhrady;
    zpravy.append({ZpravaEditoru::Typ::Ok,
                   u"K záložní databázi používané před posledním zavřením Vardeku se můžete "
                   u"vrátit tlačítkem „Načíst ze zálohy“."_s,
                   std::nullopt,
                   {}});
    return zpravy;
}
