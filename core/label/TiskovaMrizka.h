#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// The printer's dots on the print page. A printer draws whole dots, so a barcode whose module is
// a fraction of dots comes out with bars and spaces one dot wider or narrower here and there,
// and a scanner grades the symbol down for it. Print and PDF therefore draw every barcode with a
// module of whole dots of the printer's resolution and its left edge on a dot, drawn into the
// page for print just before it is rendered; the screen preview stays as it is.

/// The resolution a page is composed for when nothing better is known: a PDF, or a printer
/// whose resolution the print system does not say.
inline constexpr int RozliseniBezTiskarny = 600;

/// The narrowest module a logistic label's symbol may have, in millimetres.
inline constexpr double NejmensiModulMm = 0.495;

/// The light margin a symbol needs on either side, in modules.
inline constexpr int KlidovaZonaModulu = 10;

/// The dots a module takes at a resolution: the smallest whole number of dots at least
/// NejmensiModulMm wide (4 at 203 dpi, 6 at 300, 12 at 600); 0 for a resolution below 1.
int TeckyModulu(int dpi);

/// A barcode of the print page as the page script finds it.
struct KodNaStrance {
    QString zdroj;         ///< the image's src attribute ("Kody/….bmp")
    int moduly = 0;        ///< the bitmap's width: one pixel a module
    bool staryTyp = false; ///< in the old label type's table, not in the frame of a label
    bool operator==(const KodNaStrance&) const = default;
};

/// Where the grid puts one symbol, in dots of the page from its left edge.
struct UmisteniKodu {
    int tecekModulu = 0; ///< dots a module
    int vlevo = 0;       ///< the first dot of the start bar
    int sirka = 0;       ///< dots from the start bar to the end of the stop pattern
    bool operator==(const UmisteniKodu&) const = default;
};

/// Places a symbol of that many modules at a resolution: TeckyModulu dots a module, or the most
/// whole dots with which the symbol and its quiet zones still fit between the label's frame
/// lines (never below 1); centred on the page, its left edge on a dot. All zero for a
/// resolution or a module count below 1.
UmisteniKodu UmistiKod(int dpi, int moduly);

/// How print draws one barcode, in CSS pixels of the label it stands in: an SVG box laid out in
/// place of the image, an even number of page pixels wide and centred, and the bitmap inside it
/// scaled by a whole number of dots a module (so without resampling between pixels), its left
/// and right edges a quarter of a dot inside the symbol's dot boundaries, so that a renderer that
/// rounds image edges outward and one that fills the dots whose centres are covered both fill
/// exactly the symbol's dots. All zero where UmistiKod places nothing.
struct KresbaKodu {
    double sirkaBoxu = 0;   ///< the box's width
    double xObrazu = 0;     ///< the bitmap's left edge from the box's
    double sirkaObrazu = 0; ///< the bitmap's width
    double vyskaMm = 0;     ///< the box's height in millimetres, as tall as the image was
};

/// The drawing of one barcode on the dots of a resolution.
KresbaKodu NakresliKod(int dpi, const KodNaStrance& kod);

/// The style of the drawings: on screen no SVG box shows; in print each listed image gives way to
/// its box, as tall as the image. Empty for a resolution below 1.
QString StylTiskoveMrizky(int dpi, const QList<KodNaStrance>& kody);

/// The page script whose result lists the print page's barcodes as StylTiskoveMrizky needs
/// them: one map a distinct image in the frame of a label (whose print zooms the grid knows;
/// images elsewhere print as they are), with "zdroj", "moduly" and "staryTyp".
QString SkriptKoduStranky();

/// The barcodes out of the answer of SkriptKoduStranky; images not yet loaded (0 wide) and
/// anything malformed are left out.
QList<KodNaStrance> KodyStranky(const QVariant& odpoved);

/// The page script that draws the page's barcodes on the dots of a resolution for print: the
/// style and an SVG box beside every listed image (replacing those of an earlier resolution,
/// and leaving the page untouched when it is already drawn so); nothing listed removes them.
QString SkriptTiskoveMrizky(int dpi, const QList<KodNaStrance>& kody);
