// The editor as the main window keeps it: behind the database password, at most one, the
// notice instead of the print controls, the database read again after every save, and the
// questions on closing with unsaved work.

#include "Evidence.h"
#include "FakeProhlizec.h"
#include "ScriptedObsluha.h"
#include "TestFolder.h"
#include "VzorovaDatabaze.h"
#include "database/NactiDatabazi.h"
#include "editor/HostitelEditoru.h"
#include "ui/HlavniOkno.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A fixed clock shared by every main window in these tests.
const QDateTime ted(QDate(2026, 12, 5), QTime(10, 30));
const QString Heslo = QStringLiteral("zlutyzamek");

// Holds one main window with its fakes. okno is declared last, so web, obsluha and otevreno
// already exist when its constructor receives them and the Sluzby callbacks.
struct Beh {
    explicit Beh(const TestFolder& slozka)
        : okno(
              slozka.folder(), obsluha, web, Sluzby(), [] { return ted; }, QString())
    {
        // The database is loaded at once, so every test starts from a loaded window.
        okno.Nacti();
    }
    SluzbyPlochy Sluzby()
    {
        SluzbyPlochy s;
        // Links are recorded instead of being opened; helpOpensTheEditorsPage checks this list.
        s.otevriOdkaz = [this](const QString& c) { otevreno << c; };
        // Default printer reported to the window; the password test expects the editor to show it.
        s.vychoziTiskarna = [] { return QStringLiteral("Kancelar"); };
        return s;
    }
    // Queues one password prompt with its expected texts and the answer to give. allAnswered later
    // checks that the prompt was used.
    void OcekavejHeslo(const QString& odpoved)
    {
        obsluha
            .expectPrompt(QStringLiteral("Vstup do editoru je chráněný.\r\nZadejte heslo k "
                                         "databázi:"),
                          QStringLiteral("Heslo k databázi"), RezimDotazu::HesloDatabaze, false)
            .answer(odpoved);
    }
    // Opens the editor with the right password.
    HostitelEditoru& Otevri()
    {
        OcekavejHeslo(Heslo);
        okno.EditorDatabaze();
        // QVERIFY returns nothing on failure, so it runs in a lambda inside this method, which
        // returns a reference.
        [&] { QVERIFY(okno.editor()); }();
        return *okno.editor();
    }
    // Product texts as the main form lists them, used to see whether a save reached the main
    // window.
    QStringList Vyrobky()
    {
        QStringList texty;
        for (const PolozkaVyrobku& p : okno.formular().seznamVyrobku())
            texty << p.text;
        return texty;
    }
    FakeProhlizec web;
    ScriptedObsluha obsluha;
    QStringList otevreno;
    HlavniOkno okno;
};

// Reads the id of the first product from the editor's state map, under "vyrobky" then "id".
int PrvniVyrobek(HostitelEditoru& editor)
{
    return editor.stav()
        .value(QStringLiteral("vyrobky"))
        .toList()
        .first()
        .toMap()
        .value(QStringLiteral("id"))
        .toInt();
}

} // namespace

class TestEditorVHlavnimOkne : public QObject {
    Q_OBJECT

private slots:
    void thePasswordGuardsTheEditor_data();
    void thePasswordGuardsTheEditor();
    void f4BringsTheOpenEditorForward();
    void aSaveReloadsTheMainWindowAtOnce();
    void closingAsksAboutUnsavedWork_data();
    void closingAsksAboutUnsavedWork();
    void nothingPrintsWhileTheEditorIsOpen();
    void helpOpensTheEditorsPage_data();
    void helpOpensTheEditorsPage();
};

void TestEditorVHlavnimOkne::thePasswordGuardsTheEditor_data()
{
    QTest::addColumn<QString>("odpoved"); // what the operator types ("" cancels)
    QTest::addColumn<bool>("otevren");

    QTest::newRow("the password") << Heslo << true;
    QTest::newRow("cancelled") << QString() << false;
}

// F4 asks for the password. Only the right answer creates the editor, emits OtevriOknoEditoru
// once, and marks the preview as having the editor open.
void TestEditorVHlavnimOkne::thePasswordGuardsTheEditor()
{
    QFETCH(QString, odpoved);
    QFETCH(bool, otevren);
    const TestFolder slozka = InstalaceSDemem(3);
    Beh beh(slozka);
    QSignalSpy otevri(&beh.okno, &HlavniOkno::OtevriOknoEditoru);
    beh.OcekavejHeslo(odpoved);
    QVERIFY(beh.okno.Klavesa(Qt::Key_F4));
    QVERIFY(beh.obsluha.allAnswered());
    QCOMPARE(beh.okno.editor() != nullptr, otevren);
    QCOMPARE(otevri.size(), otevren ? 1 : 0);
    QCOMPARE(beh.okno.nahled().editorOtevren(), otevren);
    if (otevren)
        QCOMPARE(beh.okno.editor()->tiskarna(), QStringLiteral("Kancelar"));
}

void TestEditorVHlavnimOkne::f4BringsTheOpenEditorForward()
{
    const TestFolder slozka = InstalaceSDemem(3);
    Beh beh(slozka);
    HostitelEditoru& editor = beh.Otevri();
    QSignalSpy ukaz(&beh.okno, &HlavniOkno::UkazOknoEditoru);
    QSignalSpy otevri(&beh.okno, &HlavniOkno::OtevriOknoEditoru);
    // With the editor open, each of the two keys emits UkazOknoEditoru; neither asks again or
    // opens a second editor.
    beh.okno.Klavesa(Qt::Key_F4);     // no password asked again
    beh.okno.Klavesa(Qt::Key_Return); // the editor's button is the default one
    QVERIFY(beh.obsluha.allAnswered());
    QCOMPARE(ukaz.size(), 2);
    QCOMPARE(otevri.size(), 0);
    QCOMPARE(beh.okno.editor(), &editor);
}

void TestEditorVHlavnimOkne::aSaveReloadsTheMainWindowAtOnce()
{
    const TestFolder slozka = InstalaceSDemem(3);
    Beh beh(slozka);
    HostitelEditoru& editor = beh.Otevri();
    // The browser is moved away first, so returning to the blank page shows that the save reloaded
    // the window.
    beh.web.OtevriText(QStringLiteral("about:<title>Jiná</title>"));
    editor.zmenVyrobek(PrvniVyrobek(editor), QStringLiteral("nazev"), QStringLiteral("Eidam nový"));
    editor.uloz();
    QVERIFY(beh.obsluha.allAnswered());
    QVERIFY(beh.Vyrobky().contains(QStringLiteral("Eidam nový")));
    // After the save, the page is blank and the selected customer is 0, and DatabazeNeporusena
    // must accept the folder.
    QCOMPARE(beh.web.Umisteni(), PrazdnaStranka);
    QCOMPARE(beh.okno.formular().vybranyOdberatel(), 0);
    QVERIFY(DatabazeNeporusena(slozka.folder()));

    // The next start takes the saved database without asking for the password.
    ScriptedObsluha obsluha;
    FakeProhlizec web;
    // A second window with empty services; an empty prompt list proves it asked nothing.
    HlavniOkno dalsi(
        slozka.folder(), obsluha, web, {}, [] { return ted; }, QString());
    dalsi.Nacti();
    QVERIFY(obsluha.allAnswered());
    QVERIFY(obsluha.prompts().isEmpty());
}

// odpoved -1 means no question is expected, because nothing was changed.
void TestEditorVHlavnimOkne::closingAsksAboutUnsavedWork_data()
{
    QTest::addColumn<bool>("zmena");
    QTest::addColumn<int>("odpoved"); // Tlacitko
    QTest::addColumn<bool>("zavren");
    QTest::addColumn<bool>("ulozeno");

    // clang-format off
    QTest::newRow("nothing unsaved") << false << -1 << true << false;
    QTest::newRow("Yes saves and closes") << true << int(Tlacitko::Ano) << true << true;
    QTest::newRow("No closes without saving") << true << int(Tlacitko::Ne) << true << false;
    QTest::newRow("Cancel keeps it open") << true << int(Tlacitko::Storno) << false << false;
    // clang-format on
}

void TestEditorVHlavnimOkne::closingAsksAboutUnsavedWork()
{
    QFETCH(bool, zmena);
    QFETCH(int, odpoved);
    QFETCH(bool, zavren);
    QFETCH(bool, ulozeno);
    const TestFolder slozka = InstalaceSDemem(3);
    // The raw file is read before the editor opens, so a changed file afterwards shows that the
    // answer saved.
    const QByteArray vyrobky = slozka.readBytes(QStringLiteral("vyrobky.txt"));
    Beh beh(slozka);
    HostitelEditoru& editor = beh.Otevri();
    if (zmena)
        editor.zmenVyrobek(PrvniVyrobek(editor), QStringLiteral("nazev"), QStringLiteral("Jiný"));
    if (odpoved >= 0) {
        beh.obsluha
            .expectMessage(QStringLiteral("Byly provedeny změny. Uložit?"),
                           QStringLiteral("Zavření editoru"), Ikona::Otaznik, Tlacitka::AnoNeStorno)
            .answer(static_cast<Tlacitko>(odpoved));
    }
    QSignalSpy zavri(&beh.okno, &HlavniOkno::ZavriOknoEditoru);
    // The main window's exit asks the same way before it goes on.
    QCOMPARE(beh.okno.ZavriEditor(), zavren);
    QVERIFY(beh.obsluha.allAnswered());
    QCOMPARE(beh.okno.editor() == nullptr, zavren);
    QCOMPARE(zavri.size(), zavren ? 1 : 0);
    QCOMPARE(beh.okno.nahled().editorOtevren(), !zavren);
    QCOMPARE(slozka.readBytes(QStringLiteral("vyrobky.txt")) != vyrobky, ulozeno);
    // The main window lists the new name only when the answer saved it.
    QCOMPARE(beh.Vyrobky().contains(QStringLiteral("Jiný")), ulozeno);
}

// While the editor is open, printing stays in preparation and the page does not change. Once the
// editor closes, the same call reaches the preview.
void TestEditorVHlavnimOkne::nothingPrintsWhileTheEditorIsOpen()
{
    const TestFolder slozka = InstalaceSDemem(3);
    Beh beh(slozka);
    beh.Otevri();
    const QString stranka = beh.web.Umisteni();
    beh.okno.PripravitNeboTisknout();
    beh.okno.Klavesa(Qt::Key_Escape);
    QCOMPARE(beh.okno.nahled().stav(), StavNahledu::Priprava);
    QCOMPARE(beh.web.Umisteni(), stranka);
    QVERIFY(beh.okno.ZavriEditor()); // nothing unsaved: no question
    beh.okno.PripravitNeboTisknout();
    QCOMPARE(beh.okno.nahled().stav(), StavNahledu::Nahled);
}

void TestEditorVHlavnimOkne::helpOpensTheEditorsPage_data()
{
    QTest::addColumn<bool>("maStranku"); // the folder has Napoveda/editor.html
    QTest::addColumn<QString>("otevreno");

    QTest::newRow("the editor's page") << true << "Napoveda/editor.html";
    QTest::newRow("an older folder: the program's help") << false << "Napoveda/napoveda.html";
}

void TestEditorVHlavnimOkne::helpOpensTheEditorsPage()
{
    QFETCH(bool, maStranku);
    QFETCH(QString, otevreno);
    const TestFolder slozka = InstalaceSDemem(3);
    // The program's help page always exists; the editor's page exists only in the "editor's page"
    // case.
    slozka.write(QStringLiteral("Napoveda/napoveda.html"), QStringLiteral("<title>N</title>"));
    if (maStranku)
        slozka.write(QStringLiteral("Napoveda/editor.html"), QStringLiteral("<title>E</title>"));
    Beh beh(slozka);
    beh.Otevri().napoveda();
    // Exactly one link is opened, at the expected path inside the folder.
    QCOMPARE(beh.otevreno, QStringList{slozka.folder().cesta(otevreno)});
}

QTEST_MAIN(TestEditorVHlavnimOkne)
#include "tst_editorvhlavnimokne.moc"
