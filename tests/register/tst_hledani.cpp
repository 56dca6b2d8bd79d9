// Searching the register: each field alone and combined over a register with archive pages
// and crossed-out units, pages that cannot be read, and a register left exactly as it was.

#include "Evidence.h"
#include "EvidenceHledani.h"

#include "register/Hledani.h"

#include <QFile>
#include <QTest>

namespace {

// Where each unit of the test register stands: its archive page (-1: the current page) and
// its row in the page's table, header rows counted.
struct Misto {
    qint64 archiv;
    int radek;
};
const QMap<qint64, Misto> Mista = {
    {1, {0, 0}},    {2, {0, 1}},    {3, {0, 2}},     {4, {0, 3}},     {1000, {1, 1}},
    {1001, {1, 2}}, {1002, {1, 3}}, {2000, {-1, 1}}, {2001, {-1, 2}},
};
// Serials 3 and 1001 are crossed out. findsUnits requires each found unit's crossed-out flag to
// match membership here, so every other unit must come back not crossed out.
const QList<qint64> Vyskrtnute = {3, 1001};

// Reads each serial back from the unit's first cell, the SSCC, by taking seven characters from
// index 10. It keeps the order the search returned, which the expected lists give newest first. A
// unit with no cells yields an empty string from value(0), so 0.
QList<qint64> Serialy(const QList<NalezenaJednotka>& jednotky)
{
    QList<qint64> serialy;
    for (const NalezenaJednotka& j : jednotky)
        serialy.append(j.bunky.value(0).mid(10, 7).toLongLong());
    return serialy;
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name without that suffix.
class TestHledani : public QObject {
    Q_OBJECT

private slots:
    void findsUnits_data();
    void findsUnits();
    void showsCellsAsTheRegisterDoes();
    void reportsPagesThatCannotBeRead_data();
    void reportsPagesThatCannotBeRead();
    void handsPagesNewestFirstAndStops();
    void stopsAtTheLimit();
    void refusesQueries_data();
    void refusesQueries();
    void readsDates_data();
    void readsDates();
};

// Each row fills only the fields it tests, and the search combines the filled fields. For example,
// "batch and customer" narrows the three 261212 units to 2001 alone.
void TestHledani::findsUnits_data()
{
    QTest::addColumn<QString>("sscc");
    QTest::addColumn<QString>("sarze");
    QTest::addColumn<QString>("vyrobek");
    QTest::addColumn<QString>("odberatel");
    QTest::addColumn<QString>("dodaciList");
    QTest::addColumn<bool>("trvanlivost"); // the range is on the label date, not delivery
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("doDne");
    QTest::addColumn<QList<qint64>>("serialy"); // the units found, newest first

    using L = QList<qint64>;
    // An empty string leaves its field unused. An empty date parses to an invalid QDate, which
    // leaves that end of the range open, as the rows with only od or only doDne show.
    const QString n;
    QTest::newRow("customer in another letter case")
        << n << n << n << "COOP TÁBOR" << n << false << n << n << L{2000, 1000, 3, 1};
    QTest::newRow("order number, spaces around it")
        << n << n << n << " OBJ-9 " << n << false << n << n << L{1001, 2};
    QTest::newRow("whole SSCC") << SsccSerialu(1001) << n << n << n << n << false << n << n
                                << L{1001};
    QTest::newRow("last eight digits of an SSCC")
        << SsccSerialu(1002).right(8) << n << n << n << n << false << n << n << L{1002};
    QTest::newRow("SSCC read by a scanner, with AI 00 and spaces")
        << "(00) " + SsccSerialu(2001).left(9) + " " + SsccSerialu(2001).mid(9) << n << n << n << n
        << false << n << n << L{2001};
    QTest::newRow("part of an SSCC shared by several units")
        << "000100" << n << n << n << n << false << n << n << L{1002, 1001, 1000};
    QTest::newRow("batch whole, in any letter case")
        << n << "A12" << n << n << n << false << n << n << L{1002, 1000, 1};
    // The batch is matched whole after trimming. " A1 " finds only unit 4, not the A12 units 1000,
    // 1002 and 1, though "A1" begins "A12".
    QTest::newRow("batch that is the start of another")
        << n << " A1 " << n << n << n << false << n << n << L{4};
    QTest::newRow("batch with special characters")
        << n << "L-26/12 &<B>" << n << n << n << false << n << n << L{3};
    QTest::newRow("batch across pages, crossed out included")
        << n << "261212" << n << n << n << false << n << n << L{2001, 2000, 1001};
    QTest::newRow("part of a product name")
        << n << n << "niva" << n << n << false << n << n << L{2001, 1001, 3};
    QTest::newRow("consumer-unit GTIN")
        << n << n << "8594001234578" << n << n << false << n << n << L{2001, 1001, 3};
    QTest::newRow("GTIN in its 14-digit form")
        << n << n << "08594001234561" << n << n << false << n << n << L{2000, 1002, 1000, 4, 1};
    QTest::newRow("trade-unit GTIN")
        << n << n << "18594001234575" << n << n << false << n << n << L{2001, 1001, 3};
    // "DL 15" finds 1000 and 1 only, so a delivery note that merely starts with the text is not a
    // match.
    QTest::newRow("delivery note whole, not a longer one")
        << n << n << n << n << "DL 15" << false << n << n << L{1000, 1};
    QTest::newRow("delivery note in another letter case")
        << n << n << n << n << "DL 19" << false << n << n << L{1002};
    // Both ends of the range count. Unit 3, delivered on 2026-01-31 (its fourth cell in
    // showsCellsAsTheRegisterDoes), is found at the range's first day, and the results come from
    // archive pages 1 and 0.
    QTest::newRow("delivery dates across a page boundary")
        << n << n << n << n << n << false << "2026-01-31"
        << "2026-02-01" << L{1000, 4, 3};
    QTest::newRow("delivery dates from a day on")
        << n << n << n << n << n << false << "2026-03-01" << n << L{2001, 2000};
    QTest::newRow("delivery dates up to a day")
        << n << n << n << n << n << false << n << "2026-01-20" << L{2, 1};
    // Label dates are the fifth cell. Unit 3's 2026-03-20 falls inside this range, while unit 2,
    // whose cells are "-", has no date and cannot match any range.
    QTest::newRow("label dates, units without one left out")
        << n << n << n << n << n << true << "2026-03-01"
        << "2026-04-01" << L{1000, 3, 1};
    QTest::newRow("batch and customer")
        << n << "261212" << n << "tesco" << n << false << n << n << L{2001};
    QTest::newRow("customer and dates")
        << n << n << n << "Coop" << n << false << "2026-02-01" << n << L{2000, 1000};
    QTest::newRow("product, batch and delivery note")
        << n << "a12"
        << "Eidam" << n << "dl 15" << false << n << n << L{1000, 1};
    // The SSCC matches 2001, whose customer does not contain "Coop" (2001 is the Tesco unit in
    // "batch and customer"), so the combined query finds nothing.
    QTest::newRow("SSCC and a customer it does not belong to")
        << SsccSerialu(2001) << n << n << "Coop" << n << false << n << n << L{};
    QTest::newRow("customer with a capital outside ASCII")
        << n << n << n << "ŠUMAVA kašperské" << n << false << n << n << L{1002};
    // Only unit rows are searched: text in a page's head or in its table header row finds no unit.
    QTest::newRow("text only the page's head holds")
        << n << n << n << "Předchozí evidence" << n << false << n << n << L{};
    QTest::newRow("header row's caption")
        << n << n << "Výrobek" << n << n << false << n << n << L{};
    QTest::newRow("no such batch") << n << "X99" << n << n << n << false << n << n << L{};
    // A query with characters outside the code page is still accepted by ChybaDotazu, as
    // findsUnits checks for every row. It simply matches nothing.
    QTest::newRow("a customer the code page cannot hold")
        << n << n << n << "東京" << n << false << n << n << L{};
}

// Checks that the query is accepted, then runs the whole search. It compares the serials in order
// and checks each unit's eleven cells, page, row and crossed-out flag against Mista and
// Vyskrtnute. It also checks that all three pages were read with none unreadable and no limit hit.
void TestHledani::findsUnits()
{
    QFETCH(QString, sscc);
    QFETCH(QString, sarze);
    QFETCH(QString, vyrobek);
    QFETCH(QString, odberatel);
    QFETCH(QString, dodaciList);
    QFETCH(bool, trvanlivost);
    QFETCH(QString, od);
    QFETCH(QString, doDne);
    QFETCH(QList<qint64>, serialy);

    const TestFolder slozka = InstalaceHledani();
    // The snapshot is taken before the search so that the final comparison proves the search wrote
    // nothing and touched no file time.
    const Snimek pred = Snimkuj(slozka);
    DotazHledani dotaz;
    dotaz.sscc = sscc;
    dotaz.sarze = sarze;
    dotaz.vyrobek = vyrobek;
    dotaz.odberatel = odberatel;
    dotaz.dodaciList = dodaciList;
    dotaz.datum = trvanlivost ? DotazHledani::Datum::Trvanlivost : DotazHledani::Datum::Dodani;
    dotaz.od = QDate::fromString(od, Qt::ISODate);
    dotaz.doDne = QDate::fromString(doDne, Qt::ISODate);
    QCOMPARE(ChybaDotazu(dotaz), QString());

    const VysledekHledani v = HledejVse(slozka.folder(), dotaz);
    QCOMPARE(Serialy(v.jednotky), serialy);
    for (const NalezenaJednotka& j : v.jednotky) {
        const qint64 serial = j.bunky.value(0).mid(10, 7).toLongLong();
        QCOMPARE(j.bunky.size(), 11);
        // The first cell holds the full SSCC even when the query gave only a part of it or scanner
        // spacing, as in the AI 00 row.
        QCOMPARE(j.bunky[0], SsccSerialu(serial));
        QCOMPARE(j.archiv, Mista[serial].archiv);
        QCOMPARE(j.radek, Mista[serial].radek);
        QCOMPARE(j.vyskrtnuta, Vyskrtnute.contains(serial));
    }
    QCOMPARE(v.necitelne, QList<qint64>{});
    // All three pages count as searched even when nothing matches, as in "no such batch".
    QCOMPARE(v.stranek, 3);
    QVERIFY(!v.omezeno);
    // Read only: every file of the folder has the same bytes and the same time.
    QVERIFY(Snimkuj(slozka) == pred);
}

void TestHledani::showsCellsAsTheRegisterDoes()
{
    const TestFolder slozka = InstalaceHledani();
    DotazHledani dotaz;
    // Every customer cell holds an order number, so "OBJ-" finds all nine units. This puts serial
    // 3 at index 6 and serial 2 at index 7.
    dotaz.odberatel = QStringLiteral("OBJ-");
    const VysledekHledani v = HledejVse(slozka.folder(), dotaz);
    QCOMPARE(v.jednotky.size(), 9);
    // The entities the label job wrote are decoded, the crossed-out marker is not a cell.
    // Newest first: 2001, 2000, 1002, 1001, 1000, 4, 3, 2, 1.
    const NalezenaJednotka& treti = v.jednotky[6];
    QCOMPARE(treti.bunky, QStringList({SsccSerialu(3), "Coop Tábor OBJ-8", "DL 17", "2026-01-31",
                                       "2026-03-20", "Niva", "8594001234578", "18594001234575",
                                       "40", "L-26/12 &<B>", "512,5"}));
    QVERIFY(treti.vyskrtnuta);
    // A heterogeneous unit has its seven "-" cells.
    QCOMPARE(v.jednotky[7].bunky, QStringList({SsccSerialu(2), "Albert Praha OBJ-9", "DL 16",
                                               "2026-01-20", "-", "-", "-", "-", "-", "-", "-"}));
    // The last row of the current page ends before the seal's spaces.
    QCOMPARE(v.jednotky[0].bunky.last(), QStringLiteral("512,5"));
}

// "DL 15" normally finds 1000 on archive page 1 and 1 on archive page 0. Each row deletes one
// page; the search reports that page's number, with -1 for the current page as in Misto, and still
// returns the units of the others.
void TestHledani::reportsPagesThatCannotBeRead_data()
{
    QTest::addColumn<QString>("chybi");           // the file taken away
    QTest::addColumn<QList<qint64>>("necitelne"); // the pages reported
    QTest::addColumn<QList<qint64>>("serialy");   // what is still found

    QTest::newRow("current page") << "Evidence/evidence.html" << QList<qint64>{-1}
                                  << QList<qint64>{1000, 1};
    QTest::newRow("newest archive page")
        << "Evidence/evidence-1.html" << QList<qint64>{1} << QList<qint64>{1};
    QTest::newRow("oldest archive page, before the others")
        << "Evidence/evidence-0.html" << QList<qint64>{0} << QList<qint64>{1000};
}

void TestHledani::reportsPagesThatCannotBeRead()
{
    QFETCH(QString, chybi);
    QFETCH(QList<qint64>, necitelne);
    QFETCH(QList<qint64>, serialy);

    const TestFolder slozka = InstalaceHledani();
    // The file is deleted before the snapshot, so the comparison also shows that the search does
    // not recreate it.
    QVERIFY(QFile::remove(slozka.path(chybi)));
    const Snimek pred = Snimkuj(slozka);
    DotazHledani dotaz;
    dotaz.dodaciList = QStringLiteral("DL 15");
    const VysledekHledani v = HledejVse(slozka.folder(), dotaz);
    QCOMPARE(v.necitelne, necitelne);
    QCOMPARE(Serialy(v.jednotky), serialy);
    QVERIFY(Snimkuj(slozka) == pred);
}

// HledejVEvidenci hands the callback one page at a time: the current page first, then archive
// pages newest to oldest. Each page comes with its matching units, and page 0 is handed over with
// none. Paths are relative to the folder with backslashes. When the callback returns false, the
// walk stops after that page.
void TestHledani::handsPagesNewestFirstAndStops()
{
    const TestFolder slozka = InstalaceHledani();
    DotazHledani dotaz;
    dotaz.sarze = QStringLiteral("261212");
    QStringList stranky;
    HledejVEvidenci(slozka.folder(), dotaz, [&](const StrankaHledani& s) {
        stranky << s.soubor + QStringLiteral(":") + QString::number(s.jednotky.size());
        return true;
    });
    QCOMPARE(stranky, QStringList({"\\Evidence\\evidence.html:2", "\\Evidence\\evidence-1.html:1",
                                   "\\Evidence\\evidence-0.html:0"}));

    stranky.clear();
    HledejVEvidenci(slozka.folder(), dotaz, [&](const StrankaHledani& s) {
        stranky << s.soubor;
        return false;
    });
    QCOMPARE(stranky, QStringList({"\\Evidence\\evidence.html"}));
}

// The third argument caps the units returned, and the newest three come back. omezeno marks that
// the cap cut the list; a cap of 5 leaves it false for this query.
void TestHledani::stopsAtTheLimit()
{
    const TestFolder slozka = InstalaceHledani();
    DotazHledani dotaz;
    dotaz.vyrobek = QStringLiteral("Eidam");
    const VysledekHledani v = HledejVse(slozka.folder(), dotaz, 3);
    QCOMPARE(Serialy(v.jednotky), (QList<qint64>{2000, 1002, 1000}));
    QVERIFY(v.omezeno);
    QCOMPARE(HledejVse(slozka.folder(), dotaz, 5).omezeno, false);
}

// An empty message means the query is accepted. Blank SSCC text counts as nothing to look for, an
// SSCC needs at least one digit, and a range of a single day is valid, while a range that ends
// before it starts is not.
void TestHledani::refusesQueries_data()
{
    QTest::addColumn<QString>("sscc");
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("doDne");
    QTest::addColumn<QString>("zprava");

    QTest::newRow("nothing to look for")
        << "  "
        << ""
        << ""
        << "Zadejte alespoň jeden údaj, podle kterého se má v evidenci hledat.";
    QTest::newRow("SSCC without digits")
        << "SSCC"
        << ""
        << ""
        << "SSCC číslo se hledá podle číslic, zadejte alespoň jednu.";
    QTest::newRow("range ending before it starts") << ""
                                                   << "2026-02-02"
                                                   << "2026-02-01"
                                                   << "Počáteční datum je pozdější než koncové.";
    QTest::newRow("one day") << ""
                             << "2026-02-01"
                             << "2026-02-01"
                             << "";
}

void TestHledani::refusesQueries()
{
    QFETCH(QString, sscc);
    QFETCH(QString, od);
    QFETCH(QString, doDne);
    QFETCH(QString, zprava);
    DotazHledani dotaz;
    dotaz.sscc = sscc;
    dotaz.od = QDate::fromString(od, Qt::ISODate);
    dotaz.doDne = QDate::fromString(doDne, Qt::ISODate);
    QCOMPARE(ChybaDotazu(dotaz), zprava);
}

// The register's ISO form and the day.month.year form are both read, with surrounding spaces
// trimmed. An impossible day, a two-digit year or words are refused.
void TestHledani::readsDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("datum"); // invalid: refused

    QTest::newRow("as in the register") << "2026-12-31" << QDate(2026, 12, 31);
    QTest::newRow("as the operator types it") << " 1.2.2026 " << QDate(2026, 2, 1);
    QTest::newRow("no such day") << "31.2.2026" << QDate();
    QTest::newRow("short year") << "1.2.26" << QDate();
    QTest::newRow("words") << "zítra" << QDate();
}

// DatumDotazu returns an optional. value_or(QDate()) turns a refusal into an invalid date, so
// refused and read rows compare against one column.
void TestHledani::readsDates()
{
    QFETCH(QString, text);
    QFETCH(QDate, datum);
    QCOMPARE(DatumDotazu(text).value_or(QDate()), datum);
}

// Runs the tests with a non-GUI application object. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestHledani)
#include "tst_hledani.moc"
