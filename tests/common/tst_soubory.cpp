/*
 * Exercises the file layer through Qt Test slots, each of which builds a fresh TestFolder and
 * checks the result on disk. Paths in the program's backslash form are resolved through the
 * folder's cesta. That matching ignores letter case for entries that exist and keeps the given
 * spelling for parts that do not. Text goes through the Windows-1250 codec, so expected contents
 * are compared as raw bytes. Two tests install a global hook with NastavHlidaceOperaci that sees
 * each file operation and can inject an errno. Each of them installs an empty hook again before
 * its checks, so a failed check cannot leave the hook active for the tests that follow.
 */
#include "common/CasySouboru.h"
#include "common/HlidacOperaci.h"
#include "common/Soubory.h"
#include "common/Text1250.h"
#include "common/TrvalyZapis.h"

#include "TestFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <cerrno>

// QTest runs each private slot as a test, and runs a slot that has a _data companion once for each
// row that companion adds.
class TestSoubory : public QObject {
    Q_OBJECT

private slots:
    void pathsMatchWithoutRegardToCase_data();
    void pathsMatchWithoutRegardToCase();
    void readsWholeFilesAsWindows1250();
    void replacesFilesWhole();
    void failedWriteReportsAndCreatesNothing();
    void writesInPlace();
    void copiesKeepTheSourceTime();
    void failedCopiesChangeNothing_data();
    void failedCopiesChangeNothing();
    void deletesFiles();
    void numberedSeriesStopsAtTheFirstGap_data();
    void numberedSeriesStopsAtTheFirstGap();
    void stagedWriteCarriesItsTime();
    void everyChangePassesTheHook();
    void aFailingDiskFailsTheOperationWithItsReason_data();
    void aFailingDiskFailsTheOperationWithItsReason();
};

void TestSoubory::pathsMatchWithoutRegardToCase_data()
{
    QTest::addColumn<QString>("onDisk");   // the file as it exists
    QTest::addColumn<QString>("asNamed");  // the program's name for it
    QTest::addColumn<QString>("resolved"); // the path it resolves to, relative

    // clang-format off
    QTest::newRow("same spelling") << "Evidence/evidence.html" << "\\Evidence\\evidence.html" << "Evidence/evidence.html";
    // Both the folder and the file differ in case from the program's name, and the resolved path
    // takes the spelling found on disk.
    QTest::newRow("folder and file in other case") << "EVIDENCE/Evidence.HTML" << "\\Evidence\\evidence.html" << "EVIDENCE/Evidence.HTML";
    // A name without a leading backslash also resolves against the folder's root.
    QTest::newRow("database file copied in as Vyrobky.TXT") << "Vyrobky.TXT" << "vyrobky.txt" << "Vyrobky.TXT";
    // Only the Uloziste folder exists, so it takes the disk's spelling; the missing Kody and x.bmp
    // keep the given spelling, which gives Uloziste/Kody/x.bmp.
    QTest::newRow("missing file keeps the program's spelling") << "Uloziste/logo.jpg" << "\\uloziste\\Kody\\x.bmp" << "Uloziste/Kody/x.bmp";
    // clang-format on
}

void TestSoubory::pathsMatchWithoutRegardToCase()
{
    QFETCH(QString, onDisk);
    QFETCH(QString, asNamed);
    QFETCH(QString, resolved);
    TestFolder dir;
    dir.write(onDisk, QStringLiteral("x"));
    // The expected path is absolute and uses forward slashes: the root, a slash, then the relative
    // path from the row.
    QCOMPARE(dir.folder().cesta(asNamed), dir.root() + u'/' + resolved);
}

void TestSoubory::readsWholeFilesAsWindows1250()
{
    TestFolder dir;
    dir.writeBytes(QStringLiteral("Uloziste/dialog.txt"), QByteArray("\x8e"
                                                                     "lut\xfd\r\n"));
    // The carriage return and line feed come back unchanged, so reading does no line-end
    // translation.
    QCOMPARE(Nacist(dir.folder(), QStringLiteral("\\Uloziste\\dialog.txt")),
             QStringLiteral("Žlutý\r\n"));
    // A missing file reads as a null QString rather than failing the call.
    QCOMPARE(Nacist(dir.folder(), QStringLiteral("\\Uloziste\\chybi.txt")), QString());
    // CtiSoubor signals a missing file with an empty result instead.
    QVERIFY(!CtiSoubor(dir.folder(), QStringLiteral("chybi.txt")).has_value());
}

void TestSoubory::replacesFilesWhole()
{
    TestFolder dir;
    // The old content is far longer than the new, so any tail left over from writing over the file
    // in place would show in the bytes compared below.
    dir.write(QStringLiteral("Evidence/evidence.html"), QString(5000, u'x'));
    // The name is given in another letter case and must land on the existing
    // Evidence/evidence.html.
    QVERIFY(ZapisText(dir.folder(), QStringLiteral("\\evidence\\EVIDENCE.html"),
                      QStringLiteral("Šarže\r\n")));
    // The literal is split after each escape that is followed by a hex-digit letter such as a or
    // e, because a hex escape would otherwise swallow those letters.
    QCOMPARE(dir.readBytes(QStringLiteral("Evidence/evidence.html")), QByteArray("\x8a"
                                                                                 "ar\x9e"
                                                                                 "e\r\n"));
    // The temporary file is gone: only the replaced file stands in the folder.
    QCOMPARE(QDir(dir.path(QStringLiteral("Evidence"))).entryList(QDir::Files),
             QStringList{QStringLiteral("evidence.html")});
}

void TestSoubory::failedWriteReportsAndCreatesNothing()
{
    TestFolder dir;
    // The Chibi folder does not exist; both writers must fail rather than create it, which the
    // root listing below confirms.
    QVERIFY(!ZapisSoubor(dir.folder(), QStringLiteral("\\Chybi\\x.txt"), "data"));
    QVERIFY(!ZapisPrimo(dir.path(QStringLiteral("Chybi/x.bmp")), "data"));
    QCOMPARE(QDir(dir.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestSoubory::writesInPlace()
{
    TestFolder dir;
    dir.writeBytes(QStringLiteral("k.bmp"), QByteArray(100, 'x'));
    // The 100-byte file must end up exactly three bytes long, so writing in place also truncates.
    QVERIFY(ZapisPrimo(dir.path(QStringLiteral("k.bmp")), "abc"));
    QCOMPARE(dir.readBytes(QStringLiteral("k.bmp")), QByteArray("abc"));
}

namespace {

// Reads the modification time with the precision that QFileInfo reports.
QDateTime CasZapisu(const QString& cesta)
{
    return QFileInfo(cesta).fileTime(QFileDevice::FileModificationTime);
}

// QFile::setFileTime needs an open file, hence the ReadWrite open; qFatal stops the whole run
// because the test cannot be set up without it.
void NastavCasZapisu(const QString& cesta, const QDateTime& cas)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadWrite) ||
        !soubor.setFileTime(cas, QFileDevice::FileModificationTime))
        qFatal("cannot set the time of %s", qPrintable(cesta));
}

} // namespace

void TestSoubory::copiesKeepTheSourceTime()
{
    TestFolder dir;
    dir.write(QStringLiteral("Evidence/evidence-0.html"), QStringLiteral("Šarže"));
    // The existing backup differs in case and is longer than the source, so a copy that failed to
    // truncate or made a second file would be caught.
    dir.write(QStringLiteral("ZALOHA/Evidence-0.HTML"), QStringLiteral("stará záloha, delší"));
    // The milliseconds make the copy keep the time below whole seconds as well.
    const QDateTime cas(QDate(2001, 2, 3), QTime(4, 5, 6, 789), Qt::UTC);
    NastavCasZapisu(dir.path(QStringLiteral("Evidence/evidence-0.html")), cas);

    QVERIFY(KopirujSoubor(dir.folder(), QStringLiteral("\\Evidence\\evidence-0.html"),
                          QStringLiteral("\\Zaloha\\evidence-0.html")));
    // The existing copy is replaced under its own spelling, with the source's bytes and time.
    const QString kopie = dir.path(QStringLiteral("ZALOHA/Evidence-0.HTML"));
    QCOMPARE(dir.readBytes(QStringLiteral("ZALOHA/Evidence-0.HTML")),
             DoCp1250(QStringLiteral("Šarže")));
    QCOMPARE(CasZapisu(kopie), cas);
    // Hidden files are listed too, so a leftover hidden temporary file would also fail the check.
    QCOMPARE(QDir(dir.path(QStringLiteral("ZALOHA"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Evidence-0.HTML")});

    // A new copy takes the name as given.
    QVERIFY(KopirujSoubor(dir.folder(), QStringLiteral("\\Evidence\\evidence-0.html"),
                          QStringLiteral("\\Zaloha\\Nova.html")));
    QCOMPARE(CasZapisu(dir.path(QStringLiteral("ZALOHA/Nova.html"))), cas);
}

void TestSoubory::failedCopiesChangeNothing_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");

    // clang-format off
    QTest::newRow("missing source") << "\\chybi.txt" << "\\Zaloha\\kopie.txt";
    // Here the target's folder does not exist.
    QTest::newRow("missing target folder") << "\\vyrobky.txt" << "\\Chybi\\Vyrobky.txt";
    QTest::newRow("source is a folder") << "\\Zaloha" << "\\Zaloha\\kopie.txt";
    // Here the target names the existing folder Zaloha/Slozka.
    QTest::newRow("target is a folder") << "\\vyrobky.txt" << "\\Zaloha\\Slozka";
    // clang-format on
}

void TestSoubory::failedCopiesChangeNothing()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    TestFolder dir;
    // Every row starts from the same tree: a source file, a folder, and an old copy whose bytes
    // must survive the failed copy.
    dir.write(QStringLiteral("vyrobky.txt"), QStringLiteral("nové"));
    dir.mkdir(QStringLiteral("Zaloha/Slozka"));
    dir.write(QStringLiteral("Zaloha/kopie.txt"), QStringLiteral("stará"));

    QVERIFY(!KopirujSoubor(dir.folder(), source, target));
    QCOMPARE(dir.readBytes(QStringLiteral("Zaloha/kopie.txt")), QByteArray("star\xe1"));
    // Listing hidden entries as well ensures that the failed copy left no temporary file behind.
    QCOMPARE(QDir(dir.path(QStringLiteral("Zaloha")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("kopie.txt"), QStringLiteral("Slozka")}));
    QCOMPARE(QDir(dir.root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("vyrobky.txt"), QStringLiteral("Zaloha")}));
}

void TestSoubory::deletesFiles()
{
    TestFolder dir;
    dir.write(QStringLiteral("Uloziste/Dialog.TXT"), QStringLiteral("0"));
    // The file exists as Dialog.TXT and is found through the lower-case name.
    QVERIFY(SmazSoubor(dir.folder(), QStringLiteral("\\Uloziste\\dialog.txt")));
    QVERIFY(!QFileInfo::exists(dir.path(QStringLiteral("Uloziste/Dialog.TXT"))));
    // Deleting a file that is already gone still counts as success.
    QVERIFY(SmazSoubor(dir.folder(), QStringLiteral("\\Uloziste\\dialog.txt")));
}

void TestSoubory::numberedSeriesStopsAtTheFirstGap_data()
{
    QTest::addColumn<QStringList>("names"); // files in Evidence
    QTest::addColumn<int>("count");         // archive pages the series finds

    // clang-format off
    QTest::newRow("none") << QStringList{} << 0;
    QTest::newRow("0 to 2") << QStringList{"evidence-0.html", "evidence-1.html", "evidence-2.html"} << 3;
    // The series counts from 0 upward and ends at the first missing number, so evidence-2 is never
    // reached.
    QTest::newRow("stops at the first gap") << QStringList{"evidence-0.html", "evidence-2.html"} << 1;
    QTest::newRow("another letter case is the same name") << QStringList{"evidence-0.html", "EVIDENCE-1.HTML", "Evidence-2.html"} << 3;
    // The name evidence-01.html is not read as number 1, so the series ends after 0.
    QTest::newRow("a leading zero is another name") << QStringList{"evidence-0.html", "evidence-01.html"} << 1;
    // In this table a trailing slash marks a folder, which the test creates with mkdir instead of
    // writing a file.
    QTest::newRow("a folder is no page") << QStringList{"evidence-0.html", "evidence-1.html/"} << 1;
    // clang-format on
}

void TestSoubory::numberedSeriesStopsAtTheFirstGap()
{
    QFETCH(QStringList, names);
    QFETCH(int, count);
    TestFolder dir;
    dir.mkdir(QStringLiteral("Evidence"));
    // k advances only for files, since folders skip it with continue, so the n-th file written
    // gets 1700000000 plus 60·n seconds.
    qint64 k = 0;
    for (const QString& name : names) {
        if (name.endsWith(u'/')) {
            dir.mkdir(QStringLiteral("Evidence/") + name);
            continue;
        }
        dir.write(QStringLiteral("Evidence/") + name, name);
        QFile f(dir.path(QStringLiteral("Evidence/") + name));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::fromSecsSinceEpoch(1700000000 + 60 * k++, Qt::UTC),
                              QFileDevice::FileModificationTime));
    }
    // The folder is named in lower case but must match Evidence.
    const QList<qint64> casy = CasyRady(dir.folder(), QStringLiteral("\\evidence"),
                                        QStringLiteral("evidence-"), QStringLiteral(".html"));
    QCOMPARE(casy.size(), count);
    for (qsizetype i = 0; i < casy.size(); ++i)
        QCOMPARE(casy[i], (1700000000 + 60 * i) * 1000000000);
}

void TestSoubory::stagedWriteCarriesItsTime()
{
    TestFolder dir;
    // The time has a nonzero part below the second, so the stored time must keep full nanoseconds.
    const qint64 cas = 1796461623LL * 1000000000 + 123456789;
    QVERIFY(ZapisSCasem(dir.path(QStringLiteral("novy")), "obsah", cas));
    QCOMPARE(dir.readBytes(QStringLiteral("novy")), QByteArray("obsah"));
    QCOMPARE(CasZapisuSouboru(dir.path(QStringLiteral("novy"))), cas);
    QVERIFY(Prejmenuj(dir.path(QStringLiteral("novy")), dir.path(QStringLiteral("cil"))));
    QCOMPARE(CasZapisuSouboru(dir.path(QStringLiteral("cil"))), cas); // a rename keeps it
    // For a path that no longer exists, CasZapisuSouboru returns an empty value.
    QVERIFY(!CasZapisuSouboru(dir.path(QStringLiteral("novy"))));
    QVERIFY(SmazCestu(dir.path(QStringLiteral("cil"))));
    // A second delete of the same path still succeeds.
    QVERIFY(SmazCestu(dir.path(QStringLiteral("cil"))));
    QVERIFY(CasVytvoreniSouboru(dir.root()).has_value());
}

void TestSoubory::everyChangePassesTheHook()
{
    TestFolder dir;
    QStringList videno;
    // The hook receives each event, and returning 0 lets the operation go on; the failing-disk
    // test below shows that a nonzero value fails it.
    NastavHlidaceOperaci([&](const UdalostSouboru& u) {
        static const char* const druhy[] = {"zapis", "prejmenovani", "kopie", "smazani"};
        // druhy is indexed by the enum value, so its order must match the first four enumerators
        // of OperaceSouboru.
        if (u.operace <= OperaceSouboru::Smazani) // the changes; flushes are seen too
            videno << QString::fromLatin1(druhy[int(u.operace)]) + u' ' +
                          QFileInfo(u.cesta).fileName();
        return 0;
    });
    ZapisSoubor(dir.folder(), QStringLiteral("a.txt"), "a");
    KopirujSoubor(dir.folder(), QStringLiteral("a.txt"), QStringLiteral("b.txt"));
    ZapisSCasem(dir.path(QStringLiteral("c.txt")), "c", 0);
    Prejmenuj(dir.path(QStringLiteral("c.txt")), dir.path(QStringLiteral("d.txt")));
    SmazSoubor(dir.folder(), QStringLiteral("b.txt"));
    SmazSoubor(dir.folder(), QStringLiteral("chybi.txt")); // nothing to delete: no change
    // Only a.txt and d.txt are left by now, because b.txt was deleted and c.txt renamed.
    SmazSouboryKoncici(dir.folder(), QStringLiteral("\\"), QStringLiteral(".txt"));
    NastavHlidaceOperaci({});
    // This write happens after the hook is cleared, so it must not appear in videno.
    ZapisSoubor(dir.folder(), QStringLiteral("e.txt"), "e");
    QCOMPARE(videno.mid(0, 5), (QStringList{"zapis a.txt", "kopie b.txt", "zapis c.txt",
                                            "prejmenovani d.txt", "smazani b.txt"}));
    // The deletions come in the order the folder lists its entries, which is not fixed, so they
    // are sorted before comparing.
    QStringList vzor = videno.mid(5); // the folder's order
    vzor.sort();
    QCOMPARE(vzor, (QStringList{"smazani a.txt", "smazani d.txt"}));
}

void TestSoubory::aFailingDiskFailsTheOperationWithItsReason_data()
{
    QTest::addColumn<int>("operace");
    QTest::addColumn<int>("chyba");
    QTest::addColumn<QString>("duvod"); // the end of the reason
    // clang-format off
    QTest::newRow("write, disk full")      << int(OperaceSouboru::Zapis)         << ENOSPC << "c.txt: No space left on device";
    QTest::newRow("file flush, I/O error") << int(OperaceSouboru::Synchronizace) << EIO    << "c.txt: Input/output error";
    QTest::newRow("rename, locked")        << int(OperaceSouboru::Prejmenovani)  << EACCES << "d.txt: Permission denied";
    QTest::newRow("delete, locked")        << int(OperaceSouboru::Smazani)       << EACCES << "d.txt: Permission denied";
    // For the folder flush only the colon and the message are checked.
    QTest::newRow("folder flush")          << int(OperaceSouboru::SynchronizaceSlozky) << EIO << ": Input/output error";
    // clang-format on
}

void TestSoubory::aFailingDiskFailsTheOperationWithItsReason()
{
    QFETCH(int, operace);
    QFETCH(int, chyba);
    QFETCH(QString, duvod);
    TestFolder dir;
    // Only the chosen operation receives the injected errno; every other step proceeds.
    NastavHlidaceOperaci(
        [&](const UdalostSouboru& u) { return int(u.operace) == operace ? chyba : 0; });
    // The steps in turn, up to the first that fails.
    VysledekSouboru v = ZapisSCasem(dir.path(QStringLiteral("c.txt")), "c", 0, false);
    // Each step runs only if the previous one succeeded, so v holds the first failure.
    if (v)
        v = SynchronizujSoubor(dir.path(QStringLiteral("c.txt")));
    if (v)
        v = Prejmenuj(dir.path(QStringLiteral("c.txt")), dir.path(QStringLiteral("d.txt")));
    if (v)
        v = SynchronizujSlozku(dir.root());
    if (v)
        v = SmazCestu(dir.path(QStringLiteral("d.txt")));
    NastavHlidaceOperaci({});
    QVERIFY(!v);
    // QVERIFY2 prints the actual reason when the ending does not match.
    QVERIFY2(v.duvod().endsWith(duvod), qPrintable(v.duvod()));
    // What failed did not happen: a failed write leaves no file, a failed rename the old name.
    if (operace == int(OperaceSouboru::Zapis))
        QVERIFY(!QFile::exists(dir.path(QStringLiteral("c.txt"))));
    if (operace == int(OperaceSouboru::Prejmenovani))
        QVERIFY(QFile::exists(dir.path(QStringLiteral("c.txt"))));
    if (operace == int(OperaceSouboru::Smazani))
        QVERIFY(QFile::exists(dir.path(QStringLiteral("d.txt"))));
}

// QTEST_APPLESS_MAIN creates no application object, which these file tests do not need.
QTEST_APPLESS_MAIN(TestSoubory)
#include "tst_soubory.moc"
