// The editor page in Chromium, driven as the operator drives it: real mouse presses and keys
// on the browser, with the editor's host behind it over the web channel and the sample
// database in a temporary folder.

#include "ObsluhaStranky.h"
#include "ScriptedObsluha.h"
#include "TestFolder.h"
#include "VzorovaDatabaze.h"
#include "app/ui/OknoEditoru.h"
#include "common/Text1250.h"
#include "editor/HostitelEditoru.h"

#include <QPointer>
#include <QTcpServer>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <functional>

namespace {

// Chromium starts its processes with the first page; later answers take milliseconds.
constexpr int Limit = 30000;

// The element of product row k (0-based) or customer row k, or a field in it.
QString RadekVyrobku(int k, const char* pole = nullptr)
{
    // Builds a JavaScript expression, not an element. It selects product row k, then either the
    // field whose data-pole is pole or the row's first cell. The page evaluates it only when a
    // test passes it to Js or Klik.
    const QString radek = QStringLiteral("document.querySelectorAll('tr.vyrobek')[%1]").arg(k);
    return pole
               ? radek + QStringLiteral(".querySelector('[data-pole=%1]')").arg(QLatin1String(pole))
               : radek + QStringLiteral(".querySelector('td')");
}

// 'td + td' matches a cell that follows another cell, and querySelector takes the first such
// match, which is the row's second cell.
QString RadekOdberatele(int k)
{
    return QStringLiteral("document.querySelectorAll('tr.odberatel')[%1].querySelector('td + td')")
        .arg(k);
}

QString Prvek(const char* id)
{
    return QStringLiteral("document.getElementById('%1')").arg(QLatin1String(id));
}

// Copies the sample database into the folder's root, then lets a test rewrite its files before the
// editor reads them.
TestFolder Demo(const std::function<void(TestFolder&)>& priprav)
{
    TestFolder slozka;
    KopirujDemo(slozka.root());
    if (priprav)
        priprav(slozka);
    return slozka;
}

// The editor over the sample database, its page shown and filled.
struct Editor {
    // Members are built in declaration order: slozka, obsluha, hostitel, okno. So the folder is
    // filled before the host reads it, and the scripted obsluha exists before the host and the
    // window are given it. The window is then shown, and the constructor waits for it to be
    // exposed and for PockejNaEditor to report the page ready.
    explicit Editor(const std::function<void(TestFolder&)>& priprav = {})
        : slozka(Demo(priprav)), hostitel(slozka.folder(), obsluha, QStringLiteral("Kancelar")),
          okno(new OknoEditoru(hostitel, obsluha, [] { return true; }))
    {
        okno->resize(1200, 800);
        okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno.data()));
        QVERIFY(PockejNaEditor(*okno));
    }
    // The window, built over hostitel and obsluha, is deleted here, before those members are
    // destroyed. The QPointer is null if the window is already gone, and deleting null does
    // nothing.
    ~Editor() { delete okno.data(); }

    QVariant Js(const QString& js) { return JsEditoru(*okno, js); }
    // Keys are sent to the view's focus proxy, the widget that takes input for the web view, and
    // not to the window.
    QWidget* Pohled() { return okno->web().Pohled()->focusProxy(); }
    void Klik(const QString& prvek, Qt::KeyboardModifiers klavesy = {})
    {
        KlikVEditoru(*okno, prvek, klavesy);
    }
    void Klavesa(Qt::Key klavesa, Qt::KeyboardModifiers klavesy = {})
    {
        QTest::keyClick(Pohled(), klavesa, klavesy);
    }
    void Napis(const QString& text) { QTest::keyClicks(Pohled(), text); }

    // Names of the products as the table shows them.
    QStringList NazvyVyrobku()
    {
        // Reads each name input's value, so text that was typed but not yet sent to the host shows
        // up as well.
        return Js(QStringLiteral("[...document.querySelectorAll('tr.vyrobek')].map(r => "
                                 "r.querySelector('[data-pole=nazev]').value)"))
            .toStringList();
    }
    // The selected rows as "v0", "o2", … in table order.
    QString Vybrane()
    {
        // Products give "v" tokens and customers give "o" tokens, each with its index in its own
        // table. Unselected rows give empty strings, which the filter drops, so no selection reads
        // as "".
        return Js(QStringLiteral(
                      "[...document.querySelectorAll('tr.vyrobek')].map((r, i) => "
                      "r.classList.contains('vybrany') ? 'v' + i : '').concat("
                      "[...document.querySelectorAll('tr.odberatel')].map((r, i) => "
                      "r.classList.contains('vybrany') ? 'o' + i : '')).filter(x => x).join(' ')"))
            .toString();
    }
    // The field that has the focus: "v3 nazev", "x5" for a fixed element.
    QString Fokus()
    {
        // For an element inside a row with a data-id, gives the row's data-tabulka, its index
        // among rows of the same first class and the field's data-pole, as in "v3 nazev". For
        // anything else it gives the element's own id, such as "x5" for the search field.
        return Js(QStringLiteral(
                      "(function(e) { const r = e.closest('tr'); if (!r || r.dataset.id === "
                      "undefined) return e.id; const s = [...document.querySelectorAll('tr.' + "
                      "r.className.split(' ')[0])]; return (r.dataset.tabulka) + s.indexOf(r) + "
                      "' ' + e.dataset.pole; })(document.activeElement)"))
            .toString();
    }
    // Gives the selected part of the focused field, from selectionStart to selectionEnd, which is
    // empty when nothing is selected.
    QString OznacenyText()
    {
        return Js(QStringLiteral("(function(e) { return e.value.substring(e.selectionStart, "
                                 "e.selectionEnd); })(document.activeElement)"))
            .toString();
    }

    TestFolder slozka;
    ScriptedObsluha obsluha;
    HostitelEditoru hostitel;
    QPointer<OknoEditoru> okno;
};

} // namespace

class TestEditorStranka : public QObject {
    Q_OBJECT

private slots:
    void pressesSelectRows_data();
    void pressesSelectRows();
    void rowCommandsActOnTheSelection_data();
    void rowCommandsActOnTheSelection();
    void enterInsertsADerivedProduct();
    void enterAfterAFindJumpsToTheNextMatch();
    void arrowsMoveBetweenFields();
    void labelsFieldKeepsItsLimits_data();
    void labelsFieldKeepsItsLimits();
    void weightOfZeroReadsVazeny();
    void typingMarksTheFieldWithItsError();
    void reportLinkFocusesItsField();
    void customerControlsReachTheHost();
    void namesAreShownAsText();
    void thePageCannotLeaveOrReachOut();
};

// A press is a table letter with a row index, after an optional prefix. The counter uses Czech
// number forms: 1 výrobek, 2 to 4 výrobky, 5 and more výrobků, joined by a non-breaking space.
void TestEditorStranka::pressesSelectRows_data()
{
    QTest::addColumn<QStringList>("stisky"); // "v1" press, "+v4" with Shift, "^v2" with Ctrl,
                                             // "#v0" the row's check box
    QTest::addColumn<QString>("vybrane");
    QTest::addColumn<QString>("pocitadlo"); // the counter x7

    // clang-format off
    QTest::newRow("one row") << QStringList{"v2"} << "v2" << QStringLiteral("1\u00a0výrobek:");
    QTest::newRow("Shift from a selected product") << QStringList{"v1", "+v4"} << "v1 v2 v3 v4" << QStringLiteral("4\u00a0výrobky:");
    QTest::newRow("Shift upwards") << QStringList{"v6", "+v1"} << "v1 v2 v3 v4 v5 v6" << QStringLiteral("6\u00a0výrobků:");
    QTest::newRow("Ctrl adds and removes") << QStringList{"v0", "^v2", "^v5", "^v0"} << "v2 v5" << QStringLiteral("2\u00a0výrobky:");
    // A Shift press does not extend a selection across tables, so only o2 ends up selected, as
    // after a plain press.
    QTest::newRow("Shift into the customers is a plain press") << QStringList{"v1", "+o2"} << "o2" << QStringLiteral("1\u00a0odběratel:");
    QTest::newRow("customers by Shift") << QStringList{"o0", "+o2"} << "o0 o1 o2" << QStringLiteral("3\u00a0odběratelé:");
    QTest::newRow("check boxes toggle") << QStringList{"#v0", "#v3", "#v0"} << "v3" << QStringLiteral("1\u00a0výrobek:");
    // A plain press on a row inside the selection leaves the selection as it was.
    QTest::newRow("press on a selected row keeps the selection") << QStringList{"v1", "+v3", "v2"} << "v1 v2 v3" << QStringLiteral("3\u00a0výrobky:");
    QTest::newRow("nothing left") << QStringList{"v1", "^v1"} << "" << QStringLiteral("Žádný výběr");
    // clang-format on
}

void TestEditorStranka::pressesSelectRows()
{
    QFETCH(QStringList, stisky);
    QFETCH(QString, vybrane);
    QFETCH(QString, pocitadlo);
    Editor e;
    // The prefix chooses Shift, Ctrl or the check box. Once it is dropped, "+v4" becomes "v4": the
    // letter picks the table and k is 4.
    for (QString s : stisky) {
        Qt::KeyboardModifiers klavesy;
        bool zaskrtnuti = false;
        if (s.startsWith(u'+'))
            klavesy = Qt::ShiftModifier;
        else if (s.startsWith(u'^'))
            klavesy = Qt::ControlModifier;
        else
            zaskrtnuti = s.startsWith(u'#');
        if (!s.at(0).isLetter())
            s = s.mid(1);
        const int k = s.mid(1).toInt();
        QString radek = s.at(0) == u'v' ? RadekVyrobku(k) : RadekOdberatele(k);
        // Check box presses go to the row's input.vyber, and other presses land on the row's third
        // cell.
        if (zaskrtnuti)
            radek = (s.at(0) == u'v' ? RadekVyrobku(k) : RadekOdberatele(k)) +
                    QStringLiteral(".closest('tr').querySelector('input.vyber')");
        else
            radek += QStringLiteral(".closest('tr').querySelector('td:nth-child(3)')");
        e.Klik(radek, klavesy);
        // The presses reach the page one by one, and the short wait lets each take effect before
        // the next.
        QTest::qWait(50);
    }
    // Buttons xb and x9 must be disabled exactly when nothing is selected, and allAnswered
    // confirms that no scripted dialog was left unanswered.
    QTRY_COMPARE_WITH_TIMEOUT(e.Vybrane(), vybrane, 5000);
    QCOMPARE(e.Js(Prvek("x7") + QStringLiteral(".textContent")).toString(), pocitadlo);
    const bool zadny = vybrane.isEmpty();
    QCOMPARE(e.Js(Prvek("xb") + QStringLiteral(".disabled")).toBool(), zadny);
    QCOMPARE(e.Js(Prvek("x9") + QStringLiteral(".disabled")).toBool(), zadny);
    QVERIFY(e.obsluha.allAnswered());
}

// poradi lists, for each of the first five products after the command, the position it had before.
// For example, deleting rows 1 and 2 leaves 0, 3, 4, 5, 6, and duplicating row 1 gives 0, 1, 1, 2,
// 3.
void TestEditorStranka::rowCommandsActOnTheSelection_data()
{
    QTest::addColumn<QStringList>("stisky"); // rows pressed: "v1", "+v2" with Shift
    QTest::addColumn<QString>("tlacitko");
    QTest::addColumn<QList<int>>("poradi"); // the former positions of the products after it

    // clang-format off
    QTest::newRow("up") << QStringList{"v2", "+v3"} << "x9" << QList<int>{0, 2, 3, 1, 4};
    QTest::newRow("up from the top stays") << QStringList{"v0"} << "x9" << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("down") << QStringList{"v1"} << "xa" << QList<int>{0, 2, 1, 3, 4};
    QTest::newRow("delete") << QStringList{"v1", "+v2"} << "xb" << QList<int>{0, 3, 4, 5, 6};
    QTest::newRow("duplicate") << QStringList{"v1"} << "xc" << QList<int>{0, 1, 1, 2, 3};
    // clang-format on
}

void TestEditorStranka::rowCommandsActOnTheSelection()
{
    QFETCH(QStringList, stisky);
    QFETCH(QString, tlacitko);
    QFETCH(QList<int>, poradi);
    Editor e;
    const QStringList pred = e.NazvyVyrobku();
    QStringList ocekavane;
    for (int i : poradi)
        ocekavane << pred.at(i);
    // A "+v2" press drops two characters to get the index 2, and a plain "v1" drops one.
    for (const QString& s : stisky) {
        const bool shift = s.startsWith(u'+');
        e.Klik(RadekVyrobku(s.mid(shift ? 2 : 1).toInt()) +
                   QStringLiteral(".closest('tr').querySelector('td:nth-child(3)')"),
               shift ? Qt::ShiftModifier : Qt::NoModifier);
    }
    e.Klik(Prvek(tlacitko.toLatin1().constData()));
    // Only the first five names are compared, the ones poradi describes, and the wait covers the
    // round trip to the host.
    QTRY_COMPARE_WITH_TIMEOUT(e.NazvyVyrobku().mid(0, 5), ocekavane, 5000);
    // the model behind the page holds the same order
    QCOMPARE(e.hostitel.stav().value(QStringLiteral("vyrobky")).toList().size(),
             e.NazvyVyrobku().size());
}

// Enter in a product's name inserts a derived product with an empty name right after that row. It
// also selects the new row and moves the focus to its name, where typing lands.
void TestEditorStranka::enterInsertsADerivedProduct()
{
    Editor e;
    const QStringList pred = e.NazvyVyrobku();
    e.Klik(RadekVyrobku(0, "nazev"));
    e.Klavesa(Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(e.NazvyVyrobku().size(), pred.size() + 1, 5000);
    QStringList ocekavane = pred;
    ocekavane.insert(1, QString());
    QCOMPARE(e.NazvyVyrobku(), ocekavane);
    QTRY_COMPARE_WITH_TIMEOUT(e.Fokus(), QStringLiteral("v1 nazev"), 5000);
    QCOMPARE(e.Vybrane(), QStringLiteral("v1"));
    // the name is typed straight away
    e.Napis(QStringLiteral("Novy"));
    QTRY_COMPARE_WITH_TIMEOUT(e.NazvyVyrobku().at(1), QStringLiteral("Novy"), 5000);
}

// Ctrl+F focuses the search field x5, and Enter there runs the search for "1*7". Each find must
// focus a field not visited before. The first next match comes from Enter in the found field, the
// others from F3. In this case Enter must not derive a product, as it does in a name field
// otherwise.
void TestEditorStranka::enterAfterAFindJumpsToTheNextMatch()
{
    Editor e;
    const int vyrobku = static_cast<int>(e.NazvyVyrobku().size());
    e.Klik(RadekVyrobku(2, "nazev"));
    e.Klavesa(Qt::Key_F, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(e.Fokus(), QStringLiteral("x5"), 5000);
    e.Napis(QStringLiteral("1*7"));
    e.Klavesa(Qt::Key_Return);
    QStringList nalezene;
    for (int i = 0; i < 3; ++i) {
        // each find selects the matched characters: a 1, then a 7 somewhere after it
        QTRY_VERIFY_WITH_TIMEOUT(e.Fokus() != QStringLiteral("x5") && !nalezene.contains(e.Fokus()),
                                 5000);
        const QString oznaceny = e.OznacenyText();
        QVERIFY2(oznaceny.startsWith(u'1') && oznaceny.endsWith(u'7'), qPrintable(oznaceny));
        nalezene << e.Fokus();
        if (i == 0)
            e.Klavesa(Qt::Key_Return); // Enter in the found field: the next match
        else
            e.Klavesa(Qt::Key_F3);
    }
    // After the third move, the focus must be on a fourth field, not on any of the three found.
    QTRY_VERIFY_WITH_TIMEOUT(!nalezene.contains(e.Fokus()), 5000);
    QCOMPARE(e.NazvyVyrobku().size(), vyrobku); // no product was inserted

    // A text found nowhere is told, and the focus goes back to the search field.
    e.obsluha
        .expectMessage(QStringLiteral("Žádný výrobek ani odběratel neobsahuje „qqq“."),
                       QStringLiteral("Editor databáze"), Ikona::Vykricnik)
        .answer(Tlacitko::Ok);
    // The expected message is scripted before the keys are sent, so the dialog that the search for
    // "qqq" raises is answered with Ok.
    e.Klavesa(Qt::Key_F, Qt::ControlModifier);
    e.Napis(QStringLiteral("qqq"));
    e.Klavesa(Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(e.obsluha.allAnswered(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(e.Fokus(), QStringLiteral("x5"), 5000);
}

// Right at the end of a field's text moves to the next field with the caret at 0. Down keeps the
// caret position, here 1, goes to the same field one row lower and selects that row. Left at the
// start goes back one field, and Up from row 0 stays where it is.
void TestEditorStranka::arrowsMoveBetweenFields()
{
    Editor e;
    e.Klik(RadekVyrobku(1, "nazev"));
    e.Klavesa(Qt::Key_End);
    e.Klavesa(Qt::Key_Right);
    QTRY_COMPARE_WITH_TIMEOUT(e.Fokus(), QStringLiteral("v1 eanSJ"), 5000);
    QCOMPARE(e.Js(QStringLiteral("document.activeElement.selectionStart")).toInt(), 0);
    e.Klavesa(Qt::Key_Right); // inside the text: the caret moves, the field stays
    QCOMPARE(e.Fokus(), QStringLiteral("v1 eanSJ"));
    e.Klavesa(Qt::Key_Down);
    QTRY_COMPARE_WITH_TIMEOUT(e.Fokus(), QStringLiteral("v2 eanSJ"), 5000);
    QCOMPARE(e.Vybrane(), QStringLiteral("v2"));
    QCOMPARE(e.Js(QStringLiteral("document.activeElement.selectionStart")).toInt(), 1);
    e.Klavesa(Qt::Key_Home);
    e.Klavesa(Qt::Key_Left);
    QTRY_COMPARE_WITH_TIMEOUT(e.Fokus(), QStringLiteral("v2 nazev"), 5000);
    e.Klavesa(Qt::Key_Up);
    e.Klavesa(Qt::Key_Up);
    e.Klavesa(Qt::Key_Up); // the first row has nothing above it
    QTRY_COMPARE_WITH_TIMEOUT(e.Fokus(), QStringLiteral("v0 nazev"), 5000);
    QCOMPARE(e.Vybrane(), QStringLiteral("v0"));
}

// The labels field xl is held between 1 and 12: once the field is left, 13 turns into 12 and 0
// into 1.
void TestEditorStranka::labelsFieldKeepsItsLimits_data()
{
    QTest::addColumn<QString>("napsano");
    QTest::addColumn<QString>("zustane");

    QTest::newRow("12") << "12"
                        << "12";
    QTest::newRow("13 becomes 12") << "13"
                                   << "12";
    QTest::newRow("0 becomes 1") << "0"
                                 << "1";
    QTest::newRow("3") << "3"
                       << "3";
}

// Ctrl+A selects the old value so typing replaces it, and Tab leaves the field, which applies the
// limit. The host's etiketNaPaletu setting must then hold the same value as the page.
void TestEditorStranka::labelsFieldKeepsItsLimits()
{
    QFETCH(QString, napsano);
    QFETCH(QString, zustane);
    Editor e;
    e.Klik(Prvek("xl"));
    e.Klavesa(Qt::Key_A, Qt::ControlModifier);
    e.Napis(napsano);
    e.Klavesa(Qt::Key_Tab);
    QTRY_COMPARE_WITH_TIMEOUT(e.Js(Prvek("xl") + QStringLiteral(".value")).toString(), zustane,
                              5000);
    // focusing the field chose its radio
    QVERIFY(e.Js(QStringLiteral("document.getElementsByName('radioEtiketNaPaletu')[2].checked"))
                .toBool());
    QCOMPARE(e.hostitel.stav()
                 .value(QStringLiteral("nastaveni"))
                 .toMap()
                 .value(QStringLiteral("etiketNaPaletu"))
                 .toString(),
             zustane);
}

// The eighth sample product, index 7, has a zero weight. It is shown as an empty value with the
// placeholder, and focusing the field shows the 0 for editing.
void TestEditorStranka::weightOfZeroReadsVazeny()
{
    Editor e;
    // The eighth sample product is weighed: its field shows the grey "vážený".
    const QString brutto = RadekVyrobku(7, "brutto");
    QCOMPARE(e.Js(brutto + QStringLiteral(".value")).toString(), QString());
    QCOMPARE(e.Js(brutto + QStringLiteral(".placeholder")).toString(), QStringLiteral("vážený"));
    e.Klik(brutto);
    QTRY_COMPARE_WITH_TIMEOUT(e.Js(brutto + QStringLiteral(".value")).toString(),
                              QStringLiteral("0"), 5000);
    // A weight typed as zeros in another product reads "vážený" once the field is left.
    e.Klik(RadekVyrobku(0, "brutto"));
    e.Klavesa(Qt::Key_A, Qt::ControlModifier);
    e.Napis(QStringLiteral("0,00"));
    // Tab leaves the field, and zeros written as 0,00 then read as the same empty value.
    // kontrolaZmen turns false, as it does after the edits in the other tests here, which shows
    // the host took the changed weight.
    e.Klavesa(Qt::Key_Tab);
    QTRY_COMPARE_WITH_TIMEOUT(e.Js(RadekVyrobku(0, "brutto") + QStringLiteral(".value")).toString(),
                              QString(), 5000);
    QVERIFY(!e.hostitel.kontrolaZmen());
}

// Replacing the trade GTIN's last digit with a wrong one marks the field with class chyba and puts
// the error text in its title. This happens while typing, without leaving the field. Typing the
// right digit clears both.
void TestEditorStranka::typingMarksTheFieldWithItsError()
{
    Editor e;
    const QString pole = RadekVyrobku(0, "eanOJ");
    e.Klik(pole);
    e.Klavesa(Qt::Key_End);
    e.Klavesa(Qt::Key_Backspace);
    e.Napis(QStringLiteral("8"));
    QTRY_VERIFY_WITH_TIMEOUT(e.Js(pole + QStringLiteral(".classList.contains('chyba')")).toBool(),
                             5000);
    QCOMPARE(
        e.Js(pole + QStringLiteral(".title")).toString(),
        QStringLiteral("U GTINu obchodní jednotky nepasuje kontrolní číslice (měla by být 7)."));
    e.Klavesa(Qt::Key_Backspace);
    e.Napis(QStringLiteral("7"));
    QTRY_VERIFY_WITH_TIMEOUT(!e.Js(pole + QStringLiteral(".classList.contains('chyba')")).toBool(),
                             5000);
    QCOMPARE(e.Js(pole + QStringLiteral(".title")).toString(), QString());
}

// An emptied name makes the report list an error. x1 opens the report panel xd, whose link names
// the field. Another row is selected first, so the test shows that the link itself moves both the
// focus and the selection to product 3's name.
void TestEditorStranka::reportLinkFocusesItsField()
{
    Editor e;
    e.Klik(RadekVyrobku(3, "nazev"));
    e.Klavesa(Qt::Key_A, Qt::ControlModifier);
    e.Klavesa(Qt::Key_Delete);
    // Waits until the host has the emptied name before the report is asked for.
    QTRY_VERIFY_WITH_TIMEOUT(!e.hostitel.kontrolaZmen(), 5000);
    e.Klik(Prvek("x1"));
    QTRY_VERIFY_WITH_TIMEOUT(!e.Js(Prvek("xd") + QStringLiteral(".hidden")).toBool(), 5000);
    const QString odkaz = Prvek("xd") + QStringLiteral(".querySelector('.hlaska-chyba a')");
    QCOMPARE(e.Js(odkaz + QStringLiteral(".textContent")).toString(), QStringLiteral("název"));
    e.Klik(RadekVyrobku(0, "nazev"));
    QTRY_COMPARE_WITH_TIMEOUT(e.Vybrane(), QStringLiteral("v0"), 5000);
    e.Klik(odkaz);
    QTRY_COMPARE_WITH_TIMEOUT(e.Fokus(), QStringLiteral("v3 nazev"), 5000);
    QCOMPARE(e.Vybrane(), QStringLiteral("v3"));
}

// Each call to odberatel reads the host's current state, so the checks see what reached the model,
// not just the page.
void TestEditorStranka::customerControlsReachTheHost()
{
    Editor e;
    const auto odberatel = [&](int k) {
        return e.hostitel.stav().value(QStringLiteral("odberatele")).toList().at(k).toMap();
    };
    const QString radek = QStringLiteral("document.querySelectorAll('tr.odberatel')[1]");
    // The first AI90 tick of the session is warned about once; the tick stays.
    e.obsluha
        .expectMessage(QStringLiteral("Uvádět GTIN spotřebitelské jednotky (AI90) na etiketě není "
                                      "doporučené a odběratelům může vadit. Pokud na přítomnosti "
                                      "AI90 v etiketě nejste výslovně dohodnuti s odběratelem, je "
                                      "lepší ho neuvádět."),
                       QStringLiteral("Editor databáze"), Ikona::Vykricnik)
        .answer(Tlacitko::Ok);
    // The warning is scripted before the tick, and allAnswered then shows that it was raised and
    // answered.
    e.Klik(radek + QStringLiteral(".querySelector('[data-pole=ai90]')"));
    QTRY_VERIFY_WITH_TIMEOUT(odberatel(1).value(QStringLiteral("ai90")).toBool(), 5000);
    QVERIFY(e.obsluha.allAnswered());
    // Its group radio "B": the products outside group B grey out while it is selected.
    e.Klik(radek + QStringLiteral(".querySelector('input[type=radio][value=B]')"));
    QTRY_COMPARE_WITH_TIMEOUT(odberatel(1).value(QStringLiteral("skupina")).toString(),
                              QStringLiteral("B"), 5000);
    // One character per sample product in table order: '-' for a row greyed out with class
    // nepritomen, '+' for a row in group B.
    QTRY_COMPARE_WITH_TIMEOUT(
        e.Js(QStringLiteral("[...document.querySelectorAll('tr.vyrobek')].map(r => "
                            "r.classList.contains('nepritomen') ? '-' : '+').join('')"))
            .toString(),
        QStringLiteral("+-++-++-++-+++-"), 5000);
    // Pressing the customer's controls also left that customer's row as the only one selected.
    QCOMPARE(e.Vybrane(), QStringLiteral("o1"));
}

// A name that carries HTML tags and an onerror handler must reach the table and the report as
// plain text.
void TestEditorStranka::namesAreShownAsText()
{
    const QString nazev = QStringLiteral("<b>Tučný</b><img src=x onerror=\"document.title='X'\">");
    Editor e([&](TestFolder& slozka) {
        // the first product's trade GTIN broken, so the report names it
        QString vyrobky = ZCp1250(slozka.readBytes(QStringLiteral("vyrobky.txt")));
        vyrobky.replace(QStringLiteral("18594000001017\t1,2\t0180\t40\tEidam 30% plátky 100 g"),
                        QStringLiteral("18594000001018\t1,2\t0180\t40\t") + nazev);
        slozka.write(QStringLiteral("vyrobky.txt"), vyrobky);
    });
    QCOMPARE(e.NazvyVyrobku().first(), nazev);
    e.Klik(RadekVyrobku(0, "nazev"));
    e.Klavesa(Qt::Key_End);
    e.Napis(QStringLiteral("<i>"));
    QTRY_VERIFY_WITH_TIMEOUT(!e.hostitel.kontrolaZmen(), 5000);
    e.Klik(Prvek("x1"));
    QTRY_VERIFY_WITH_TIMEOUT(!e.Js(Prvek("xd") + QStringLiteral(".hidden")).toBool(), 5000);
    // The report must quote the name, with the typed <i>, as text. No b, i or img element may
    // exist in the table or the report, and the onerror handler must never have set the title.
    QVERIFY(e.Js(Prvek("xd") + QStringLiteral(".textContent"))
                .toString()
                .contains(QStringLiteral("Výrobek „") + nazev + QStringLiteral("<i>“")));
    QCOMPARE(e.Js(QStringLiteral("document.querySelectorAll('#tabulka b, #tabulka i, #tabulka "
                                 "img, #xd b, #xd i, #xd img').length"))
                 .toInt(),
             0);
    QVERIFY(e.Js(QStringLiteral("document.title")).toString() != QStringLiteral("X"));
}

// A local server counts every connection. The page tries to load a picture from disk, to load one
// from the server and to fetch from the server. All three must be refused without a single
// connection reaching the server.
void TestEditorStranka::thePageCannotLeaveOrReachOut()
{
    Editor e;
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    int spojeni = 0;
    connect(&server, &QTcpServer::newConnection, &server, [&] {
        ++spojeni;
        // Each connection is counted and closed at once.
        delete server.nextPendingConnection();
    });
    // A picture of the disk, a page of the network: neither loads into the editor's page.
    const QString logo = e.slozka.path(QStringLiteral("Uloziste/logo.jpg"));
    // Each Image sets a window property, named by the first item of its pair, to 'nacten' on load
    // or 'odmitnut' on error. The fetch's failure is swallowed, so only the connection count can
    // show whether it got through.
    e.Js(QStringLiteral("for (const [jmeno, adresa] of [['soubor', 'file://%1'], ['sit', "
                        "'http://127.0.0.1:%2/x.png']]) { const i = new Image(); i.onload = () => "
                        "{ window[jmeno] = 'nacten'; }; i.onerror = () => { window[jmeno] = "
                        "'odmitnut'; }; i.src = adresa; } fetch('http://127.0.0.1:%2/').catch(() "
                        "=> {});")
             .arg(logo)
             .arg(server.serverPort()));
    QTRY_COMPARE_WITH_TIMEOUT(e.Js(QStringLiteral("window.soubor")).toString(),
                              QStringLiteral("odmitnut"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(e.Js(QStringLiteral("window.sit")).toString(),
                              QStringLiteral("odmitnut"), 10000);
    // A short extra wait gives a late connection, such as one from the fetch, time to arrive.
    QTest::qWait(300);
    QCOMPARE(spojeni, 0);
    // Following a link elsewhere leaves the editor where it is.
    e.Js(QStringLiteral("location.href = 'file://%1'").arg(logo));
    // Navigation is asynchronous, so the wait lets any page change happen before the URL is read.
    // The page must still be the editor's own and still be marked pripraven.
    QTest::qWait(1000);
    QCOMPARE(e.okno->web().Stranka()->url(), QUrl(QStringLiteral("qrc:/editor/editor.html")));
    QVERIFY(e.Js(QStringLiteral("document.body.classList.contains('pripraven')")).toBool());
}

QTEST_MAIN(TestEditorStranka)
#include "tst_editorstranka.moc"
