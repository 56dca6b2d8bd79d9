#include "label/TiskovaStranka.h"

#include "common/Soubory.h"
#include "common/Text1250.h"

namespace {

// image-rendering:pixelated scales the barcode bitmaps nearest-neighbour, so that the bars
// stay sharp (Chromium ignores the interpolation-mode properties beside it).
//
// In print every label copy must be one A5 page, but a copy is a header line, a frame drawn as
// a whole A5 page (148 x 210 mm) and the footer. Chromium prints at full size and would spill
// each label onto two pages. So print draws the labels at 88 % with the frames only as tall as
// their content needs (at least 191 mm before that scaling) instead of 210 mm, with less
// padding and no empty line under the header, and stands everything 5 mm below the paper's top
// edge: with the centring, no print comes nearer than 5 mm to an edge, where printers cannot
// print. The print path sets zero page margins, which override @page margins, so the offset is
// a relative position of the centred content, which every page repeats. The line break that
// opens the page would lower the first page only, so print leaves it out. The templates mark
// the frame with the class "ramecek" and the SSCC band under the header with "pas", which
// nothing but print styles; the preview shows the templates as they are.
//
// The barcodes are not shrunk with the rest: a scanner in a warehouse checks a logistic label's
// symbols against the smallest module (0.495 mm) and bar height (31.75 mm) it accepts. Their
// bitmaps are drawn at two pixels a module, 0.529 mm, so print enlarges them back to 94 % of
// that, 0.498 mm, and 32 mm tall. A symbol wider than the frame leaves room for with its quiet
// zones of ten modules (more than about 250 modules, which a long alphanumeric batch makes) is
// held to that width: a narrower module scans, bars run into the frame do not. The old label
// type's table is drawn smaller still (its rows are taller) and wider, so that its longest
// symbol keeps its quiet zones inside the frame lines. The mixed unit's SSCC symbol, drawn 244 px
// wide for its 156 modules on screen, prints at two pixels a module like every other symbol.
// These sizes are what a print without the printer's grid gets: printing and the PDF draw the
// barcodes in the frames on the dots of the job's resolution instead (TiskovaMrizka, which
// relies on the zooms and the image height set here).
const QString hlava = QStringLiteral(
    "<meta charset=\"windows-1250\"><title>Etiketa vygenerovaná Vardekem</title>"
    "<style media=screen>body{margin:0;background:window}img{-ms-interpolation-mode:"
    "nearest-neighbor;interpolation-mode:nearest-neighbor;image-rendering:pixelated}"
    "table{background:white}</style><style media=print>center {zoom:1 !important}</style>"
    "<style media=print>@page{size:A5 portrait;margin:0}body{margin:0}"
    "center{position:relative;top:5mm}center>br:first-child{display:none}"
    "div[id^=etiketa]{zoom:0.88}"
    "div[id^=etiketa]>div.ramecek{height:auto !important;min-height:191mm;"
    "padding:1mm 3mm !important}"
    "div[id^=etiketa]>br+br{display:none}"
    "div[id^=etiketa]>div>table.pas{margin:1mm 2mm !important}"
    "img[src^='Kody/']{zoom:1.07;height:34.2mm !important;max-width:131.5mm}"
    "div[id^=etiketa]>table.ramecek{zoom:0.9;width:173mm !important;"
    "height:218mm !important}"
    "div[id^=etiketa]>table.ramecek>tbody>tr>td{padding:1mm 2mm}"
    "table.ramecek img[src^='Kody/']{zoom:1.19}"
    "img[src^='Kody/'][width='244']{width:312px !important}</style>"
    "<center><br>");

} // namespace

QString TextTiskoveStranky(const QString& stranky)
{
    return hlava + stranky;
}

VysledekSouboru ZapisTiskovouStranku(const ProgramFolder& slozka, const QString& stranky)
{
    // The print page is made anew for every job, so it is written in place; the preview and
    // the printer read it only after the job has ended.
    // One buffer for both parts: the page is large, and a concatenation would copy it again.
    QByteArray obsah;
    obsah.reserve(hlava.size() + stranky.size());
    PridejCp1250(obsah, hlava);
    PridejCp1250(obsah, stranky);
    return ZapisPrimo(slozka.cesta(CestaTiskoveStranky), obsah);
}
