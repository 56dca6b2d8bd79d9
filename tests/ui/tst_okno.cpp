/*
 * Tests the real window OknoVardeku on top of HlavniOkno with a WebEngine browser, a scripted
 * operator and a clock fixed at 5 December 2026 10:30. Slozka builds an installation with the demo
 * product and customer files and settings written by hand; Okno answers the database password
 * prompt those settings cause, loads the logic and shows the window. Each test then drives it with
 * real key and mouse events and finds widgets by their object names. NechPrekreslit forces the
 * redraws during which typed text, selection and caret must survive.
 */
#include "app/ui/OknoVardeku.h"

#include "Evidence.h"
#include "ScriptedObsluha.h"
#include "TestFolder.h"
#include "VzorovaDatabaze.h"
#include "app/ui/ProhlizecWebEngine.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// With the clock fixed the defaults are known: the RRMMDD batch is 261205 and the date fields
// start at 05.12.2026.
const QDateTime ted(QDate(2026, 12, 5), QTime(10, 30));

// The format string goes on the second line of the settings; an empty one hides the batch button,
// which the F5 test relies on.
TestFolder Slozka(const char* formatSarze)
{
    TestFolder slozka = Instalace(0);
    for (const QString& jmeno : {QStringLiteral("vyrobky.txt"), QStringLiteral("odberatele.txt")})
        slozka.writeBytes(jmeno, SouborDema(jmeno));
    // Settings written by hand: the changed seal asks for the database password at start.
    slozka.write(QStringLiteral("prepinace.txt"),
                 QStringLiteral("(bez významu)\r\n") + QString::fromLatin1(formatSarze) +
                     QStringLiteral("\r\n25\r\n1\r\n20\r\n2\r\n(bez významu)\r\ncs\r\n"));
    return slozka;
}

// Types a text into a widget as a keyboard would, any character included.
void Napis(QWidget* widget, const QString& text)
{
    for (const QChar znak : text) {
        // ASCII letters and digits get the key code of their upper-case character, which is how Qt
        // numbers Key_A to Key_Z and Key_0 to Key_9; any other character, ě included, is sent with
        // key 0 and travels as text only.
        const int klavesa =
            znak.isLetterOrNumber() && znak.unicode() < 128 ? QChar(znak.toUpper()).unicode() : 0;
        QKeyEvent stisk(QEvent::KeyPress, klavesa, Qt::NoModifier, QString(znak));
        // Events are sent straight to the widget, so no focus or active window is needed.
        QApplication::sendEvent(widget, &stisk);
        QKeyEvent uvolneni(QEvent::KeyRelease, klavesa, Qt::NoModifier, QString(znak));
        QApplication::sendEvent(widget, &uvolneni);
    }
}

// Lets the window redraw the form again and again while the operator looks at a field: passes
// of the form's own, and the time in which the blinking help button of a focused count redraws
// it every 100 ms.
void NechPrekreslit(FormularUlohy& formular, int ms = 350)
{
    // Five forced redraws, then a wait of 350 ms by default that spans about three 100 ms blinks;
    // between keys the tests wait 150 ms.
    for (int i = 0; i < 5; ++i)
        emit formular.Zmeneno();
    QTest::qWait(ms);
}

// Members are built in declaration order and each needs an earlier one: the browser takes the
// operator, the logic the browser, the window the logic, so the order must stay. The PDF save
// callback records the suggested name and returns souborPdf as it stands at call time, so a test
// may set it after construction.
struct Okno {
    // A start after the settings were written by hand asks for the database password; a start
    // after a normal exit does not.
    explicit Okno(const TestFolder& slozka, bool zmenaDatabaze = true)
        : web(obsluha), logika(
                            slozka.folder(), obsluha, web,
                            SluzbyPlochy{[](const QString&) {}, [](const QString&) {},
                                         [this](const QString& navrh) {
                                             navrhyPdf << navrh;
                                             return souborPdf;
                                         }},
                            [] { return ted; }, QString()),
          okno(logika, web)
    {
        // The prompt is scripted before Nacti, which is where it is asked; a start after a normal
        // exit passes false and scripts nothing.
        if (zmenaDatabaze) {
            obsluha
                .expectPrompt(QStringLiteral("Byla zjištěna změna v databázi.\r\nZadejte heslo "
                                             "k databázi:"),
                              QStringLiteral("Heslo k databázi"), RezimDotazu::HesloDatabaze, true)
                .answer(QStringLiteral("zlutyzamek"));
        }
        logika.Nacti();
        okno.PoNacteni();
        okno.show();
        // Checked here, in every test that opens the window: a window never shown would make
        // every later check of its widgets pass or fail for the wrong reason.
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
    }
    // Returns null when no child of that type carries the name.
    template <typename T>
    T* Prvek(const char* jmeno)
    {
        return okno.findChild<T*>(QString::fromLatin1(jmeno));
    }
    QStringList navrhyPdf; // the names the PDF save dialog was opened with
    QString souborPdf;     // what the operator chooses in it
    ScriptedObsluha obsluha;
    ProhlizecWebEngine web;
    HlavniOkno logika;
    OknoVardeku okno;
};

// The form's field behind a widget name "TextN".
Pole PoleWidgetuJmenem(const QString& jmeno)
{
    // mid(4) drops Text; TextN maps to the Nth field counted from PocetLJ, so Text1 is PocetLJ and
    // Text11 is PocetLJ + 10, which holds only while Pole keeps its fields in widget order.
    return static_cast<Pole>(static_cast<int>(Pole::PocetLJ) + jmeno.mid(4).toInt() - 1);
}

} // namespace

class TestOkno : public QObject {
    Q_OBJECT

private slots:
    void controlsCarryTheirNames();
    void typedKeysGoThroughTheFilters_data();
    void typedKeysGoThroughTheFilters();
    void typingSurvivesTheRedraws_data();
    void typingSurvivesTheRedraws();
    void threeTypedOverTheSelectedCountPreparesThree();
    void clickingTheWordsGoesIntoTheirOffsetField_data();
    void clickingTheWordsGoesIntoTheirOffsetField();
    void theSavedWindowStateIsRestored_data();
    void theSavedWindowStateIsRestored();
    void enterPreparesAndEscapeCancels();
    void ctrlSSavesThePreviewAsPdf();
    void f5DoesNothingWhileTheBatchButtonIsHidden();
    void theWindowKeepsItsMinimumSize();
};

// Checks the object names of the widgets, the tooltips naming the shortcuts, and that PDF saving
// is off before any preview.
void TestOkno::controlsCarryTheirNames()
{
    const TestFolder slozka = Slozka("RRMMDD");
    Okno o(slozka);
    for (int i = 1; i <= 11; ++i) {
        const QString jmeno = QStringLiteral("Text%1").arg(i);
        QVERIFY2(o.okno.findChild<QLineEdit*>(jmeno), qPrintable(jmeno));
        QVERIFY2(o.okno.findChild<QPushButton*>(QStringLiteral("Command%1").arg(i)),
                 qPrintable(jmeno));
    }
    QVERIFY(o.Prvek<QComboBox>("Combo1"));
    QVERIFY(o.Prvek<QComboBox>("Combo2"));
    QVERIFY(o.okno.findChild<QWidget*>(QStringLiteral("webTisk")));
    QCOMPARE(o.Prvek<QPushButton>("Command1")->text(), QStringLiteral("Připravit etikety"));
    QCOMPARE(o.Prvek<QPushButton>("Command1")->toolTip(),
             QStringLiteral("Klávesová zkratka: Enter"));
    QCOMPARE(o.Prvek<QPushButton>("Command3")->toolTip(), QStringLiteral("Klávesová zkratka: Esc"));
    QCOMPARE(o.Prvek<QPushButton>("Command6")->toolTip(), QStringLiteral("Klávesová zkratka: F1"));
    QCOMPARE(o.Prvek<QPushButton>("Command12")->text(), QStringLiteral("Uložit PDF…"));
    QCOMPARE(o.Prvek<QPushButton>("Command12")->toolTip(),
             QStringLiteral("Klávesová zkratka: Ctrl+S"));
    QVERIFY(!o.Prvek<QPushButton>("Command12")->isEnabled());
    QVERIFY(o.okno.windowTitle().endsWith(QStringLiteral(" - Hlavní okno")));
    QVERIFY(o.obsluha.allAnswered());
}

void TestOkno::typedKeysGoThroughTheFilters_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("ě is 2 in the trade-unit count") << "Text11" << "ě" << "2";
    QTest::newRow("letters do not enter a count") << "Text11" << "x1" << "1";
    QTest::newRow("free text in the order") << "Text4" << "ě" << "ě";
    // clang-format on
}

void TestOkno::typedKeysGoThroughTheFilters()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const TestFolder slozka = Slozka("RRMMDD");
    Okno o(slozka);
    auto* pole = o.okno.findChild<QLineEdit*>(field);
    pole->setFocus();
    // Selecting all makes the typed text replace the field's default.
    pole->selectAll();
    Napis(pole, typed);
    QCOMPARE(pole->text(), shown);
}

void TestOkno::typingSurvivesTheRedraws_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before"); // typed over the whole field first; empty: as it starts
    QTest::addColumn<int>("caret");      // where the caret goes with Home and Right; -1: Ctrl+A
    QTest::addColumn<int>("deleted");    // characters the Delete key then takes away
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // The clock stands on 5 December 2026; the product keeps 180 days, 40 units on a pallet.
    // clang-format off
    const auto vse = [](const char* pole, const char* pred, const char* napsano,
                        const char* ukazano) {
        QTest::addRow("%s: all selected", pole) << QString::fromLatin1(pole) << QString::fromUtf8(pred) << -1 << 0 << QString::fromUtf8(napsano) << QString::fromUtf8(ukazano);
    };
    vse("Text1", "", "3", "3");
    vse("Text11", "", "80", "80");
    vse("Text2", "", "B7", "B7");
    vse("Text3", "", "2", "2");
    vse("Text4", "OBJ 7", "OBJ 12", "OBJ 12");
    vse("Text5", "", "5", "5");
    vse("Text6", "DL 3", "DL9", "DL9");
    vse("Text7", "", "200", "200");
    vse("Text8", "", "04.12.2026", "04.12.2026");
    vse("Text9", "", "01.06.2027", "01.06.2027");
    vse("Text10", "", "10.12.2026", "10.12.2026");

    // The caret rows edit the defaults: Text1 1, Text3 and Text5 0, Text11 40, Text2 261205, Text7
    // 180, Text8 and Text10 05.12.2026, and Text9 03.06.2027, 180 days after 5 December 2026, so
    // retyping position 4 turns 06 into 07.
    QTest::newRow("Text1: caret at the start") << "Text1" << "" << 0 << 0 << "2" << "21";
    QTest::newRow("Text11: caret in the middle") << "Text11" << "" << 1 << 0 << "0" << "400";
    QTest::newRow("Text2: Home, then two letters") << "Text2" << "" << 0 << 0 << "AB" << "AB261205";
    QTest::newRow("Text2: caret in the middle") << "Text2" << "" << 3 << 0 << "X" << "261X205";
    QTest::newRow("Text3: caret at the start") << "Text3" << "" << 0 << 0 << "1" << "10";
    QTest::newRow("Text4: caret in the middle") << "Text4" << "OBJ1" << 3 << 0 << "-" << "OBJ-1";
    QTest::newRow("Text5: caret at the start") << "Text5" << "" << 0 << 0 << "-" << "-0";
    QTest::newRow("Text6: caret in the middle") << "Text6" << "DL12" << 2 << 0 << "0" << "DL012";
    QTest::newRow("Text7: caret in the middle") << "Text7" << "" << 1 << 0 << "9" << "1980";
    QTest::newRow("Text8: a digit of the day retyped") << "Text8" << "" << 1 << 1 << "6" << "06.12.2026";
    QTest::newRow("Text9: a digit of the month retyped") << "Text9" << "" << 4 << 1 << "7" << "03.07.2027";
    QTest::newRow("Text10: a digit of the day retyped") << "Text10" << "" << 0 << 1 << "1" << "15.12.2026";
    // clang-format on
}

void TestOkno::typingSurvivesTheRedraws()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(int, deleted);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const TestFolder slozka = Slozka("RRMMDD");
    Okno o(slozka);
    // Real key clicks go to the focused widget of the active window, so the test waits for
    // activation and focus first.
    o.okno.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&o.okno));
    auto* pole = o.okno.findChild<QLineEdit*>(field);
    QVERIFY(pole && pole->isVisible());
    pole->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), pole);
    // Ctrl+A then the typed text replaces the default, and the result is checked before the caret
    // moves.
    if (!before.isEmpty()) {
        QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(pole, before);
        QCOMPARE(pole->text(), before);
    }

    if (caret < 0) {
        QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
    } else {
        QTest::keyClick(pole, Qt::Key_Home);
        for (int i = 0; i < caret; ++i)
            QTest::keyClick(pole, Qt::Key_Right);
    }
    // Text, selection and caret are taken before the redraws and must come out unchanged.
    const QString pred = pole->text();
    const bool oznaceno = pole->hasSelectedText();
    const int kurzor = pole->cursorPosition();
    NechPrekreslit(o.logika.formular());
    QCOMPARE(pole->text(), pred);
    QCOMPARE(pole->hasSelectedText(), oznaceno);
    QCOMPARE(pole->cursorPosition(), kurzor);

    for (int i = 0; i < deleted; ++i)
        QTest::keyClick(pole, Qt::Key_Delete);
    NechPrekreslit(o.logika.formular());
    // Key by key, with the redraws between them that the window makes as the operator types.
    for (const QChar znak : typed) {
        QTest::keyClicks(pole, QString(znak));
        NechPrekreslit(o.logika.formular(), 150);
    }
    QCOMPARE(pole->text(), shown);
    // The form behind the window must hold the same text as the widget, not only the screen.
    QCOMPARE(o.logika.formular().pole(PoleWidgetuJmenem(field)).text, shown);
    QVERIFY(o.obsluha.allAnswered());
}

void TestOkno::threeTypedOverTheSelectedCountPreparesThree()
{
    const TestFolder slozka = Slozka("RRMMDD");
    Okno o(slozka);
    o.okno.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&o.okno));
    // F5 renews the batch and goes into it; two Tabs pass the batch button into the LJ count,
    // which selects its text and sets the help button blinking.
    QTest::keyClick(&o.okno, Qt::Key_F5);
    auto* text1 = o.Prvek<QLineEdit>("Text1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), text1);
    // The help button blinks while the count is focused; 500 ms lets about five of its 100 ms
    // redraws pass before the key.
    QVERIFY(o.logika.formular().animaceBezi());
    QTest::qWait(500);
    QTest::keyClick(text1, Qt::Key_3);
    QCOMPARE(text1->text(), QStringLiteral("3"));
    // Three LJ at 40 units per pallet make 120 in the trade-unit count.
    QCOMPARE(o.Prvek<QLineEdit>("Text11")->text(), QStringLiteral("120"));
    QTest::keyClick(text1, Qt::Key_Return);
    // Return prepares the labels, and pocetLJ shows the 3 from the field was used.
    QCOMPARE(o.logika.nahled().stav(), StavNahledu::Nahled);
    QCOMPARE(o.logika.pocetLJ(), 3);
    QVERIFY(o.obsluha.allAnswered());
}

void TestOkno::clickingTheWordsGoesIntoTheirOffsetField_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");
    // Nine labels take the three offset fields in turn: Label16_0, 3 and 6 go to Text5, 1, 4 and 7
    // to Text3, 2, 5 and 8 to Text7.
    const char* pole[] = {"Text5", "Text3", "Text7"};
    // clang-format off
    for (int i = 0; i < 9; ++i) {
        const QString jmeno = QStringLiteral("Label16_%1").arg(i);
        QTest::newRow(qPrintable(jmeno)) << jmeno << QString::fromLatin1(pole[i % 3]);
    }
    // clang-format on
}

void TestOkno::clickingTheWordsGoesIntoTheirOffsetField()
{
    QFETCH(QString, label);
    QFETCH(QString, field);
    const TestFolder slozka = Slozka("RRMMDD");
    Okno o(slozka);
    o.okno.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&o.okno));
    auto* slovo = o.okno.findChild<QLabel*>(label);
    QVERIFY(slovo && slovo->isVisible());
    QTest::mouseClick(slovo, Qt::LeftButton);
    // QTRY because the focus change may be processed after the click returns.
    QTRY_COMPARE(QApplication::focusWidget(), o.okno.findChild<QLineEdit*>(field));
    QVERIFY(!slovo->isVisible()); // the number itself shows while the field has the focus
    QVERIFY(o.obsluha.allAnswered());
}

void TestOkno::theSavedWindowStateIsRestored_data()
{
    QTest::addColumn<int>("saved"); // 0 normal, 1 minimised, 2 maximised
    QTest::addColumn<int>("state");
    // clang-format off
    QTest::newRow("normal") << 0 << int(Qt::WindowNoState);
    QTest::newRow("minimised") << 1 << int(Qt::WindowMinimized);
    QTest::newRow("maximised") << 2 << int(Qt::WindowMaximized);
    // clang-format on
}

void TestOkno::theSavedWindowStateIsRestored()
{
    QFETCH(int, saved);
    QFETCH(int, state);
    const TestFolder slozka = Slozka("RRMMDD");
    {
        Okno o(slozka);
        // Ukonci saves the geometry and the state code as a normal exit; the inner scope destroys
        // this window before the second one reads the saved state.
        o.logika.Ukonci({1500, 900, 12000, 9000}, saved);
        QVERIFY(o.obsluha.allAnswered());
    }
    Okno o(slozka, false);
    // Only the minimised and maximised flags are compared; other state bits such as active are
    // masked off.
    QCOMPARE(int(o.okno.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)), state);
    QVERIFY(o.obsluha.allAnswered());
}

void TestOkno::ctrlSSavesThePreviewAsPdf()
{
    const TestFolder slozka = Slozka("RRMMDD");
    const TestFolder venku;
    Okno o(slozka);
    o.souborPdf = venku.path(QStringLiteral("etikety.pdf"));
    auto* pdf = o.Prvek<QPushButton>("Command12");
    // Nothing to save before a preview.
    QTest::keyClick(&o.okno, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(o.navrhyPdf.isEmpty());

    auto* text4 = o.Prvek<QLineEdit>("Text4");
    text4->setFocus();
    QSignalSpy nacteno(&o.web, &Prohlizec::NacteniDokonceno);
    QTest::keyClick(text4, Qt::Key_Return);
    QCOMPARE(o.logika.nahled().stav(), StavNahledu::Nahled);
    // The real browser loads the preview asynchronously; the button is checked only after the load
    // has finished, within 30 s.
    QVERIFY(nacteno.wait(30000));
    QVERIFY(pdf->isEnabled());
    QSignalSpy potvrzeni(&o.logika, &HlavniOkno::SpustPotvrzeni);
    QTest::keyClick(&o.okno, Qt::Key_S, Qt::ControlModifier);
    // The save dialog is offered etikety.pdf; the callback answers with a path in a folder outside
    // the installation.
    QCOMPARE(o.navrhyPdf, QStringList{QStringLiteral("etikety.pdf")});
    QFile soubor(o.souborPdf);
    QVERIFY(soubor.open(QIODevice::ReadOnly));
    QVERIFY(soubor.readAll().startsWith("%PDF"));
    // No print: the preview stays and nothing waits for a confirmation.
    QCOMPARE(o.logika.nahled().stav(), StavNahledu::Nahled);
    // Saving a PDF is not a print, so no confirmation is started.
    QCOMPARE(potvrzeni.size(), 0);
    QVERIFY(pdf->isEnabled());
    QVERIFY(o.obsluha.allAnswered());
}

void TestOkno::enterPreparesAndEscapeCancels()
{
    const TestFolder slozka = Slozka("RRMMDD");
    Okno o(slozka);
    auto* text4 = o.Prvek<QLineEdit>("Text4");
    text4->setFocus();
    // Return in a text field prepares the labels; the preview disables the form and shows
    // Vytisknout, the label without the dialog ellipsis.
    QTest::keyClick(text4, Qt::Key_Return);
    QCOMPARE(o.logika.nahled().stav(), StavNahledu::Nahled);
    QCOMPARE(o.Prvek<QPushButton>("Command1")->text(), QStringLiteral("Vytisknout"));
    QVERIFY(!text4->isEnabled());
    // Escape cancels back to Priprava and enables the form again.
    QTest::keyClick(&o.okno, Qt::Key_Escape);
    QCOMPARE(o.logika.nahled().stav(), StavNahledu::Priprava);
    QVERIFY(text4->isEnabled());

    // Enter in the closed product list prepares as well.
    auto* combo1 = o.Prvek<QComboBox>("Combo1");
    combo1->setFocus();
    QTest::keyClick(combo1, Qt::Key_Return);
    QCOMPARE(o.logika.nahled().stav(), StavNahledu::Nahled);
    QVERIFY(o.obsluha.allAnswered());
}

void TestOkno::f5DoesNothingWhileTheBatchButtonIsHidden()
{
    // An empty batch format hides Command9 and leaves the batch field blank; F5, which otherwise
    // renews the batch, must then do nothing.
    const TestFolder slozka = Slozka("");
    Okno o(slozka);
    QVERIFY(!o.Prvek<QPushButton>("Command9")->isVisible());
    auto* text2 = o.Prvek<QLineEdit>("Text2");
    QCOMPARE(text2->text(), QString());
    QTest::keyClick(&o.okno, Qt::Key_F5);
    QCOMPARE(text2->text(), QString());
    QVERIFY(o.obsluha.allAnswered());
}

void TestOkno::theWindowKeepsItsMinimumSize()
{
    const TestFolder slozka = Slozka("RRMMDD");
    Okno o(slozka);
    o.okno.resize(400, 300);
    // The 600 × 594 minimum is the size Rozvrhni snaps back to; QTRY waits for the resize to be
    // corrected.
    QTRY_VERIFY(o.okno.width() >= 600 && o.okno.height() >= 594);
}

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TestOkno)
#include "tst_okno.moc"
