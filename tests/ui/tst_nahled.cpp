/*
 * Tests NahledTisku, the print-preview logic, against FakeProhlizec, which records each browser
 * operation by name, and the layout function Rozvrhni without any window. The preview moves
 * through the states Priprava, Nahled and Tisk as ResetFormulare, ZacniSkladani,
 * UkazTiskovouStranku, Vytiskni and VratDoNahledu are called, and the tests check the main
 * button's label, the set of enabled buttons and the browser calls made on the way. Povolena
 * reduces the buttons to the numbers of the enabled ones, so a whole state compares as one list.
 */
#include "ui/NahledTisku.h"
#include "ui/Rozvrzeni.h"

#include "FakeProhlizec.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The enabled buttons, by number.
QList<int> Povolena(const NahledTisku& n)
{
    // Button numbers 1 to 11 are cast to TlacitkoOkna; the list comes out in ascending order,
    // which the literal lists in the tests rely on.
    QList<int> cisla;
    for (int i = 1; i <= 11; ++i) {
        if (n.tlacitko(static_cast<TlacitkoOkna>(i)).povoleno)
            cisla << i;
    }
    return cisla;
}

} // namespace

class TestNahled : public QObject {
    Q_OBJECT

private slots:
    void statesOfTheMainButton();
    void printingGoesOnToTheConfirmation_data();
    void printingGoesOnToTheConfirmation();
    void pdfCanBeSavedOnlyWhileThePreviewIsShown();
    void zoomTogglesAndLaysOutAgain();
    void loadedRegisterScrollsAndHighlights();
    void layout_data();
    void layout();
};

void TestNahled::statesOfTheMainButton()
{
    FakeProhlizec web;
    NahledTisku n(web);
    // The blank page goes to the browser as text through OtevriText, not as a file.
    n.ResetFormulare(PrazdnaStranka);
    QCOMPARE(web.volaniOperace(QStringLiteral("OtevriText")), QStringList{PrazdnaStranka});
    QCOMPARE(n.stav(), StavNahledu::Priprava);
    QCOMPARE(n.tlacitko(TlacitkoOkna::Hlavni).popisek, QStringLiteral("Připravit etikety"));
    QCOMPARE(Povolena(n), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // The main button narrows in the preview but keeps its right edge: 240 + 4725 and 1410 + 3555
    // both give 4965.
    QCOMPARE(n.levyOkrajHlavnihoTlacitka(), 240);
    QCOMPARE(n.sirkaHlavnihoTlacitka(), 4725);

    n.ZacniSkladani();
    QCOMPARE(n.tlacitko(TlacitkoOkna::Hlavni).popisek, QStringLiteral("Připravuji etikety…"));
    QCOMPARE(Povolena(n), (QList<int>{6, 8}));
    QVERIFY(!n.formularPovolen());

    // With true the main button reads Vytisknout…, with false Vytisknout; the true form prints
    // through a dialog, as the print test below shows.
    n.UkazTiskovouStranku(QStringLiteral("/p/Uloziste/proTisk.html"), true);
    QCOMPARE(web.volaniOperace(QStringLiteral("Otevri")),
             QStringList{QStringLiteral("/p/Uloziste/proTisk.html")});
    QCOMPARE(n.tlacitko(TlacitkoOkna::Hlavni).popisek, QStringLiteral("Vytisknout…"));
    QCOMPARE(Povolena(n), (QList<int>{1, 3, 6, 7, 8}));
    QVERIFY(!n.formularPovolen());
    QCOMPARE(n.levyOkrajHlavnihoTlacitka(), 1410);
    QCOMPARE(n.sirkaHlavnihoTlacitka(), 3555);

    n.UkazTiskovouStranku(QStringLiteral("/p/Uloziste/proTisk.html"), false);
    QCOMPARE(n.tlacitko(TlacitkoOkna::Hlavni).popisek, QStringLiteral("Vytisknout"));

    // Storno: the blank page again, everything enabled.
    n.ResetFormulare(PrazdnaStranka);
    QCOMPARE(n.stav(), StavNahledu::Priprava);
    QVERIFY(n.formularPovolen());
    QCOMPARE(Povolena(n).size(), 11);
}

void TestNahled::pdfCanBeSavedOnlyWhileThePreviewIsShown()
{
    FakeProhlizec web;
    NahledTisku n(web);
    // Reads the button afresh at each check, since its state changes between them.
    const auto pdf = [&] { return n.tlacitko(TlacitkoOkna::UlozitPdf); };
    QCOMPARE(pdf().popisek, QStringLiteral("Uložit PDF…"));
    QVERIFY(!pdf().povoleno);
    n.ResetFormulare(PrazdnaStranka);
    QVERIFY(!pdf().povoleno);
    n.ZacniSkladani();
    QVERIFY(!pdf().povoleno);
    n.UkazTiskovouStranku(QStringLiteral("/p/Uloziste/proTisk.html"), false);
    QVERIFY(pdf().povoleno);
    // While printing and until the print is confirmed or refused.
    n.Vytiskni();
    QCOMPARE(n.stav(), StavNahledu::Tisk);
    QVERIFY(!pdf().povoleno);
    n.VratDoNahledu();
    QVERIFY(pdf().povoleno);
    // A print that did not go out returns to the preview, which can be saved again.
    web.nastavVysledekTisku({VysledekTiskuStranky::Stav::Zruseno, {}, 0, {}});
    n.Vytiskni();
    QCOMPARE(n.stav(), StavNahledu::Nahled);
    QVERIFY(pdf().povoleno);
    n.ResetFormulare(PrazdnaStranka);
    QVERIFY(!pdf().povoleno);
}

// Only a print that went out, printed after the dialog or queued, emits Vytisknuto and waits in
// Tisk; a cancelled dialog, a missing printer or a failure go straight back to the preview.
void TestNahled::printingGoesOnToTheConfirmation_data()
{
    QTest::addColumn<int>("stav");
    QTest::addColumn<bool>("confirmation");
    // clang-format off
    QTest::newRow("printed after the dialog") << int(VysledekTiskuStranky::Stav::Vytisknuto) << true;
    QTest::newRow("queued on the default printer") << int(VysledekTiskuStranky::Stav::Odeslano) << true;
    QTest::newRow("dialog cancelled") << int(VysledekTiskuStranky::Stav::Zruseno) << false;
    QTest::newRow("no printer") << int(VysledekTiskuStranky::Stav::ZadnaTiskarna) << false;
    QTest::newRow("failed") << int(VysledekTiskuStranky::Stav::Selhalo) << false;
    // clang-format on
}

void TestNahled::printingGoesOnToTheConfirmation()
{
    QFETCH(int, stav);
    QFETCH(bool, confirmation);
    FakeProhlizec web;
    // The fake answers Vytiskni with this result; the printer name and the 1 are not checked here.
    web.nastavVysledekTisku({VysledekTiskuStranky::Stav(stav), QStringLiteral("vardek"), 1, {}});
    NahledTisku n(web);
    n.UkazTiskovouStranku(QStringLiteral("/p/proTisk.html"), true);
    QSignalSpy vytisknuto(&n, &NahledTisku::Vytisknuto);
    QStringList popiskyBehem;
    // Records the label at every change, so the transient Tisknu… is caught even though Vytiskni
    // ends on another label.
    connect(&n, &NahledTisku::Zmeneno,
            [&] { popiskyBehem << n.tlacitko(TlacitkoOkna::Hlavni).popisek; });

    n.Vytiskni();
    QCOMPARE(popiskyBehem.first(), QStringLiteral("Tisknu…"));
    QCOMPARE(web.volaniOperace(QStringLiteral("Vytiskni")),
             QStringList{QStringLiteral("s dialogem")});
    QCOMPARE(vytisknuto.size(), confirmation ? 1 : 0);
    if (confirmation) {
        QCOMPARE(n.stav(), StavNahledu::Tisk);
        QCOMPARE(Povolena(n), (QList<int>{6, 8}));
        n.VratDoNahledu(); // the operator answered No: print again
    }
    // Both branches end in the same preview state, with the dialog label and the preview's buttons
    // back.
    QCOMPARE(n.stav(), StavNahledu::Nahled);
    QCOMPARE(n.tlacitko(TlacitkoOkna::Hlavni).popisek, QStringLiteral("Vytisknout…"));
    QCOMPARE(Povolena(n), (QList<int>{1, 3, 6, 7, 8}));
}

void TestNahled::zoomTogglesAndLaysOutAgain()
{
    FakeProhlizec web;
    NahledTisku n(web);
    // Every toggle asks for a new layout, so two toggles give two signals.
    QSignalSpy rozvrhnout(&n, &NahledTisku::Rozvrhnout);
    n.Priblizeni();
    QCOMPARE(n.tlacitko(TlacitkoOkna::Priblizeni).popisek, QStringLiteral("Oddálit"));
    QVERIFY(n.priblizeno());
    n.Priblizeni();
    QCOMPARE(n.tlacitko(TlacitkoOkna::Priblizeni).popisek, QStringLiteral("Přiblížit"));
    QCOMPARE(rozvrhnout.size(), 2);
}

void TestNahled::loadedRegisterScrollsAndHighlights()
{
    FakeProhlizec web;
    NahledTisku n(web);
    // 4 asks for the last four table rows: the script starts at max(0, rows - 4), so a 10-row
    // table colours rows 6 to 9 and a 3-row table all three.
    n.NastavZvyrazneni(4);
    n.StrankaNactena();
    // The loaded register is scrolled, with 0 recorded as the argument, and highlighted.
    QCOMPARE(web.volaniOperace(QStringLiteral("Posun")), QStringList{QStringLiteral("0")});
    QCOMPARE(web.volaniOperace(QStringLiteral("SpustSkript")),
             QStringList{QStringLiteral(
                 "(function(t){ if(!t) return; for(var i = Math.max(0, t.rows.length - 4); i < "
                 "t.rows.length; i++) { t.rows[i].style.color = 'green'; "
                 "t.rows[i].style.background = '#FFFF80' } "
                 "})(document.getElementsByTagName('table')[0])")});
    web.zapomen();
    // Both the scroll and the highlight are spent on the first load; a second load records no call
    // at all.
    n.StrankaNactena(); // once only
    QVERIFY(web.volani().isEmpty());
}

// The widths give previews of 560, 590, 244 and 144 px by width minus 356; a fitted page zooms to
// (preview - 30) / 560, so 560 px gives 530 / 560, while 590 px leaves room for the natural size
// and hides the zoom button.
void TestNahled::layout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<bool>("zoomedIn");
    QTest::addColumn<int>("snappedWidth");
    QTest::addColumn<int>("snappedHeight");
    QTest::addColumn<bool>("zoomButton");
    QTest::addColumn<double>("pageZoom");

    // clang-format off
    // webTisk = width - 344 - 16 + 4
    QTest::newRow("preview 560 px: fitted") << 916 << 700 << false << false << 916 << 700 << true << (560 - 30) / 560.0;
    QTest::newRow("preview 560 px, zoomed in") << 916 << 700 << false << true << 916 << 700 << true << 1.0;
    QTest::newRow("preview 590 px: natural size, no button") << 946 << 700 << false << false << 946 << 700 << false << 1.0;
    // 500 × 400 is below the minimum and snaps to 600 × 594, leaving a 244 px preview.
    QTest::newRow("too small snaps back") << 500 << 400 << false << false << 600 << 594 << true << (244 - 30) / 560.0;
    QTest::newRow("maximised is left alone") << 500 << 400 << true << false << 500 << 400 << true << (144 - 30) / 560.0;
    // clang-format on
}

void TestNahled::layout()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, maximised);
    QFETCH(bool, zoomedIn);
    QFETCH(int, snappedWidth);
    QFETCH(int, snappedHeight);
    QFETCH(bool, zoomButton);
    QFETCH(double, pageZoom);
    VstupRozvrzeni v;
    v.sirka = width;
    v.vyska = height;
    v.maximalizovano = maximised;
    v.priblizeno = zoomedIn;
    v.stranaEtiket = true;
    v.vyskaPanelu = 40;
    const Rozvrzeni r = Rozvrhni(v);
    QCOMPARE(r.sirka, snappedWidth);
    QCOMPARE(r.vyska, snappedHeight);
    QCOMPARE(r.sirkaProhlizece, r.sirkaNahledu + 4);
    // Fixed offsets from the window height: at 700 the preview is 582 high, the panel starts at
    // 644 and the register at 606.
    QCOMPARE(r.vyskaNahledu, snappedHeight - 101 - 17);
    QCOMPARE(r.sirkaRamecku, r.sirkaNahledu + 2);
    QCOMPARE(r.priblizeniViditelne, zoomButton);
    QVERIFY(r.zvetseniStranky.has_value());
    QCOMPARE(*r.zvetseniStranky, pageZoom);
    QCOMPARE(r.horniOkrajPanelu, snappedHeight - 16 - 40);
    QCOMPARE(r.horniOkrajEvidence, r.horniOkrajPanelu - 38);

    v.stranaEtiket = false; // the register or the blank page keep their own size
    QVERIFY(!Rozvrhni(v).zvetseniStranky.has_value());
}

// Only logic and a fake browser are tested, so no widgets and no QApplication are needed.
QTEST_GUILESS_MAIN(TestNahled)
#include "tst_nahled.moc"
