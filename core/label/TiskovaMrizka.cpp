#include "label/TiskovaMrizka.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>

#include <cmath>

namespace {

constexpr double MmNaPalec = 25.4;
// Chromium lays out and prints a page in CSS pixels of 1/96 inch; an A5 page is 560 of them
// wide (148 mm rounded up), and the labels stand centred on it.
constexpr double PixeluNaPalec = 96;
constexpr double StredStrankyPx = 280;
// The width between the frame lines of a label as printed: the frame of a label is 148 mm
// and its padding 2 × 3 mm at 88 %, 135.5 mm; the old label type's table is 173 mm at 79.2 %
// less its lines, 135.3 mm. A symbol with its quiet zones keeps within this.
constexpr double SirkaMeziCarami = 135.0;
// The zooms of the print styles of TiskovaStranka.cpp: a label at 0.88, the old label type's
// table at 0.9 more, and the barcode images themselves at 1.07 (1.19 in the old type). The SVG
// box that print shows in place of an image has the label's zoom alone, and the image's height
// times the image's own zoom.
constexpr double PriblizeniEtikety = 0.88;
constexpr double PriblizeniStarehoTypu = 0.88 * 0.9;
// The print height of a barcode image before the zooms, and the images' own zoom.
constexpr double VyskaKoduMm = 34.2;
constexpr double PriblizeniObrazu = 1.07;
constexpr double PriblizeniObrazuStarehoTypu = 1.19;
// The painted image lies this far (in dots) inside the symbol's dot boundaries on each side.
constexpr double OdsazeniOkraje = 0.25;

QString Cislo(double x)
{
    return QString::number(x, 'f', 6);
}

// A text as a CSS string in double quotes.
QString RetezecCss(const QString& text)
{
    QString r = text;
    r.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + r + u'"';
}

} // namespace

int TeckyModulu(int dpi)
{
    if (dpi < 1)
        return 0;
    // The module in dots, less a hair so that an exact fit (never at a common resolution) is
    // not pushed up by the rounding of the division.
    return static_cast<int>(std::ceil(NejmensiModulMm * dpi / MmNaPalec - 1e-9));
}

UmisteniKodu UmistiKod(int dpi, int moduly)
{
    if (dpi < 1 || moduly < 1)
        return {};
    UmisteniKodu u;
    u.tecekModulu = TeckyModulu(dpi);
    const auto sirkaSKlidem = [&](int tecek) {
        return double(moduly + 2 * KlidovaZonaModulu) * tecek * MmNaPalec / dpi;
    };
    while (u.tecekModulu > 1 && sirkaSKlidem(u.tecekModulu) > SirkaMeziCarami)
        --u.tecekModulu;
    u.sirka = moduly * u.tecekModulu;
    const double stred = StredStrankyPx * dpi / PixeluNaPalec;
    u.vlevo = static_cast<int>(std::lround(stred - u.sirka / 2.0));
    return u;
}

KresbaKodu NakresliKod(int dpi, const KodNaStrance& kod)
{
    const UmisteniKodu u = UmistiKod(dpi, kod.moduly);
    if (u.sirka == 0)
        return {};
    const double pxNaTecku = PixeluNaPalec / dpi;
    const double kontext = kod.staryTyp ? PriblizeniStarehoTypu : PriblizeniEtikety;
    // Chromium lays a box out at whole pixels of the page, so the box is an even number of
    // pixels wide (centred, it then starts on a whole pixel too); the bitmap inside it is drawn
    // at its exact place and width, which the PDF keeps as they are.
    const double vlevoPx = (u.vlevo + OdsazeniOkraje) * pxNaTecku;
    const double sirkaPx = (u.sirka - 2 * OdsazeniOkraje) * pxNaTecku;
    const double box = 2 * std::round(sirkaPx / 2);
    KresbaKodu k;
    k.sirkaBoxu = box / kontext;
    k.xObrazu = (vlevoPx - (StredStrankyPx - box / 2)) / kontext;
    k.sirkaObrazu = sirkaPx / kontext;
    k.vyskaMm = VyskaKoduMm * (kod.staryTyp ? PriblizeniObrazuStarehoTypu : PriblizeniObrazu);
    return k;
}

QString StylTiskoveMrizky(int dpi, const QList<KodNaStrance>& kody)
{
    if (dpi < 1)
        return {};
    QString tisk;
    for (const KodNaStrance& kod : kody) {
        const KresbaKodu k = NakresliKod(dpi, kod);
        if (k.sirkaBoxu == 0)
            continue;
        const QString ramecek =
            kod.staryTyp ? QStringLiteral("table.ramecek") : QStringLiteral("div.ramecek");
        tisk += ramecek + QStringLiteral(" img[src=") + RetezecCss(kod.zdroj) +
                QStringLiteral("]{display:none !important}") + ramecek +
                QStringLiteral(" svg.vardek-kod[data-zdroj=") + RetezecCss(kod.zdroj) +
                QStringLiteral("]{height:") + Cislo(k.vyskaMm) +
                QStringLiteral("mm !important;overflow:visible !important}");
    }
    return QStringLiteral("@media screen{svg.vardek-kod{display:none !important}}"
                          "@media print{") +
           tisk + u'}';
}

QString SkriptKoduStranky()
{
    return QStringLiteral(
        "(function(){var v=[],m={},o=document.querySelectorAll(\"div.ramecek "
        "img[src^='Kody/'],table.ramecek img[src^='Kody/']\");"
        "for(var i=0;i<o.length;i++){var e=o[i],s=e.getAttribute('src'),"
        "st=!!e.closest('table.ramecek'),k=(st?'1':'0')+s;if(m[k])continue;m[k]=1;"
        "v.push({zdroj:s,moduly:e.naturalWidth,staryTyp:st})}return v})()");
}

QList<KodNaStrance> KodyStranky(const QVariant& odpoved)
{
    QList<KodNaStrance> kody;
    for (const QVariant& polozka : odpoved.toList()) {
        const QVariantMap m = polozka.toMap();
        KodNaStrance kod;
        kod.zdroj = m.value(QStringLiteral("zdroj")).toString();
        kod.moduly = m.value(QStringLiteral("moduly")).toInt();
        kod.staryTyp = m.value(QStringLiteral("staryTyp")).toBool();
        if (!kod.zdroj.isEmpty() && kod.moduly > 0)
            kody << kod;
    }
    return kody;
}

QString SkriptTiskoveMrizky(int dpi, const QList<KodNaStrance>& kody)
{
    QJsonObject kresby;
    for (const KodNaStrance& kod : kody) {
        const KresbaKodu k = NakresliKod(dpi, kod);
        if (k.sirkaBoxu > 0)
            kresby.insert((kod.staryTyp ? u'1' : u'0') + kod.zdroj,
                          QJsonArray{k.sirkaBoxu, k.xObrazu, k.sirkaObrazu});
    }
    const QJsonObject data{{QStringLiteral("styl"), StylTiskoveMrizky(dpi, kody)},
                           {QStringLiteral("kresby"), kresby}};
    // Beside every barcode image of the page an SVG box that only print shows, in place of the
    // image: inside an SVG Chromium draws the bitmap at its exact place and width (an image
    // moved by a CSS transform would do too, but each becomes a paint layer of its own, which
    // makes printing hundreds of pages much slower). A page already drawn for the same grid is
    // left as it is.
    return QStringLiteral(
               "(function(d){var s=document.getElementById('vardek-mrizka'),"
               "j=JSON.stringify(d);if(s&&s.getAttribute('data-mrizka')===j)return;"
               "document.querySelectorAll('svg.vardek-kod').forEach(function(e){e.remove()});"
               "if(!s){s=document.createElement('style');s.id='vardek-mrizka';"
               "(document.head||document.documentElement).appendChild(s)}"
               "s.setAttribute('data-mrizka',j);s.textContent=d.styl;"
               "var N='http://www.w3.org/2000/svg';"
               "document.querySelectorAll(\"div.ramecek img[src^='Kody/'],table.ramecek "
               "img[src^='Kody/']\").forEach(function(e){"
               "var z=e.getAttribute('src'),k=d.kresby[(e.closest('table.ramecek')?'1':'0')+z];"
               "if(!k)return;var v=document.createElementNS(N,'svg');"
               "v.setAttribute('class','vardek-kod');v.setAttribute('data-zdroj',z);"
               "if(e.getAttribute('style'))v.setAttribute('style',e.getAttribute('style'));"
               "v.setAttribute('width',k[0]);var o=document.createElementNS(N,'image');"
               "o.setAttribute('href',e.src);o.setAttribute('x',k[1]);o.setAttribute('y',0);"
               "o.setAttribute('width',k[2]);o.setAttribute('height','100%');"
               "o.setAttribute('preserveAspectRatio','none');"
               "o.setAttribute('style','image-rendering:pixelated');"
               "v.appendChild(o);e.after(v)})})(") +
           QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact)) + u')';
}
