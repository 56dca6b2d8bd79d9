/*
 * Tests for FrmPrompt, the question dialog, and for QtObsluha when it asks through it. Each test
 * builds the dialog with a ScriptedObsluha and a temporary TestFolder. It then either fills the
 * dialog with Priprav and inspects it unshown, or runs it modally with ZadejHodnotu. Controls are
 * found by object name, and geometry is compared in design pixels scaled to the screen's dpi.
 * Modal runs queue a zero-delay single-shot timer before the blocking call, so its lambda runs
 * inside the dialog's own event loop to type and click. Pojistka closes any modal window a failed
 * step leaves open.
 */
#include "app/ui/frmPrompt.h"

#include "ScriptedObsluha.h"
#include "TestFolder.h"
#include "app/ui/QtObsluha.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

/// A design length in pixels at 96 dpi, on the dialog's screen.
int px(const QWidget& okno, int delka)
{
    // Scales by logical dpi over 96. At 144 dpi a 324-px design width becomes qRound(324 * 1.5) =
    // 486, so the expected geometry follows whatever screen the test runs on.
    return qRound(delka * okno.screen()->logicalDotsPerInch() / 96.0);
}

template <typename T>
T* prvek(const QWidget& okno, const char* jmeno)
{
    // A missing control aborts the whole run through qFatal instead of returning null, so callers
    // dereference the result without a check.
    T* nalez = okno.findChild<T*>(QString::fromLatin1(jmeno));
    if (!nalez)
        qFatal("frmPrompt has no control %s", jmeno);
    return nalez;
}

QImage obrazIkony(const QIcon& ikona)
{
    // QIcon has no equality, so icons are compared as 32x32 pixmaps. Converting them to ARGB32
    // makes two renderings of the same pixels compare equal whatever format each pixmap came in.
    return ikona.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

/// Closes whatever modal window is still open after a while, so that a failed step ends the
/// test instead of leaving it waiting for an operator.
class Pojistka {
public:
    Pojistka()
    {
        // Each timeout closes the active modal widget, if any. Because the timer is a member, it
        // stops when the Pojistka leaves scope at the end of the test.
        QObject::connect(&m_casovac, &QTimer::timeout, [] {
            if (QWidget* okno = QApplication::activeModalWidget())
                okno->close();
        });
        m_casovac.start(10000);
    }

private:
    QTimer m_casovac;
};

/// The widget that has the keyboard focus, or the given one when none has it.
QWidget* fokus(QWidget* jinak)
{
    // Sends keys where an operator's keystrokes would go. The fallback keeps QTest from getting a
    // null widget when nothing has the focus yet.
    QWidget* w = QApplication::focusWidget();
    return w ? w : jinak;
}

/// A question every layout row can use; its text does not matter.
const QString Otazka = QStringLiteral("Zadejte heslo k databázi:");

} // namespace

// Each slot with a _data twin is run once per row that the twin adds, reading the row's values
// with QFETCH.
class TestFrmPrompt : public QObject {
    Q_OBJECT

private slots:
    void okIsEnabledExactlyWhenAnswerIsNotEmpty_data();
    void okIsEnabledExactlyWhenAnswerIsNotEmpty();
    void modeDecidesMaskKeyAndColumns_data();
    void modeDecidesMaskKeyAndColumns();
    void helpButtonTakesRoomFromAnswer_data();
    void helpButtonTakesRoomFromAnswer();
    void longQuestionMakesDialogTaller_data();
    void longQuestionMakesDialogTaller();
    void cancelCaptionAndIcon_data();
    void cancelCaptionAndIcon();
    void operatorAnswers_data();
    void operatorAnswers();
    void helpFileOpensFromHelpFolder_data();
    void helpFileOpensFromHelpFolder();
    void otherHelpIsAdvice();
    void realOperatorAsksThroughDialog();
    void realOperatorShowsAdviceOverDialog();
    void escapeAnswersOnlyWhereThereIsACancel_data();
    void escapeAnswersOnlyWhereThereIsACancel();
};

void TestFrmPrompt::okIsEnabledExactlyWhenAnswerIsNotEmpty_data()
{
    using enum RezimDotazu;
    QTest::addColumn<QString>("vychozi");
    QTest::addColumn<RezimDotazu>("rezim");

    // clang-format off
    QTest::newRow("empty default, plain question") << QString() << ProstyDotaz;
    // The empty-default rows cover both a plain and a masked answer, so the enabling rule is
    // checked with and without masking.
    QTest::newRow("empty default, password") << QString() << HesloDatabaze;
    QTest::newRow("default answer") << QStringLiteral("12,5") << ProstyDotaz;
    // clang-format on
}

void TestFrmPrompt::okIsEnabledExactlyWhenAnswerIsNotEmpty()
{
    QFETCH(QString, vychozi);
    QFETCH(RezimDotazu, rezim);
    ScriptedObsluha obsluha;
    TestFolder slozka;
    FrmPrompt dialog(obsluha, slozka.folder());
    dialog.Priprav(Otazka, QStringLiteral("Heslo"), vychozi, rezim, false, {});
    auto* txtPrompt = prvek<QLineEdit>(dialog, "txtPrompt");
    auto* btnOK = prvek<QPushButton>(dialog, "btnOK");

    // OK starts enabled only when there is a default. It then follows the text alone: one typed
    // digit enables it, and Backspace back to empty disables it.
    QCOMPARE(btnOK->isEnabled(), !vychozi.isEmpty());
    txtPrompt->clear();
    QVERIFY(!btnOK->isEnabled());
    QTest::keyClick(txtPrompt, Qt::Key_7);
    QVERIFY(btnOK->isEnabled());
    QTest::keyClick(txtPrompt, Qt::Key_Backspace);
    QVERIFY(!btnOK->isEnabled());
}

void TestFrmPrompt::modeDecidesMaskKeyAndColumns_data()
{
    using enum RezimDotazu;
    QTest::addColumn<RezimDotazu>("rezim");
    // Worked numbers: the password modes narrow the question from 428 to 324 design px, and OK and
    // cancel move left by 52 (115 to 63, 238 to 186). The key frame must fit beside the question,
    // as the loop at the end checks.
    QTest::addColumn<int>("sirkaOtazky"); // lblText and txtPrompt, design pixels
    QTest::addColumn<QString>("videno");  // what the operator sees after typing "abc"
    QTest::addColumn<bool>("modry");      // blue key with its frame
    QTest::addColumn<bool>("cerveny");    // red key with its frame
    QTest::addColumn<int>("levyOK");
    QTest::addColumn<int>("levyStorno");

    // A masked answer shows one bullet per character while text() still returns the typed "abc".
    const QString odrazky = QStringLiteral("•••");
    // clang-format off
    QTest::newRow("0 database password") << HesloDatabaze << 324 << odrazky << true << false << 63 << 186;
    QTest::newRow("1 register password") << HesloEvidence << 324 << odrazky << false << true << 63 << 186;
    QTest::newRow("3 plain question") << ProstyDotaz << 428 << "abc" << false << false << 115 << 238;
    // RezimDotazu(2) is a value with no named enumerator in this file. It must fall back to the
    // plain layout.
    QTest::newRow("2 any other mode") << RezimDotazu(2) << 428 << "abc" << false << false << 115 << 238;
    // clang-format on
}

void TestFrmPrompt::modeDecidesMaskKeyAndColumns()
{
    QFETCH(RezimDotazu, rezim);
    QFETCH(int, sirkaOtazky);
    QFETCH(QString, videno);
    QFETCH(bool, modry);
    QFETCH(bool, cerveny);
    QFETCH(int, levyOK);
    QFETCH(int, levyStorno);
    ScriptedObsluha obsluha;
    TestFolder slozka;
    FrmPrompt dialog(obsluha, slozka.folder());
    // A password question after a plain one: every call fills the dialog anew.
    dialog.Priprav(Otazka, QStringLiteral("Jiný dotaz"), QStringLiteral("x"),
                   RezimDotazu(3 - int(rezim) % 2), true, QStringLiteral("\\a.html"));
    dialog.Priprav(Otazka, QStringLiteral("Heslo"), {}, rezim, false, {});
    auto* txtPrompt = prvek<QLineEdit>(dialog, "txtPrompt");
    // The dialog is never shown, so the keys go straight to txtPrompt rather than to the focused
    // widget.
    QTest::keyClicks(txtPrompt, QStringLiteral("abc"));

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Heslo"));
    QCOMPARE(prvek<QLabel>(dialog, "lblText")->width(), px(dialog, sirkaOtazky));
    QCOMPARE(txtPrompt->width(), px(dialog, sirkaOtazky));
    QCOMPARE(txtPrompt->text(), QStringLiteral("abc"));
    QCOMPARE(txtPrompt->displayText(), videno);
    // isVisibleTo(&dialog) tells whether the widget would show with the dialog, which works on a
    // dialog that was never shown.
    QCOMPARE(prvek<QWidget>(dialog, "imgKeyBlue")->isVisibleTo(&dialog), modry);
    QCOMPARE(prvek<QFrame>(dialog, "shpKeyBlue")->isVisibleTo(&dialog), modry);
    QCOMPARE(prvek<QWidget>(dialog, "imgKeyRed")->isVisibleTo(&dialog), cerveny);
    QCOMPARE(prvek<QFrame>(dialog, "shpKeyRed")->isVisibleTo(&dialog), cerveny);
    QCOMPARE(prvek<QPushButton>(dialog, "btnOK")->x(), px(dialog, levyOK));
    QCOMPARE(prvek<QPushButton>(dialog, "btnCancel")->x(), px(dialog, levyStorno));
    QVERIFY(!prvek<QPushButton>(dialog, "btnHelp")->isVisibleTo(&dialog));
    // The key picture beside the question never covers it.
    for (const char* jmeno : {"shpKeyBlue", "shpKeyRed"}) {
        const QWidget* ramec = prvek<QWidget>(dialog, jmeno);
        if (ramec->isVisibleTo(&dialog)) {
            // Applies only to the frame shown in this mode. It must neither overlap the question
            // nor stick out of the dialog.
            QVERIFY(!ramec->geometry().intersects(prvek<QLabel>(dialog, "lblText")->geometry()));
            QVERIFY(dialog.rect().contains(ramec->geometry()));
        }
    }
}

void TestFrmPrompt::helpButtonTakesRoomFromAnswer_data()
{
    using enum RezimDotazu;
    QTest::addColumn<RezimDotazu>("rezim");
    QTest::addColumn<QString>("napoveda");
    // The help button takes 24 design px from the answer: 324 becomes 300 for a password, and 428
    // becomes 404 for a plain question. Without help the full 428 stays.
    QTest::addColumn<int>("sirkaOdpovedi"); // design pixels

    // clang-format off
    QTest::newRow("password with help file") << HesloDatabaze << "\\heslo.html" << 300;
    // Advice text shows the button just as a help file path does; only an empty value hides it.
    QTest::newRow("plain question with advice") << ProstyDotaz << "Hmotnost v kg." << 404;
    QTest::newRow("plain question without help") << ProstyDotaz << "" << 428;
    // clang-format on
}

void TestFrmPrompt::helpButtonTakesRoomFromAnswer()
{
    QFETCH(RezimDotazu, rezim);
    QFETCH(QString, napoveda);
    QFETCH(int, sirkaOdpovedi);
    ScriptedObsluha obsluha;
    TestFolder slozka;
    FrmPrompt dialog(obsluha, slozka.folder());
    dialog.Priprav(Otazka, QStringLiteral("Dotaz"), {}, rezim, false, napoveda);
    const auto* txtPrompt = prvek<QLineEdit>(dialog, "txtPrompt");
    const auto* btnHelp = prvek<QPushButton>(dialog, "btnHelp");

    QCOMPARE(txtPrompt->width(), px(dialog, sirkaOdpovedi));
    QCOMPARE(btnHelp->isVisibleTo(&dialog), !napoveda.isEmpty());
    QCOMPARE(btnHelp->text(), QStringLiteral("?"));
    // The button sits 16 design px right of the answer, on the same row. The position is checked
    // even when the button is hidden.
    QCOMPARE(btnHelp->x(), txtPrompt->width() + px(dialog, 16));
    QCOMPARE(btnHelp->y(), txtPrompt->y());
    if (btnHelp->isVisibleTo(&dialog)) {
        QVERIFY(!btnHelp->geometry().intersects(txtPrompt->geometry()));
        QVERIFY(dialog.rect().contains(btnHelp->geometry()));
    }
}

void TestFrmPrompt::longQuestionMakesDialogTaller_data()
{
    using enum RezimDotazu;
    QTest::addColumn<RezimDotazu>("rezim");
    QTest::addColumn<QString>("otazka");
    // Worked counts: the first row has five lines, one of them blank, so at least four more than a
    // one-line question. The second row has four lines, so three more. The long single line must
    // wrap at least once.
    QTest::addColumn<int>("radku"); // lines at least, beyond the one of a short question

    // clang-format off
    QTest::newRow("CR LF breaks, plain question") << ProstyDotaz << "Zadejte čistou hmotnost LJ:\r\n\r\nEidam 30 %\r\nŠarže 123\r\nLJ 2 z 5" << 4;
    QTest::newRow("CR LF breaks beside the key") << HesloEvidence << "Zadejte heslo k evidenci.\r\nJe v obálce\r\nu vedoucího\r\nexpedice." << 3;
    QTest::newRow("one long line wraps") << ProstyDotaz << QStringLiteral("Zadejte číslo SSCC logistické jednotky, kterou chcete v evidenci " "přeškrtnout; najdete je na etiketě pod čárovým kódem a na dodacím " "listu u příslušné položky zásilky.") << 1;
    // clang-format on
}

void TestFrmPrompt::longQuestionMakesDialogTaller()
{
    QFETCH(RezimDotazu, rezim);
    QFETCH(QString, otazka);
    QFETCH(int, radku);
    ScriptedObsluha obsluha;
    TestFolder slozka;
    FrmPrompt dialog(obsluha, slozka.folder());
    const auto* lblText = prvek<QLabel>(dialog, "lblText");
    const auto* txtPrompt = prvek<QLineEdit>(dialog, "txtPrompt");
    const auto* btnOK = prvek<QPushButton>(dialog, "btnOK");
    const auto* btnCancel = prvek<QPushButton>(dialog, "btnCancel");
    const auto* btnHelp = prvek<QPushButton>(dialog, "btnHelp");

    // Every spacing is relative to the label's height h: answer and help at h + 32, buttons 46
    // below the answer, dialog height h + 127. The same rules must therefore hold for any question
    // length.
    const auto rozvrzeni = [&] {
        const int h = lblText->height();
        QCOMPARE(txtPrompt->y(), h + px(dialog, 32));
        QCOMPARE(btnHelp->y(), h + px(dialog, 32));
        QCOMPARE(btnOK->y(), txtPrompt->y() + px(dialog, 46));
        QCOMPARE(btnCancel->y(), txtPrompt->y() + px(dialog, 46));
        QCOMPARE(dialog.height(), h + px(dialog, 127));
        QVERIFY(lblText->geometry().bottom() < txtPrompt->y());
        QVERIFY(dialog.rect().contains(btnOK->geometry()));
    };

    // A short question first gives the baseline height kratka. The dialog is reused, so the second
    // Priprav must grow it.
    dialog.Priprav(QStringLiteral("Heslo:"), QStringLiteral("Dotaz"), {}, rezim, false,
                   QStringLiteral("\\a.html"));
    rozvrzeni();
    const int kratka = dialog.height();

    dialog.Priprav(otazka, QStringLiteral("Dotaz"), {}, rezim, false, QStringLiteral("\\a.html"));
    rozvrzeni();
    // For example, with a font line height of 15 px and kratka of 200, four extra lines require a
    // height of at least 260.
    QVERIFY2(dialog.height() >= kratka + radku * lblText->fontMetrics().height(),
             qPrintable(QStringLiteral("%1 px after %2 px").arg(dialog.height()).arg(kratka)));
    // The question shows its lines, not the carriage returns.
    QVERIFY(!lblText->text().contains(u'\r'));
}

void TestFrmPrompt::cancelCaptionAndIcon_data()
{
    QTest::addColumn<bool>("stornoUkoncuje");
    QTest::addColumn<QString>("popis");

    // clang-format off
    QTest::newRow("cancel ends the program") << true << "Ukončit";
    QTest::newRow("cancel goes back") << false << "Storno";
    // clang-format on
}

// When cancel ends the program, the dialog shows its own VlastniIkona. Otherwise it takes the
// parent window's icon, made here as a red pixmap so the two differ.
void TestFrmPrompt::cancelCaptionAndIcon()
{
    QFETCH(bool, stornoUkoncuje);
    QFETCH(QString, popis);
    QPixmap cervena(32, 32);
    cervena.fill(Qt::red);
    QWidget hlavni;
    hlavni.setWindowIcon(QIcon(cervena));
    ScriptedObsluha obsluha;
    TestFolder slozka;
    FrmPrompt dialog(obsluha, slozka.folder(), &hlavni);
    dialog.Priprav(Otazka, QStringLiteral("Heslo"), {}, RezimDotazu::HesloDatabaze, stornoUkoncuje,
                   {});

    QCOMPARE(prvek<QPushButton>(dialog, "btnCancel")->text(), popis);
    QCOMPARE(prvek<QPushButton>(dialog, "btnOK")->text(), QStringLiteral("OK"));
    const QImage ikona = obrazIkony(dialog.windowIcon());
    QCOMPARE(ikona, obrazIkony(stornoUkoncuje ? FrmPrompt::VlastniIkona() : QIcon(cervena)));
    // Checking that the icon differs from the other choice makes the equality above meaningful
    // rather than a case of two identical icons.
    QVERIFY(ikona != obrazIkony(stornoUkoncuje ? QIcon(cervena) : FrmPrompt::VlastniIkona()));
}

void TestFrmPrompt::operatorAnswers_data()
{
    using enum RezimDotazu;
    QTest::addColumn<QString>("vychozi");
    QTest::addColumn<RezimDotazu>("rezim");
    QTest::addColumn<QString>("psano");     // typed into the widget that has the focus
    // The step words are ok, cancel, close, enter, esc and backspace; the lambda below maps each
    // to a click, key or close().
    QTest::addColumn<QStringList>("kroky"); // then these, in order
    QTest::addColumn<QString>("odpoved");   // what ZadejHodnotu returns
    QTest::addColumn<bool>("prijato");      // closed by OK (else cancelled)

    const QStringList ok{QStringLiteral("ok")};
    // clang-format off
    QTest::newRow("typed answer, OK") << "" << ProstyDotaz << "42,5" << ok << "42,5" << true;
    QTest::newRow("typed password, Enter") << "" << HesloEvidence << "tajne" << QStringList{"enter"} << "tajne" << true;
    // The default arrives fully selected, so typing "77" replaces "1234" instead of appending to
    // it.
    QTest::newRow("default preselected, typing replaces it") << "1234" << ProstyDotaz << "77" << ok << "77" << true;
    QTest::newRow("default kept, Enter") << "1234" << ProstyDotaz << "" << QStringList{"enter"} << "1234" << true;
    QTest::newRow("Esc after typing") << "" << ProstyDotaz << "abc" << QStringList{"esc"} << "" << false;
    QTest::newRow("Storno with a default") << "5" << ProstyDotaz << "" << QStringList{"cancel"} << "" << false;
    QTest::newRow("close box") << "" << HesloDatabaze << "heslo" << QStringList{"close"} << "" << false;
    // Enter on an empty answer does nothing, so a final esc is needed to end the modal loop.
    // otevreno proves the dialog was still open before that esc.
    QTest::newRow("Enter on an empty answer keeps the dialog open") << "" << ProstyDotaz << "" << QStringList{"enter", "esc"} << "" << false;
    QTest::newRow("emptied answer: OK disabled, Enter ignored") << "8" << ProstyDotaz << "" << QStringList{"backspace", "ok", "enter", "esc"} << "" << false;
    // clang-format on
}

void TestFrmPrompt::operatorAnswers()
{
    QFETCH(QString, vychozi);
    QFETCH(RezimDotazu, rezim);
    QFETCH(QString, psano);
    QFETCH(QStringList, kroky);
    QFETCH(QString, odpoved);
    QFETCH(bool, prijato);
    ScriptedObsluha obsluha;
    TestFolder slozka;
    FrmPrompt dialog(obsluha, slozka.folder());
    auto* txtPrompt = prvek<QLineEdit>(dialog, "txtPrompt");

    Pojistka pojistka;
    bool aktivni = false;
    bool soustredeno = false;
    bool otevreno = true;
    // Queued before ZadejHodnotu, this fires once the dialog's modal loop is running, so every
    // step acts on the shown dialog.
    QTimer::singleShot(0, &dialog, [&] {
        aktivni = QTest::qWaitForWindowActive(&dialog);
        // With an empty default, the selected text and the text are both empty and the check still
        // holds.
        soustredeno = QApplication::focusWidget() == txtPrompt &&
                      txtPrompt->selectedText() == txtPrompt->text();
        if (!psano.isEmpty())
            QTest::keyClicks(fokus(txtPrompt), psano);
        for (qsizetype i = 0; i < kroky.size(); ++i) {
            // Checked before each step, so a step that closed the dialog too early is caught by
            // the one after it.
            if (!dialog.isVisible())
                otevreno = false;
            const QString& krok = kroky.at(i);
            if (krok == u"ok")
                QTest::mouseClick(prvek<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
            else if (krok == u"cancel")
                QTest::mouseClick(prvek<QPushButton>(dialog, "btnCancel"), Qt::LeftButton);
            else if (krok == u"close")
                dialog.close();
            else if (krok == u"enter")
                QTest::keyClick(fokus(txtPrompt), Qt::Key_Return);
            else if (krok == u"esc")
                QTest::keyClick(fokus(txtPrompt), Qt::Key_Escape);
            else if (krok == u"backspace")
                QTest::keyClick(fokus(txtPrompt), Qt::Key_Backspace);
        }
        if (dialog.isVisible())
            dialog.reject(); // a step failed to close it; the checks below say so
    });
    const QString vysledek =
        dialog.ZadejHodnotu(Otazka, QStringLiteral("Dotaz"), vychozi, rezim, false, {});

    QVERIFY(aktivni);
    QVERIFY2(soustredeno, "the answer has the focus with its whole text selected");
    QVERIFY2(otevreno, "the dialog stayed open until the last step");
    QCOMPARE(vysledek, odpoved);
    // Only OK or Enter give Accepted. Esc, cancel and the close box all reject and make
    // ZadejHodnotu return an empty string.
    QCOMPARE(dialog.result() == QDialog::Accepted, prijato);
    QVERIFY(!dialog.isVisible());
}

void TestFrmPrompt::helpFileOpensFromHelpFolder_data()
{
    QTest::addColumn<QString>("naDisku");  // the help file as it exists
    QTest::addColumn<QString>("napoveda"); // the help argument
    QTest::addColumn<QString>("otevreno"); // the file opened, relative to the program folder

    // clang-format off
    QTest::newRow("same spelling") << "Napoveda/heslo.html" << "\\heslo.html" << "Napoveda/heslo.html";
    // The help argument uses backslashes and any letter case. The file is matched
    // case-insensitively under the help folder, and the opened path keeps the spelling found on
    // disk, e.g. "\\Evidence\\Zruseni.html" opens Napoveda/evidence/zruseni.html.
    QTest::newRow("folder and file in other case") << "NAPOVEDA/Heslo.HTML" << "\\heslo.html" << "NAPOVEDA/Heslo.HTML";
    QTest::newRow("file in a sub-folder") << "Napoveda/evidence/zruseni.html" << "\\Evidence\\Zruseni.html" << "Napoveda/evidence/zruseni.html";
    // clang-format on
}

void TestFrmPrompt::helpFileOpensFromHelpFolder()
{
    QFETCH(QString, naDisku);
    QFETCH(QString, napoveda);
    QFETCH(QString, otevreno);
    ScriptedObsluha obsluha; // expects nothing: a help file is opened, never shown as advice
    TestFolder slozka;
    slozka.write(naDisku, QStringLiteral("<html>"));
    FrmPrompt dialog(obsluha, slozka.folder());
    QStringList cesty;
    // Replaces the opener with a recorder that reports success, so the test launches nothing and
    // sees each requested path.
    dialog.NastavOtevirani([&cesty](const QString& cesta) {
        cesty << cesta;
        return true;
    });
    dialog.Priprav(Otazka, QStringLiteral("Heslo"), {}, RezimDotazu::HesloEvidence, false,
                   napoveda);

    QTest::mouseClick(prvek<QPushButton>(dialog, "btnHelp"), Qt::LeftButton);
    // Exactly one open, with the program folder's root prefixed to the on-disk relative path.
    QCOMPARE(cesty, QStringList{slozka.root() + u'/' + otevreno});
    QVERIFY(obsluha.messages().isEmpty());
    QVERIFY(obsluha.allAnswered());
}

void TestFrmPrompt::otherHelpIsAdvice()
{
    // Text that names no file is shown as an information message. Its CR LF pairs are passed to
    // the message unchanged.
    const QString rada = QStringLiteral("Čistou hmotnost najdete na vážním lístku.\r\nV kg.");
    ScriptedObsluha obsluha;
    obsluha.expectMessage(rada, QStringLiteral("Rada k vyplnění"), Ikona::Informace, Tlacitka::Ok);
    TestFolder slozka;
    FrmPrompt dialog(obsluha, slozka.folder());
    bool otevirano = false;
    // The assignment's value makes the lambda return true and also marks that an open was
    // attempted.
    dialog.NastavOtevirani([&otevirano](const QString&) { return otevirano = true; });
    dialog.Priprav(Otazka, QStringLiteral("Hmotnost"), {}, RezimDotazu::ProstyDotaz, false, rada);

    QTest::mouseClick(prvek<QPushButton>(dialog, "btnHelp"), Qt::LeftButton);
    QVERIFY(obsluha.allAnswered());
    QVERIFY(!otevirano);
}

void TestFrmPrompt::realOperatorAsksThroughDialog()
{
    TestFolder slozka;
    slozka.write(QStringLiteral("Napoveda/heslo.html"), QStringLiteral("<html>"));
    // The real operator needs the folder for help files and the same opener hook as the dialog.
    QtObsluha obsluha;
    obsluha.NastavSlozku(slozka.folder());
    QStringList cesty;
    obsluha.NastavOtevirani([&cesty](const QString& cesta) {
        cesty << cesta;
        return true;
    });

    Pojistka pojistka;
    QString nazev, titulek, popisStorno;
    QTimer::singleShot(0, [&] {
        // A failing QVERIFY here only returns from the lambda. The dialog then stays open until
        // Pojistka closes it, and the checks after ZadejHodnotu report the failure.
        auto* dialog = qobject_cast<FrmPrompt*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        nazev = dialog->objectName();
        titulek = dialog->windowTitle();
        popisStorno = prvek<QPushButton>(*dialog, "btnCancel")->text();
        QTest::keyClicks(fokus(dialog), QStringLiteral("Tajne1"));
        // Opening the help file must not close the dialog, so the following OK still returns the
        // typed answer.
        QTest::mouseClick(prvek<QPushButton>(*dialog, "btnHelp"), Qt::LeftButton);
        QTest::mouseClick(prvek<QPushButton>(*dialog, "btnOK"), Qt::LeftButton);
    });
    // Passing true for the cancel flag is what makes the cancel button read "Ukončit".
    const QString odpoved = obsluha.ZadejHodnotu(
        QStringLiteral("Zadejte heslo k databázi:"), QStringLiteral("Heslo k databázi"), {},
        RezimDotazu::HesloDatabaze, true, QStringLiteral("\\heslo.html"));

    QCOMPARE(odpoved, QStringLiteral("Tajne1"));
    QCOMPARE(nazev, QStringLiteral("frmPrompt"));
    QCOMPARE(titulek, QStringLiteral("Heslo k databázi"));
    QCOMPARE(popisStorno, QStringLiteral("Ukončit"));
    QCOMPARE(cesty, QStringList{slozka.root() + QStringLiteral("/Napoveda/heslo.html")});
}

void TestFrmPrompt::realOperatorShowsAdviceOverDialog()
{
    QtObsluha obsluha;
    const QString rada = QStringLiteral("Číslo SSCC má 18 číslic.");

    Pojistka pojistka;
    QString titulek, text;
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
    bool nadDialogem = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<FrmPrompt*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClicks(fokus(dialog), QStringLiteral("12"));
        // Queued before the help click, so it fires inside the message box's modal loop. dialog is
        // captured by value because the outer lambda's local is gone by then.
        QTimer::singleShot(0, [&, dialog] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QVERIFY(QTest::qWaitForWindowActive(box));
            titulek = box->windowTitle();
            text = box->text();
            ikona = box->icon();
            nadDialogem = box->parentWidget() == dialog;
            // The advice box is expected to offer only OK, so its first button closes it.
            box->buttons().constFirst()->click();
        });
        // As a keyboard shortcut would, without moving the focus to the button.
        prvek<QPushButton>(*dialog, "btnHelp")->click();
        // Back in the dialog (the offscreen desktop does not reactivate it by itself) the
        // operator goes on typing after what is there.
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // "12" before the advice and "34" after it give "1234". The field keeps its text and
        // cursor instead of reselecting everything when it is reactivated.
        QTest::keyClicks(fokus(dialog), QStringLiteral("34"));
        QTest::keyClick(fokus(dialog), Qt::Key_Return);
    });
    const QString odpoved =
        obsluha.ZadejHodnotu(QStringLiteral("Číslo SSCC:"), QStringLiteral("Přeškrtnutí"), {},
                             RezimDotazu::ProstyDotaz, false, rada);

    QCOMPARE(odpoved, QStringLiteral("1234"));
    QCOMPARE(titulek, QStringLiteral("Rada k vyplnění"));
    QCOMPARE(text, rada);
    QCOMPARE(ikona, QMessageBox::Information);
    QVERIFY(nadDialogem);
}

void TestFrmPrompt::escapeAnswersOnlyWhereThereIsACancel_data()
{
    QTest::addColumn<int>("buttons");
    // Button sets and answers travel as ints in the data table and are cast back to Tlacitka and
    // Tlacitko in the test.
    QTest::addColumn<int>("afterEscape"); // the answer Esc gives; -1: none, the box stays open
    // clang-format off
    QTest::newRow("Yes/No: Esc does not answer No") << int(Tlacitka::AnoNe) << -1;
    QTest::newRow("OK/Cancel: Esc cancels") << int(Tlacitka::OkStorno) << int(Tlacitko::Storno);
    QTest::newRow("Yes/No/Cancel: Esc cancels") << int(Tlacitka::AnoNeStorno) << int(Tlacitko::Storno);
    // clang-format on
}

void TestFrmPrompt::escapeAnswersOnlyWhereThereIsACancel()
{
    QFETCH(int, buttons);
    QFETCH(int, afterEscape);
    QtObsluha obsluha;
    bool otevrenaPoEsc = false;
    bool otevrenaPoZavreni = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowActive(box));
        // The 50 ms waits let the key and the close take effect before visibility is read.
        QTest::keyClick(fokus(box), Qt::Key_Escape);
        QTest::qWait(50);
        otevrenaPoEsc = box->isVisible();
        if (!otevrenaPoEsc)
            return;
        box->close(); // the window's close button
        QTest::qWait(50);
        otevrenaPoZavreni = box->isVisible();
        // The operator answers Yes after all.
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == QStringLiteral("Ano"))
                b->click();
        }
    });
    const Tlacitko odpoved =
        obsluha.Zprava(QStringLiteral("Bude poslední neúplná paletová logistická jednotka s počtem "
                                      "obchodních jednotek 15 přepravována na paletové podložce?"),
                       QStringLiteral("Dotaz"), Ikona::Otaznik, static_cast<Tlacitka>(buttons));
    if (afterEscape < 0) {
        QVERIFY(otevrenaPoEsc);
        QVERIFY(otevrenaPoZavreni);
        QCOMPARE(odpoved, Tlacitko::Ano);
    } else {
        QVERIFY(!otevrenaPoEsc);
        QCOMPARE(odpoved, static_cast<Tlacitko>(afterEscape));
    }
}

QTEST_MAIN(TestFrmPrompt)
#include "tst_frmprompt.moc"
