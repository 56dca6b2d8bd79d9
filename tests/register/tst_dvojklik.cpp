// The double click in the register as Chromium shows it: the page script raises the title
// "Odstranit " + SSCC, the register crosses the unit out, and the refreshed page shows the row
// struck through.

#include "Evidence.h"
#include "Okno.h"

#include "app/ui/ProhlizecWebEngine.h"
#include "register/Kontrola.h"
#include "register/Skrtani.h"
#include "register/StrankaEvidence.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

// Chromium starts its processes with the first page; later pages load in milliseconds.
constexpr int Limit = 30000;

// The current register page, relative to the installation folder.
const QString E = QStringLiteral("Evidence/evidence.html");

} // namespace

class TestDvojklik : public QObject {
    Q_OBJECT

private slots:
    void doubleClickRaisesTheTitle_data();
    void doubleClickRaisesTheTitle();
    void doubleClickCrossesOutAndRestores();

private:
    QVariant Hodnota(ProhlizecWebEngine& web, const QString& js);
};

// Runs the script through Vyhodnot, then spins the event loop until the callback has fired or
// Limit has passed. On a timeout it only warns and returns an invalid QVariant. The calling QTRY
// checks then keep retrying and fail by their own timeout instead of hanging.
QVariant TestDvojklik::Hodnota(ProhlizecWebEngine& web, const QString& js)
{
    QVariant vysledek;
    bool hotovo = false;
    web.Vyhodnot(js, [&](const QVariant& v) {
        vysledek = v;
        hotovo = true;
    });
    if (!QTest::qWaitFor([&] { return hotovo; }, Limit))
        qWarning("no answer to %s", qPrintable(js));
    return vysledek;
}

// With Instalace(21), row n holds serial n up to 19. Row 20 is the header row that precedes serial
// 20, and rows 21 and 22 hold serials 20 and 21. Double-clicking the header raises "Odstranit
// SSCC", so the title is built from the first cell's text, whichever cell of the row was hit.
void TestDvojklik::doubleClickRaisesTheTitle_data()
{
    QTest::addColumn<QString>("cil");     // the element double-clicked
    QTest::addColumn<QString>("titulek"); // the title raised, "" for none

    // clang-format off
    QTest::newRow("SSCC cell of the second unit") << "tr:nth-child(2) td:nth-child(1)" << QStringLiteral("Odstranit ") + SsccSerialu(2);
    QTest::newRow("product cell of the first unit") << "tr:nth-child(1) td:nth-child(6)" << QStringLiteral("Odstranit ") + SsccSerialu(1);
    QTest::newRow("column header row before serial 20") << "tr:nth-child(20) th:nth-child(4)" << "Odstranit SSCC";
    QTest::newRow("unit after the header row") << "tr:nth-child(22) td:nth-child(2)" << QStringLiteral("Odstranit ") + SsccSerialu(21);
    // The head's link lies outside every table row, so no title may follow.
    QTest::newRow("link in the page head") << "a" << "";
    // clang-format on
}

void TestDvojklik::doubleClickRaisesTheTitle()
{
    QFETCH(QString, cil);
    QFETCH(QString, titulek);
    TestFolder slozka = Instalace(21);
    ScriptedObsluha obsluha;
    // Only the real browser and the injected script are used here, with no register control. The
    // empty ScriptedObsluha proves that no prompt appears.
    ProhlizecWebEngine web(obsluha);
    web.Pohled()->resize(800, 600);
    web.Pohled()->show();
    QSignalSpy nacteno(&web, &Prohlizec::NacteniDokonceno);
    web.Otevri(slozka.path(E));
    QVERIFY(nacteno.wait(Limit));
    // Nothing else puts the script into the page in this test, so it is run by hand once the page
    // has loaded.
    web.SpustSkript(SkriptOdstranit);

    // The spy is created after loading, so the title from the page load itself is not counted.
    QSignalSpy tituly(&web, &Prohlizec::TitulekZmenen);
    // The event bubbles, so a listener on any ancestor of the target still sees it.
    web.SpustSkript(QStringLiteral("document.querySelector('%1').dispatchEvent(new "
                                   "MouseEvent('dblclick', {bubbles: true}))")
                        .arg(cil));
    if (titulek.isEmpty()) {
        // When no title is expected, the test waits only 300 ms. A title raised later than that
        // would go unnoticed.
        QVERIFY(!tituly.wait(300));
    } else {
        QVERIFY(tituly.wait(Limit));
        QCOMPARE(tituly.last()[0].toString(), titulek);
    }
    QVERIFY(obsluha.allAnswered());
}

// This is the whole round trip: the register control handles each title the real browser raises
// and receives 4 as its second argument. A click therefore rewrites the sealed page and reloads
// it.
void TestDvojklik::doubleClickCrossesOutAndRestores()
{
    TestFolder slozka = Instalace(3);
    ScriptedObsluha obsluha;
    ProhlizecWebEngine web(obsluha);
    web.Pohled()->resize(800, 600);
    web.Pohled()->show();
    NahledTisku nahled(web);
    OvladaniEvidence evidence(slozka.folder(), obsluha, nahled, web, QString());
    QObject::connect(&web, &Prohlizec::TitulekZmenen, &web,
                     [&](const QString& titulek) { evidence.TitulekZmenen(titulek, 4); });
    QSignalSpy nacteno(&web, &Prohlizec::NacteniDokonceno);
    evidence.Aktualni();
    QVERIFY(nacteno.wait(Limit));
    // Instalace(3)'s current page opens with unit rows, so tr[1] is serial 2.
    const QString radek = QStringLiteral("document.getElementsByTagName('tr')[1]");
    // The title handling has put the double-click script into the page.
    QTRY_VERIFY_WITH_TIMEOUT(
        Hodnota(web, QStringLiteral("typeof odstranit")).toString() == u"function", Limit);
    // The double click hits the delivery cell, yet the whole row must be crossed out.
    const QString dvojklik =
        radek + QStringLiteral(".cells[3].dispatchEvent(new MouseEvent('dblclick', {bubbles: "
                               "true}))");
    // The test reads the SSCC cell, which is a different cell from the one clicked. That shows the
    // strike-through applies to the whole row through the td rule.
    const QString preskrtnuto =
        QStringLiteral("getComputedStyle(%1.cells[0]).textDecorationLine").arg(radek);

    // The password prompt is scripted before the click, because the click is what raises it. It is
    // not mandatory, and the typed password lets the crossing-out go ahead.
    OcekavejHeslo(obsluha, QStringLiteral("Škrtání v evidenci je chráněno heslem."), false)
        .answer(HesloEvidenceText());
    // After clearing, the wait sees only the reload that the crossing-out causes.
    nacteno.clear();
    web.SpustSkript(dvojklik);
    QVERIFY(nacteno.wait(Limit)); // the refreshed register
    QVERIFY(obsluha.allAnswered());
    // The page on disk must hold row 2 with the mark inserted at index 3, the same row
    // RadekHledani builds for a crossed-out unit.
    QVERIFY(BezPecetu(slozka.readBytes(E))
                .contains(RadekJednotky(2).insert(3, evidence::ZnackaVyrazeni)));
    QTRY_COMPARE_WITH_TIMEOUT(Hodnota(web, preskrtnuto).toString(), QStringLiteral("line-through"),
                              Limit);

    // The script is in the refreshed page again; a second double click restores the unit.
    QTRY_VERIFY_WITH_TIMEOUT(
        Hodnota(web, QStringLiteral("typeof odstranit")).toString() == u"function", Limit);
    nacteno.clear();
    // No second prompt is scripted: restoring the unit happens without another password.
    web.SpustSkript(dvojklik);
    QVERIFY(nacteno.wait(Limit));
    // After the restore, the mark appears nowhere on the page.
    QVERIFY(!BezPecetu(slozka.readBytes(E)).contains(evidence::ZnackaVyrazeni));
    QTRY_COMPARE_WITH_TIMEOUT(Hodnota(web, preskrtnuto).toString(), QStringLiteral("none"), Limit);
    // Both rewrites must leave both copies sealed.
    QVERIFY(EvidenceNeporusena(slozka.folder()));
    QVERIFY(EvidenceNeporusena(slozka.folder(), true));
}

QTEST_MAIN(TestDvojklik)
#include "tst_dvojklik.moc"
