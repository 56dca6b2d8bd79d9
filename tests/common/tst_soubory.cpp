#include "common/Soubory.h"

#include "TestFolder.h"

#include <QDir>
#include <QTest>

class TestSoubory : public QObject {
    Q_OBJECT

private slots:
    void pathsMatchWithoutRegardToCase_data();
    void pathsMatchWithoutRegardToCase();
    void readsWholeFilesAsWindows1250();
    void replacesFilesWhole();
    void failedWriteReportsAndCreatesNothing();
    void writesInPlace();
};

void TestSoubory::pathsMatchWithoutRegardToCase_data()
{
    QTest::addColumn<QString>("onDisk");   // the file as it exists
    QTest::addColumn<QString>("asNamed");  // the program's name for it
    QTest::addColumn<QString>("resolved"); // the path it resolves to, relative

    QTest::newRow("same spelling") << "Evidence/evidence.html"
                                   << "\\Evidence\\evidence.html"
                                   << "Evidence/evidence.html";
    QTest::newRow("folder and file in other case") << "EVIDENCE/Evidence.HTML"
                                                   << "\\Evidence\\evidence.html"
                                                   << "EVIDENCE/Evidence.HTML";
    QTest::newRow("database file copied in as Vyrobky.TXT") << "Vyrobky.TXT"
                                                            << "vyrobky.txt"
                                                            << "Vyrobky.TXT";
    QTest::newRow("missing file keeps the program's spelling") << "Uloziste/logo.jpg"
                                                               << "\\uloziste\\Kody\\x.bmp"
                                                               << "Uloziste/Kody/x.bmp";
}

void TestSoubory::pathsMatchWithoutRegardToCase()
{
    QFETCH(QString, onDisk);
    QFETCH(QString, asNamed);
    QFETCH(QString, resolved);
    TestFolder dir;
    dir.write(onDisk, QStringLiteral("x"));
    QCOMPARE(dir.folder().cesta(asNamed), dir.root() + u'/' + resolved);
}

void TestSoubory::readsWholeFilesAsWindows1250()
{
    TestFolder dir;
    dir.writeBytes(QStringLiteral("Uloziste/dialog.txt"), QByteArray("\x8e"
                                                                     "lut\xfd\r\n"));
    QCOMPARE(Nacist(dir.folder(), QStringLiteral("\\Uloziste\\dialog.txt")),
             QStringLiteral("Žlutý\r\n"));
    QCOMPARE(Nacist(dir.folder(), QStringLiteral("\\Uloziste\\chybi.txt")), QString());
    QVERIFY(!CtiSoubor(dir.folder(), QStringLiteral("chybi.txt")).has_value());
}

void TestSoubory::replacesFilesWhole()
{
    TestFolder dir;
    dir.write(QStringLiteral("Evidence/evidence.html"), QString(5000, u'x'));
    QVERIFY(ZapisText(dir.folder(), QStringLiteral("\\evidence\\EVIDENCE.html"),
                      QStringLiteral("Šarže\r\n")));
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
    QVERIFY(!ZapisSoubor(dir.folder(), QStringLiteral("\\Chybi\\x.txt"), "data"));
    QVERIFY(!ZapisPrimo(dir.path(QStringLiteral("Chybi/x.bmp")), "data"));
    QCOMPARE(QDir(dir.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestSoubory::writesInPlace()
{
    TestFolder dir;
    dir.writeBytes(QStringLiteral("k.bmp"), QByteArray(100, 'x'));
    QVERIFY(ZapisPrimo(dir.path(QStringLiteral("k.bmp")), "abc"));
    QCOMPARE(dir.readBytes(QStringLiteral("k.bmp")), QByteArray("abc"));
}

QTEST_APPLESS_MAIN(TestSoubory)
#include "tst_soubory.moc"
