/*
 * Unit tests for FormularUlohy, the label-job form's state, which is driven without widgets. Each
 * test builds a Stojan from FormularFixture.h and calls the form's entry points (VyberOdberatele,
 * ZmenaTextu, Fokus, Klavesa, clicks, ObnovSarzi). It then checks field texts through s.T,
 * visibility flags, the Zmeneno signal, and the focus and selection requests that Pozadavky
 * records as strings such as "oznac Pole start length". Data-driven tests pair a _data slot that
 * fills QTest rows with a slot that fetches them. The fixture's starting state (customer Alfa,
 * product Eidam, date 05.12.2026) underlies every expected number below.
 */
#include "ui/FormularUlohy.h"

#include "FormularFixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace formular;
using namespace Qt::StringLiterals;

namespace {

// Text of the heterogeneous-unit product entry; the rows below expect it at database index 6 in
// every customer's list.
const QString Hetero = NazevHeterogenni;

// Expected text of the count explanation message, compared exactly: the CRLF between the two
// sentences is part of it.
const QString Vysvetleni =
    u"Vlevo je počet logistických jednotek, vpravo počet obchodních jednotek.\r\n"
    u"Hodnoty se při změně vzájemně přepočítávají podle počtu nastaveného v databázi výrobků."_s;

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the slot of the same
// name without the suffix.
class TestFormular : public QObject {
    Q_OBJECT

private slots:
    void startFillsTheForm();
    void productListFollowsTheCustomersGroup_data();
    void productListFollowsTheCustomersGroup();
    void emptyProductList();
    void keyFilters_data();
    void keyFilters();
    void countBinding_data();
    void countBinding();
    void customerSwitch_data();
    void customerSwitch();
    void productKinds_data();
    void productKinds();
    void sameTextChangesNothing();
    void selectOnEntry_data();
    void selectOnEntry();
    void caretMovesInsidePairs_data();
    void caretMovesInsidePairs();
    void noMoveIntoHiddenPartner();
    void placeholders();
    void clicksOnWordsAndPlaceholders_data();
    void clicksOnWordsAndPlaceholders();
    void animationOfTheCountButton();
    void countButtonExplains();
    void batchFromToday();
    void emptyBatchFormat();
    void valuesForTheLabelJob();
    void reloadedDatabase();
};

// Checks the state right after construction, with nothing chosen or typed.
void TestFormular::startFillsTheForm()
{
    // A default Stojan comes up with customer Alfa and the first product of its group already
    // chosen.
    Stojan s;
    const FormularUlohy& f = *s.f;
    QCOMPARE(f.vybranyOdberatel(), Alfa);
    QCOMPARE(f.vybranyVyrobek(), 0);
    QCOMPARE(f.seznamVyrobku().first().text, u"Eidam"_s);
    // Eidam holds 40 OJ per LJ, so the default 1 LJ shows 40 OJ.
    QCOMPARE(s.T(Pole::PocetLJ), u"1"_s);
    QCOMPARE(s.T(Pole::PocetOJ), u"40"_s);
    // The batch is the date as yyMMdd: 5 December 2026 gives "261205".
    QCOMPARE(s.T(Pole::Sarze), u"261205"_s);
    QCOMPARE(s.T(Pole::PosunVyroby), u"0"_s);
    // A production offset of 0 days gives the current date itself.
    QCOMPARE(s.T(Pole::DatumVyroby), u"05.12.2026"_s);
    QCOMPARE(s.T(Pole::PosunTrvanlivosti), u"10"_s);
    // A durability offset of 10 days counted from the production date: 05.12. plus 10 gives
    // 15.12.2026.
    QCOMPARE(s.T(Pole::DatumTrvanlivosti), u"15.12.2026"_s);
    QCOMPARE(s.T(Pole::PosunDodani), u"0"_s);
    QCOMPARE(s.T(Pole::DatumDodani), u"05.12.2026"_s);
    QVERIFY(f.popisek(Popisek::ZastupceObjednavky).viditelny);    // empty order number
    QVERIFY(f.popisek(Popisek::ZastupceDodacihoListu).viditelny); // empty delivery note
    QVERIFY(!f.popisek(Popisek::ZastupceSarze).viditelny);        // the batch is filled
    QCOMPARE(f.popisek(Popisek::Obnovit),
             (StavPopisku{u"Obnovit"_s, u"Klávesová zkratka: F5"_s, true}));
    QCOMPARE(f.popisek(Popisek::VysvetleniPoctu).text, u"?"_s);
    QVERIFY(!f.ponechatHodnoty());
    // The daily stamp is the same date as ddMMyyyy without separators.
    QCOMPARE(f.denniRazitko(), u"05122026"_s);
    // slova(0) splits the delivery sentence around its offset, and slova(2) does the same for
    // durability; the middle word follows the offset field.
    QCOMPARE(f.slova(0).slova, (SlovaPosunu{u"za "_s, u"0"_s, u" dní"_s}));
    QCOMPARE(f.slova(2).slova, (SlovaPosunu{u"za "_s, u"10"_s, u" dní"_s}));
    QVERIFY(s.obsluha.allAnswered());
}

// Rows pair a customer with the exact product list that choosing it must produce, as text and
// database index.
void TestFormular::productListFollowsTheCustomersGroup_data()
{
    QTest::addColumn<int>("odberatel");
    QTest::addColumn<QList<PolozkaVyrobku>>("seznam");

    // clang-format off
    QTest::newRow("group A") << Alfa << QList<PolozkaVyrobku>{{u"Eidam"_s, 0},  {u"Gouda"_s, 1}, {u"Tvaroh"_s, 3}, {u"Máslo"_s, 4}, {u"Vzorek"_s, 5}, {Hetero, 6}};
    // Beta's group still matches though it is written in another letter case. The language prefix
    // stays in the entry text, and products outside the group are left out.
    QTest::newRow("group b in another case, language prefix") << Beta << QList<PolozkaVyrobku>{{u"Gouda"_s, 1}, {u"[en] Cheddar"_s, 2}, {Hetero, 6}};
    // A customer without a group sees every product in database order.
    QTest::newRow("no group: every product") << Gama << QList<PolozkaVyrobku>{{u"Eidam"_s, 0},  {u"Gouda"_s, 1}, {u"[en] Cheddar"_s, 2}, {u"Tvaroh"_s, 3}, {u"Máslo"_s, 4}, {u"Vzorek"_s, 5}, {Hetero, 6}};
    // Delta's group matches no product, yet the heterogeneous unit is still listed.
    QTest::newRow("only the heterogeneous unit") << Delta << QList<PolozkaVyrobku>{{Hetero, 6}};
    // clang-format on
}

// After a customer choice the first entry of the list is selected, and Udaje reports its database
// index rather than its list position.
void TestFormular::productListFollowsTheCustomersGroup()
{
    QFETCH(int, odberatel);
    QFETCH(QList<PolozkaVyrobku>, seznam);
    Stojan s;
    QVERIFY(s.f->VyberOdberatele(odberatel));
    QCOMPARE(s.f->seznamVyrobku(), seznam);
    QCOMPARE(s.f->vybranyVyrobek(), 0);
    QCOMPARE(s.f->Udaje().vyrobek, seznam.first().index);
}

// Epsilon's group yields no products at all, so the form must report it and hide every
// product-dependent control.
void TestFormular::emptyProductList()
{
    Stojan s;
    // The notice must be shown exactly once during the customer choice; allAnswered below confirms
    // it came.
    s.obsluha.expectMessage(u"Prázdný seznam výrobků"_s, u"Vardek"_s, Ikona::Informace);
    QVERIFY(s.f->VyberOdberatele(Epsilon));
    QVERIFY(s.obsluha.allAnswered());
    QVERIFY(s.f->seznamVyrobku().isEmpty());
    // With an empty list, both the list position and the database index are -1, and the product
    // text is empty.
    QCOMPARE(s.f->vybranyVyrobek(), -1);
    QCOMPARE(s.f->Udaje().vyrobek, -1);
    QCOMPARE(s.f->Udaje().textVyrobku, QString());
    for (const Pole p : {Pole::PocetLJ, Pole::Sarze, Pole::PocetOJ, Pole::PosunVyroby,
                         Pole::DatumVyroby, Pole::PosunTrvanlivosti, Pole::DatumTrvanlivosti})
        QVERIFY2(!s.f->pole(p).viditelne, qPrintable(Jmeno(p)));
    for (const Popisek p : {Popisek::Pocty, Popisek::Sarze, Popisek::Vyroba, Popisek::Trvanlivost,
                            Popisek::Obnovit, Popisek::VysvetleniPoctu, Popisek::ZastupceSarze})
        QVERIFY(!s.f->popisek(p).viditelny);
    QVERIFY(!s.f->slova(1).viditelne);
    QVERIFY(!s.f->slova(2).viditelne);
    QVERIFY(s.f->slova(0).viditelne); // the delivery row belongs to every job
    QVERIFY(!s.f->radekTrvanlivosti());
    // Choosing a product is refused when there is none to choose.
    QVERIFY(!s.f->VyberVyrobek(0));
    // A count typed now has no product to be computed with: the other count stays.
    s.f->ZmenaTextu(Pole::PocetLJ, u"3"_s);
    // With no per-pallet count available, the OJ count keeps its previous 40 instead of being
    // recomputed from 3 LJ.
    QCOMPARE(s.T(Pole::PocetOJ), u"40"_s);
}

// Rows map a typed character in a given field to the character ZnakKlavesy lets through. An empty
// expected string means a null QChar, which drops the key.
void TestFormular::keyFilters_data()
{
    QTest::addColumn<Pole>("pole");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("inserted"); // empty: the key is discarded

    // clang-format off
    QTest::newRow("ě into the OJ count is 2") << Pole::PocetOJ << u"ě"_s << u"2"_s;
    // The OJ count takes only whole units, so both decimal separators are dropped there, while the
    // LJ count turns a point or semicolon into a comma.
    QTest::newRow("comma into the OJ count is nothing") << Pole::PocetOJ << u","_s << QString();
    QTest::newRow("point into the OJ count is nothing") << Pole::PocetOJ << u"."_s << QString();
    QTest::newRow("point into the LJ count is a comma") << Pole::PocetLJ << u"."_s << u","_s;
    // Dates accept slash and comma as the point separator.
    QTest::newRow("slash into a date is a point") << Pole::DatumVyroby << u"/"_s << u"."_s;
    QTest::newRow("comma into a date is a point") << Pole::DatumDodani << u","_s << u"."_s;
    QTest::newRow("semicolon into the LJ count") << Pole::PocetLJ << u";"_s << u","_s;
    QTest::newRow("plus is 1") << Pole::PosunDodani << u"+"_s << u"1"_s;
    QTest::newRow("Š is 3") << Pole::PosunVyroby << u"Š"_s << u"3"_s;
    QTest::newRow("č is 4") << Pole::PosunTrvanlivosti << u"č"_s << u"4"_s;
    QTest::newRow("Ř is 5") << Pole::DatumTrvanlivosti << u"Ř"_s << u"5"_s;
    QTest::newRow("ž is 6") << Pole::PocetLJ << u"ž"_s << u"6"_s;
    QTest::newRow("Ý is 7") << Pole::PocetOJ << u"Ý"_s << u"7"_s;
    QTest::newRow("á is 8") << Pole::PocetLJ << u"á"_s << u"8"_s;
    QTest::newRow("í is 9") << Pole::DatumVyroby << u"í"_s << u"9"_s;
    QTest::newRow("É is 0") << Pole::PosunDodani << u"É"_s << u"0"_s;
    // Equals is turned into a minus so that negative offsets can be typed.
    QTest::newRow("equals is minus") << Pole::PosunVyroby << u"="_s << u"-"_s;
    QTest::newRow("minus passes") << Pole::PocetOJ << u"-"_s << u"-"_s;
    QTest::newRow("digit passes") << Pole::DatumTrvanlivosti << u"7"_s << u"7"_s;
    // Control characters such as backspace and enter pass unchanged.
    QTest::newRow("backspace passes") << Pole::PocetOJ << u"\b"_s << u"\b"_s;
    QTest::newRow("enter passes") << Pole::PocetLJ << u"\r"_s << u"\r"_s;
    QTest::newRow("letter is discarded") << Pole::PocetLJ << u"a"_s << QString();
    QTest::newRow("ů is discarded") << Pole::DatumVyroby << u"ů"_s << QString();
    QTest::newRow("blank is discarded") << Pole::PosunDodani << u" "_s << QString();
    // The batch, order number and delivery note take any character without mapping.
    QTest::newRow("batch is free text") << Pole::Sarze << u"ě"_s << u"ě"_s;
    QTest::newRow("order number is free text") << Pole::Objednavka << u"/"_s << u"/"_s;
    QTest::newRow("delivery note is free text") << Pole::DodaciList << u"x"_s << u"x"_s;
    // clang-format on
}

void TestFormular::keyFilters()
{
    QFETCH(Pole, pole);
    QFETCH(QString, typed);
    QFETCH(QString, inserted);
    Stojan s;
    const QChar vysledek = s.f->ZnakKlavesy(pole, typed.at(0));
    // A null result is turned into an empty string so it can be compared with the rows that drop
    // the key.
    QCOMPARE(vysledek.isNull() ? QString() : QString(vysledek), inserted);
}

// Rows type one count and give the expected LJ and OJ texts while the field is still being edited,
// and the OJ text after focus leaves.
void TestFormular::countBinding_data()
{
    QTest::addColumn<int>("odberatel");
    QTest::addColumn<QString>("vyrobek");
    QTest::addColumn<Pole>("pole");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lj");
    QTest::addColumn<QString>("oj");
    QTest::addColumn<QString>("ojAfterLeaving");

    // clang-format off
    QTest::newRow("40 per pallet: 2 LJ make 80 OJ") << Alfa << u"Eidam"_s << Pole::PocetLJ << u"2"_s << u"2"_s << u"80"_s << u"80"_s;
    // OJ to LJ divides and uses a decimal comma: 100 / 40 = 2,5.
    QTest::newRow("40 per pallet: 100 OJ make 2,5 LJ") << Alfa << u"Eidam"_s << Pole::PocetOJ << u"100"_s << u"2,5"_s << u"100"_s << u"100"_s;
    // The quotient is cut to five decimals: 100 / 30 = 3,33333, and 1 / 30 = 0,03333.
    QTest::newRow("30 per pallet: 100 OJ make 3,33333 LJ") << Alfa << u"Gouda"_s << Pole::PocetOJ << u"100"_s << u"3,33333"_s << u"100"_s << u"100"_s;
    // The typed OJ text is not rewritten from the rounded LJ: 0,03333 × 30 would give 0,9999, but
    // the field keeps "1".
    QTest::newRow("30 per pallet: 1 OJ comes back as 1") << Alfa << u"Gouda"_s << Pole::PocetOJ << u"1"_s << u"0,03333"_s << u"1"_s << u"1"_s;
    // OJ rounds half to even. 0,625 × 4 = 2,5 gives 2, while 0,875 × 4 = 3,5 gives 4.
    QTest::newRow("4 per pallet: 0,625 LJ is 2 OJ (half to even)") << Beta << u"[en] Cheddar"_s << Pole::PocetLJ << u"0,625"_s << u"0,625"_s << u"2"_s << u"2"_s;
    QTest::newRow("4 per pallet: 0,875 LJ is 4 OJ (half to even)") << Beta << u"[en] Cheddar"_s << Pole::PocetLJ << u"0,875"_s << u"0,875"_s << u"4"_s << u"4"_s;
    QTest::newRow("40 per pallet: 30 OJ") << Alfa << u"Eidam"_s << Pole::PocetOJ << u"30"_s << u"0,75"_s << u"30"_s << u"30"_s;
    // The typed LJ text stays as entered, point included, and is still read as 1,5: 1,5 × 40 = 60.
    QTest::newRow("decimal point read like the comma") << Alfa << u"Eidam"_s << Pole::PocetLJ << u"1.5"_s << u"1.5"_s << u"60"_s << u"60"_s;
    // Unparsable text counts as 0 LJ, giving 0 OJ.
    QTest::newRow("no number reads 0") << Alfa << u"Eidam"_s << Pole::PocetLJ << u"x"_s << u"x"_s << u"0"_s << u"0"_s;
    // The heterogeneous unit counts one OJ per LJ, so the OJ count mirrors the LJ count.
    QTest::newRow("heterogeneous unit: one OJ per LJ") << Alfa << Hetero << Pole::PocetLJ << u"3"_s << u"3"_s << u"3"_s << u"3"_s;
    // No units on a pallet: the LJ count cannot be computed and stays; leaving the OJ count
    // writes it again from the LJ count.
    QTest::newRow("0 per pallet: division leaves the LJ count") << Alfa << u"Vzorek"_s << Pole::PocetOJ << u"50"_s << u"1"_s << u"50"_s << u"0"_s;
    // clang-format on
}

// Also checks that the OJ field carries the mark only while it is the field being typed, and that
// leaving focus does not change the LJ text.
void TestFormular::countBinding()
{
    QFETCH(int, odberatel);
    QFETCH(QString, vyrobek);
    QFETCH(Pole, pole);
    QFETCH(QString, text);
    QFETCH(QString, lj);
    QFETCH(QString, oj);
    QFETCH(QString, ojAfterLeaving);
    Stojan s;
    s.Vyber(odberatel, vyrobek);
    s.Napis(pole, text);
    // The mark on the OJ field shows that OJ was the side typed last. It is set only when the OJ
    // count itself is typed.
    QCOMPARE(s.f->pole(Pole::PocetOJ).znacka, pole == Pole::PocetOJ);
    QCOMPARE(s.T(Pole::PocetLJ), lj);
    QCOMPARE(s.T(Pole::PocetOJ), oj);
    // Moving focus to the product list ends the edit and clears the mark; the 0-per-pallet row
    // then rewrites OJ from LJ.
    s.f->Fokus(Pole::SeznamVyrobku);
    QVERIFY(!s.f->pole(Pole::PocetOJ).znacka);
    QCOMPARE(s.T(Pole::PocetLJ), lj);
    QCOMPARE(s.T(Pole::PocetOJ), ojAfterLeaving);
}

// Rows choose a product for one customer, switch to another, and say whether the typed counts and
// production offset survive the switch.
void TestFormular::customerSwitch_data()
{
    QTest::addColumn<int>("od");
    QTest::addColumn<QString>("vyrobek");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("novyVyrobek");
    QTest::addColumn<bool>("ponechano");

    // clang-format off
    QTest::newRow("the other customer's group has the product: every value stays") << Alfa << u"Gouda"_s << Beta << u"Gouda"_s << true;
    QTest::newRow("a customer without a group has it too") << Beta << u"[en] Cheddar"_s << Gama << u"[en] Cheddar"_s << true;
    QTest::newRow("the heterogeneous unit is in every group") << Alfa << Hetero << Delta << Hetero << true;
    // Beta's Cheddar is missing from Alfa's group, so Alfa's first product, Eidam, is chosen and
    // its defaults return.
    QTest::newRow("the group lacks it: the first product, counts and production reset") << Beta << u"[en] Cheddar"_s << Alfa << u"Eidam"_s << false;
    // clang-format on
}

// Fills every kind of field, switches the customer, and compares the remembered state before and
// after the switch.
void TestFormular::customerSwitch()
{
    QFETCH(int, od);
    QFETCH(QString, vyrobek);
    QFETCH(int, k);
    QFETCH(QString, novyVyrobek);
    QFETCH(bool, ponechano);
    Stojan s;
    s.Vyber(od, vyrobek);
    s.Napis(Pole::Objednavka, u"OBJ 7"_s);
    s.Napis(Pole::DodaciList, u"DL 1"_s);
    s.Napis(Pole::Sarze, u"X1"_s);
    s.Napis(Pole::PocetLJ, u"3"_s);
    s.Napis(Pole::PosunDodani, u"4"_s);
    s.Napis(Pole::PosunVyroby, u"-2"_s);
    // Focus leaves the edited fields before the snapshot, so every typed value is committed to
    // Minule.
    s.f->Fokus(Pole::SeznamOdberatelu);
    const StavMinule pred = s.f->Minule();
    const QString oj = s.T(Pole::PocetOJ);
    const QString trvanlivost = s.T(Pole::PosunTrvanlivosti);

    QVERIFY(s.f->VyberOdberatele(k));
    QCOMPARE(s.f->seznamVyrobku().at(s.f->vybranyVyrobek()).text, novyVyrobek);
    // The keep-values flag has been used up by the product choice inside VyberOdberatele, so it
    // already reads false here.
    QVERIFY(!s.f->ponechatHodnoty());
    StavMinule po = s.f->Minule();
    QCOMPARE(po.odberatel, k);
    // The order, delivery note, batch and delivery date are never reset by a choice.
    QCOMPARE(po.objednavka, u"OBJ 7"_s);
    QCOMPARE(po.dodaciList, u"DL 1"_s);
    QCOMPARE(po.sarze, u"X1"_s);
    QCOMPARE(po.dodani, u"4"_s);
    if (ponechano) {
        // When the product carries over, the counts, production offset and derived OJ and
        // durability texts all equal the values before the switch.
        QCOMPARE(po.pocetLJ, pred.pocetLJ);
        QCOMPARE(po.vyroba, pred.vyroba);
        QCOMPARE(s.T(Pole::PocetOJ), oj);
        QCOMPARE(s.T(Pole::PosunTrvanlivosti), trvanlivost);
    } else {
        // When it does not, Eidam's defaults apply: 1 LJ, 40 OJ, offset 0 giving today's date, and
        // durability 10.
        QCOMPARE(po.pocetLJ, u"1"_s);
        QCOMPARE(s.T(Pole::PocetOJ), u"40"_s);
        QCOMPARE(po.vyroba, u"0"_s);
        QCOMPARE(s.T(Pole::DatumVyroby), u"05.12.2026"_s);
        QCOMPARE(s.T(Pole::PosunTrvanlivosti), u"10"_s);
    }
    // The flag lives for one product choice: choosing the same product again starts it anew.
    QVERIFY(s.f->VyberVyrobek(s.f->vybranyVyrobek()));
    // A second choice of the same product no longer keeps values, so counts and production fall
    // back to the defaults.
    QCOMPARE(s.T(Pole::PocetLJ), u"1"_s);
    QCOMPARE(s.T(Pole::PosunVyroby), u"0"_s);
}

// Rows give each product kind's expected labels and which rows show: standard versus
// heterogeneous, with or without shelf life, best-before versus use-by.
void TestFormular::productKinds_data()
{
    QTest::addColumn<int>("odberatel");
    QTest::addColumn<QString>("vyrobek");
    QTest::addColumn<bool>("standardni");
    QTest::addColumn<QString>("label4");
    QTest::addColumn<bool>("trvanlivost"); // the durability row is shown
    QTest::addColumn<QString>("label9");

    // clang-format off
    QTest::newRow("shelf life, best before") << Alfa << u"Eidam"_s << true << u"Datum výroby:"_s << true << u"Trvanlivost do:"_s;
    QTest::newRow("shelf life, use by") << Alfa << u"Tvaroh"_s << true << u"Datum výroby:"_s << true << u"Spotřebujte do:"_s;
    QTest::newRow("no shelf life") << Alfa << u"Máslo"_s << true << u"Datum výroby:"_s << false << u"Trvanlivost do:"_s;
    // A product without shelf life but with the use-by mark labels its date as the packing date.
    QTest::newRow("no shelf life with the use-by mark: packing date") << Beta << u"[en] Cheddar"_s << true << u"Datum balení:"_s << false << u"Spotřebujte do:"_s;
    QTest::newRow("heterogeneous unit") << Alfa << Hetero << false << u"Datum výroby:"_s << false << u"Trvanlivost do:"_s;
    // clang-format on
}

// Checks visibility and labels together; the date label must also reach Udaje for the label job.
void TestFormular::productKinds()
{
    QFETCH(int, odberatel);
    QFETCH(QString, vyrobek);
    QFETCH(bool, standardni);
    QFETCH(QString, label4);
    QFETCH(bool, trvanlivost);
    QFETCH(QString, label9);
    Stojan s;
    s.Vyber(odberatel, vyrobek);
    const FormularUlohy& f = *s.f;

    // The LJ count and its label show for every product kind; only their text changes.
    QVERIFY(f.pole(Pole::PocetLJ).viditelne);
    QVERIFY(f.popisek(Popisek::Pocty).viditelny);
    QCOMPARE(f.popisek(Popisek::Pocty).text, standardni ? u"Počet LJ/OJ:"_s : u"Počet LJ:"_s);
    QCOMPARE(f.popisek(Popisek::Pocty).tip,
             standardni ? u"Počet logistických jednotek (vlevo) / obchodních jednotek (vpravo)"_s
                        : u"Počet logistických jednotek"_s);
    // The batch, OJ count and production fields show only for standard products.
    for (const Pole p : {Pole::Sarze, Pole::PocetOJ, Pole::PosunVyroby, Pole::DatumVyroby})
        QVERIFY2(f.pole(p).viditelne == standardni, qPrintable(Jmeno(p)));
    for (const Popisek p :
         {Popisek::Sarze, Popisek::Vyroba, Popisek::Obnovit, Popisek::VysvetleniPoctu})
        QCOMPARE(f.popisek(p).viditelny, standardni);
    QCOMPARE(f.slova(1).viditelne, standardni);
    QCOMPARE(f.popisek(Popisek::Vyroba).text, label4);
    QCOMPARE(f.popisek(Popisek::Trvanlivost).text, label9);
    // The durability row, its two fields, label and words all follow the same shelf-life flag.
    QCOMPARE(f.radekTrvanlivosti(), trvanlivost);
    QCOMPARE(f.pole(Pole::PosunTrvanlivosti).viditelne, trvanlivost);
    QCOMPARE(f.pole(Pole::DatumTrvanlivosti).viditelne, trvanlivost);
    QCOMPARE(f.popisek(Popisek::Trvanlivost).viditelny, trvanlivost);
    QCOMPARE(f.slova(2).viditelne, trvanlivost);
    QCOMPARE(f.Udaje().popisekData, label4);
    QCOMPARE(f.Udaje().textVyrobku, vyrobek);
}

// Checks that ZmenaTextu emits Zmeneno only when the text really differs from the stored one.
void TestFormular::sameTextChangesNothing()
{
    // The widgets echo every text they render back as a change; the same text must be quiet.
    Stojan s;
    QSignalSpy zmeny(s.f.get(), &FormularUlohy::Zmeneno);
    s.f->ZmenaTextu(Pole::PocetLJ, u"1"_s);
    s.f->ZmenaTextu(Pole::DatumVyroby, u"05.12.2026"_s);
    QCOMPARE(zmeny.size(), 0);
    // A real change emits once and also updates the bound count: 2 × 40 = 80 OJ.
    s.f->ZmenaTextu(Pole::PocetLJ, u"2"_s);
    QCOMPARE(zmeny.size(), 1);
    QCOMPARE(s.T(Pole::PocetOJ), u"80"_s);
}

// Rows give, for each field entered, the requests the form records and whether the field takes the
// mark.
void TestFormular::selectOnEntry_data()
{
    QTest::addColumn<Pole>("pole");
    QTest::addColumn<QStringList>("pozadavky");
    QTest::addColumn<bool>("znacka");

    // clang-format off
    QTest::newRow("LJ count") << Pole::PocetLJ << QStringList{u"oznac PocetLJ 0 1"_s} << false;
    QTest::newRow("OJ count: master mark") << Pole::PocetOJ << QStringList{u"oznac PocetOJ 0 2"_s} << true;
    QTest::newRow("batch") << Pole::Sarze << QStringList{u"oznac Sarze 0 6"_s} << false;
    QTest::newRow("order number") << Pole::Objednavka << QStringList{u"oznac Objednavka 0 0"_s} << false;
    QTest::newRow("delivery offset") << Pole::PosunDodani << QStringList{u"oznac PosunDodani 0 1"_s} << false;
    QTest::newRow("durability offset") << Pole::PosunTrvanlivosti << QStringList{u"oznac PosunTrvanlivosti 0 2"_s} << false;
    // Date fields request no selection but take the mark, as the OJ count does.
    QTest::newRow("a date field selects nothing, takes the mark") << Pole::DatumVyroby << QStringList{} << true;
    QTest::newRow("the lists select nothing") << Pole::SeznamVyrobku << QStringList{} << false;
    // clang-format on
}

// Records the requests of a single Fokus call, then checks that moving focus to Zadne clears the
// field's mark.
void TestFormular::selectOnEntry()
{
    QFETCH(Pole, pole);
    QFETCH(QStringList, pozadavky);
    QFETCH(bool, znacka);
    Stojan s;
    // Pozadavky is created before Fokus, so it records only that call's requests.
    Pozadavky p(*s.f);
    s.f->Fokus(pole);
    QCOMPARE(p.seznam, pozadavky);
    QCOMPARE(s.f->fokus(), pole);
    QCOMPARE(s.f->pole(pole).znacka, znacka);
    s.f->Fokus(Pole::Zadne);
    QVERIFY(!s.f->pole(pole).znacka);
}

// Rows send an arrow key with a caret start and selection length. They give whether focus moves to
// the field's partner and the requests this records.
void TestFormular::caretMovesInsidePairs_data()
{
    QTest::addColumn<Pole>("pole");
    QTest::addColumn<int>("klavesa");
    QTest::addColumn<int>("zacatek");
    QTest::addColumn<int>("delka");
    QTest::addColumn<bool>("presun");
    QTest::addColumn<QStringList>("pozadavky");

    // clang-format off
    // Text1 holds "12" and Text11 "480"; Text5 "0", Text7 "10".
    QTest::newRow("right at the end of the LJ count") << Pole::PocetLJ << int(Qt::Key_Right) << 2 << 0 << true << QStringList{u"fokus PocetOJ"_s, u"oznac PocetOJ 0 3"_s, u"oznac PocetOJ 0 0"_s};
    QTest::newRow("right with the whole text selected") << Pole::PocetLJ << int(Qt::Key_Right) << 0 << 2 << true << QStringList{u"fokus PocetOJ"_s, u"oznac PocetOJ 0 3"_s, u"oznac PocetOJ 0 0"_s};
    QTest::newRow("right inside the text") << Pole::PocetLJ << int(Qt::Key_Right) << 1 << 0 << false << QStringList{};
    // Only a full selection counts as being at the edge; a partial one keeps the key local.
    QTest::newRow("right with part selected") << Pole::PocetLJ << int(Qt::Key_Right) << 0 << 1 << false << QStringList{};
    // Moving left lands the caret at the partner's end ("12" gives position 2), and no select-all
    // request comes first.
    QTest::newRow("left at the start of the OJ count: no select-all in the LJ count") << Pole::PocetOJ << int(Qt::Key_Left) << 0 << 0 << true << QStringList{u"fokus PocetLJ"_s, u"oznac PocetLJ 2 0"_s};
    QTest::newRow("left with the text selected") << Pole::PocetOJ << int(Qt::Key_Left) << 0 << 3 << false << QStringList{};
    QTest::newRow("left inside the text") << Pole::PocetOJ << int(Qt::Key_Left) << 1 << 0 << false << QStringList{};
    // The delivery and durability offsets pair with their dates in the same way as the two counts.
    QTest::newRow("right from the delivery offset into its date") << Pole::PosunDodani << int(Qt::Key_Right) << 1 << 0 << true << QStringList{u"fokus DatumDodani"_s, u"oznac DatumDodani 0 0"_s};
    QTest::newRow("left from the durability date into its offset") << Pole::DatumTrvanlivosti << int(Qt::Key_Left) << 0 << 0 << true << QStringList{u"fokus PosunTrvanlivosti"_s, u"oznac PosunTrvanlivosti 2 0"_s};
    // Only the outward edge of a pair moves focus. Left in a left field and right in a right field
    // stay ordinary keys.
    QTest::newRow("left in a left field acts normally") << Pole::PosunVyroby << int(Qt::Key_Left) << 0 << 0 << false << QStringList{};
    QTest::newRow("right in a right field acts normally") << Pole::DatumVyroby << int(Qt::Key_Right) << 10 << 0 << false << QStringList{};
    QTest::newRow("other keys act normally") << Pole::PocetLJ << int(Qt::Key_Up) << 2 << 0 << false << QStringList{};
    // clang-format on
}

// Klavesa returns whether it moved focus; when it did, the first request names the field that now
// has focus.
void TestFormular::caretMovesInsidePairs()
{
    QFETCH(Pole, pole);
    QFETCH(int, klavesa);
    QFETCH(int, zacatek);
    QFETCH(int, delka);
    QFETCH(bool, presun);
    QFETCH(QStringList, pozadavky);
    Stojan s;
    // LJ is set to "12" so that positions 1 and 2 in the rows are inside the text and at its end.
    s.Napis(Pole::PocetLJ, u"12"_s);
    s.f->Fokus(pole);
    // Pozadavky is created after the initial Fokus, so it holds only the requests caused by the
    // key.
    Pozadavky p(*s.f);
    QCOMPARE(s.f->Klavesa(pole, klavesa, zacatek, delka), presun);
    QCOMPARE(p.seznam, pozadavky);
    // Whether or not focus moved, the form must not be left waiting to skip its next selection.
    QVERIFY(!s.f->preskocitOznaceni());
    if (presun)
        QCOMPARE(p.seznam.first(), u"fokus "_s + Jmeno(s.f->fokus()));
    else
        QCOMPARE(s.f->fokus(), pole);
}

// The heterogeneous unit hides the OJ count, so the right arrow at the end of "1" must stay an
// ordinary key.
void TestFormular::noMoveIntoHiddenPartner()
{
    Stojan s;
    s.Vyber(Alfa, Hetero);
    s.f->Fokus(Pole::PocetLJ);
    QVERIFY(!s.f->Klavesa(Pole::PocetLJ, Qt::Key_Right, 1, 0));
    QCOMPARE(s.f->fokus(), Pole::PocetLJ);
}

// Placeholders show only for an empty field that lacks focus, and they hide while the field is
// being edited.
void TestFormular::placeholders()
{
    Stojan s;
    const FormularUlohy& f = *s.f;
    QVERIFY(f.popisek(Popisek::ZastupceObjednavky).viditelny);
    QCOMPARE(f.popisek(Popisek::ZastupceObjednavky).text, u"(neuvedena)"_s);
    QCOMPARE(f.popisek(Popisek::ZastupceDodacihoListu).text, u"(neuveden)"_s);
    QCOMPARE(f.popisek(Popisek::ZastupceSarze).text, u"(neuvedena)"_s);
    s.f->Fokus(Pole::Objednavka);
    QVERIFY(!f.popisek(Popisek::ZastupceObjednavky).viditelny);
    // The typed text keeps the order placeholder hidden after focus leaves.
    s.f->ZmenaTextu(Pole::Objednavka, u"A"_s);
    s.f->Fokus(Pole::DodaciList);
    QVERIFY(!f.popisek(Popisek::ZastupceObjednavky).viditelny);
    QVERIFY(!f.popisek(Popisek::ZastupceDodacihoListu).viditelny);
    s.f->Fokus(Pole::Sarze);
    // Leaving the delivery note empty shows its placeholder again once focus moves on.
    QVERIFY(f.popisek(Popisek::ZastupceDodacihoListu).viditelny); // left empty
    // The batch is emptied while it still has focus, so its placeholder waits until focus leaves.
    s.f->ZmenaTextu(Pole::Sarze, QString());
    QVERIFY(!f.popisek(Popisek::ZastupceSarze).viditelny); // still in the field
    s.f->Fokus(Pole::SeznamVyrobku);
    QVERIFY(f.popisek(Popisek::ZastupceSarze).viditelny);
    // A product without a batch hides the batch with its placeholder.
    s.Vyber(Alfa, Hetero);
    QVERIFY(!f.popisek(Popisek::ZastupceSarze).viditelny);
}

// Rows click either a placeholder or a set of offset words and give the focus and selection
// requests expected.
void TestFormular::clicksOnWordsAndPlaceholders_data()
{
    QTest::addColumn<QString>("vyrobek");
    QTest::addColumn<QString>("klik"); // a placeholder's Popisek name or "slova i"
    QTest::addColumn<QStringList>("pozadavky");

    // clang-format off
    QTest::newRow("order placeholder") << u"Eidam"_s << u"ZastupceObjednavky"_s << QStringList{u"fokus Objednavka"_s, u"oznac Objednavka 0 0"_s};
    QTest::newRow("delivery-note placeholder") << u"Eidam"_s << u"ZastupceDodacihoListu"_s << QStringList{u"fokus DodaciList"_s, u"oznac DodaciList 0 0"_s};
    // A click focuses the field behind the placeholder and selects its text, six characters for
    // the default batch.
    QTest::newRow("batch placeholder") << u"Eidam"_s << u"ZastupceSarze"_s << QStringList{u"fokus Sarze"_s, u"oznac Sarze 0 6"_s};
    // The batch is hidden for the heterogeneous unit, so clicking its placeholder does nothing.
    QTest::newRow("batch placeholder of a hidden batch") << Hetero << u"ZastupceSarze"_s << QStringList{};
    QTest::newRow("words 0: delivery") << u"Eidam"_s << u"slova 0"_s << QStringList{u"fokus PosunDodani"_s, u"oznac PosunDodani 0 1"_s};
    QTest::newRow("words 4: production") << u"Eidam"_s << u"slova 4"_s << QStringList{u"fokus PosunVyroby"_s, u"oznac PosunVyroby 0 1"_s};
    QTest::newRow("words 8: durability") << u"Eidam"_s << u"slova 8"_s << QStringList{u"fokus PosunTrvanlivosti"_s, u"oznac PosunTrvanlivosti 0 2"_s};
    // The words of a durability row that is not shown ignore clicks.
    QTest::newRow("durability words of a product without it") << u"Máslo"_s << u"slova 2"_s << QStringList{};
    // clang-format on
}

void TestFormular::clicksOnWordsAndPlaceholders()
{
    QFETCH(QString, vyrobek);
    QFETCH(QString, klik);
    QFETCH(QStringList, pozadavky);
    Stojan s;
    s.Vyber(Alfa, vyrobek);
    Pozadavky p(*s.f);
    // The number after "slova " goes to KlikNaSlova as it stands; mid(6) skips those six
    // characters.
    if (klik.startsWith(u"slova "_s)) {
        s.f->KlikNaSlova(klik.mid(6).toInt());
    } else {
        const Popisek popisek = klik == u"ZastupceObjednavky"_s ? Popisek::ZastupceObjednavky
                                : klik == u"ZastupceDodacihoListu"_s
                                    ? Popisek::ZastupceDodacihoListu
                                    : Popisek::ZastupceSarze;
        s.f->KlikNaZastupce(popisek);
    }
    QCOMPARE(p.seznam, pozadavky);
}

// Focusing a count starts the button animation, and each TikAnimace call shifts the "i" as listed.
void TestFormular::animationOfTheCountButton()
{
    Stojan s;
    QVERIFY(!s.f->animaceBezi());
    s.f->Fokus(Pole::PocetLJ);
    QVERIFY(s.f->animaceBezi());
    QStringList popisky;
    for (int i = 0; i < 7; ++i) {
        s.f->TikAnimace();
        popisky << s.f->popisek(Popisek::VysvetleniPoctu).text;
    }
    // Seven ticks give this sequence; the first six repeat from the seventh on.
    QCOMPARE(popisky, (QStringList{u" i"_s, u"i"_s, u"i "_s, u"i "_s, u"i"_s, u" i"_s, u" i"_s}));
    s.f->Fokus(Pole::PocetOJ);
    // Moving between the two counts keeps the animation running but shows "?" until the next tick,
    // which gives "i" rather than the first step, " i".
    QVERIFY(s.f->animaceBezi());
    QCOMPARE(s.f->popisek(Popisek::VysvetleniPoctu).text, u"?"_s);
    s.f->TikAnimace();
    QCOMPARE(s.f->popisek(Popisek::VysvetleniPoctu).text, u"i"_s);
    s.f->Fokus(Pole::Sarze);
    // Leaving the counts stops the animation and puts back "?".
    QVERIFY(!s.f->animaceBezi());
    QCOMPARE(s.f->popisek(Popisek::VysvetleniPoctu).text, u"?"_s);
}

// The count button shows the explanation, then focuses the LJ count and selects its one-character
// text, which also starts the animation.
void TestFormular::countButtonExplains()
{
    Stojan s;
    s.obsluha.expectMessage(Vysvetleni, u"Vardek"_s, Ikona::Informace);
    Pozadavky p(*s.f);
    s.f->VysvetliPocty();
    QVERIFY(s.obsluha.allAnswered());
    QCOMPARE(p.seznam, (QStringList{u"fokus PocetLJ"_s, u"oznac PocetLJ 0 1"_s}));
    QCOMPARE(s.f->fokus(), Pole::PocetLJ);
    QVERIFY(s.f->animaceBezi());
}

// ObnovSarzi rebuilds the batch from the current time in s.ted, replacing typed text: 2 January
// 2027 gives "270102".
void TestFormular::batchFromToday()
{
    Stojan s;
    // A typed batch proves the refresh overwrites it, and leaving the field shows the refresh
    // still refocuses and selects it.
    s.Napis(Pole::Sarze, u"X"_s);
    s.f->Fokus(Pole::SeznamVyrobku);
    s.ted = QDateTime(QDate(2027, 1, 2), QTime(8, 0));
    Pozadavky p(*s.f);
    s.f->ObnovSarzi();
    QCOMPARE(s.T(Pole::Sarze), u"270102"_s);
    QCOMPARE(p.seznam, (QStringList{u"fokus Sarze"_s, u"oznac Sarze 0 6"_s}));
    QVERIFY(!s.f->popisek(Popisek::ZastupceSarze).viditelny);
}

// With an empty batch format the batch field stays but starts empty, and the refresh button is
// hidden.
void TestFormular::emptyBatchFormat()
{
    Databaze db = TestovaciDatabaze();
    db.nastaveni.formatSarze.clear();
    Stojan s(db);
    QCOMPARE(s.T(Pole::Sarze), QString());
    QVERIFY(s.f->pole(Pole::Sarze).viditelne);
    QVERIFY(s.f->popisek(Popisek::ZastupceSarze).viditelny);
    QVERIFY(!s.f->popisek(Popisek::Obnovit).viditelny);
    Pozadavky p(*s.f);
    // The F5 path must also check the format, so the refresh records no request and leaves the
    // field empty.
    s.f->ObnovSarzi(); // F5 while the button is hidden
    QCOMPARE(p.seznam, QStringList{});
    QCOMPARE(s.T(Pole::Sarze), QString());
}

// Udaje gathers every value the label job needs, with the LJ count derived from the typed OJ
// count.
void TestFormular::valuesForTheLabelJob()
{
    Stojan s;
    s.Vyber(Beta, u"[en] Cheddar"_s);
    s.Napis(Pole::Objednavka, u"OBJ 7"_s);
    s.Napis(Pole::DodaciList, u"DL 1"_s);
    s.Napis(Pole::Sarze, u"B-12"_s);
    s.Napis(Pole::PocetOJ, u"10"_s);
    s.Napis(Pole::PosunDodani, u"3"_s);
    s.Napis(Pole::PosunVyroby, u"-1"_s);
    s.f->Fokus(Pole::SeznamVyrobku);
    const UdajeFormulare u = s.f->Udaje();
    QCOMPARE(u.odberatel, Beta);
    // Cheddar's database index is 2, and with 4 per pallet 10 OJ give 2,5 LJ.
    QCOMPARE(u.vyrobek, 2);
    QCOMPARE(u.textVyrobku, u"[en] Cheddar"_s);
    QCOMPARE(u.pocetOJ, u"10"_s);
    QCOMPARE(u.pocetLJ, u"2,5"_s);
    QCOMPARE(u.sarze, u"B-12"_s);
    QCOMPARE(u.objednavka, u"OBJ 7"_s);
    QCOMPARE(u.dodaciList, u"DL 1"_s);
    QCOMPARE(u.dnyDodani, u"3"_s);
    QCOMPARE(u.dnyVyroby, u"-1"_s);
    QCOMPARE(u.popisekData, u"Datum balení:"_s);
}

// NastavDatabazi replaces the data. A chosen product carries over only if the same index still
// names the same product.
void TestFormular::reloadedDatabase()
{
    Stojan s;
    s.Vyber(Alfa, u"Gouda"_s);
    s.Napis(Pole::PocetLJ, u"2"_s);
    s.f->Fokus(Pole::SeznamVyrobku);

    // The same database again (the editor saved): the product entry still names Gouda.
    s.f->NastavDatabazi(TestovaciDatabaze());
    // Loading a database clears the customer choice but keeps the product index while its entry is
    // unchanged.
    QCOMPARE(s.f->vybranyOdberatel(), -1);
    QCOMPARE(s.f->Udaje().vyrobek, 1);
    QVERIFY(s.f->VyberOdberatele(Alfa));
    QCOMPARE(s.f->Udaje().textVyrobku, u"Gouda"_s);
    // Choosing Alfa again keeps Gouda and the typed 2 LJ.
    QCOMPARE(s.T(Pole::PocetLJ), u"2"_s);

    // Products reordered: index 1 is now another product, so the choice is not carried over.
    Databaze db = TestovaciDatabaze();
    // Swapping the first two products puts Eidam at index 1, so the kept index no longer names
    // Gouda.
    db.vyrobky.swapItemsAt(0, 1);
    s.f->NastavDatabazi(db);
    QCOMPARE(s.f->vybranyVyrobek(), -1);
    QVERIFY(s.f->VyberOdberatele(Alfa));
    QCOMPARE(s.f->Udaje().textVyrobku, u"Gouda"_s);
    // Alfa's list follows database order, so Gouda now comes first at index 0. Its defaults apply:
    // 1 LJ and 30 OJ.
    QCOMPARE(s.f->Udaje().vyrobek, 0);
    QCOMPARE(s.T(Pole::PocetLJ), u"1"_s);
    QCOMPARE(s.T(Pole::PocetOJ), u"30"_s);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so no widget is created; the moc
// include is needed because TestFormular is declared in this file.
QTEST_GUILESS_MAIN(TestFormular)
#include "tst_formular.moc"
