#include "label/TiskovaStranka.h"

#include "common/Soubory.h"
#include "common/Text1250.h"

namespace {

// image-rendering:pixelated is Chromium's nearest-neighbour scaling, which the older
// interpolation-mode properties asked of the original browser: the bars stay sharp.
//
// In print every label copy must be one A5 page, but a copy is a header line, a frame drawn as
// a whole A5 page (148 x 210 mm) and the footer. The original browser shrank such pages to fit;
// Chromium prints at full size and would spill each label onto two pages. So print draws the
// labels at 88 % with every frame 196 mm tall before that scaling (taller only when its content
// needs it) instead of 210 mm, and stands everything 6 mm below the paper's top edge: with the
// centring, no print comes nearer than 5 mm to an edge, where printers cannot print. The print
// path sets zero page margins, which override @page margins, so the offset is a relative
// position of the centred content, which every page repeats. The line break that opens the
// page would lower the first page only, so print leaves it out. The frames are found by their
// described height; the templates stay as they are, and the preview shows them unchanged.
const QString hlava = QStringLiteral(
    "<meta charset=\"windows-1250\"><title>Etiketa vygenerovaná Vardekem</title>"
    "<style media=screen>body{margin:0;background:window}img{-ms-interpolation-mode:"
    "nearest-neighbor;interpolation-mode:nearest-neighbor;image-rendering:pixelated}"
    "table{background:white}</style><style media=print>center {zoom:1 !important}</style>"
    "<style media=print>@page{size:A5 portrait;margin:0}body{margin:0}"
    "center{position:relative;top:6mm}center>br:first-child{display:none}"
    "div[id^=etiketa]{zoom:0.88}"
    "div[id^=etiketa]>div[style*='height:210mm']{height:auto !important;min-height:191mm}"
    "div[id^=etiketa]>table[style*='height:210mm']{height:196mm !important}</style>"
    "<center><br>");

} // namespace

QString TextTiskoveStranky(const QString& stranky)
{
    return hlava + stranky;
}

bool ZapisTiskovouStranku(const ProgramFolder& slozka, const QString& stranky)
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
