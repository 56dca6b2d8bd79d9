// The editor's commands on its data: deriving a new product, the search, the groups and the
// row commands.

#include "Popis.h"

#include "editor/CteniEditoru.h"
#include "editor/HledaniEditoru.h"
#include "editor/ModelEditoru.h"
#include "editor/OdvozeniVyrobku.h"
#include "editor/SkupinyEditoru.h"

#include <QTest>

namespace {
using namespace Qt::StringLiterals;

// A product of one table cell: "eanSJ eanOJ brutto days kind count", "-" for an empty value.
VyrobekEditoru V(const QString& popis)
{
    // Splits on single spaces and indexes words 0 to 5 directly, so a description needs all six
    // words; a "-" turns into an empty string. For example "- 18594001000019 1 180 t 40" gives no
    // consumer GTIN, trade GTIN 18594001000019, weight "1", 180 days, kind 't' and count "40".
    const QStringList c = popis.split(u' ');
    const auto h = [&](int i) { return c[i] == u"-" ? QString() : c[i]; };
    VyrobekEditoru v;
    v.nazev = u"Výrobek"_s;
    v.eanSJ = h(0);
    v.eanOJ = h(1);
    v.brutto = h(2);
    v.trvanlivost = h(3);
    // The kind is the code point of the fifth word's first character, cast straight to DruhData,
    // so the letters t, s, v and b in the rows below are read as those enum values.
    v.druh = static_cast<DruhData>(c[4][0].unicode());
    v.pocet = h(5);
    // Two group flags, set for the first group only, the same count as the two groups Databaze
    // gives by default.
    v.skupiny = {true, false};
    return v;
}

// Builds the editor's data from names only. Every product is the same sample row, renamed and in
// no group. Each customer is "name/group", and a missing "/" leaves the group empty through
// value(1). Every customer starts with id 0, so the tests read ids back from the model and not
// from this structure.
DatabazeEditoru Databaze(const QStringList& vyrobky, const QStringList& odberatele,
                         const QStringList& skupiny = {u"A"_s, u"B"_s})
{
    DatabazeEditoru db;
    db.skupiny = skupiny;
    for (const QString& nazev : vyrobky) {
        VyrobekEditoru v = V(u"- 18594001000019 1 180 t 40"_s);
        v.nazev = nazev;
        // One flag per group, all false, so the flags stay aligned with the group list whatever
        // its length.
        v.skupiny = QList<bool>(skupiny.size(), false);
        db.vyrobky.append(v);
    }
    for (const QString& o : odberatele) {
        const QStringList c = o.split(u'/');
        db.odberatele.append({0, c[0], c.value(1), 2, false});
    }
    return db;
}

// Lists products first, then customers, each in the model's current order, so one list shows both
// inserts and moves.
QStringList Nazvy(const ModelEditoru& model)
{
    QStringList nazvy;
    for (const VyrobekEditoru& v : model.databaze().vyrobky)
        nazvy << v.nazev;
    for (const OdberatelEditoru& o : model.databaze().odberatele)
        nazvy << o.nazev;
    return nazvy;
}

// The ids come in model order, products before customers, and not in the order of nazvy. A name
// shared by several records yields all their ids, so Ids(model, {"3", "1"}) still gives the id of
// "1" first.
QList<int> Ids(const ModelEditoru& model, const QStringList& nazvy)
{
    QList<int> ids;
    for (const VyrobekEditoru& v : model.databaze().vyrobky) {
        if (nazvy.contains(v.nazev))
            ids << v.id;
    }
    for (const OdberatelEditoru& o : model.databaze().odberatele) {
        if (nazvy.contains(o.nazev))
            ids << o.id;
    }
    return ids;
}

} // namespace

class TestEditorPrikazy : public QObject {
    Q_OBJECT

private slots:
    void deriving_data();
    void deriving();
    void derivingFromATemplate();
    void derivingInsertsAfterTheRow();
    void searchPattern_data();
    void searchPattern();
    void searchCycles();
    void searchLooksInTheDescribedFields();
    void newGroupName_data();
    void newGroupName();
    void removingUnusedGroups_data();
    void removingUnusedGroups();
    void moving_data();
    void moving();
    void duplicatingAndDeleting();
    void snapshotSeesEveryField_data();
    void snapshotSeesEveryField();
};

void TestEditorPrikazy::deriving_data()
{
    QTest::addColumn<QStringList>("vzorek");
    QTest::addColumn<QString>("novy"); // as Popis gives it

    // clang-format off
    QTest::newRow("nothing to derive from: the empty product in all groups")
        << QStringList() << "|||0|0|t|1|xx";
    // All three products carry the 9, so the weight stays 0: as the last row shows, weights are
    // taken only from products without it. The trade GTINs agree up to 985940010000, so those
    // twelve digits stay and xx fills the rest. Days, kind and count agree in all three and are
    // kept.
    QTest::newRow("indicator 9, trade GTINs differing in the last two digits")
        << QStringList{"- 98594001000015 1,5 21 s 40", "- 98594001000022 2 21 s 40",
                       "- 98594001000091 1,5 21 s 40"}
        << "||985940010000xx|0|21|s|40|xx";
    // Both trade GTINs share 185940010000 and become that prefix plus xx, fourteen characters. The
    // counts 40 and 30 each occur once, so the count is 1, the same value the empty product has.
    QTest::newRow("14-digit trade GTINs without 9: filled to 14")
        << QStringList{"- 18594001000019 1,5 180 t 40", "- 18594001000026 1,5 180 t 30"}
        << "||185940010000xx|1,5|180|t|1|xx";
    // Thirteen-digit trade GTINs keep their length: the common 85940010000 plus xx.
    QTest::newRow("13-digit trade GTINs: filled to 13")
        << QStringList{"- 8594001000029 2 180 t 40", "- 8594001000036 2 180 t 40"}
        << "||85940010000xx|2|180|t|40|xx";
    // All three consumer GTINs start with 8594001, which is filled with x to the 13 digits of the
    // longer ones. The trade GTINs share 18594001 and are filled to 14 in the same way.
    QTest::newRow("consumer GTINs of 13 and 8 digits")
        << QStringList{"8594001234561 18594001234568 1 180 t 40", "8594001234578 18594001234575 1 180 t 40",
                       "85940017 18594001000019 1 180 t 40"}
        << "|8594001xxxxxx|18594001xxxxxx|1|180|t|40|xx";
    // 85940017 and 85940024 share 859400, which is filled with x back to their 8 digits.
    QTest::newRow("consumer GTINs of 8 digits")
        << QStringList{"85940017 18594001000019 1 180 t 40", "85940024 18594001000019 1 180 t 40"}
        << "|859400xx|18594001000019|1|180|t|40|xx";
    // The first product's weight "abc", its 0 days and its count 0 are left out. Its trade GTIN,
    // which differs only in the last digit, is not counted either, so the second one is taken
    // whole. Weight 1,5 is taken, while days 180 and count 40 occur only once and are not.
    QTest::newRow("fields with errors left out")
        << QStringList{"- 18594001000018 abc 0 t 0", "- 18594001000019 1,5 180 t 40"}
        << "||18594001000019|1,5|0|t|1|xx";
    QTest::newRow("count and days once only: not taken, weight is")
        << QStringList{"- 18594001000019 3 10 s 5", "- 18594001000019 4 20 s 6"}
        << "||18594001000019|3|0|s|1|xx";
    // Weights 3, 4, 4, 3: the value 4 reaches two first, at the third product, and wins the tie.
    // The kind b and the count 5 win in the same way, each reaching two at the third product.
    QTest::newRow("a tie goes to the value that reached it first")
        << QStringList{"- 18594001000019 3 10 v 5", "- 18594001000019 4 20 b 6",
                       "- 18594001000019 4 20 b 5", "- 18594001000019 3 10 v 6"}
        << "||18594001000019|4|0|b|5|xx";
    // The weight 7 of the two 9-indicator products is not counted, so the single 2 is taken. Their
    // trade GTINs start with 9 and the other with 1, so no digit is common and the field stays
    // empty.
    QTest::newRow("weight only from products without the 9; no common trade digits")
        << QStringList{"- 98594001000015 7 21 t 40", "- 98594001000015 7 21 t 40",
                       "- 18594001000019 2 21 t 40"}
        << "|||2|21|t|40|xx";
    // clang-format on
}

void TestEditorPrikazy::deriving()
{
    QFETCH(QStringList, vzorek);
    QFETCH(QString, novy);
    QList<VyrobekEditoru> vyrobky;
    for (const QString& v : vzorek)
        vyrobky.append(V(v));
    // With no template, the product is derived from the sample alone. The last field of the
    // expected text holds one character per group, two here.
    VyrobekEditoru v = OdvodVyrobek(nullptr, vyrobky, 2);
    QCOMPARE(Popis(v), novy);
}

// With a template, the consumer GTIN is taken whole from it, even though the other sample product
// has none. The trade GTINs are still merged to 185940012345xx. The group flags follow the
// template, so {false, true} shows as ".x".
void TestEditorPrikazy::derivingFromATemplate()
{
    VyrobekEditoru sablona = V(u"8594001234561 18594001234568 1,5 180 t 40"_s);
    sablona.nazev = u"Eidam"_s;
    sablona.skupiny = {false, true};
    const QList<VyrobekEditoru> vzorek{sablona, V(u"- 18594001234575 1,5 180 t 40"_s)};
    QCOMPARE(Popis(OdvodVyrobek(&sablona, vzorek, 2)),
             u"|8594001234561|185940012345xx|1,5|180|t|40|.x"_s);
}

// VlozOdvozeny puts the new product directly after the given row, which is at the end when that
// row is last. PridejVyrobek appends at the end whatever ids it is given. Each new record gets a
// higher id than the ones created before it.
void TestEditorPrikazy::derivingInsertsAfterTheRow()
{
    ModelEditoru model(Databaze({u"P1"_s, u"P2"_s, u"P3"_s}, {}));
    const int za = Ids(model, {u"P2"_s})[0];
    const int novy = model.VlozOdvozeny(za, {});
    QCOMPARE(Nazvy(model), (QStringList{u"P1"_s, u"P2"_s, QString(), u"P3"_s}));
    QCOMPARE(model.databaze().vyrobky[2].id, novy);
    const int posledni = model.VlozOdvozeny(Ids(model, {u"P3"_s})[0], {});
    QCOMPARE(model.databaze().vyrobky.last().id, posledni);
    const int pridany = model.PridejVyrobek(Ids(model, {u"P1"_s, u"P3"_s}));
    QCOMPARE(model.databaze().vyrobky.last().id, pridany);
    QVERIFY(pridany > posledni && posledni > novy);
}

// VzorHledani's rules, shown by example. Case is ignored, Czech letters included. '*' spans
// greedily, so "1*5" on 18594001234568 runs from the 1 at index 0 to the last 5 at index 11,
// length 12. '?' stands for exactly one character. Every other regular-expression sign is literal.
void TestEditorPrikazy::searchPattern_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hodnota");
    QTest::addColumn<int>("od"); // -1: no match
    QTest::addColumn<int>("delka");

    // clang-format off
    QTest::newRow("part of a name")              << "dam"   << "Eidam 30%"      << 2  << 3;
    QTest::newRow("any letter case")             << "EIDAM" << "eidam"          << 0  << 5;
    QTest::newRow("Czech letters in any case")   << "ŽATEC" << "Velkoobchod Žatec" << 12 << 5;
    QTest::newRow("star: a digit, then another") << "1*5"   << "18594001234568" << 0  << 12;
    QTest::newRow("question mark: one character") << "E?dam" << "Eidam"        << 0  << 5;
    QTest::newRow("question mark needs one")     << "Eid?"  << "Eid"            << -1 << 0;
    QTest::newRow("dot is literal")              << "1.5"   << "125"            << -1 << 0;
    QTest::newRow("dot found")                   << "1.5"   << "x1.5"           << 1  << 3;
    QTest::newRow("percent and brackets literal") << "(en)" << "(en)Gouda"      << 0  << 4;
    QTest::newRow("plus literal")                << "a+"    << "aaa"            << -1 << 0;
    QTest::newRow("backslash literal")           << "\\d"   << "5"              << -1 << 0;
    QTest::newRow("caret literal")               << "^E"    << "x^E"            << 1  << 2;
    // clang-format on
}

// An od of -1 marks no match, and then delka is not checked.
void TestEditorPrikazy::searchPattern()
{
    QFETCH(QString, text);
    QFETCH(QString, hodnota);
    QFETCH(int, od);
    QFETCH(int, delka);
    const QRegularExpressionMatch m = VzorHledani(text).match(hodnota);
    QCOMPARE(m.hasMatch(), od >= 0);
    if (od >= 0) {
        QCOMPARE(m.capturedStart(), od);
        QCOMPARE(m.capturedLength(), delka);
    }
}

// Each Hledej call moves on to the next matching record after the last one found, through the
// products and then the customers, and wraps to the start. Four calls over three matches therefore
// return the first one again. Text found nowhere, or blanks only, gives an empty optional.
void TestEditorPrikazy::searchCycles()
{
    ModelEditoru model(Databaze({u"Eidam"_s, u"Gouda"_s, u"Eidam plátky"_s}, {u"Eidam s.r.o."_s}));
    const QList<int> ids = Ids(model, {u"Eidam"_s, u"Eidam plátky"_s, u"Eidam s.r.o."_s});
    QList<int> nalezene;
    for (int i = 0; i < 4; ++i)
        nalezene << model.Hledej(u"eidam"_s)->id;
    QCOMPARE(nalezene, (QList<int>{ids[0], ids[1], ids[2], ids[0]}));
    // a deleted record leaves the cycle
    model.Smaz({ids[1]});
    // The last find was ids[0], and with ids[1] gone the next one is ids[2].
    QCOMPARE(model.Hledej(u"eidam"_s)->id, ids[2]);
    QCOMPARE(model.Hledej(u"eidam"_s)->id, ids[0]);
    QVERIFY(!model.Hledej(u"ementál"_s));
    QVERIFY(!model.Hledej(u"  "_s));
}

// Several fields of one record count as matches in turn: product A's days, then product B's count.
// B's days are skipped because they are not shown for kind Vyroba. A third search wraps back to A.
// The sample row's own values, 180 days and count 40, hold no 777.
void TestEditorPrikazy::searchLooksInTheDescribedFields()
{
    DatabazeEditoru db = Databaze({u"A"_s, u"B"_s}, {});
    db.vyrobky[0].trvanlivost = u"777"_s;
    db.vyrobky[0].druh = DruhData::Trvanlivost;
    db.vyrobky[1].trvanlivost = u"777"_s; // not shown for a production date
    db.vyrobky[1].druh = DruhData::Vyroba;
    db.vyrobky[1].pocet = u"777"_s;
    ModelEditoru model(db);
    const std::optional<Nalez> prvni = model.Hledej(u"777"_s);
    const std::optional<Nalez> druhy = model.Hledej(u"777"_s);
    QCOMPARE(prvni->pole, u"trvanlivost"_s);
    QCOMPARE(druhy->pole, u"pocet"_s);
    QCOMPARE(model.Hledej(u"777"_s)->id, prvni->id);
}

// NazevNoveSkupiny gives the first capital letter from A that is not yet in the list. The
// comparison is case-sensitive, so a lower-case "a" does not block "A".
void TestEditorPrikazy::newGroupName_data()
{
    QTest::addColumn<QStringList>("skupiny");
    QTest::addColumn<QString>("nova");

    // clang-format off
    QTest::newRow("none")              << QStringList()                << "A";
    QTest::newRow("C after A, B, D")   << QStringList{"A", "B", "D"}   << "C";
    QTest::newRow("other names")       << QStringList{"Sýry", "B"}     << "A";
    QTest::newRow("lower case differs") << QStringList{"a"}            << "A";
    // clang-format on
}

void TestEditorPrikazy::newGroupName()
{
    QFETCH(QStringList, skupiny);
    QFETCH(QString, nova);
    QCOMPARE(NazevNoveSkupiny(skupiny), nova);
    // PridejSkupinu with true appends the name and gives the product a true flag for the new
    // group.
    DatabazeEditoru db = Databaze({u"P"_s}, {}, skupiny);
    QVERIFY(PridejSkupinu(db, true));
    QCOMPARE(db.skupiny.last(), nova);
    QCOMPARE(db.vyrobky[0].skupiny.last(), true);
}

// Only groups that some customer uses are kept, in their old order. When none is used, the first
// stays, and an empty list stays empty. For X/D, Y/B, Z/D the groups A, B, C, D become B, D.
void TestEditorPrikazy::removingUnusedGroups_data()
{
    QTest::addColumn<QStringList>("skupiny");
    QTest::addColumn<QStringList>("odberatele"); // name/group
    QTest::addColumn<QStringList>("zbyle");

    // clang-format off
    QTest::newRow("no customer uses a group: the first stays")
        << QStringList{"A", "B", "C"} << QStringList{"X/", "Y/"} << QStringList{"A"};
    QTest::newRow("no customers: the first stays")
        << QStringList{"C", "A"} << QStringList() << QStringList{"C"};
    QTest::newRow("used ones stay in their order")
        << QStringList{"A", "B", "C", "D"} << QStringList{"X/D", "Y/B", "Z/D"} << QStringList{"B", "D"};
    QTest::newRow("no groups") << QStringList() << QStringList{"X/"} << QStringList();
    // clang-format on
}

void TestEditorPrikazy::removingUnusedGroups()
{
    QFETCH(QStringList, skupiny);
    QFETCH(QStringList, odberatele);
    QFETCH(QStringList, zbyle);
    DatabazeEditoru db = Databaze({u"P"_s}, odberatele, skupiny);
    // Every flag is true except the one for group B, so the comparison below shows that each
    // product flag moved with its group.
    for (qsizetype i = 0; i < skupiny.size(); ++i)
        db.vyrobky[0].skupiny[i] = skupiny[i] != u"B";
    OdstranNepouziteSkupiny(db);
    QCOMPARE(db.skupiny, zbyle);
    QList<bool> flagy;
    for (const QString& s : zbyle)
        flagy << (s != u"B");
    QCOMPARE(db.vyrobky[0].skupiny, flagy);
}

// Posun moves every selected product one row. A block that touches the end it moves towards stays
// where it is as a whole. Rows that are apart move on their own, so 2 and 4 moving up each swap
// with the row above.
void TestEditorPrikazy::moving_data()
{
    QTest::addColumn<QStringList>("vybrane");
    QTest::addColumn<bool>("nahoru");
    QTest::addColumn<QStringList>("poradi");

    // clang-format off
    QTest::newRow("one up")                 << QStringList{"3"}      << true  << QStringList{"1", "3", "2", "4"};
    QTest::newRow("first stays")            << QStringList{"1"}      << true  << QStringList{"1", "2", "3", "4"};
    QTest::newRow("block up together")      << QStringList{"2", "3"} << true  << QStringList{"2", "3", "1", "4"};
    QTest::newRow("block at the top stays") << QStringList{"1", "2"} << true  << QStringList{"1", "2", "3", "4"};
    QTest::newRow("apart up")               << QStringList{"2", "4"} << true  << QStringList{"2", "1", "4", "3"};
    QTest::newRow("one down")               << QStringList{"2"}      << false << QStringList{"1", "3", "2", "4"};
    QTest::newRow("last stays")             << QStringList{"4"}      << false << QStringList{"1", "2", "3", "4"};
    QTest::newRow("block at the bottom")    << QStringList{"3", "4"} << false << QStringList{"1", "2", "3", "4"};
    QTest::newRow("block down together")    << QStringList{"1", "2"} << false << QStringList{"3", "1", "2", "4"};
    // clang-format on
}

void TestEditorPrikazy::moving()
{
    QFETCH(QStringList, vybrane);
    QFETCH(bool, nahoru);
    QFETCH(QStringList, poradi);
    ModelEditoru model(Databaze({u"1"_s, u"2"_s, u"3"_s, u"4"_s}, {u"o1"_s, u"o2"_s}));
    // No customer is selected, and the customers keep their order after the products.
    model.Posun(Ids(model, vybrane), nahoru);
    QCOMPARE(Nazvy(model), poradi + QStringList({u"o1"_s, u"o2"_s}));
}

// Zduplikuj puts each copy in front of its original, for products and customers alike. Smaz then
// removes the original "1" and the customer "o1" by id, which leaves the copy "1" in place.
void TestEditorPrikazy::duplicatingAndDeleting()
{
    ModelEditoru model(Databaze({u"1"_s, u"2"_s, u"3"_s}, {u"o1"_s, u"o2"_s}));
    const QList<int> pred = Ids(model, {u"1"_s, u"2"_s, u"3"_s, u"o1"_s, u"o2"_s});
    model.Zduplikuj(Ids(model, {u"1"_s, u"3"_s, u"o2"_s}));
    QCOMPARE(Nazvy(model),
             (QStringList{u"1"_s, u"1"_s, u"2"_s, u"3"_s, u"3"_s, u"o1"_s, u"o2"_s, u"o2"_s}));
    // the originals keep their ids below their copies; a copy has a new one
    QCOMPARE(model.databaze().vyrobky[1].id, pred[0]);
    QVERIFY(!pred.contains(model.databaze().vyrobky[0].id));
    QCOMPARE(model.databaze().odberatele[2].id, pred[4]);
    model.Smaz({pred[0], pred[3]});
    QCOMPARE(Nazvy(model), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"3"_s, u"o2"_s, u"o2"_s}));
    // A new customer gets an id none of the earlier records had and an empty name, and vyrobek()
    // of the deleted id gives nothing.
    const int novy = model.PridejOdberatele();
    QVERIFY(!pred.contains(novy));
    QCOMPARE(model.odberatel(novy)->nazev, QString());
    QVERIFY(!model.vyrobek(pred[0]));
}

// Each row changes one thing the editor can save, so zmeneno must notice every field. hodnota is
// not used where the change is a flag, a new group or a fixed type.
void TestEditorPrikazy::snapshotSeesEveryField_data()
{
    QTest::addColumn<QString>("co"); // what changes: a product field, "skupina", a customer
                                     // field with "o:", a setting with "n:"
    QTest::addColumn<QString>("hodnota");

    // clang-format off
    QTest::newRow("product name")      << "nazev"       << "Gouda";
    QTest::newRow("consumer GTIN")     << "eanSJ"       << "85940017";
    QTest::newRow("trade GTIN")        << "eanOJ"       << "8594001000029";
    QTest::newRow("weight")            << "brutto"      << "2";
    QTest::newRow("day count")         << "trvanlivost" << "21";
    QTest::newRow("kind of date")      << "druh"        << "s";
    QTest::newRow("count")             << "pocet"       << "41";
    QTest::newRow("group flag")        << "skupina"     << "";
    QTest::newRow("customer name")     << "o:nazev"     << "Tesco";
    QTest::newRow("customer group")    << "o:skupina"   << "B";
    QTest::newRow("customer type")     << "o:typ"       << "3";
    QTest::newRow("customer AI90")     << "o:ai90"      << "";
    QTest::newRow("batch format")      << "n:formatSarze"    << "DDMMRR";
    QTest::newRow("pallet weight")     << "n:hmotnostPalety" << "30";
    QTest::newRow("labels per pallet") << "n:etiketNaPaletu" << "4";
    QTest::newRow("default type")      << "n:vychoziTyp"     << "";
    QTest::newRow("printer question")  << "n:ptatSeNaTiskarnu" << "";
    QTest::newRow("a new group")       << "n:skupiny"        << "";
    // clang-format on
}

void TestEditorPrikazy::snapshotSeesEveryField()
{
    QFETCH(QString, co);
    QFETCH(QString, hodnota);
    ModelEditoru model(Databaze({u"Eidam"_s}, {u"Coop/A"_s}));
    const int v = model.databaze().vyrobky[0].id;
    const int o = model.databaze().odberatele[0].id;
    QVERIFY(!model.zmeneno());
    // Settings are changed straight through the reference from nastaveni(), with no model call,
    // and zmeneno must still see them, so it cannot rely on the change methods alone.
    NastaveniEditoru& n = model.nastaveni();
    // The product starts in neither group, so ticking group 1 is a change.
    if (co == u"skupina")
        QVERIFY(model.ZmenSkupinuVyrobku(v, 1, true));
    else if (co == u"o:nazev")
        QVERIFY(model.ZmenNazevOdberatele(o, hodnota));
    else if (co == u"o:skupina")
        QVERIFY(model.ZmenSkupinuOdberatele(o, hodnota));
    else if (co == u"o:typ")
        QVERIFY(model.ZmenTypOdberatele(o, hodnota.toInt()));
    else if (co == u"o:ai90")
        QVERIFY(model.ZmenAi90(o, true));
    else if (co == u"n:formatSarze")
        n.formatSarze = hodnota;
    else if (co == u"n:hmotnostPalety")
        n.hmotnostPalety = hodnota;
    else if (co == u"n:etiketNaPaletu")
        n.etiketNaPaletu = hodnota;
    else if (co == u"n:vychoziTyp")
        n.vychoziTyp = TypEtikety::Polsky;
    else if (co == u"n:ptatSeNaTiskarnu")
        n.ptatSeNaTiskarnu = !n.ptatSeNaTiskarnu;
    else if (co == u"n:skupiny")
        QVERIFY(model.PridejSkupinu(false));
    else
        QVERIFY(model.ZmenVyrobek(v, co, hodnota));
    QVERIFY(model.zmeneno());
    // Ulozeno takes the current state as the saved one, after which zmeneno is false again.
    model.Ulozeno();
    QVERIFY(!model.zmeneno());
}

QTEST_GUILESS_MAIN(TestEditorPrikazy)
#include "tst_editorprikazy.moc"
