// The results of a search taken out of the program: the CSV file byte for byte, its quoting,
// and the page to print.

#include "Evidence.h"
#include "EvidenceHledani.h"

#include "register/VyvozHledani.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// In the CSV, archiv 1 shows as the page evidence-1.html and vyskrtnuta true shows as "ano"; by
// default neither is set.
NalezenaJednotka Jednotka(const QStringList& bunky, qint64 archiv = -1, bool vyskrtnuta = false)
{
    NalezenaJednotka j;
    j.bunky = bunky;
    j.archiv = archiv;
    j.vyskrtnuta = vyskrtnuta;
    return j;
}

// The eleven cells follow the header's order up to kg; the last two columns of the CSV come from
// archiv and vyskrtnuta, not from these cells.
QStringList Bunky(const QString& odberatel, const QString& sarze)
{
    return {QStringLiteral("385912345600010010"),
            odberatel,
            QStringLiteral("DL 18"),
            QStringLiteral("2026-02-03"),
            QStringLiteral("2026-04-03"),
            QStringLiteral("Niva"),
            QStringLiteral("8594001234578"),
            QStringLiteral("18594001234575"),
            QStringLiteral("40"),
            sarze,
            QStringLiteral("512,5")};
}

// Semicolons separate the fields and each line ends in CR LF; three bytes come before the column
// names.
const QByteArray Hlavicka = "\xEF\xBB\xBF"
                            "SSCC;Objednávka;Dodací list;Dodání;Trvanlivost;Výrobek;GTIN spotřeb. "
                            "j.;GTIN obchodní j.;Ks;Šarže;kg;Stránka;Vyškrtnuta\r\n";

} // namespace

class TestVyvozHledani : public QObject {
    Q_OBJECT

private slots:
    void csvFieldsAreQuotedWhereNeeded_data();
    void csvFieldsAreQuotedWhereNeeded();
    void csvOfASearchByteForByte();
    void printablePageMatchesItsGoldenFile();
};

void TestVyvozHledani::csvFieldsAreQuotedWhereNeeded_data()
{
    QTest::addColumn<QString>("odberatel");
    QTest::addColumn<QString>("sarze");
    QTest::addColumn<QByteArray>("radek"); // the CSV line after the header

    const QByteArray konec = ";Niva;8594001234578;18594001234575;40;";
    // The decimal comma in "512,5" needs no quotes, because the separator is the semicolon.
    QTest::newRow("plain") << "Albert Praha OBJ-9"
                           << "261212"
                           << "385912345600010010;Albert Praha OBJ-9;DL 18;2026-02-03;2026-04-03" +
                                  konec + "261212;512,5;evidence-1.html;ano\r\n";
    // A semicolon inside a field makes CsvHledani wrap that field in quotes.
    QTest::newRow("semicolon") << "Albert; Praha"
                               << "261212"
                               << "385912345600010010;\"Albert; Praha\";DL 18;2026-02-03;"
                                  "2026-04-03" +
                                      konec + "261212;512,5;evidence-1.html;ano\r\n";
    // A quote inside a field is doubled, and the field is quoted as a whole.
    QTest::newRow("quotes doubled") << "Pekárna \"U Lípy\""
                                    << "261212"
                                    << "385912345600010010;\"Pekárna \"\"U Lípy\"\"\";DL 18;"
                                       "2026-02-03;2026-04-03" +
                                           konec + "261212;512,5;evidence-1.html;ano\r\n";
    // A leading space makes CsvHledani quote the field, so the space is not lost when the file is
    // read back.
    QTest::newRow("outer spaces kept") << "Albert Praha OBJ-9"
                                       << " A12"
                                       << "385912345600010010;Albert Praha OBJ-9;DL 18;"
                                          "2026-02-03;2026-04-03" +
                                              konec + "\" A12\";512,5;evidence-1.html;ano\r\n";
    // The CSV escapes nothing for HTML: & and < are written as they are, and they trigger no
    // quoting.
    QTest::newRow("special characters of HTML stay as they are")
        << "A&B <sklad>"
        << "L-26/12 &<B>"
        << "385912345600010010;A&B <sklad>;DL 18;2026-02-03;2026-04-03" + konec +
               "L-26/12 &<B>;512,5;evidence-1.html;ano\r\n";
}

void TestVyvozHledani::csvFieldsAreQuotedWhereNeeded()
{
    QFETCH(QString, odberatel);
    QFETCH(QString, sarze);
    QFETCH(QByteArray, radek);
    const QByteArray csv = CsvHledani({Jednotka(Bunky(odberatel, sarze), 1, true)});
    QCOMPARE(csv, Hlavicka + radek);
}

void TestVyvozHledani::csvOfASearchByteForByte()
{
    const TestFolder slozka = InstalaceHledani();
    DotazHledani dotaz;
    dotaz.sarze = QStringLiteral("261212");
    const QByteArray csv = CsvHledani(HledejVse(slozka.folder(), dotaz).jednotky);
    // The units on evidence.html have an empty Stránka and an empty Vyškrtnuta, while unit 1001
    // names evidence-1.html and is marked "ano".
    QCOMPARE(csv, Hlavicka + SsccSerialu(2001).toLatin1() +
                      ";Tesco Brno OBJ-2;DL 21;2026-03-02;2026-05-02;Niva;8594001234578;"
                      "18594001234575;40;261212;512,5;evidence.html;\r\n" +
                      SsccSerialu(2000).toLatin1() +
                      ";Coop Tábor OBJ-10;DL 20;2026-03-01;2026-05-01;Eidam 30%;8594001234561;"
                      "18594001234568;40;261212;512,5;evidence.html;\r\n" +
                      SsccSerialu(1001).toLatin1() +
                      ";Albert Praha OBJ-9;DL 18;2026-02-03;2026-04-03;Niva;8594001234578;"
                      "18594001234575;40;261212;512,5;evidence-1.html;ano\r\n");
    // An empty result still writes the header.
    QCOMPARE(CsvHledani({}), Hlavicka);
}

void TestVyvozHledani::printablePageMatchesItsGoldenFile()
{
    const TestFolder slozka = InstalaceHledani();
    // Removing page 0 makes the search report it in necitelne, so the printable page also has to
    // show the unreadable page.
    QFile::remove(slozka.path(QStringLiteral("Evidence/evidence-0.html")));
    DotazHledani dotaz;
    dotaz.sarze = QStringLiteral("261212");
    dotaz.od = QDate(2026, 1, 1);
    dotaz.doDne = QDate(2026, 12, 31);
    const VysledekHledani v = HledejVse(slozka.folder(), dotaz);
    QCOMPARE(v.necitelne, QList<qint64>{0});
    // The time is passed in as a fixed text, so the HTML stays the same from one run to the next.
    const QByteArray html = HtmlHledani(dotaz, v, QStringLiteral("12.12.2026 14:05"));

    // VARDEK_REGENERATE_GOLDEN=1 rewrites the file; review the diff in git.
    const QString cesta = testData(QStringLiteral("golden/hledani.html"));
    // In the regenerating run the file is rewritten and the test is skipped, so a rewritten file
    // is never compared with itself.
    if (qEnvironmentVariableIsSet("VARDEK_REGENERATE_GOLDEN")) {
        QFile soubor(cesta);
        QVERIFY(soubor.open(QIODevice::WriteOnly));
        soubor.write(html);
        QSKIP("golden file rewritten");
    }
    QFile soubor(cesta);
    QVERIFY2(soubor.open(QIODevice::ReadOnly), qPrintable(cesta));
    QCOMPARE(html, soubor.readAll());
}

QTEST_GUILESS_MAIN(TestVyvozHledani)
#include "tst_vyvozhledani.moc"
