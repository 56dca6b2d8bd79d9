/*
 * Tests HlavniOkno's main-window logic without widgets, through a Beh that bundles fake
 * collaborators. Each test installs a sample folder with InstalaceSDemem(n), which holds n
 * registered items, so the next serial is n + 1. It then calls Nacti and drives the window with
 * PripravitNeboTisknout, PotvrdTisk, Storno, Klavesa, UlozitPdf and Ukonci. Results are checked in
 * the fakes' recorded calls, in signal spies, and in the files the window writes: the register
 * page, the settings and their backups. A second Beh on the same folder stands for a restart of
 * the program.
 */
#include "ui/HlavniOkno.h"

#include "Evidence.h"
#include "FakeProhlizec.h"
#include "Konfigurace.h"
#include "ScriptedObsluha.h"
#include "TestFolder.h"
#include "VzorovaDatabaze.h"
#include "common/Text1250.h"
#include "label/Gs1.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

// A fixed clock, so the default batch, which is derived from the date, is the same on every run.
const QDateTime ted(QDate(2026, 12, 5), QTime(10, 30));

// okno is declared last, so the fake browser, the operator and the lists it is given or writes to
// are constructed before it. The desktop services record each opened path and folder, log the
// suggested PDF name and return souborPdf, the operator's choice.
struct Beh {
    explicit Beh(const TestFolder& slozka)
        : okno(
              slozka.folder(), obsluha, web,
              SluzbyPlochy{[this](const QString& c) { otevreno << c; },
                           [this](const QString& c) { slozky << c; },
                           [this](const QString& navrh) {
                               navrhyPdf << navrh;
                               return souborPdf;
                           }},
              [] { return ted; }, QString())
    {
    }
    FakeProhlizec web;
    ScriptedObsluha obsluha;
    QStringList otevreno;
    QStringList slozky;
    QStringList navrhyPdf; // the names the PDF save dialog was opened with
    QString souborPdf;     // what the operator chooses in it
    HlavniOkno okno;

    // The product of the sample database with this name, chosen in the form.
    void VyberVyrobek(const QString& nazev)
    {
        // A linear search by display text. QVERIFY and QFAIL inside this helper return only from
        // it, and record the failure for the running test.
        const auto& seznam = okno.formular().seznamVyrobku();
        for (int i = 0; i < seznam.size(); ++i) {
            if (seznam[i].text == nazev) {
                QVERIFY(okno.formular().VyberVyrobek(i));
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no product ") + nazev));
    }
};

// The serials of the rows of the current register page.
QList<qint64> SerieEvidence(const TestFolder& slozka)
{
    // The page is split on "<td>", so piece 0 is everything before the first cell and each row
    // takes 11 pieces. The serial is read from pieces 1, 12, 23 and so on, as the 7 characters at
    // offset 10.
    const QStringList kusy = ZCp1250(slozka.readBytes(QStringLiteral("Evidence/evidence.html")))
                                 .split(QStringLiteral("<td>"));
    QList<qint64> serie;
    // i + 10 < size requires all 11 pieces of a row, so a trailing partial row is skipped.
    for (qsizetype i = 1; i + 10 < kusy.size(); i += 11)
        serie << kusy[i].mid(10, 7).toLongLong();
    return serie;
}

} // namespace

class TestHlavniOkno : public QObject {
    Q_OBJECT

private slots:
    void startsWithoutAQuestion();
    void startChecksTheRegisterBeforeTheDatabase();
    void printedLabelsAreRegisteredAndTheNextJobFollows();
    void droppedPreviewOffersTheSameSerials();
    void countBelowOneIsRefused();
    void keysActOnlyOnEnabledButtons();
    void theLastDialogSurvivesARestart();
    void savedPdfIsWhatPrintingSendsAndRegistersNothing_data();
    void savedPdfIsWhatPrintingSendsAndRegistersNothing();
    void pdfCanBeSavedOnlyFromThePreview();
};

void TestHlavniOkno::startsWithoutAQuestion()
{
    const TestFolder slozka = InstalaceSDemem(40);
    Beh beh(slozka);
    // A fresh sample loads without a single question, ready for serial 41, with the blank page
    // open and the form at its defaults.
    beh.okno.Nacti();
    QVERIFY(beh.obsluha.allAnswered());
    QCOMPARE(beh.okno.poradoveCislo(), 41);
    QCOMPARE(beh.okno.nahled().stav(), StavNahledu::Priprava);
    QCOMPARE(beh.web.volaniOperace(QStringLiteral("OtevriText")).last(), PrazdnaStranka);
    QCOMPARE(beh.okno.formular().vybranyOdberatel(), 0);
    QCOMPARE(beh.okno.formular().pole(Pole::PosunDodani).text, QStringLiteral("0"));
    QCOMPARE(beh.okno.formular().pole(Pole::Sarze).text, QStringLiteral("261205")); // RRMMDD
    QVERIFY(beh.okno.Titulek().startsWith(QStringLiteral("Vardek ")));
    QVERIFY(beh.okno.Titulek().endsWith(QStringLiteral(" - Hlavní okno")));
}

void TestHlavniOkno::startChecksTheRegisterBeforeTheDatabase()
{
    const QString heslo = QStringLiteral("Zadejte heslo k evidenci:");
    const QString zasah = QStringLiteral("Došlo k zásahu do souborů evidence!\r\n");
    const QString zmena =
        QStringLiteral("Byla zjištěna změna v databázi.\r\nZadejte heslo k databázi:");
    {
        // The register folder gone and the settings edited by hand: the register password
        // comes first, then the database password; the register is restored.
        const TestFolder slozka = InstalaceSDemem(40);
        QVERIFY(QDir(slozka.path(QStringLiteral("Evidence"))).removeRecursively());
        // A one-byte edit to the settings is enough to make the start ask for the database
        // password. Combined with the removed register folder, the register password must come
        // first.
        slozka.writeBytes(QStringLiteral("prepinace.txt"),
                          slozka.readBytes(QStringLiteral("prepinace.txt")) + ' ');
        Beh beh(slozka);
        beh.obsluha
            .expectPrompt(zasah + heslo, QStringLiteral("Heslo k evidenci"),
                          RezimDotazu::HesloEvidence, true)
            .answer(QString::fromUtf8(konfigurace::HesloKEvidenci));
        beh.obsluha
            .expectPrompt(zmena, QStringLiteral("Heslo k databázi"), RezimDotazu::HesloDatabaze,
                          true)
            .answer(QString::fromUtf8(konfigurace::HesloKDatabazi));
        beh.okno.Nacti();
        QVERIFY(beh.obsluha.allAnswered());
        QCOMPARE(beh.okno.poradoveCislo(), 41);
    }
    {
        // Refusing the register password ends the program before the database is read.
        const TestFolder slozka = InstalaceSDemem(40);
        QVERIFY(QDir(slozka.path(QStringLiteral("Evidence"))).removeRecursively());
        const QByteArray prepinace = slozka.readBytes(QStringLiteral("prepinace.txt")) + ' ';
        slozka.writeBytes(QStringLiteral("prepinace.txt"), prepinace);
        Beh beh(slozka);
        beh.obsluha
            .expectPrompt(zasah + heslo, QStringLiteral("Heslo k evidenci"),
                          RezimDotazu::HesloEvidence, true)
            .answer(QString());
        QVERIFY_THROWS_EXCEPTION(KonecProgramu, beh.okno.Nacti());
        QVERIFY(beh.obsluha.allAnswered());
        QCOMPARE(slozka.readBytes(QStringLiteral("prepinace.txt")), prepinace);
    }
}

void TestHlavniOkno::printedLabelsAreRegisteredAndTheNextJobFollows()
{
    const TestFolder slozka = InstalaceSDemem(40);
    Beh beh(slozka);
    beh.okno.Nacti();
    beh.VyberVyrobek(QStringLiteral("Eidam 30% plátky 100 g"));
    beh.okno.formular().ZmenaTextu(Pole::PocetLJ, QStringLiteral("2"));
    // 2 LJ of this product fill in 80 OJ, 40 per LJ in the sample data.
    QCOMPARE(beh.okno.formular().pole(Pole::PocetOJ).text, QStringLiteral("80"));

    // The first call prepares the preview. The second prints and must emit SpustPotvrzeni once;
    // the confirmation question itself comes only with PotvrdTisk.
    QSignalSpy timer1(&beh.okno, &HlavniOkno::SpustPotvrzeni);
    beh.okno.PripravitNeboTisknout();
    QCOMPARE(beh.okno.nahled().stav(), StavNahledu::Nahled);
    QCOMPARE(beh.okno.pocetLJ(), 2);
    QVERIFY(QFile::exists(slozka.path(QStringLiteral("Uloziste/proTisk.html"))));
    beh.okno.PripravitNeboTisknout(); // print
    QCOMPARE(timer1.size(), 1);

    // Two labels a pallet in the sample settings: four labels printed.
    beh.obsluha
        .expectMessage(OtazkaPotvrzeni(4), QStringLiteral("Důležitý dotaz!"), Ikona::Otaznik,
                       Tlacitka::AnoNe)
        .answer(Tlacitko::Ano);
    beh.okno.PotvrdTisk();
    QVERIFY(beh.obsluha.allAnswered());
    // The answer Ano registers both LJ: serials 41 and 42 are used, and the next one is 43.
    QCOMPARE(beh.okno.poradoveCislo(), 43);
    QCOMPARE(beh.okno.nahled().stav(), StavNahledu::Priprava);
    // mid(40) skips the 40 rows the sample already holds.
    QCOMPARE(SerieEvidence(slozka).mid(40), (QList<qint64>{41, 42}));

    // The next job continues the serials, and so does the next start of the program.
    beh.okno.PripravitNeboTisknout();
    // The row starts with the 8 characters "<tr><td>", so the serial sits at 8 + 10. The new
    // preview starts at 43.
    QCOMPARE(beh.okno.radkyEvidence().first().mid(8 + 10, 7), QStringLiteral("0000043"));
    Beh znovu(slozka);
    znovu.okno.Nacti();
    QVERIFY(znovu.obsluha.allAnswered());
    QCOMPARE(znovu.okno.poradoveCislo(), 43);
}

void TestHlavniOkno::droppedPreviewOffersTheSameSerials()
{
    const TestFolder slozka = InstalaceSDemem(7);
    Beh beh(slozka);
    beh.okno.Nacti();
    beh.okno.PripravitNeboTisknout();
    QCOMPARE(beh.okno.nahled().stav(), StavNahledu::Nahled);
    const QString prvni = beh.okno.radkyEvidence().first();
    // Dropping the preview uses up no serials. Preparing again after 7 items gives the identical
    // first row, starting with serial 8's SSCC.
    beh.okno.Storno(); // Storno
    QCOMPARE(beh.okno.nahled().stav(), StavNahledu::Priprava);
    QCOMPARE(beh.okno.poradoveCislo(), 8);
    beh.okno.PripravitNeboTisknout();
    QCOMPARE(beh.okno.radkyEvidence().first(), prvni);
    QVERIFY(prvni.startsWith(QStringLiteral("<tr><td>") + *Sscc(8)));
    QVERIFY(beh.obsluha.allAnswered());
}

void TestHlavniOkno::countBelowOneIsRefused()
{
    const TestFolder slozka = InstalaceSDemem(0);
    Beh beh(slozka);
    beh.okno.Nacti();
    // Zero LJ gives zero OJ. Preparing then shows the warning, asks for focus on the LJ field
    // through PozadujFokus, and stays in Priprava.
    beh.okno.formular().ZmenaTextu(Pole::PocetLJ, QStringLiteral("0"));
    QCOMPARE(beh.okno.formular().pole(Pole::PocetOJ).text, QStringLiteral("0"));
    QSignalSpy fokus(&beh.okno, &HlavniOkno::PozadujFokus);
    beh.obsluha.expectMessage(QStringLiteral("Počet obchodních jednotek musí být větší než 0."),
                              QStringLiteral("Etiketu nejde připravit"), Ikona::Vykricnik);
    beh.okno.PripravitNeboTisknout();
    QVERIFY(beh.obsluha.allAnswered());
    QCOMPARE(fokus.size(), 1);
    QCOMPARE(fokus.first().first().value<Pole>(), Pole::PocetLJ);
    QCOMPARE(beh.okno.nahled().stav(), StavNahledu::Priprava);
}

void TestHlavniOkno::keysActOnlyOnEnabledButtons()
{
    const TestFolder slozka = InstalaceSDemem(0);
    Beh beh(slozka);
    beh.okno.Nacti();
    QVERIFY(beh.okno.Klavesa(Qt::Key_F1));
    QCOMPARE(beh.otevreno, QStringList{slozka.path(QStringLiteral("Napoveda.doc"))});
    slozka.write(QStringLiteral("Napoveda/napoveda.html"), QStringLiteral("<p>"));
    beh.okno.Klavesa(Qt::Key_F1);
    QCOMPARE(beh.otevreno.last(), slozka.path(QStringLiteral("Napoveda/napoveda.html")));
    beh.okno.Klavesa(Qt::Key_F9);
    QCOMPARE(beh.otevreno.last(), QString::fromUtf8(konfigurace::WebVyrobce));
    beh.okno.Klavesa(Qt::Key_F6);
    QCOMPARE(beh.slozky, QStringList{slozka.folder().koren()});

    QVERIFY(beh.okno.Klavesa(Qt::Key_Return)); // Enter prepares
    QCOMPARE(beh.okno.nahled().stav(), StavNahledu::Nahled);
    const QString batch = beh.okno.formular().pole(Pole::Sarze).text;
    beh.okno.formular().ZmenaTextu(Pole::Sarze, QStringLiteral("X"));
    // In the preview the form is disabled, so F5 leaves the hand-typed batch alone. After Esc
    // returns to Priprava, F5 restores the batch for the current date.
    beh.okno.Klavesa(Qt::Key_F5); // the form is disabled in the preview: no new batch
    QCOMPARE(beh.okno.formular().pole(Pole::Sarze).text, QStringLiteral("X"));
    beh.okno.Klavesa(Qt::Key_Escape); // Storno
    QCOMPARE(beh.okno.nahled().stav(), StavNahledu::Priprava);
    beh.okno.Klavesa(Qt::Key_F5);
    QCOMPARE(beh.okno.formular().pole(Pole::Sarze).text, batch);
    QVERIFY(!beh.okno.Klavesa(Qt::Key_A));
    QVERIFY(beh.obsluha.allAnswered());
}

void TestHlavniOkno::theLastDialogSurvivesARestart()
{
    const TestFolder slozka = InstalaceSDemem(0);
    {
        Beh beh(slozka);
        beh.okno.Nacti();
        QVERIFY(beh.okno.formular().VyberOdberatele(2));
        beh.okno.formular().ZmenaTextu(Pole::Objednavka, QStringLiteral("OBJ-9"));
        // Ukonci saves the window position and the state 2. It also writes Zaloha backups, whose
        // settings copy must match prepinace.txt byte for byte.
        beh.okno.Ukonci({1500, 900, 12000, 9000}, 2);
    }
    QVERIFY(QFile::exists(slozka.path(QStringLiteral("Zaloha/Vyrobky.txt"))));
    QCOMPARE(slozka.readBytes(QStringLiteral("Zaloha/Prepinace.txt")),
             slozka.readBytes(QStringLiteral("prepinace.txt")));
    Beh beh(slozka);
    beh.okno.Nacti();
    QVERIFY(beh.obsluha.allAnswered());
    // After a restart the chosen customer, the order number, the position and the window state all
    // come back.
    QCOMPARE(beh.okno.formular().vybranyOdberatel(), 2);
    QCOMPARE(beh.okno.formular().pole(Pole::Objednavka).text, QStringLiteral("OBJ-9"));
    QCOMPARE(*beh.okno.obnovenaPoloha(), (ObnovaFormulare::PolohaOkna{1500, 900, 12000, 9000}));
    QCOMPARE(*beh.okno.obnovenyStavOkna(), 2);
}

void TestHlavniOkno::savedPdfIsWhatPrintingSendsAndRegistersNothing_data()
{
    QTest::addColumn<QString>("cil");     // where the operator saves, "" to cancel; %P is the
                                          // program folder, %V a folder outside it
    QTest::addColumn<bool>("vykresleno"); // the browser renders the page
    QTest::addColumn<QString>("zprava");  // what the operator is told; "" nothing

    // clang-format off
    QTest::newRow("saved outside the program folder") << "%V/etikety.pdf"          << true  << "";
    QTest::newRow("save dialog cancelled")            << ""                        << true  << "";
    QTest::newRow("folder is a file")                 << "%V/soubor/etikety.pdf"   << true  << "PDF se nepodařilo uložit do „%V/soubor/etikety.pdf“.\r\n(%V/soubor/etikety.pdf: Not a directory)";
    // Both protected-place rows expect the same refusal, which comes before any rendering is asked
    // for.
    QTest::newRow("into the register folder")         << "%P/Evidence/etikety.pdf" << true  << "Do evidence, do její zálohy ani přes soubory databáze se PDF ukládat nesmí.";
    QTest::newRow("over the products file")           << "%P/vyrobky.txt"          << true  << "Do evidence, do její zálohy ani přes soubory databáze se PDF ukládat nesmí.";
    QTest::newRow("page cannot be rendered")          << "%V/etikety.pdf"          << false << "Etikety se nepodařilo převést do PDF.";
    // clang-format on
}

void TestHlavniOkno::savedPdfIsWhatPrintingSendsAndRegistersNothing()
{
    QFETCH(QString, cil);
    QFETCH(bool, vykresleno);
    QFETCH(QString, zprava);
    const TestFolder slozka = InstalaceSDemem(40);
    const TestFolder venku;
    venku.writeBytes(QStringLiteral("soubor"), "obsah");
    // Turns the %P and %V placeholders into the two temporary roots, for the target path and the
    // expected message alike.
    const auto doplnene = [&](QString text) {
        return text.replace(QStringLiteral("%P"), slozka.root())
            .replace(QStringLiteral("%V"), venku.root());
    };
    cil = doplnene(cil);
    zprava = doplnene(zprava);

    Beh beh(slozka);
    beh.okno.Nacti();
    beh.okno.PripravitNeboTisknout();
    QCOMPARE(beh.okno.nahled().stav(), StavNahledu::Nahled);
    const QByteArray evidence = slozka.readBytes(QStringLiteral("Evidence/evidence.html"));
    const QByteArray vyrobky = slozka.readBytes(QStringLiteral("vyrobky.txt"));
    const QByteArray pdf("%PDF-1.7\n% the labels as printing sends them\n%%EOF\n");
    beh.web.nastavPdf(vykresleno ? std::optional<QByteArray>(pdf) : std::nullopt);
    beh.souborPdf = cil;
    if (!zprava.isEmpty())
        beh.obsluha.expectMessage(zprava, NazevProgramu, Ikona::Stop).answer(Tlacitko::Ok);
    QSignalSpy potvrzeni(&beh.okno, &HlavniOkno::SpustPotvrzeni);
    // Clears the browser's recorded calls, so the PdfStranky count covers only this save.
    beh.web.zapomen();

    beh.okno.UlozitPdf();

    QVERIFY(beh.obsluha.allAnswered());
    QCOMPARE(beh.navrhyPdf, QStringList{QStringLiteral("etikety.pdf")});
    // The file holds exactly the PDF the browser renders for printing, when it was saved.
    const bool ulozeno = !cil.isEmpty() && zprava.isEmpty();
    if (ulozeno) {
        QFile soubor(cil);
        QVERIFY(soubor.open(QIODevice::ReadOnly));
        QCOMPARE(soubor.readAll(), pdf);
    } else if (!cil.endsWith(QStringLiteral("vyrobky.txt"))) {
        QVERIFY(!cil.isEmpty() ? !QFile::exists(cil) : true);
    }
    // Rendering is asked for unless the save dialog was cancelled or the target was refused. The
    // folder-is-a-file row still renders and then fails to write.
    const bool vykreslovano = !cil.isEmpty() && !zprava.startsWith(QStringLiteral("Do evidence"));
    QCOMPARE(beh.web.volaniOperace(QStringLiteral("PdfStranky")).size(), vykreslovano ? 1 : 0);
    // Nothing printed, nothing to confirm, nothing registered: the preview stays as it was.
    QVERIFY(beh.web.volaniOperace(QStringLiteral("Vytiskni")).isEmpty());
    QCOMPARE(potvrzeni.size(), 0);
    QCOMPARE(beh.okno.nahled().stav(), StavNahledu::Nahled);
    QCOMPARE(beh.okno.poradoveCislo(), 41);
    QCOMPARE(slozka.readBytes(QStringLiteral("Evidence/evidence.html")), evidence);
    QCOMPARE(slozka.readBytes(QStringLiteral("vyrobky.txt")), vyrobky);
    // The same pages can still be printed.
    beh.okno.PripravitNeboTisknout();
    QCOMPARE(potvrzeni.size(), 1);
}

void TestHlavniOkno::pdfCanBeSavedOnlyFromThePreview()
{
    const TestFolder slozka = InstalaceSDemem(40);
    const TestFolder venku;
    Beh beh(slozka);
    beh.souborPdf = venku.path(QStringLiteral("etikety.pdf"));
    beh.okno.Nacti();
    QVERIFY(!beh.okno.nahled().tlacitko(TlacitkoOkna::UlozitPdf).povoleno);
    // Before a preview, and while a printed job waits for confirmation, UlozitPdf must not even
    // open the save dialog. navrhyPdf stays empty and no file appears.
    beh.okno.UlozitPdf(); // Ctrl+S with the blank page
    QVERIFY(beh.navrhyPdf.isEmpty());

    beh.okno.PripravitNeboTisknout();
    QVERIFY(beh.okno.nahled().tlacitko(TlacitkoOkna::UlozitPdf).povoleno);
    beh.okno.PripravitNeboTisknout(); // printing: the confirmation is pending
    QVERIFY(!beh.okno.nahled().tlacitko(TlacitkoOkna::UlozitPdf).povoleno);
    beh.okno.UlozitPdf();
    QVERIFY(beh.navrhyPdf.isEmpty());
    QVERIFY(!QFile::exists(beh.souborPdf));
    QVERIFY(beh.obsluha.allAnswered());
}

QTEST_GUILESS_MAIN(TestHlavniOkno)
#include "tst_hlavniokno.moc"
