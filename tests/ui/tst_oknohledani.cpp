// The search window's widgets: fields typed, "Hledat" clicked, the results table with its
// crossed-out units struck through, and a double click on a result that shows the unit's
// register page in the main window's browser (Chromium) with exactly that row highlighted.

#include "Evidence.h"
#include "EvidenceHledani.h"
#include "ScriptedObsluha.h"

#include "app/ui/OknoHledani.h"
#include "app/ui/OknoVardeku.h"
#include "app/ui/ProhlizecWebEngine.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

constexpr int Limit = 30000;

// The search test register with the sample database, so that the main window starts on it.
TestFolder SlozkaSDatabazi()
{
    TestFolder slozka = InstalaceHledani();
    for (const char* jmeno : {"vyrobky.txt", "odberatele.txt", "prepinace.txt"}) {
        QFile zdroj(QStringLiteral(VARDEK_DEMO "/") + QString::fromLatin1(jmeno));
        if (!zdroj.open(QIODevice::ReadOnly))
            qFatal("no sample database");
        slozka.writeBytes(QString::fromLatin1(jmeno), zdroj.readAll());
    }
    return slozka;
}

} // namespace

class TestOknoHledani : public QObject {
    Q_OBJECT

private slots:
    void doubleClickShowsTheUnitOnItsPage_data();
    void doubleClickShowsTheUnitOnItsPage();
    void mainWindowOpensTheSearch_data();
    void mainWindowOpensTheSearch();
};

void TestOknoHledani::doubleClickShowsTheUnitOnItsPage_data()
{
    QTest::addColumn<int>("radek");       // the row double-clicked in the results
    QTest::addColumn<qint64>("serial");   // the unit it is
    QTest::addColumn<QString>("stranka"); // the page shown, from the program folder

    // Batch 261212: 2001 and 2000 on the current page, 1001 (crossed out) on archive page 1.
    QTest::newRow("current page") << 1 << qint64(2000) << "Evidence/evidence.html";
    QTest::newRow("archive page, crossed out") << 2 << qint64(1001) << "Evidence/evidence-1.html";
}

void TestOknoHledani::doubleClickShowsTheUnitOnItsPage()
{
    QFETCH(int, radek);
    QFETCH(qint64, serial);
    QFETCH(QString, stranka);

    const TestFolder slozka = InstalaceHledani();
    const Snimek pred = Snimkuj(slozka);
    ScriptedObsluha obsluha;
    ProhlizecWebEngine web(obsluha);
    web.Pohled()->resize(800, 200); // small, so the row must be scrolled to
    web.Pohled()->show();
    NahledTisku nahled(web);
    connect(&web, &Prohlizec::NacteniDokonceno, &nahled, &NahledTisku::StrankaNactena);
    HledaniVEvidenci hledani(slozka.folder(), obsluha, nahled, web);
    OknoHledani okno(hledani);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));

    QTest::keyClicks(okno.findChild<QLineEdit*>(QStringLiteral("Sarze")), QStringLiteral("261212"));
    QTest::mouseClick(okno.findChild<QPushButton*>(QStringLiteral("Hledat")), Qt::LeftButton);
    auto* tabulka = okno.findChild<QTableWidget*>(QStringLiteral("Vysledky"));
    QCOMPARE(tabulka->rowCount(), 3);
    QCOMPARE(tabulka->item(radek, 0)->text(), SsccSerialu(serial));
    QCOMPARE(tabulka->item(radek, 0)->font().strikeOut(), serial == 1001);
    QCOMPARE(tabulka->item(radek, 12)->text(), serial == 1001 ? QStringLiteral("ano") : QString());
    QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("Souhrn"))->text(),
             QStringLiteral("Nalezeno jednotek: 3, prohledáno stránek: 3."));

    QSignalSpy nacteno(&web, &Prohlizec::NacteniDokonceno);
    QSignalSpy ukazano(&hledani, &HledaniVEvidenci::Ukazano);
    const QRect bunka = tabulka->visualItemRect(tabulka->item(radek, 1));
    // A double click is a click followed by the second press, as a mouse sends it.
    QTest::mouseClick(tabulka->viewport(), Qt::LeftButton, Qt::NoModifier, bunka.center());
    QTest::mouseDClick(tabulka->viewport(), Qt::LeftButton, Qt::NoModifier, bunka.center());
    QCOMPARE(ukazano.size(), 1);
    QVERIFY(nacteno.wait(Limit));
    QCOMPARE(web.Umisteni(), QUrl::fromLocalFile(slozka.folder().cesta(stranka)).toString());

    // The highlighted row of the page is the unit's, and it is in view.
    const QString js = QStringLiteral(
        "(function(){ var t = document.getElementsByTagName('table')[0]; var z = []; "
        "for (var i = 0; i < t.rows.length; i++) if (t.rows[i].style.background) "
        "z.push(t.rows[i].cells[0].innerText); var r = null; "
        "for (var i = 0; i < t.rows.length; i++) if (t.rows[i].style.background) r = "
        "t.rows[i].getBoundingClientRect(); "
        "return z.join(',') + '|' + (r && r.top >= 0 && r.bottom <= window.innerHeight) })()");
    QString odpoved;
    QVERIFY(QTest::qWaitFor(
        [&] {
            bool hotovo = false;
            web.Vyhodnot(js, [&](const QVariant& v) {
                odpoved = v.toString();
                hotovo = true;
            });
            if (!QTest::qWaitFor([&] { return hotovo; }, Limit))
                return false;
            return odpoved.startsWith(SsccSerialu(serial));
        },
        Limit));
    QCOMPARE(odpoved, SsccSerialu(serial) + QStringLiteral("|true"));
    QVERIFY(obsluha.allAnswered());
    QVERIFY(Snimkuj(slozka) == pred);
}

void TestOknoHledani::mainWindowOpensTheSearch_data()
{
    QTest::addColumn<bool>("klavesou"); // Ctrl+F, or else the button
    QTest::newRow("button \"Hledat v evidenci\"") << false;
    QTest::newRow("Ctrl+F") << true;
}

void TestOknoHledani::mainWindowOpensTheSearch()
{
    QFETCH(bool, klavesou);
    const TestFolder slozka = SlozkaSDatabazi();
    ScriptedObsluha obsluha;
    ProhlizecWebEngine web(obsluha);
    HlavniOkno logika(slozka.folder(), obsluha, web, {}, {}, QString());
    OknoVardeku okno(logika, web);
    logika.Nacti();
    okno.PoNacteni();
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QVERIFY(!okno.findChild<OknoHledani*>());

    auto* tlacitko = okno.findChild<QPushButton*>(QStringLiteral("HledatVEvidenci"));
    QVERIFY(tlacitko);
    QCOMPARE(tlacitko->text(), QStringLiteral("Hledat v evidenci"));
    if (klavesou)
        QTest::keyClick(&okno, Qt::Key_F, Qt::ControlModifier);
    else
        QTest::mouseClick(tlacitko, Qt::LeftButton);
    auto* hledani = okno.findChild<OknoHledani*>();
    QVERIFY(hledani);
    QVERIFY(hledani->isVisible());
    QCOMPARE(hledani->windowTitle(), QStringLiteral("Hledání v evidenci"));

    // The window searches the main window's register and shows units in its browser.
    QTest::keyClicks(hledani->findChild<QLineEdit*>(QStringLiteral("Odberatel")),
                     QStringLiteral("tesco"));
    QTest::mouseClick(hledani->findChild<QPushButton*>(QStringLiteral("Hledat")), Qt::LeftButton);
    QCOMPARE(logika.hledani().vysledek().jednotky.size(), 2);
    QVERIFY(logika.hledani().Ukaz(1));
    QTRY_COMPARE_WITH_TIMEOUT(
        web.Umisteni(),
        QUrl::fromLocalFile(slozka.folder().cesta(QStringLiteral("Evidence/evidence-0.html")))
            .toString(),
        Limit);
    QVERIFY(obsluha.allAnswered());
}

QTEST_MAIN(TestOknoHledani)
#include "tst_oknohledani.moc"
