#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The resolution a print job is rasterised at, and where it was learnt: the print dialog's
// choice, the printer's default in the print system, or RozliseniBezTiskarny for a PDF and for a
// printer that does not say. The print page is composed for it (TiskovaMrizka).

/// A resolution with the words that say where it came from, for the log and the print dialog.
struct RozliseniTisku {
    int dpi = 0;
    QString puvod; ///< e.g. "výchozí rozlišení tiskárny „zebra“"
    /// One line for the log and the print dialog: "203 dpi (výchozí rozlišení tiskárny „zebra“)".
    QString popis() const;
};

/// A resolution as the print system writes it: "203dpi", "300x600dpi" (the horizontal one
/// counts, across the bars), "118dpcm"; nothing for anything else or below 1 dpi.
std::optional<int> RozliseniZTextu(const QString& text);

/// The default resolution a PPD file declares ("*DefaultResolution: 203dpi"); nothing when it
/// declares none or one that RozliseniZTextu does not read.
std::optional<int> RozliseniZPpd(const QByteArray& ppd);

/// The resolution of a job for a printer: the one chosen in the print dialog when there is one,
/// else the printer's default, else RozliseniBezTiskarny, each saying so.
RozliseniTisku ZvolRozliseni(const QString& tiskarna, std::optional<int> zDialogu,
                             std::optional<int> vychoziTiskarny);

/// The resolution of a PDF written to a file: RozliseniBezTiskarny.
RozliseniTisku RozliseniPdf();
