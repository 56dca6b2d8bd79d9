/*
 * Prints a browser page by having Chromium render it to an A5 PDF and handing that PDF to CUPS.
 * Vytiskni runs the steps in order. ZvolVystup picks the destination (the default queue, the
 * dialog's choice or the dialog's print to file) and gathers the job options and the resolution.
 * StrankaDoPdf lays the barcodes onto that resolution's dots and renders the PDF, and Odesli
 * writes the file or submits the job. With the dialog, PockejNaTisk then polls the job's state.
 * Cile and Volby own the CUPS lists, so the lists are freed on every return, and each failure goes
 * through Selhani, which tells the operator.
 */
#include "app/ui/TiskStranky.h"

#include "common/Soubory.h"
#include "label/TiskovaMrizka.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QTemporaryFile>
#include <QTimer>
#include <QWebEnginePage>
#include <cmath>
#include <cups/cups.h>
#include <memory>

namespace {

using Stav = VysledekTiskuStranky::Stav;

// Qt's CUPS support keeps the options chosen on the dialog's advanced pages (pages per sheet,
// banners, job priority, printer properties) in this engine property, as name/value pairs.
const auto CupsVolbyQt = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The dests of the print system, freed with the holder.
struct Cile {
    cups_dest_t* cile = nullptr;
    int pocet = 0;
    ipp_status_t chyba = IPP_STATUS_OK;

    // Asks the print system once. The list and the error are read together, so neodpovida can tell
    // a dead service from one with no queues.
    Cile()
    {
        pocet = cupsGetDests2(CUPS_HTTP_DEFAULT, &cile);
        chyba = cupsLastError();
    }
    // cupsFreeDests takes the count with the list. Copying is deleted so that no two holders free
    // the same list.
    ~Cile() { cupsFreeDests(pocet, cile); }
    Cile(const Cile&) = delete;
    Cile& operator=(const Cile&) = delete;

    // No answer at all is a broken print system, not one without printers.
    bool neodpovida() const
    {
        // An empty list with any other error, or with none, counts as a system without printers,
        // which ZvolVystup reports as ZadnaTiskarna.
        return pocet == 0 && (chyba == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ||
                              chyba == IPP_STATUS_ERROR_INTERNAL);
    }
    // A null name asks CUPS for the default destination; the result is null when none is set.
    const cups_dest_t* vychozi() const { return cupsGetDest(nullptr, nullptr, pocet, cile); }
    const cups_dest_t* podleJmena(const QString& jmeno) const
    {
        // Qt names an instance "queue/instance", CUPS takes the two apart.
        const QByteArray fronta = jmeno.section(u'/', 0, 0).toUtf8();
        // For "Office/duplex" the queue is "Office" and the instance "duplex". For "Office" the
        // instance is empty and is passed as null, which selects the queue without an instance.
        const QByteArray instance = jmeno.section(u'/', 1).toUtf8();
        return cupsGetDest(fronta.constData(), instance.isEmpty() ? nullptr : instance.constData(),
                           pocet, cile);
    }
};

// Job options, freed with the holder. A later option of the same name replaces the earlier.
struct Volby {
    cups_option_t* volby = nullptr;
    int pocet = 0;

    Volby() = default;
    ~Volby() { cupsFreeOptions(pocet, volby); }
    Volby(const Volby&) = delete;
    Volby& operator=(const Volby&) = delete;

    void pridej(const QString& jmeno, const QString& hodnota)
    {
        // cupsAddOption returns the new count and writes the array pointer, so both fields are
        // updated through it.
        pocet =
            cupsAddOption(jmeno.toUtf8().constData(), hodnota.toUtf8().constData(), pocet, &volby);
    }
};

QString JmenoCile(const cups_dest_t& cil)
{
    return QString::fromUtf8(cil.name);
}

// The options the printer's own settings (lpoptions) give it, as the lp command applies them.
void PridejVolbyCile(Volby& volby, const cups_dest_t& cil)
{
    // Callers add these before the dialog's options, so a dialog choice of the same name wins.
    for (int i = 0; i < cil.num_options; ++i)
        volby.pridej(QString::fromUtf8(cil.options[i].name),
                     QString::fromUtf8(cil.options[i].value));
}

// What the operator chose in the print dialog, as job options.
void PridejVolbyDialogu(Volby& volby, QPrinter& tiskarna)
{
    const QStringList qt = tiskarna.printEngine()->property(CupsVolbyQt).toStringList();
    // The list alternates names and values; a last name with no value after it is dropped.
    for (qsizetype i = 0; i + 1 < qt.size(); i += 2)
        volby.pridej(qt[i], qt[i + 1]);
    // copies and collate are added only for more than one copy, so a single copy keeps whatever
    // the queue's own settings say.
    if (tiskarna.copyCount() > 1) {
        volby.pridej(QStringLiteral("copies"), QString::number(tiskarna.copyCount()));
        volby.pridej(QStringLiteral("collate"),
                     tiskarna.collateCopies() ? QStringLiteral("true") : QStringLiteral("false"));
    }
    switch (tiskarna.duplex()) {
    case QPrinter::DuplexNone:
        volby.pridej(QStringLiteral("sides"), QStringLiteral("one-sided"));
        break;
    case QPrinter::DuplexLongSide:
        volby.pridej(QStringLiteral("sides"), QStringLiteral("two-sided-long-edge"));
        break;
    case QPrinter::DuplexShortSide:
        volby.pridej(QStringLiteral("sides"), QStringLiteral("two-sided-short-edge"));
        break;
    // Auto adds no sides option and leaves the printer's own setting.
    case QPrinter::DuplexAuto:
        break;
    }
    if (tiskarna.colorMode() == QPrinter::GrayScale)
        volby.pridej(QStringLiteral("print-color-mode"), QStringLiteral("monochrome"));
    if (tiskarna.pageOrder() == QPrinter::LastPageFirst)
        volby.pridej(QStringLiteral("outputorder"), QStringLiteral("reverse"));
}

// The resolution that the printer's own settings (lpoptions) or the dialog's options name.
std::optional<int> RozliseniVoleb(const Volby& volby)
{
    // The IPP name is tried before the PPD name. The first value that RozliseniZTextu can read
    // wins, and an unreadable value falls through to the next name.
    for (const char* jmeno : {"printer-resolution", "Resolution"}) {
        if (const char* hodnota = cupsGetOption(jmeno, volby.pocet, volby.volby))
            if (std::optional<int> dpi = RozliseniZTextu(QString::fromUtf8(hodnota)))
                return dpi;
    }
    return std::nullopt;
}

// Runs a script in the page and waits for its result; nothing when the page does not answer
// within the limit.
std::optional<QVariant> VyhodnotVeStrance(QWebEnginePage& stranka, const QString& skript)
{
    // The result lives in shared storage and the loop is reached through a QPointer, because the
    // callback may run after this function has returned and the loop is gone.
    auto vysledek = std::make_shared<std::optional<QVariant>>();
    QEventLoop smycka;
    QPointer<QEventLoop> smyckaUkazatel(&smycka);
    stranka.runJavaScript(skript, [vysledek, smyckaUkazatel](const QVariant& v) {
        *vysledek = v;
        if (smyckaUkazatel)
            smyckaUkazatel->quit();
    });
    // The wait is skipped if the callback has already delivered. Otherwise a 30-second timer owned
    // by the loop ends the wait, and user input is held back meanwhile.
    if (!*vysledek) {
        QTimer::singleShot(std::chrono::seconds(30), &smycka, &QEventLoop::quit);
        smycka.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return *vysledek;
}

// The state of a job as the print system reports it; 0 when it cannot be asked.
int StavUlohy(int uloha)
{
    // Asks the local server for the single job-state attribute of the job, identified by its URI,
    // on behalf of the current CUPS user.
    ipp_t* dotaz = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(uloha);
    ippAddString(dotaz, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(dotaz, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(dotaz, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "job-state");
    ipp_t* odpoved = cupsDoRequest(CUPS_HTTP_DEFAULT, dotaz, "/");
    // Stays 0 when there is no answer or the answer lacks the attribute. 0 is below every IPP job
    // state, so PockejNaTisk keeps polling on it.
    int stav = 0;
    if (odpoved) {
        if (ipp_attribute_t* a = ippFindAttribute(odpoved, "job-state", IPP_TAG_ENUM))
            stav = ippGetInteger(a, 0);
        ippDelete(odpoved);
    }
    return stav;
}

} // namespace

std::optional<int> RozliseniFronty(const QString& fronta)
{
    // Only the queue part of "queue/instance" names the printer.
    const QByteArray jmeno = fronta.section(u'/', 0, 0).toUtf8();
    ipp_t* dotaz = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/printers/" + jmeno;
    ippAddString(dotaz, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(dotaz, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-resolution-default");
    std::optional<int> dpi;
    if (ipp_t* odpoved = cupsDoRequest(CUPS_HTTP_DEFAULT, dotaz, "/")) {
        if (ipp_attribute_t* a =
                ippFindAttribute(odpoved, "printer-resolution-default", IPP_TAG_RESOLUTION)) {
            int svisle = 0;
            ipp_res_t jednotky = IPP_RES_PER_INCH;
            const int vodorovne = ippGetResolution(a, 0, &svisle, &jednotky);
            // A per-centimetre resolution is converted to dpi: 118 dots per cm times 2.54 is
            // 299.72, rounded to 300. Only the horizontal value is used.
            if (vodorovne > 0)
                dpi = jednotky == IPP_RES_PER_CM ? int(std::lround(vodorovne * 2.54)) : vodorovne;
        }
        ippDelete(odpoved);
    }
    if (dpi)
        return dpi;
    // A print system that does not give the attribute still serves the queue's PPD.
    QTemporaryFile ppd(QDir::tempPath() + QStringLiteral("/vardek-XXXXXX.ppd"));
    if (!ppd.open())
        return std::nullopt;
    const QByteArray zdroj = "/printers/" + jmeno + ".ppd";
    // cupsGetFd writes the PPD through the file's descriptor, so the read has to seek back to the
    // start first. Any status other than OK gives no resolution.
    if (cupsGetFd(CUPS_HTTP_DEFAULT, zdroj.constData(), ppd.handle()) != HTTP_STATUS_OK)
        return std::nullopt;
    ppd.seek(0);
    return RozliseniZPpd(ppd.readAll());
}

std::optional<QByteArray> StrankaDoPdf(QWebEnginePage& stranka, const QPageRanges& rozsah, int dpi)
{
    // The barcodes go on the printer's dots: a print style for the bitmaps the page shows.
    const std::optional<QVariant> kody = VyhodnotVeStrance(stranka, SkriptKoduStranky());
    // The first script reports the page's barcodes and the second styles them on the grid of the
    // given dpi. If either does not answer in time, no PDF is made.
    if (!kody)
        return std::nullopt;
    if (!VyhodnotVeStrance(stranka, SkriptTiskoveMrizky(dpi, KodyStranky(*kody))))
        return std::nullopt;

    // A label page is A5 to the edge; the page's own styles place everything on it.
    const QPageLayout a5(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    // The callback may come after this function gave up waiting: it must not touch the loop.
    auto vysledek = std::make_shared<std::optional<QByteArray>>();
    // hotovo is kept apart from the result because an empty PDF counts as a failure: the callback
    // has then come, yet there is nothing to return.
    auto hotovo = std::make_shared<bool>(false);
    QEventLoop smycka;
    QPointer<QEventLoop> smyckaUkazatel(&smycka);
    stranka.printToPdf(
        [vysledek, hotovo, smyckaUkazatel](const QByteArray& pdf) {
            *hotovo = true;
            if (!pdf.isEmpty())
                *vysledek = pdf;
            if (smyckaUkazatel)
                smyckaUkazatel->quit();
        },
        a5, rozsah);
    // The one-minute timer belongs to the loop. If it fires first, the result stays empty, and a
    // late callback only fills storage that no one reads.
    if (!*hotovo) {
        QTimer::singleShot(std::chrono::minutes(1), &smycka, &QEventLoop::quit);
        smycka.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return *vysledek;
}

TiskStranky::TiskStranky(Obsluha& obsluha, QWidget* okno) : m_obsluha(obsluha), m_okno(okno)
{
    // The dialog reads m_popisRozliseni when it opens, so the tooltip shows what ZvolVystup set
    // just before. Selection and current-page printing are switched off, which leaves all pages or
    // a page range.
    m_volba = [this](QPrinter& tiskarna) {
        QPrintDialog dialog(&tiskarna, m_okno);
        dialog.setToolTip(m_popisRozliseni);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        return dialog.exec() == QDialog::Accepted;
    };
}

VysledekTiskuStranky TiskStranky::Selhani(VysledekTiskuStranky::Stav stav, const QString& text,
                                          Ikona ikona, const QString& tiskarna)
{
    // Every failure reaches the operator before the result is returned, and the result carries the
    // same text as popis.
    m_obsluha.Zprava(text, NazevProgramu, ikona);
    VysledekTiskuStranky vysledek;
    vysledek.stav = stav;
    vysledek.tiskarna = tiskarna;
    vysledek.popis = text;
    return vysledek;
}

// Where a page goes: a printer with its options and the pages chosen, or (the dialog's print
// to file) a PDF file.
struct TiskStranky::Vystup {
    Cile cile;
    const cups_dest_t* cil = nullptr;
    Volby volby;
    QPageRanges rozsah;
    QString soubor;
    // A print to file keeps this PDF resolution; ZvolVystup sets the resolution for a printer.
    RozliseniTisku rozliseni = RozliseniPdf();
};

namespace {

// The resolution of a queue: its own settings (lpoptions), else what the print system says.
RozliseniTisku RozliseniCile(const cups_dest_t& cil, std::optional<int> zDialogu)
{
    // Only the queue's own settings are read here, not the job's merged options, so a resolution
    // from the dialog arrives separately as zDialogu.
    Volby vlastni;
    PridejVolbyCile(vlastni, cil);
    std::optional<int> vychozi = RozliseniVoleb(vlastni);
    // The print system is asked only when neither the queue's own settings nor the dialog name a
    // resolution.
    if (!vychozi && !zDialogu)
        vychozi = RozliseniFronty(JmenoCile(cil));
    return ZvolRozliseni(JmenoCile(cil), zDialogu, vychozi);
}

} // namespace

std::optional<VysledekTiskuStranky> TiskStranky::ZvolVystup(const QString& titulek, bool sDialogem,
                                                            Vystup& vystup)
{
    const Cile& cile = vystup.cile;
    // Checked before the empty-list case, because a dead service also returns no destinations.
    if (cile.neodpovida())
        return Selhani(Stav::Selhalo,
                       QStringLiteral("Tisková služba CUPS neodpovídá, stránku nelze vytisknout."),
                       Ikona::Stop);
    if (cile.pocet == 0)
        return Selhani(Stav::ZadnaTiskarna, QStringLiteral("Není nainstalována žádná tiskárna."),
                       Ikona::Vykricnik);
    vystup.cil = cile.vychozi();
    // Without the dialog the default queue is required, since nothing else could choose a printer.
    if (!sDialogem) {
        if (!vystup.cil)
            return Selhani(Stav::ZadnaTiskarna,
                           QStringLiteral("Není nastavena výchozí tiskárna. Nastavte ji v systému, "
                                          "nebo v editoru databáze zvolte „Zeptat se před tiskem "
                                          "na nastavení“."),
                           Ikona::Vykricnik);
        PridejVolbyCile(vystup.volby, *vystup.cil);
        vystup.rozliseni = RozliseniCile(*vystup.cil, std::nullopt);
        return std::nullopt;
    }

    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setDocName(titulek);
    tiskarna.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    if (vystup.cil)
        tiskarna.setPrinterName(JmenoCile(*vystup.cil));
    // Set before m_volba runs so that the dialog's tooltip shows it. The current resolution is
    // added only when a default queue is preset.
    m_popisRozliseni =
        QStringLiteral("Čárové kódy se skládají na body tiskárny: rozlišení zvolené v dialogu, "
                       "jinak výchozí rozlišení tiskárny, jinak %1 dpi (i pro tisk do souboru).")
            .arg(RozliseniBezTiskarny);
    if (vystup.cil)
        m_popisRozliseni +=
            QStringLiteral("\nTeď: ") + RozliseniCile(*vystup.cil, std::nullopt).popis() + u'.';
    // Cancelling returns Zruseno without a message to the operator.
    if (!m_volba(tiskarna)) {
        VysledekTiskuStranky zruseno;
        zruseno.stav = Stav::Zruseno;
        return zruseno;
    }
    vystup.rozsah = tiskarna.pageRanges();
    // An output file name together with the PDF format is the dialog's print to file; nothing goes
    // to CUPS then.
    if (tiskarna.outputFormat() == QPrinter::PdfFormat && !tiskarna.outputFileName().isEmpty()) {
        // The dialog's "print to file": the PDF is the printout.
        vystup.soubor = tiskarna.outputFileName();
        vystup.rozliseni = RozliseniPdf();
        return std::nullopt;
    }
    if (tiskarna.printerName().isEmpty())
        return Selhani(Stav::ZadnaTiskarna, QStringLiteral("Není vybrána žádná tiskárna."),
                       Ikona::Vykricnik);
    // The printer may have gone while the dialog was open.
    vystup.cil = cile.podleJmena(tiskarna.printerName());
    if (!vystup.cil)
        return Selhani(Stav::ZadnaTiskarna,
                       QStringLiteral("Tiskárna „") + tiskarna.printerName() +
                           QStringLiteral("“ nebyla nalezena."),
                       Ikona::Vykricnik, tiskarna.printerName());
    // The dialog's options come after the queue's own, so the job keeps the dialog's value where
    // both name an option. A second list holds the dialog's options alone, so only a resolution
    // chosen in the dialog counts as zDialogu.
    PridejVolbyCile(vystup.volby, *vystup.cil);
    PridejVolbyDialogu(vystup.volby, tiskarna);
    Volby zDialogu;
    PridejVolbyDialogu(zDialogu, tiskarna);
    vystup.rozliseni = RozliseniCile(*vystup.cil, RozliseniVoleb(zDialogu));
    return std::nullopt;
}

VysledekTiskuStranky TiskStranky::Odesli(const QByteArray& pdf, const QString& titulek,
                                         Vystup& vystup)
{
    VysledekTiskuStranky vysledek;
    // A print to file is finished as soon as the PDF is written; there is no job to wait for.
    if (!vystup.soubor.isEmpty()) {
        if (!ZapisPrimo(vystup.soubor, pdf))
            return Selhani(Stav::Selhalo,
                           QStringLiteral("Soubor „") + vystup.soubor +
                               QStringLiteral("“ se nepodařilo zapsat."),
                           Ikona::Stop, vystup.soubor);
        vysledek.stav = Stav::Vytisknuto;
        vysledek.tiskarna = vystup.soubor;
        return vysledek;
    }

    const QString jmeno = JmenoCile(*vystup.cil);
    // The temporary file is removed when Odesli returns, so cupsPrintFile2 must have sent its
    // contents by then. flush puts the bytes on disk before the file is read by name.
    QTemporaryFile soubor;
    if (!soubor.open() || soubor.write(pdf) != pdf.size() || !soubor.flush())
        return Selhani(Stav::Selhalo, QStringLiteral("Stránku se nepodařilo připravit k tisku."),
                       Ikona::Stop, jmeno);
    const int uloha = cupsPrintFile2(
        CUPS_HTTP_DEFAULT, vystup.cil->name, QFile::encodeName(soubor.fileName()).constData(),
        titulek.toUtf8().constData(), vystup.volby.pocet, vystup.volby.volby);
    // A job number of 0 means CUPS refused the job, and its last error text goes into the message.
    if (uloha == 0)
        return Selhani(Stav::Selhalo,
                       QStringLiteral("Tiskárna „") + jmeno +
                           QStringLiteral("“ úlohu nepřijala:\r\n") +
                           QString::fromUtf8(cupsLastErrorString()),
                       Ikona::Stop, jmeno);
    vysledek.stav = Stav::Odeslano;
    vysledek.tiskarna = jmeno;
    vysledek.uloha = uloha;
    return vysledek;
}

VysledekTiskuStranky TiskStranky::PockejNaTisk(VysledekTiskuStranky vysledek)
{
    QElapsedTimer cas;
    cas.start();
    QEventLoop smycka;
    QTimer hodiny;
    int stav = 0;
    // Polls every 200 ms. Pending, processing and an unknown state keep the wait going. Held,
    // stopped, cancelled, aborted and completed end it, and so does reaching m_limitCekani.
    QObject::connect(&hodiny, &QTimer::timeout, &smycka, [&] {
        stav = StavUlohy(vysledek.uloha);
        if (stav >= IPP_JSTATE_HELD && stav != IPP_JSTATE_PROCESSING)
            smycka.quit();
        else if (cas.elapsed() >= m_limitCekani.count())
            smycka.quit();
    });
    hodiny.start(std::chrono::milliseconds(200));
    smycka.exec(QEventLoop::ExcludeUserInputEvents);

    // stav holds the last answer. Only completed counts as printed, and cancelled or aborted as a
    // failure that keeps the job number. Every other state stays Odeslano.
    switch (stav) {
    case IPP_JSTATE_COMPLETED:
        vysledek.stav = Stav::Vytisknuto;
        return vysledek;
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED: {
        VysledekTiskuStranky selhani =
            Selhani(Stav::Selhalo,
                    QStringLiteral("Tiskárna „") + vysledek.tiskarna +
                        QStringLiteral("“ úlohu nevytiskla: byla zrušena nebo přerušena."),
                    Ikona::Stop, vysledek.tiskarna);
        selhani.uloha = vysledek.uloha;
        return selhani;
    }
    default:
        // Held on the operator's wish, stopped printer or a slow one: the job is queued.
        return vysledek;
    }
}

VysledekTiskuStranky TiskStranky::Vytiskni(QWebEnginePage& stranka, bool sDialogem)
{
    // An untitled page takes the program's name as the job title.
    const QString titulek = stranka.title().isEmpty() ? NazevProgramu : stranka.title();
    Vystup vystup;
    // A returned result is either a failure already shown to the operator or a cancel. Nothing
    // returned means vystup is ready.
    if (std::optional<VysledekTiskuStranky> konec = ZvolVystup(titulek, sDialogem, vystup))
        return *std::move(konec);
    qInfo("Tisk: čárové kódy na body %s", qUtf8Printable(vystup.rozliseni.popis()));
    const std::optional<QByteArray> pdf =
        StrankaDoPdf(stranka, vystup.rozsah, vystup.rozliseni.dpi);
    if (!pdf)
        return Selhani(Stav::Selhalo, QStringLiteral("Stránku se nepodařilo připravit k tisku."),
                       Ikona::Stop);
    VysledekTiskuStranky vysledek = Odesli(*pdf, titulek, vystup);
    // The resolution used is reported even when sending failed.
    vysledek.rozliseni = vystup.rozliseni.dpi;
    // The print dialog promises that printing has finished when the call returns.
    if (vysledek.stav != Stav::Odeslano || !sDialogem)
        return vysledek;
    return PockejNaTisk(std::move(vysledek));
}
