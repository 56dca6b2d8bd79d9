// The search window's logic without its widgets: what the operator is told about the fields,
// unreadable pages and exports, and a found unit shown on its page with its row highlighted.

#include "Evidence.h"
#include "EvidenceHledani.h"
#include "FakeProhlizec.h"
#include "ScriptedObsluha.h"

#include "register/VyvozHledani.h"
#include "ui/HledaniVEvidenci.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Each test builds a fresh installation with InstalaceHledani, wires HledaniVEvidenci to a
// scripted operator, a fake browser and a print preview on that browser, and checks what the
// operator was told, what the browser was asked to do and whether the folder changed.
class TestHledaniVEvidenci : public QObject {
    Q_OBJECT

private slots:
    void tellsTheOperator_data();
    void tellsTheOperator();
    void showsAUnitOnItsPage_data();
    void showsAUnitOnItsPage();
    void doesNotShowAPageOverLabels();
    void exports();
    void neverExportsIntoTheRegister_data();
    void neverExportsIntoTheRegister();
};

// Columns: the batch and the two date fields as typed, a path removed from the installation before
// the search, the expected return of Hledej, the expected message (empty means none is scripted),
// its icon, and the summary afterwards, which stays empty when the search is refused.
void TestHledaniVEvidenci::tellsTheOperator_data()
{
    QTest::addColumn<QString>("sarze");
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("doDne");
    QTest::addColumn<QString>("smazat"); // a register file taken away first
    QTest::addColumn<bool>("hledano");
    QTest::addColumn<QString>("zprava"); // "" for none
    QTest::addColumn<int>("ikona");
    QTest::addColumn<QString>("souhrn");

    // An empty string stands for a blank field, no removed file, no message and no summary; rows
    // without a message pass 0 as the icon, which is then never read.
    const QString n;
    QTest::newRow("found, nothing to say") << "261212" << n << n << n << true << n << 0
                                           << "Nalezeno jednotek: 3, prohledáno stránek: 3.";
    QTest::newRow("nothing found is no message either")
        << "X99" << n << n << n << true << n << 0 << "Nalezeno jednotek: 0, prohledáno stránek: 3.";
    QTest::newRow("no field filled") << "  " << n << n << n << false
                                     << "Zadejte alespoň jeden údaj, podle kterého se má v "
                                        "evidenci hledat."
                                     << int(Ikona::Vykricnik) << n;
    QTest::newRow("a date that is none")
        << n << "30.2.2026" << n << n << false
        << "Datum „30.2.2026“ není platné. Zadejte den.měsíc.rok, například 1.2.2026."
        << int(Ikona::Stop) << n;
    QTest::newRow("dates the wrong way round")
        << n << "2.2.2026"
        << "1.2.2026" << n << false << "Počáteční datum je pozdější než koncové."
        << int(Ikona::Vykricnik) << n;
    // Removing archive page 1 takes away unit 1001 of batch 261212, so the search still runs and
    // warns, finding 2 units on the 2 readable pages instead of 3 on 3.
    QTest::newRow("an archive page that cannot be read")
        << "261212" << n << n << "Evidence/evidence-1.html" << true
        << "Stránku evidence-1.html nelze přečíst, jednotky zapsané na ní nebyly prohledány."
        << int(Ikona::Vykricnik)
        << "Nalezeno jednotek: 2, prohledáno stránek: 2. Nečitelné stránky: 1.";
}

void TestHledaniVEvidenci::tellsTheOperator()
{
    QFETCH(QString, sarze);
    QFETCH(QString, od);
    QFETCH(QString, doDne);
    QFETCH(QString, smazat);
    QFETCH(bool, hledano);
    QFETCH(QString, zprava);
    QFETCH(int, ikona);
    QFETCH(QString, souhrn);

    const TestFolder slozka = InstalaceHledani();
    // The page is removed before the snapshot, so the comparison at the end checks only what the
    // search itself wrote.
    if (!smazat.isEmpty())
        QVERIFY(QFile::remove(slozka.path(smazat)));
    const Snimek pred = Snimkuj(slozka);
    ScriptedObsluha obsluha;
    // A message is scripted only for rows that expect one; allAnswered then proves it was shown
    // with that text, title and icon.
    if (!zprava.isEmpty())
        obsluha.expectMessage(zprava, QStringLiteral("Hledání v evidenci"), Ikona(ikona));
    FakeProhlizec web;
    NahledTisku nahled(web);
    HledaniVEvidenci hledani(slozka.folder(), obsluha, nahled, web);
    PoleHledani pole;
    pole.sarze = sarze;
    pole.od = od;
    pole.doDne = doDne;
    QCOMPARE(hledani.Hledej(pole), hledano);
    QVERIFY(obsluha.allAnswered());
    QCOMPARE(hledani.Souhrn(), souhrn);
    // Searching alone must not drive the browser or change the installation, whatever the outcome.
    QVERIFY(web.volani().isEmpty());
    QVERIFY(Snimkuj(slozka) == pred);
}

// Maps a row of the results table to the page it is opened on and to the table row highlighted
// there; both rows land on table row 2 of their own page.
void TestHledaniVEvidenci::showsAUnitOnItsPage_data()
{
    QTest::addColumn<int>("radek");        // the row of the results table
    QTest::addColumn<QString>("stranka");  // the page shown
    QTest::addColumn<int>("radekTabulky"); // the row of its table highlighted

    // Batch 261212: 2001 and 2000 on the current page, 1001 on archive page 1.
    QTest::newRow("newest unit, current page") << 0 << "Evidence/evidence.html" << 2;
    QTest::newRow("crossed-out unit, archive page") << 2 << "Evidence/evidence-1.html" << 2;
}

void TestHledaniVEvidenci::showsAUnitOnItsPage()
{
    QFETCH(int, radek);
    QFETCH(QString, stranka);
    QFETCH(int, radekTabulky);

    const TestFolder slozka = InstalaceHledani();
    ScriptedObsluha obsluha;
    FakeProhlizec web;
    NahledTisku nahled(web);
    // Without this connection the finished load would not reach the preview, and no highlight
    // script would run.
    connect(&web, &Prohlizec::NacteniDokonceno, &nahled, &NahledTisku::StrankaNactena);
    HledaniVEvidenci hledani(slozka.folder(), obsluha, nahled, web);
    PoleHledani pole;
    pole.sarze = QStringLiteral("261212");
    QVERIFY(hledani.Hledej(pole));
    // The spy starts after Hledej so that only the signal from Ukaz is counted.
    QSignalSpy ukazano(&hledani, &HledaniVEvidenci::Ukazano);

    QVERIFY(hledani.Ukaz(radek));
    QCOMPARE(ukazano.size(), 1);
    QCOMPARE(web.volaniOperace(QStringLiteral("Otevri")),
             QStringList{slozka.folder().cesta(stranka)});
    // Nothing is highlighted before the page is there, and only this row afterwards; the page
    // is not scrolled to its end as the register buttons scroll it.
    QVERIFY(web.volaniOperace(QStringLiteral("SpustSkript")).isEmpty());
    web.dokonciNacteni(QStringLiteral("Evidence logistických jednotek"));
    QCOMPARE(web.volaniOperace(QStringLiteral("SpustSkript")),
             QStringList{SkriptZvyrazneniRadku(radekTabulky)});
    QVERIFY(web.volaniOperace(QStringLiteral("Posun")).isEmpty());
    // The next page loaded is not highlighted again.
    web.zapomen();
    web.dokonciNacteni(QStringLiteral("Evidence logistických jednotek"));
    QVERIFY(web.volaniOperace(QStringLiteral("SpustSkript")).isEmpty());
}

void TestHledaniVEvidenci::doesNotShowAPageOverLabels()
{
    const TestFolder slozka = InstalaceHledani();
    ScriptedObsluha obsluha;
    obsluha.expectMessage(
        QStringLiteral("Stránku evidence lze zobrazit, až bude tisk etiket dokončen nebo zrušen."),
        QStringLiteral("Hledání v evidenci"), Ikona::Informace);
    FakeProhlizec web;
    NahledTisku nahled(web);
    HledaniVEvidenci hledani(slozka.folder(), obsluha, nahled, web);
    PoleHledani pole;
    pole.sarze = QStringLiteral("261212");
    QVERIFY(hledani.Hledej(pole));
    // With the label print page shown, the search must not replace it with a register page.
    nahled.UkazTiskovouStranku(slozka.path(QStringLiteral("Uloziste/proTisk.html")), false);
    // Calls made by opening the print page are cleared so that the check below sees only what Ukaz
    // did.
    web.zapomen();
    QVERIFY(!hledani.Ukaz(0));
    QVERIFY(web.volaniOperace(QStringLiteral("Otevri")).isEmpty());
    QVERIFY(obsluha.allAnswered());
}

// Searches by product between two dates written in different forms, then checks the saved files
// byte for byte against CsvHledani and HtmlHledani fed with the same result.
void TestHledaniVEvidenci::exports()
{
    const TestFolder slozka = InstalaceHledani();
    ScriptedObsluha obsluha;
    FakeProhlizec web;
    NahledTisku nahled(web);
    HledaniVEvidenci hledani(slozka.folder(), obsluha, nahled, web);
    PoleHledani pole;
    pole.vyrobek = QStringLiteral("Niva");
    pole.od = QStringLiteral("1.1.2026");
    // An ISO date is accepted as well as the day.month.year form; both end up as the QDate values
    // set in dotaz below.
    pole.doDne = QStringLiteral("2026-12-31");
    QVERIFY(hledani.Hledej(pole));

    QTemporaryDir jinde;
    const QString csv = jinde.filePath(QStringLiteral("recall.csv"));
    const QString html = jinde.filePath(QStringLiteral("recall.html"));
    QVERIFY(hledani.UlozCsv(csv));
    // The export time is passed in, so the report's timestamp is predictable: 12 December 2026 at
    // 14:05 appears as 12.12.2026 14:05.
    QVERIFY(hledani.UlozPrehled(html, QDateTime(QDate(2026, 12, 12), QTime(14, 5))));
    QFile c(csv);
    QVERIFY(c.open(QIODevice::ReadOnly));
    QCOMPARE(c.readAll(), CsvHledani(hledani.vysledek().jednotky));
    DotazHledani dotaz;
    dotaz.vyrobek = pole.vyrobek;
    dotaz.od = QDate(2026, 1, 1);
    dotaz.doDne = QDate(2026, 12, 31);
    QFile h(html);
    QVERIFY(h.open(QIODevice::ReadOnly));
    QCOMPARE(h.readAll(),
             HtmlHledani(dotaz, hledani.vysledek(), QStringLiteral("12.12.2026 14:05")));
    QVERIFY(obsluha.allAnswered());
}

// Every target lies inside the installation: the register folder, the register page spelt in
// capitals, the backup folder, and a database file in another letter case.
void TestHledaniVEvidenci::neverExportsIntoTheRegister_data()
{
    QTest::addColumn<QString>("cil");
    QTest::newRow("register folder") << "Evidence/vysledek.csv";
    QTest::newRow("over the register page, in another letter case") << "EVIDENCE/evidence.html";
    QTest::newRow("backup folder") << "Zaloha/vysledek.csv";
    QTest::newRow("over a database file") << "Odberatele.TXT";
}

void TestHledaniVEvidenci::neverExportsIntoTheRegister()
{
    QFETCH(QString, cil);
    const TestFolder slozka = InstalaceHledani();
    ScriptedObsluha obsluha;
    obsluha.expectMessage(
        QStringLiteral(
            "Do evidence, do její zálohy ani přes soubory databáze se výsledky hledání ukládat "
            "nesmějí."),
        QStringLiteral("Hledání v evidenci"), Ikona::Stop);
    FakeProhlizec web;
    NahledTisku nahled(web);
    HledaniVEvidenci hledani(slozka.folder(), obsluha, nahled, web);
    PoleHledani pole;
    pole.sarze = QStringLiteral("261212");
    QVERIFY(hledani.Hledej(pole));
    // The snapshot is taken after the search, so it proves the refused export wrote nothing at
    // all.
    const Snimek pred = Snimkuj(slozka);
    QVERIFY(!hledani.UlozCsv(slozka.path(cil)));
    QVERIFY(Snimkuj(slozka) == pred);
    QVERIFY(obsluha.allAnswered());
}

// No widgets are created, so a QCoreApplication suffices.
QTEST_GUILESS_MAIN(TestHledaniVEvidenci)
#include "tst_hledanivevidenci.moc"
