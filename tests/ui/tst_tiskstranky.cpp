/*
 * Tests printing a label page shown in the program's web browser, run against a test CUPS print
 * system. Each test opens a page of labels and swaps the printer choice for a scripted callback
 * that plays the dialog's part. It then calls Vytiskni with or without the dialog and checks the
 * returned VysledekTiskuStranky, the messages the scripted operator had to see, and the job the
 * queue received. Received PDFs are saved into the test folder and checked for page size, text,
 * barcode content and module widths. init builds a fresh folder, operator and browser for each
 * test, and cleanup restores the queue before destroying them.
 */
#include "app/ui/TiskStranky.h"
#include "label/TiskovaMrizka.h"

#include "CupsFixture.h"
#include "PdfKody.h"
#include "ScriptedObsluha.h"
#include "StrankaEtiket.h"
#include "TestFolder.h"
#include "app/ui/ProhlizecWebEngine.h"

#include <QApplication>
#include <QDir>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Milliseconds that QSignalSpy::wait allows a page to finish loading, 30 s in all.
constexpr int Limit = 30000;

using Stav = VysledekTiskuStranky::Stav;

// Qt's CUPS support keeps the dialog's advanced options in this printer engine property.
const auto CupsVolbyQt = QPrintEngine::PrintEnginePropertyKey(0xfe00);

} // namespace

// One test object runs every slot; the three members below are rebuilt by init and torn down by
// cleanup around each slot.
class TestTisk : public QObject {
    Q_OBJECT

private slots:
    void barcodesAreComposedForTheResolutionOfTheOutput_data();
    void barcodesAreComposedForTheResolutionOfTheOutput();
    void initTestCase();
    void init();
    void cleanup();

    void labelsPrintToTheDefaultPrinter_data();
    void labelsPrintToTheDefaultPrinter();
    void dialogPrintsWithTheChosenOptionsAndWaitsForTheJob();
    void realPrintDialog_data();
    void realPrintDialog();
    void dialogPageRangePrintsOnlyThosePages();
    void cancelledDialogPrintsNothing();
    void dialogPrintToFileWritesThePdf();
    void dialogWithoutAPrinterOrFile();
    void abortedJobIsAFailure();
    void heldJobReturnsAsSent();
    void stoppedPrinterEndsTheWaitAtItsLimit();
    void noPrinterAtAll_data();
    void noPrinterAtAll();
    void noDefaultPrinter();
    void printSystemDown();
    void queueRefusingJobs();

private:
    // Shows a print page of the given labels in the browser.
    void Ukaz(const QList<QStringList>& stranky);
    // Which jobs the queue has written so far.
    QStringList Vystupy() const;
    // Writes a printed document into the test's folder and returns its path.
    QString UlozPdf(const QByteArray& pdf);

    // Declared in this order so that the default destruction also drops the browser first, then
    // the operator it refers to, then the folder.
    std::unique_ptr<TestFolder> m_slozka;
    std::unique_ptr<ScriptedObsluha> m_obsluha;
    std::unique_ptr<ProhlizecWebEngine> m_prohlizec;
};

void TestTisk::initTestCase()
{
    // Fails the whole run at once, naming the fixture, when the test print system cannot be used,
    // instead of every test failing on its own.
    QVERIFY2(cups_test::PouzijTiskarnu(),
             "needs the print system of tests/cups/cupsd-test.sh (CTest fixture \"cups\")");
}

void TestTisk::init()
{
    // Selected again for each test, because some tests switch to an empty or unreachable print
    // system.
    QVERIFY(cups_test::PouzijTiskarnu());
    // LPDEST and PRINTER override the CUPS default destination; they are cleared so that only
    // tests that set LPDEST themselves change the default.
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    m_slozka = std::make_unique<TestFolder>();
    m_obsluha = std::make_unique<ScriptedObsluha>();
    m_prohlizec = std::make_unique<ProhlizecWebEngine>(*m_obsluha);
    // A test that never expects a dialog still gets a callback: it logs a warning and returns
    // false, so an unexpected dialog ends as a cancel instead of a real modal window blocking the
    // run.
    m_prohlizec->Tisk().NastavVolbuTiskarny([](QPrinter&) {
        qWarning("the print dialog opened");
        return false;
    });
}

void TestTisk::cleanup()
{
    // Restores the test printer first, so that the calls below reach it, then drops jobs and
    // restarts and reopens the queue, even when the test stopped halfway.
    cups_test::PouzijTiskarnu();
    cups_test::ZrusUlohy();
    cups_test::ZastavFrontu(false);
    cups_test::PrijimejUlohy(true);
    // The browser holds a reference to the operator, so it must go before the operator is checked
    // and destroyed.
    m_prohlizec.reset();
    // Each message the test announced with expectMessage must have been shown by now.
    QVERIFY(m_obsluha->allAnswered());
    m_obsluha.reset();
    m_slozka.reset();
}

void TestTisk::Ukaz(const QList<QStringList>& stranky)
{
    const QString cesta = ZapisStrankuEtiket(*m_slozka, stranky);
    QVERIFY(!cesta.isEmpty());
    // The spy is connected before Otevri so the finished signal cannot be missed; the title check
    // proves the label page, not an error page, was loaded.
    QSignalSpy hotovo(m_prohlizec.get(), &Prohlizec::NacteniDokonceno);
    m_prohlizec->Otevri(cesta);
    QVERIFY(hotovo.wait(Limit));
    QCOMPARE(m_prohlizec->Titulek(), TitulekEtiket);
}

QStringList TestTisk::Vystupy() const
{
    // Lists the job files the queue has written so far; comparing the lists before and after a
    // call shows whether a job was printed.
    return QDir(cups_test::Slozka() + QStringLiteral("/tiskarna/vystup"))
        .entryList({QStringLiteral("uloha-*")}, QDir::Files);
}

QString TestTisk::UlozPdf(const QByteArray& pdf)
{
    // Always the same name, so a second call in one test overwrites the first document.
    m_slozka->writeBytes(QStringLiteral("vytisk.pdf"), pdf);
    return m_slozka->path(QStringLiteral("vytisk.pdf"));
}

void TestTisk::labelsPrintToTheDefaultPrinter_data()
{
    QTest::addColumn<QList<int>>("poradi"); // the serials of the labels, one page each

    // clang-format off
    QTest::newRow("one label") << QList<int>{17};
    QTest::newRow("three labels") << QList<int>{1, 2, 3};
    QTest::newRow("five labels") << QList<int>{998, 999, 1000, 1001, 1002};
    // clang-format on
}

void TestTisk::labelsPrintToTheDefaultPrinter()
{
    QFETCH(QList<int>, poradi);
    QList<QStringList> stranky;
    for (const int p : poradi)
        stranky << DataEtikety(p);
    Ukaz(stranky);

    // Without the dialog the call returns once CUPS takes the job, so the state is Odeslano rather
    // than Vytisknuto.
    const VysledekTiskuStranky vysledek = m_prohlizec->Vytiskni(false);
    QCOMPARE(vysledek.stav, Stav::Odeslano);
    QCOMPARE(vysledek.tiskarna, cups_test::Fronta);
    QVERIFY(vysledek.uloha > 0);
    QVERIFY(m_obsluha->messages().isEmpty());

    // Empty when the queue wrote no document for that job number.
    const std::optional<QByteArray> pdf = cups_test::Uloha(vysledek.uloha);
    QVERIFY2(pdf, "the queue received no job");
    QVERIFY(pdf->startsWith("%PDF-"));
    const QString soubor = UlozPdf(*pdf);

    // One A5 page per label, and on it only the label's own text: no address, date, title or
    // page number of a browser's header or footer.
    const PopisPdf popis = PopisDokumentu(soubor);
    QVERIFY2(popis.ok, qPrintable(popis.chyba));
    QVERIFY2(VsechnyA5(popis.velikosti, stranky.size()), qPrintable(popis.velikosti.join(u',')));
    for (qsizetype s = 0; s < stranky.size(); ++s) {
        // For the three-label row, page 2 must read exactly "Logistická jednotka 2 ze 3" and
        // nothing else.
        QCOMPARE(
            popis.radky[s],
            QStringList{
                QStringLiteral("Logistická jednotka %1 ze %2").arg(s + 1).arg(stranky.size())});
    }

    // A scanner reads every barcode of every page as the data the label should carry.
    const QList<QStringList> prectene = DekodujStranky(soubor);
    QCOMPARE(prectene.size(), stranky.size());
    for (qsizetype s = 0; s < stranky.size(); ++s) {
        QStringList ocekavane;
        // CteniGs1 gives the string a scanner reports for the data encoded on the label.
        for (const QString& data : stranky[s])
            ocekavane << CteniGs1(data);
        QCOMPARE(prectene[s], ocekavane);
    }
}

// Each row sets the default printer, whether the dialog is used and what it chooses, and expects
// the resolution the symbols were built for.
void TestTisk::barcodesAreComposedForTheResolutionOfTheOutput_data()
{
    QTest::addColumn<QString>("vychozi"); // the default printer
    QTest::addColumn<bool>("sDialogem");  // the printer choice asks first
    QTest::addColumn<QString>("volba");   // the printer the dialog chooses, "soubor": a file
    QTest::addColumn<QString>("rozliseniDialogu"); // Resolution set on its properties page
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("tip"); // the last line of the dialog's tooltip

    // clang-format off
    QTest::newRow("default printer's PPD, no dialog")    << "vardek-203" << false << "" << "" << 203 << "";
    // A queue with no PPD names no resolution, and 600 dpi is expected; printing to a file is
    // expected to give 600 dpi too.
    QTest::newRow("raw queue without a PPD, no dialog")  << "vardek"     << false << "" << "" << 600 << "";
    QTest::newRow("printer chosen in the dialog")        << "vardek-203" << true << "vardek-300" << "" << 300 << "Teď: 203 dpi (výchozí rozlišení tiskárny „vardek-203“).";
    // The Resolution option set in the dialog overrides the chosen printer's own, so 300 dpi is
    // expected rather than 600.
    QTest::newRow("resolution chosen in the dialog")     << "vardek"     << true << "vardek-600" << "300dpi" << 300 << "Teď: 600 dpi (tiskárna „vardek“ své rozlišení neuvádí).";
    QTest::newRow("dialog prints to a file")             << "vardek-203" << true << "soubor" << "" << 600 << "Teď: 203 dpi (výchozí rozlišení tiskárny „vardek-203“).";
    // clang-format on
}

void TestTisk::barcodesAreComposedForTheResolutionOfTheOutput()
{
    QFETCH(QString, vychozi);
    QFETCH(bool, sDialogem);
    QFETCH(QString, volba);
    QFETCH(QString, rozliseniDialogu);
    QFETCH(int, dpi);
    QFETCH(QString, tip);
    // A real label job's page: the print styles place its symbols in their frames.
    const QString stranka = ZapisUlohuEtiket(*m_slozka);
    QVERIFY(!stranka.isEmpty());
    QSignalSpy nacteno(m_prohlizec.get(), &Prohlizec::NacteniDokonceno);
    m_prohlizec->Otevri(stranka);
    QVERIFY(nacteno.wait(Limit));
    // Set after the page has loaded and left for init to clear before the next test.
    qputenv("LPDEST", vychozi.toUtf8());
    QString popis;
    const QString soubor = m_slozka->path(QStringLiteral("etikety.pdf"));
    m_prohlizec->Tisk().NastavVolbuTiskarny([&](QPrinter& tiskarna) {
        // Read before the callback changes anything, so the tooltip describes the printer the
        // dialog opened with: in the third row it still names vardek-203, though vardek-300 is
        // chosen.
        popis = m_prohlizec->Tisk().PopisRozliseni();
        if (volba == QStringLiteral("soubor")) {
            tiskarna.setOutputFormat(QPrinter::PdfFormat);
            tiskarna.setOutputFileName(soubor);
        } else {
            tiskarna.setPrinterName(volba);
        }
        if (!rozliseniDialogu.isEmpty())
            tiskarna.printEngine()->setProperty(
                CupsVolbyQt, QStringList{QStringLiteral("Resolution"), rozliseniDialogu});
        return true;
    });
    const VysledekTiskuStranky vysledek = m_prohlizec->Vytiskni(sDialogem);
    QVERIFY(vysledek.ok());
    QCOMPARE(vysledek.rozliseni, dpi);
    // The tooltip is captured only when the callback runs, so it is checked only on the dialog
    // path.
    if (sDialogem)
        QVERIFY2(popis.endsWith(u'\n' + tip), qPrintable(popis));
    // The symbols of what was sent have whole dots of that resolution a module.
    const QString pdf = volba == QStringLiteral("soubor")
                            ? soubor
                            : UlozPdf(cups_test::Uloha(vysledek.uloha).value());
    // Empty when the PDF cannot be measured; three pages with three symbols each are expected.
    const auto rozmery = RozmeryKoduPriRozliseni(pdf, dpi);
    QVERIFY(rozmery);
    QCOMPARE(rozmery->size(), 3);
    const int tecek = TeckyModulu(dpi);
    for (const QList<RozmerKodu>& strana : *rozmery) {
        QCOMPARE(strana.size(), 3);
        for (const RozmerKodu& kod : strana) {
            QVERIFY(!kod.prvky.isEmpty());
            for (const int prvek : kod.prvky)
                QVERIFY2(prvek % tecek == 0, qPrintable(kod.text));
        }
    }
}

// The dialog path waits for CUPS to finish the job, and the job carries the options set in the
// dialog.
void TestTisk::dialogPrintsWithTheChosenOptionsAndWaitsForTheJob()
{
    Ukaz({DataEtikety(1), DataEtikety(2)});
    QString predvolena;
    m_prohlizec->Tisk().NastavVolbuTiskarny([&](QPrinter& tiskarna) {
        predvolena = tiskarna.printerName();
        tiskarna.setCopyCount(2);
        tiskarna.setPageOrder(QPrinter::LastPageFirst);
        // An option of the dialog's advanced page.
        tiskarna.printEngine()->setProperty(
            CupsVolbyQt, QStringList{QStringLiteral("number-up"), QStringLiteral("2")});
        return true;
    });

    const VysledekTiskuStranky vysledek = m_prohlizec->Vytiskni(true);
    // The dialog offered the default printer; the call came back when the job was done.
    QCOMPARE(predvolena, cups_test::Fronta);
    QCOMPARE(vysledek.stav, Stav::Vytisknuto);
    QCOMPARE(vysledek.tiskarna, cups_test::Fronta);
    QVERIFY(Vystupy().contains(QStringLiteral("uloha-%1").arg(vysledek.uloha)));
    QVERIFY(m_obsluha->messages().isEmpty());

    const QStringList volby = cups_test::VolbyUlohy(vysledek.uloha).split(u' ');
    // Two copies turn into copies=2 as the first option, with collate; LastPageFirst becomes
    // outputorder=reverse.
    QCOMPARE(volby.first(), QStringLiteral("copies=2"));
    for (const QString& volba : {QStringLiteral("collate"), QStringLiteral("outputorder=reverse"),
                                 QStringLiteral("number-up=2")})
        QVERIFY2(volby.contains(volba), qPrintable(volby.join(u' ')));

    const PopisPdf popis = PopisDokumentu(UlozPdf(cups_test::Uloha(vysledek.uloha).value()));
    QVERIFY2(popis.ok, qPrintable(popis.chyba));
    // The document sent still has its two A5 pages; number-up is left for the queue to apply.
    QVERIFY2(VsechnyA5(popis.velikosti, 2), qPrintable(popis.velikosti.join(u',')));
}

void TestTisk::realPrintDialog_data()
{
    QTest::addColumn<bool>("potvrdit"); // the operator presses Print, else Cancel
    // clang-format off
    QTest::newRow("Print") << true;
    QTest::newRow("Cancel") << false;
    // clang-format on
}

// Opens the real QPrintDialog and answers it as an operator would.
void TestTisk::realPrintDialog()
{
    QFETCH(bool, potvrdit);
    Ukaz({DataEtikety(1)});
    // The program's own print dialog, answered by the operator once it shows.
    TiskStranky tisk(*m_obsluha, nullptr);
    QString nabidnuta;
    // Runs once the dialog's own event loop is spinning, then waits for the modal widget to appear
    // before reading the printer it offers and pressing Print or Cancel.
    QTimer::singleShot(0, [&] {
        QVERIFY(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        nabidnuta = dialog->printer()->printerName();
        if (potvrdit)
            dialog->accept();
        else
            dialog->reject();
    });
    const VysledekTiskuStranky vysledek = tisk.Vytiskni(*m_prohlizec->Stranka(), true);
    QCOMPARE(nabidnuta, cups_test::Fronta);
    if (potvrdit) {
        QCOMPARE(vysledek.stav, Stav::Vytisknuto);
        QCOMPARE(vysledek.tiskarna, cups_test::Fronta);
        QVERIFY(Vystupy().contains(QStringLiteral("uloha-%1").arg(vysledek.uloha)));
    } else {
        QCOMPARE(vysledek.stav, Stav::Zruseno);
    }
}

void TestTisk::dialogPageRangePrintsOnlyThosePages()
{
    Ukaz({DataEtikety(1), DataEtikety(2), DataEtikety(3)});
    m_prohlizec->Tisk().NastavVolbuTiskarny([](QPrinter& tiskarna) {
        // Pages 2 and 3 only: the job must hold two pages, whose last barcodes come from labels 2
        // and 3.
        tiskarna.setPageRanges(QPageRanges::fromString(QStringLiteral("2-3")));
        return true;
    });
    const VysledekTiskuStranky vysledek = m_prohlizec->Vytiskni(true);
    QCOMPARE(vysledek.stav, Stav::Vytisknuto);
    const QString soubor = UlozPdf(cups_test::Uloha(vysledek.uloha).value());
    const QList<QStringList> prectene = DekodujStranky(soubor);
    QCOMPARE(prectene.size(), 2);
    QCOMPARE(prectene[0].last(), CteniGs1(DataEtikety(2).last()));
    QCOMPARE(prectene[1].last(), CteniGs1(DataEtikety(3).last()));
}

void TestTisk::cancelledDialogPrintsNothing()
{
    Ukaz({DataEtikety(1)});
    const QStringList predtim = Vystupy();
    bool otevren = false;
    m_prohlizec->Tisk().NastavVolbuTiskarny([&](QPrinter&) {
        otevren = true;
        return false;
    });
    const VysledekTiskuStranky vysledek = m_prohlizec->Vytiskni(true);
    QVERIFY(otevren);
    QCOMPARE(vysledek.stav, Stav::Zruseno);
    QVERIFY(!vysledek.ok());
    // No job number when nothing was sent.
    QCOMPARE(vysledek.uloha, 0);
    QVERIFY(m_obsluha->messages().isEmpty());
    // Gives the queue time to write a stray job before the output lists are compared.
    QTest::qWait(300);
    QCOMPARE(Vystupy(), predtim);
}

void TestTisk::dialogPrintToFileWritesThePdf()
{
    Ukaz({DataEtikety(5), DataEtikety(6)});
    const QString soubor = m_slozka->path(QStringLiteral("etikety.pdf"));
    m_prohlizec->Tisk().NastavVolbuTiskarny([&](QPrinter& tiskarna) {
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(soubor);
        return true;
    });
    const QStringList predtim = Vystupy();
    const VysledekTiskuStranky vysledek = m_prohlizec->Vytiskni(true);
    QCOMPARE(vysledek.stav, Stav::Vytisknuto);
    // For file output the result names the file instead of a queue, and the queue's output is left
    // unchanged.
    QCOMPARE(vysledek.tiskarna, soubor);
    QCOMPARE(Vystupy(), predtim);
    const QList<QStringList> prectene = DekodujStranky(soubor);
    QCOMPARE(prectene.size(), 2);
    QCOMPARE(prectene[1].first(), CteniGs1(DataEtikety(6).first()));
}

void TestTisk::dialogWithoutAPrinterOrFile()
{
    Ukaz({DataEtikety(1)});
    // "Print to file" chosen, but no file named.
    m_prohlizec->Tisk().NastavVolbuTiskarny([](QPrinter& tiskarna) {
        // Print to file with no file name counts as no printer chosen.
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        return true;
    });
    const QStringList predtim = Vystupy();
    m_obsluha->expectMessage(QStringLiteral("Není vybrána žádná tiskárna."),
                             QStringLiteral("Vardek"), Ikona::Vykricnik);
    const VysledekTiskuStranky vysledek = m_prohlizec->Vytiskni(true);
    QCOMPARE(vysledek.stav, Stav::ZadnaTiskarna);
    QTest::qWait(300);
    QCOMPARE(Vystupy(), predtim);
}

void TestTisk::abortedJobIsAFailure()
{
    Ukaz({DataEtikety(1)});
    // This queue accepts the job and then aborts it, so a job number exists and the result is
    // still Selhalo with a Stop message.
    m_prohlizec->Tisk().NastavVolbuTiskarny([](QPrinter& tiskarna) {
        tiskarna.setPrinterName(QStringLiteral("vardek-vadna"));
        return true;
    });
    m_obsluha->expectMessage(
        QStringLiteral("Tiskárna „vardek-vadna“ úlohu nevytiskla: byla zrušena nebo přerušena."),
        QStringLiteral("Vardek"), Ikona::Stop);
    const VysledekTiskuStranky vysledek = m_prohlizec->Vytiskni(true);
    QCOMPARE(vysledek.stav, Stav::Selhalo);
    QVERIFY(!vysledek.ok());
    QCOMPARE(vysledek.tiskarna, QStringLiteral("vardek-vadna"));
    QVERIFY(vysledek.uloha > 0);
}

void TestTisk::heldJobReturnsAsSent()
{
    Ukaz({DataEtikety(1)});
    m_prohlizec->Tisk().NastavVolbuTiskarny([](QPrinter& tiskarna) {
        // The option that holds the job until released by hand.
        tiskarna.printEngine()->setProperty(
            CupsVolbyQt,
            QStringList{QStringLiteral("job-hold-until"), QStringLiteral("indefinite")});
        return true;
    });
    // Held on the operator's wish: nothing to wait for.
    m_prohlizec->Tisk().NastavLimitCekani(std::chrono::minutes(5));
    const VysledekTiskuStranky vysledek = m_prohlizec->Vytiskni(true);
    QCOMPARE(vysledek.stav, Stav::Odeslano);
    QVERIFY(vysledek.ok());
    // No document is expected for the job, because the queue keeps holding it.
    QVERIFY(!cups_test::Uloha(vysledek.uloha, 300));
}

void TestTisk::stoppedPrinterEndsTheWaitAtItsLimit()
{
    Ukaz({DataEtikety(1)});
    QVERIFY(cups_test::ZastavFrontu(true));
    m_prohlizec->Tisk().NastavVolbuTiskarny([](QPrinter&) { return true; });
    // The wait ends after one second on a stopped queue and returns Odeslano with no message, not
    // a failure.
    m_prohlizec->Tisk().NastavLimitCekani(std::chrono::milliseconds(1000));
    const VysledekTiskuStranky vysledek = m_prohlizec->Vytiskni(true);
    QCOMPARE(vysledek.stav, Stav::Odeslano);
    QVERIFY(vysledek.uloha > 0);
    QVERIFY(m_obsluha->messages().isEmpty());

    // The job waits in the queue and prints once the printer goes on.
    QVERIFY(cups_test::ZastavFrontu(false));
    QVERIFY(cups_test::Uloha(vysledek.uloha));
}

void TestTisk::noPrinterAtAll_data()
{
    QTest::addColumn<bool>("sDialogem");
    // clang-format off
    QTest::newRow("straight to the default printer") << false;
    QTest::newRow("with the print dialog") << true;
    // clang-format on
}

void TestTisk::noPrinterAtAll()
{
    QFETCH(bool, sDialogem);
    Ukaz({DataEtikety(1)});
    // Switches to a print system with no queues at all; both paths must end with the same message
    // and no job.
    QVERIFY(cups_test::PouzijPrazdny());
    m_obsluha->expectMessage(QStringLiteral("Není nainstalována žádná tiskárna."),
                             QStringLiteral("Vardek"), Ikona::Vykricnik);
    // The dialog is not even offered: there is nothing to choose.
    const VysledekTiskuStranky vysledek = m_prohlizec->Vytiskni(sDialogem);
    QCOMPARE(vysledek.stav, Stav::ZadnaTiskarna);
    QVERIFY(!vysledek.ok());
    QCOMPARE(vysledek.uloha, 0);
}

void TestTisk::noDefaultPrinter()
{
    Ukaz({DataEtikety(1)});
    // The operator's chosen default names a printer that is gone.
    qputenv("LPDEST", "odpojena");
    const QStringList predtim = Vystupy();
    m_obsluha->expectMessage(
        QStringLiteral("Není nastavena výchozí tiskárna. Nastavte ji v systému, nebo v editoru "
                       "databáze zvolte „Zeptat se před tiskem na nastavení“."),
        QStringLiteral("Vardek"), Ikona::Vykricnik);
    const VysledekTiskuStranky vysledek = m_prohlizec->Vytiskni(false);
    // Cleared right after the call so that nothing later in the test sees the missing printer.
    qunsetenv("LPDEST");
    QCOMPARE(vysledek.stav, Stav::ZadnaTiskarna);
    QTest::qWait(300);
    QCOMPARE(Vystupy(), predtim);
}

void TestTisk::printSystemDown()
{
    Ukaz({DataEtikety(1)});
    // Points printing at a print system that does not answer; the result is Selhalo with a Stop
    // message.
    cups_test::PouzijNedostupny();
    m_obsluha->expectMessage(
        QStringLiteral("Tisková služba CUPS neodpovídá, stránku nelze vytisknout."),
        QStringLiteral("Vardek"), Ikona::Stop);
    const VysledekTiskuStranky vysledek = m_prohlizec->Vytiskni(false);
    QCOMPARE(vysledek.stav, Stav::Selhalo);
    QVERIFY(!vysledek.ok());
}

void TestTisk::queueRefusingJobs()
{
    Ukaz({DataEtikety(1)});
    // The queue rejects new jobs, so CUPS refuses the submission, no job number is given, and
    // CUPS's own reason follows the program's text after a CRLF.
    QVERIFY(cups_test::PrijimejUlohy(false));
    m_obsluha->expectMessage(QStringLiteral("Tiskárna „vardek“ úlohu nepřijala:\r\n"
                                            "Destination \"vardek\" is not accepting jobs."),
                             QStringLiteral("Vardek"), Ikona::Stop);
    const VysledekTiskuStranky vysledek = m_prohlizec->Vytiskni(false);
    // Reopened before the checks, so that a failed compare cannot leave the queue refusing jobs.
    QVERIFY(cups_test::PrijimejUlohy(true));
    QCOMPARE(vysledek.stav, Stav::Selhalo);
    QCOMPARE(vysledek.uloha, 0);
}

// QTEST_MAIN builds a QApplication, which the browser and the real print dialog need.
QTEST_MAIN(TestTisk)
#include "tst_tiskstranky.moc"
