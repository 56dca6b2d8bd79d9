// The editor with the real program around it: F4 and the password in the main window, edits
// typed into the page, the save, the main window's lists and a label job with the new product,
// and the windows' closing.

#include "Evidence.h"
#include "ObsluhaStranky.h"
#include "ScriptedObsluha.h"
#include "TestFolder.h"
#include "VzorovaDatabaze.h"
#include "app/ui/OknoEditoru.h"
#include "app/ui/OknoVardeku.h"
#include "app/ui/ProhlizecWebEngine.h"
#include "common/Text1250.h"
#include "label/TiskovaStranka.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWebEngineView>

namespace {

constexpr int Limit = 30000;
const QDateTime ted(QDate(2026, 12, 5), QTime(10, 30));

struct Program {
    explicit Program(const TestFolder& slozka)
        : web(obsluha), logika(
                            slozka.folder(), obsluha, web, {}, [] { return ted; }, QString()),
          okno(logika, web)
    {
        logika.Nacti();
        okno.PoNacteni();
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
    }

    // F4 in the main window and the database password: the editor's page shown and filled.
    void OtevriEditor()
    {
        obsluha
            .expectPrompt(QStringLiteral("Vstup do editoru je chráněný.\r\nZadejte heslo k "
                                         "databázi:"),
                          QStringLiteral("Heslo k databázi"), RezimDotazu::HesloDatabaze, false)
            .answer(QStringLiteral("zlutyzamek"));
        QTest::keyClick(okno.findChild<QComboBox*>(QStringLiteral("Combo1")), Qt::Key_F4);
        QVERIFY(obsluha.allAnswered());
        QVERIFY(QTest::qWaitFor([this] { return Editor() != nullptr; }, Limit));
        QVERIFY(QTest::qWaitForWindowExposed(Editor()));
        QVERIFY(PockejNaEditor(*Editor()));
    }
    OknoEditoru* Editor() const { return okno.findChild<OknoEditoru*>(); }

    QVariant Js(const QString& js) { return JsEditoru(*Editor(), js); }
    QWidget* Stranka() { return Editor()->web().Pohled()->focusProxy(); }
    void Klik(const QString& prvek) { KlikVEditoru(*Editor(), prvek); }
    // Replaces the text of a field of the page as the operator does: click, select all, type.
    void Prepis(const QString& prvek, const QString& text)
    {
        Klik(prvek);
        QTest::keyClick(Stranka(), Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(Stranka(), Qt::Key_Delete);
        else
            QTest::keyClicks(Stranka(), text);
    }
    QStringList Vyrobky() const
    {
        const auto* c = okno.findChild<QComboBox*>(QStringLiteral("Combo1"));
        QStringList texty;
        for (int i = 0; i < c->count(); ++i)
            texty << c->itemText(i);
        return texty;
    }
    QWidget* Prvek(const char* jmeno) const
    {
        return okno.findChild<QWidget*>(QLatin1String(jmeno));
    }

    ScriptedObsluha obsluha;
    ProhlizecWebEngine web;
    HlavniOkno logika;
    OknoVardeku okno;
};

QString PoleVyrobku(int radek, const char* pole)
{
    return QStringLiteral(
               "document.querySelectorAll('tr.vyrobek')[%1].querySelector('[data-pole=%2]')")
        .arg(radek)
        .arg(QLatin1String(pole));
}

} // namespace

class TestEditorOkno : public QObject {
    Q_OBJECT

private slots:
    void aSavedProductIsListedAndPrintedAtOnce();
    void theMainWindowWaitsForTheEditor();
    void theWindowKeepsItsSize();
};

void TestEditorOkno::aSavedProductIsListedAndPrintedAtOnce()
{
    const TestFolder slozka = InstalaceSDemem(0);
    Program p(slozka);
    p.OtevriEditor();
    QVERIFY(p.Prvek("Picture4")->isVisible());
    QVERIFY(!p.Prvek("Command1")->isVisible());
    QVERIFY(!p.Prvek("Command3")->isVisible());
    QCOMPARE(p.Editor()->windowTitle(),
             QStringLiteral("Editor databáze výrobků, odběratelů a nastavení"));

    p.Prepis(PoleVyrobku(0, "nazev"), QStringLiteral("Eidam Novy"));
    const int novy = // the derived product comes last
        p.Js(QStringLiteral("document.querySelectorAll('tr.vyrobek').length")).toInt();
    p.Klik(QStringLiteral("document.getElementById('xf')"));
    QTRY_COMPARE_WITH_TIMEOUT(
        p.Js(QStringLiteral("document.querySelectorAll('tr.vyrobek').length")).toInt(), novy + 1,
        5000);
    QTest::keyClicks(p.Stranka(), QStringLiteral("Novinka")); // its name has the focus
    p.Prepis(PoleVyrobku(novy, "eanSJ"), QString());
    p.Prepis(PoleVyrobku(novy, "eanOJ"), QStringLiteral("18594000001994"));
    p.Prepis(PoleVyrobku(novy, "brutto"), QStringLiteral("2,5"));
    p.Prepis(PoleVyrobku(novy, "trvanlivost"), QStringLiteral("30"));
    p.Klik(QStringLiteral("document.getElementById('x1')"));

    // The main window has read the saved database at once.
    QTRY_VERIFY2_WITH_TIMEOUT(p.Vyrobky().contains(QStringLiteral("Novinka")),
                              qPrintable(p.Js(QStringLiteral("document.getElementById('xd')."
                                                             "textContent"))
                                             .toString()),
                              10000);
    QVERIFY(p.Vyrobky().contains(QStringLiteral("Eidam Novy")));
    QCOMPARE(p.Js(QStringLiteral("document.querySelector('#xd li').className")).toString(),
             QStringLiteral("hlaska-ok"));

    // Closed without a question (nothing unsaved), the print controls are back.
    p.Editor()->close();
    QTRY_VERIFY_WITH_TIMEOUT(p.Editor() == nullptr, 5000);
    QVERIFY(p.obsluha.allAnswered());
    QVERIFY(p.Prvek("Command1")->isVisible());
    QVERIFY(!p.Prvek("Picture4")->isVisible());

    // A label job of the new product carries its name.
    auto* combo1 = p.okno.findChild<QComboBox*>(QStringLiteral("Combo1"));
    QVERIFY(p.logika.formular().VyberVyrobek(
        static_cast<int>(p.Vyrobky().indexOf(QStringLiteral("Novinka")))));
    QTest::keyClick(combo1, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(p.logika.nahled().stav(), StavNahledu::Nahled, 10000);
    QVERIFY(ZCp1250(slozka.readBytes(QStringLiteral("Uloziste/proTisk.html")))
                .contains(QStringLiteral("Novinka")));
    QVERIFY(p.obsluha.allAnswered());
}

void TestEditorOkno::theMainWindowWaitsForTheEditor()
{
    const TestFolder slozka = InstalaceSDemem(0);
    Program p(slozka);
    p.OtevriEditor();
    OknoEditoru* editor = p.Editor();
    p.Prepis(PoleVyrobku(1, "nazev"), QStringLiteral("Jiny"));
    QTRY_VERIFY_WITH_TIMEOUT(!p.logika.editor()->kontrolaZmen(), 5000);

    // F4 again: no password, the same window.
    QTest::keyClick(p.okno.findChild<QComboBox*>(QStringLiteral("Combo1")), Qt::Key_F4);
    QCOMPARE(p.okno.findChildren<OknoEditoru*>().size(), 1);
    QCOMPARE(p.Editor(), editor);

    // Closing the main window asks for the editor first; Cancel keeps both open.
    p.obsluha
        .expectMessage(QStringLiteral("Byly provedeny změny. Uložit?"),
                       QStringLiteral("Zavření editoru"), Ikona::Otaznik, Tlacitka::AnoNeStorno)
        .answer(Tlacitko::Storno);
    QVERIFY(!p.okno.close());
    QVERIFY(p.obsluha.allAnswered());
    QVERIFY(p.okno.isVisible());
    QVERIFY(editor->isVisible());

    // Closing the editor with No drops the change; the files stay as they were.
    const QByteArray vyrobky = slozka.readBytes(QStringLiteral("vyrobky.txt"));
    p.obsluha
        .expectMessage(QStringLiteral("Byly provedeny změny. Uložit?"),
                       QStringLiteral("Zavření editoru"), Ikona::Otaznik, Tlacitka::AnoNeStorno)
        .answer(Tlacitko::Ne);
    editor->close();
    QTRY_VERIFY_WITH_TIMEOUT(p.Editor() == nullptr, 5000);
    QVERIFY(p.obsluha.allAnswered());
    QCOMPARE(slozka.readBytes(QStringLiteral("vyrobky.txt")), vyrobky);
    QVERIFY(p.Prvek("Command1")->isVisible());
}

void TestEditorOkno::theWindowKeepsItsSize()
{
    const TestFolder slozka = InstalaceSDemem(0);
    Program p(slozka);
    p.OtevriEditor();
    p.Editor()->resize(500, 300);
    QTRY_VERIFY_WITH_TIMEOUT(p.Editor()->width() >= 900 && p.Editor()->height() >= 400, 5000);
    QCOMPARE(p.Editor()->web().Pohled()->size(), p.Editor()->size());
}

QTEST_MAIN(TestEditorOkno)
#include "tst_editorokno.moc"
