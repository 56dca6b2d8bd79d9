// The command-line search vardek-evidence as support staff and scripts use it: its options,
// its CSV on standard output or in a file, its exit codes, and a register it never changes.

#include "Evidence.h"
#include "EvidenceHledani.h"

#include "register/VyvozHledani.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each usage error in the rows below expects its own message followed by this line; the two rows
// about unreadable pages do not, since they are not errors in the options.
const QByteArray Napoveda = "\nNápovědu vypíše vardek-evidence --help.\n";

// The CSV the search gives for the units of the given serials, in this order.
QByteArray Csv(const TestFolder& slozka, const QList<qint64>& serialy)
{
    // The expected CSV comes from the library's own search and CsvHledani, so the test checks that
    // the tool agrees with the library rather than with a text written by hand; this query by
    // odberatel gives the pool the units are picked from.
    DotazHledani vse;
    vse.odberatel = QStringLiteral("OBJ-");
    const QList<NalezenaJednotka> jednotky = HledejVse(slozka.folder(), vse).jednotky;
    QList<NalezenaJednotka> vybrane;
    // The rows follow the order of serialy, not the order of the search, and a unit is picked by
    // its first cell matching SsccSerialu; a serial with no unit adds nothing. For {2001, 2000,
    // 1001}, three rows come out in that order.
    for (const qint64 serial : serialy) {
        for (const NalezenaJednotka& j : jednotky) {
            if (j.bunky[0] == SsccSerialu(serial))
                vybrane.append(j);
        }
    }
    // With no units picked this is the header alone, which is what the "none found" row expects on
    // standard output.
    return CsvHledani(vybrane);
}

} // namespace

// Runs the built tool as a separate process, once for each data row, and once more for its help
// text.
class TestVardekEvidence : public QObject {
    Q_OBJECT

private slots:
    void runs_data();
    void runs();
    void helpNamesEveryOption();
};

void TestVardekEvidence::runs_data()
{
    QTest::addColumn<QStringList>("argumenty"); // SLOZKA: the register's folder, VYSTUP: a file
    QTest::addColumn<QString>("smazat");        // a register file taken away first
    QTest::addColumn<int>("kod");
    QTest::addColumn<QList<qint64>>("serialy"); // the units of the CSV; {-1}: no CSV at all
    QTest::addColumn<bool>("doSouboru");        // the CSV went to VYSTUP, stdout stays empty
    QTest::addColumn<QByteArray>("chyby");      // standard error, exactly

    using L = QList<qint64>;
    // An empty smazat takes no file away from the register.
    const QString n;
    QTest::newRow("batch to standard output") << QStringList{"SLOZKA", "--sarze", "261212"} << n
                                              << 0 << L{2001, 2000, 1001} << false << QByteArray();
    QTest::newRow("options with equals signs and every field")
        << QStringList{"SLOZKA",         "--sscc=0001001",    "--sarze=261212",
                       "--vyrobek=Niva", "--odberatel=OBJ-9", "--dodaci-list=dl 18",
                       "--od=1.2.2026",  "--do=2026-02-28",   "--datum=dodani"}
        << n << 0 << L{1001} << false << QByteArray();
    QTest::newRow("label dates") << QStringList{"SLOZKA",     "--sarze",     "261212",
                                                "--datum",    "trvanlivost", "--od",
                                                "2026-05-01", "--do",        "2026-05-02"}
                                 << n << 0 << L{2001, 2000} << false << QByteArray();
    // The folder comes last and --csv first here, so the test also shows that the order of
    // arguments is free.
    QTest::newRow("to a file") << QStringList{"--csv", "VYSTUP", "--sarze", "261212", "SLOZKA"} << n
                               << 0 << L{2001, 2000, 1001} << true << QByteArray();
    // Exit code 1 still prints the CSV header, because an empty list of serials gives Csv with no
    // rows.
    QTest::newRow("none found") << QStringList{"SLOZKA", "--sarze", "X99"} << n << 1 << L{} << false
                                << QByteArray();
    // With page evidence-0.html gone, the units on the other pages are still found, but the exit
    // code is 2. The message names the page and is not followed by Napoveda.
    QTest::newRow("a page that cannot be read")
        << QStringList{"SLOZKA", "--sarze", "A12"} << "Evidence/evidence-0.html" << 2
        << L{1002, 1000} << false
        << QByteArray("Stránku evidence-0.html nelze přečíst, jednotky zapsané na ní nebyly "
                      "prohledány.\n");
    // The units 2001 and 2000 are written on evidence.html, as the byte-for-byte CSV test shows.
    // With that page gone, only 1001 from evidence-1.html is left.
    QTest::newRow("no current page") << QStringList{"SLOZKA", "--sarze", "261212"}
                                     << "Evidence/evidence.html" << 2 << L{1001} << false
                                     << QByteArray("Stránku evidence.html nelze přečíst, "
                                                   "jednotky zapsané na ní nebyly prohledány.\n");
    // The accented spelling of the option is not accepted: only the ASCII name is known.
    QTest::newRow("unknown option") << QStringList{"SLOZKA", "--šarže", "261212"} << n << 2 << L{-1}
                                    << false << QByteArray("Neznámá volba --šarže.") + Napoveda;
    QTest::newRow("option without its value")
        << QStringList{"SLOZKA", "--sarze"} << n << 2 << L{-1} << false
        << QByteArray("Volba --sarze potřebuje hodnotu.") + Napoveda;
    // February has no 31st, so this date is refused even though its format is valid.
    QTest::newRow("no such date")
        << QStringList{"SLOZKA", "--od", "31.2.2026"} << n << 2 << L{-1} << false
        << QByteArray("Datum „31.2.2026“ volby --od není platné (RRRR-MM-DD nebo D.M.RRRR).") +
               Napoveda;
    QTest::newRow("unknown kind of date")
        << QStringList{"SLOZKA", "--od", "2026-01-01", "--datum", "tisk"} << n << 2 << L{-1}
        << false << QByteArray("Volba --datum bere dodani nebo trvanlivost, ne „tisk“.") + Napoveda;
    QTest::newRow("nothing to look for")
        << QStringList{"SLOZKA"} << n << 2 << L{-1} << false
        << QByteArray("Zadejte alespoň jeden údaj, podle kterého se má v evidenci hledat.") +
               Napoveda;
    QTest::newRow("no folder") << QStringList{"--sarze", "261212"} << n << 2 << L{-1} << false
                               << QByteArray("Zadejte složku programu Vardek, jejíž evidenci "
                                             "prohledat.") +
                                      Napoveda;
    // The folder is written here in lower case, unlike the register's Evidence folder, and the
    // output is refused all the same.
    QTest::newRow("CSV into the register")
        << QStringList{"SLOZKA", "--sarze", "261212", "--csv", "SLOZKA/evidence/vysledek.csv"} << n
        << 2 << L{-1} << false
        << QByteArray("Soubor CSV nelze zapsat do evidence, do její zálohy ani přes soubory "
                      "databáze.") +
               Napoveda;
    QTest::newRow("CSV over a database file")
        << QStringList{"SLOZKA", "--sarze", "261212", "--csv", "SLOZKA/prepinace.txt"} << n << 2
        << L{-1} << false
        << QByteArray("Soubor CSV nelze zapsat do evidence, do její zálohy ani přes soubory "
                      "databáze.") +
               Napoveda;
}

void TestVardekEvidence::runs()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QString, smazat);
    QFETCH(int, kod);
    QFETCH(QList<qint64>, serialy);
    QFETCH(bool, doSouboru);
    QFETCH(QByteArray, chyby);

    const TestFolder slozka = InstalaceHledani();
    // The file is removed before the expected CSV is built, so that Csv searches the same damaged
    // register the tool will see.
    if (!smazat.isEmpty())
        QVERIFY(QFile::remove(slozka.path(smazat)));
    const QByteArray ocekavane = serialy == QList<qint64>{-1} ? QByteArray() : Csv(slozka, serialy);
    // The snapshot is taken after the deletion, so any difference afterwards can come only from
    // the tool, including in the rows that are refused.
    const Snimek pred = Snimkuj(slozka);
    // The output file lies outside the register's folder, so the "to a file" row is not refused as
    // a write into the register.
    QTemporaryDir jinde;
    const QString vystup = jinde.filePath(QStringLiteral("vysledek.csv"));
    for (QString& a : argumenty) {
        a.replace(QStringLiteral("SLOZKA"), slozka.root());
        a.replace(QStringLiteral("VYSTUP"), vystup);
    }

    QProcess nastroj;
    nastroj.start(QStringLiteral(VARDEK_EVIDENCE_TOOL), argumenty);
    QVERIFY(nastroj.waitForFinished(30000));
    QCOMPARE(nastroj.exitStatus(), QProcess::NormalExit);
    // Standard error is compared before the exit code, so a failing row reports the tool's message
    // first.
    QCOMPARE(QString::fromUtf8(nastroj.readAllStandardError()), QString::fromUtf8(chyby));
    QCOMPARE(nastroj.exitCode(), kod);
    if (doSouboru) {
        QCOMPARE(nastroj.readAllStandardOutput(), QByteArray());
        QFile soubor(vystup);
        QVERIFY(soubor.open(QIODevice::ReadOnly));
        QCOMPARE(soubor.readAll(), ocekavane);
    } else {
        QCOMPARE(nastroj.readAllStandardOutput(), ocekavane);
        // A row whose CSV goes to standard output, or whose options are refused, must not create
        // the output file.
        QVERIFY(!QFile::exists(vystup));
    }
    QVERIFY(Snimkuj(slozka) == pred);
}

void TestVardekEvidence::helpNamesEveryOption()
{
    QProcess nastroj;
    nastroj.start(QStringLiteral(VARDEK_EVIDENCE_TOOL), {QStringLiteral("--help")});
    QVERIFY(nastroj.waitForFinished(30000));
    QCOMPARE(nastroj.exitCode(), 0);
    QCOMPARE(nastroj.readAllStandardError(), QByteArray());
    const QString napoveda = QString::fromUtf8(nastroj.readAllStandardOutput());
    QVERIFY(napoveda.startsWith(QStringLiteral("Použití: vardek-evidence SLOŽKA [volby]\n")));
    // The space after each name makes each option count on its own: "--od " cannot be matched
    // inside "--odberatel".
    for (const char* volba : {"--sscc ", "--sarze ", "--vyrobek ", "--odberatel ", "--dodaci-list ",
                              "--od ", "--do ", "--datum ", "--csv ", "--help "})
        QVERIFY2(napoveda.contains(QString::fromLatin1(volba)), volba);
    QVERIFY(napoveda.contains(
        QStringLiteral("Návratový kód: 0 jednotky nalezeny, 1 žádná nenalezena, 2 chybné volby")));
}

QTEST_GUILESS_MAIN(TestVardekEvidence)
#include "tst_vardekevidence.moc"
