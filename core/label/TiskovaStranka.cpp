#include "label/TiskovaStranka.h"

#include "common/Soubory.h"
#include "common/Text1250.h"

namespace {

// image-rendering:pixelated is Chromium's nearest-neighbour scaling, which the older
// interpolation-mode properties asked of the original browser: the bars stay sharp.
const QString hlava = QStringLiteral(
    "<meta charset=\"windows-1250\"><title>Etiketa vygenerovaná Vardekem</title>"
    "<style media=screen>body{margin:0;background:window}img{-ms-interpolation-mode:"
    "nearest-neighbor;interpolation-mode:nearest-neighbor;image-rendering:pixelated}"
    "table{background:white}</style><style media=print>center {zoom:1 !important}</style>"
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
    return ZapisPrimo(slozka.cesta(CestaTiskoveStranky), DoCp1250(hlava) + DoCp1250(stranky));
}
