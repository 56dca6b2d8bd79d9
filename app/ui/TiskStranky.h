#pragma once

#include "common/Obsluha.h"
#include "label/RozliseniTisku.h"
#include "label/TiskovaMrizka.h"
#include "ui/Prohlizec.h"

#include <QByteArray>
#include <QPageRanges>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

class QPrinter;
class QWebEnginePage;
class QWidget;

// Printing a page of the browser. Chromium renders the page into a vector PDF (A5 portrait,
// no margins, no header or footer lines) and that PDF goes to CUPS as it is, so each barcode
// bitmap travels at its own size and the printer draws every module edge at its own
// resolution. QPrintDialog only chooses the printer and its options.

/// The page as a vector PDF, A5 portrait without margins, header or footer, its barcodes drawn
/// on the dots of the resolution (TiskovaMrizka); only the given pages when a range is given.
/// Nothing when the page cannot be rendered within a minute.
std::optional<QByteArray> StrankaDoPdf(QWebEnginePage& stranka, const QPageRanges& rozsah = {},
                                       int dpi = RozliseniBezTiskarny);

/// The default resolution of a print queue as the print system gives it (its IPP attribute
/// printer-resolution-default, else its PPD's default resolution); nothing when it gives none.
std::optional<int> RozliseniFronty(const QString& fronta);

class TiskStranky {
public:
    /// Lets the operator choose the printer and its options; false when the operator cancels.
    /// The printer comes preset to the default printer and the page's title.
    using VolbaTiskarny = std::function<bool(QPrinter& tiskarna)>;

    /// Messages go to the operator; the print dialog opens over the window.
    TiskStranky(Obsluha& obsluha, QWidget* okno);

    /// Replaces the print dialog (tests choose the printer without a screen).
    void NastavVolbuTiskarny(VolbaTiskarny volba) { m_volba = std::move(volba); }

    /// What the print dialog's tooltip says of the resolution the barcodes are composed for
    /// (set when the dialog opens): the rule and the preselected printer's resolution.
    const QString& PopisRozliseni() const { return m_popisRozliseni; }

    /// How long printing with the dialog waits for the print system to finish the job.
    void NastavLimitCekani(std::chrono::milliseconds limit) { m_limitCekani = limit; }

    /// Prints the page: with the dialog on the chosen printer, waiting until CUPS reports the
    /// job done (a job that is held or still waits when the limit runs out is reported as
    /// sent); without it on the default printer, returning once the job is queued. A missing
    /// printer or any failure is shown to the operator and returned, never a silent success.
    VysledekTiskuStranky Vytiskni(QWebEnginePage& stranka, bool sDialogem);

private:
    struct Vystup;
    /// Chooses where the page goes (the default printer, or the print dialog's choice);
    /// the failure or the cancelling that ends the print, else nothing.
    std::optional<VysledekTiskuStranky> ZvolVystup(const QString& titulek, bool sDialogem,
                                                   Vystup& vystup);
    /// Hands the PDF to its output: a file, or a job of the print system.
    VysledekTiskuStranky Odesli(const QByteArray& pdf, const QString& titulek, Vystup& vystup);
    /// Waits until the print system has finished the job sent, or the wait's limit.
    VysledekTiskuStranky PockejNaTisk(VysledekTiskuStranky odeslano);
    VysledekTiskuStranky Selhani(VysledekTiskuStranky::Stav stav, const QString& text, Ikona ikona,
                                 const QString& tiskarna = {});

    Obsluha& m_obsluha;
    QWidget* m_okno;
    /// What the print dialog's tooltip says of the resolution while it is open.
    QString m_popisRozliseni;
    VolbaTiskarny m_volba;
    std::chrono::milliseconds m_limitCekani{std::chrono::minutes(2)};
};
