#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

// What a printed PDF holds, read by independent tools: poppler's pdfinfo, pdftotext and
// pdftoppm, and ZXing for the barcodes, as a scanner reads them off the printed page.

struct PopisPdf {
    bool ok = false;
    QString chyba;            ///< why the PDF could not be read
    QStringList velikosti;    ///< each page's size as pdfinfo gives it: "419.53 x 595.28 pts (A5)"
    QList<QStringList> radky; ///< each page's text lines (pdftotext), empty lines left out
};

/// Pages, their sizes and their text lines.
PopisPdf PopisDokumentu(const QString& pdf);

/// True when there are that many pages, each A5 portrait (148 × 210 mm, 419.53 × 595.28 pt;
/// Chromium rounds to its own units, well within a point), sizes as PopisPdf gives them.
bool VsechnyA5(const QStringList& velikosti, qsizetype pocet);

/// The barcodes on every page, read from the page rasterised at 300 dpi: one list per page,
/// top to bottom, each as its symbology identifier followed by its content ("]C1" and the
/// element string with GS (0x1D) for FNC1). When the pages cannot be rasterised, one list with
/// one entry starting "chyba: ".
QList<QStringList> DekodujStranky(const QString& pdf);

/// A barcode's printed size, measured on the page rasterised at 300 dpi.
struct RozmerKodu {
    QString text;          ///< as DekodujStranky gives it
    int moduly = 0;        ///< modules from the start bar to the end of the stop pattern; 0 when
                           ///< the bars do not count out as Code 128
    double modul = 0;      ///< module width in millimetres
    double vyska = 0;      ///< bar height in millimetres
    double klidVlevo = 0;  ///< clear light space before the first bar, in modules (at most 20)
    double klidVpravo = 0; ///< clear light space after the last bar, in modules (at most 20)
    int zacatek = 0;       ///< the column of the start bar's first dot, from the page's left edge
    QList<int> prvky;      ///< every bar and space from the start bar to the end of the stop
                           ///< pattern, in dots of the rendering, along the row ZXing read
};

/// The printed sizes of the barcodes on every page, in the order of DekodujStranky; nothing when
/// the pages cannot be rasterised.
std::optional<QList<QList<RozmerKodu>>> RozmeryKodu(const QString& pdf);

/// The same at a printer's resolution, rendered as its raster filter renders a PDF: poppler
/// without anti-aliasing (pdftoppm -r dpi -aa no -aaVector no), each dot black or white;
/// nothing when the pages cannot be rasterised.
std::optional<QList<QList<RozmerKodu>>> RozmeryKoduPriRozliseni(const QString& pdf, int dpi);

/// A CUPS raster (what a raster printer's filter chain hands the printer), read with libcups'
/// raster API: its pages' barcodes as RozmeryKodu gives them, and the raster's horizontal
/// resolution; nothing with the reason when it is not an 8-bit greyscale raster.
struct RastrKodu {
    std::optional<QList<QList<RozmerKodu>>> stranky;
    int dpi = 0;
    QString chyba;
};
RastrKodu RozmeryKoduRastru(const QString& rastr);

/// Where each page carries print: the bounding box of everything not white, in millimetres from
/// the page's top left corner (an empty rectangle for a blank page); nothing when the PDF cannot
/// be rasterised.
std::optional<QList<QRectF>> ObsahStranek(const QString& pdf);

/// What a scanner reads from a GS1-128 symbol of data with "--" as the FNC1 marker.
QString CteniGs1(const QString& data);
