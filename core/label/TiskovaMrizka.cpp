#include "label/TiskovaMrizka.h"

#include <QJsonArray>
#include <QJsonDocument>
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
// How much the print styles of TiskovaStranka.cpp zoom a barcode image in all: the label at
// 0.88 and its images at 1.07; the old label type's table at 0.9 more and its images at 1.19.
constexpr double PriblizeniEtikety = 0.88 * 1.07;
constexpr double PriblizeniStarehoTypu = 0.88 * 0.9 * 1.19;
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

QString StylTiskoveMrizky(int dpi, const QList<KodNaStrance>& kody)
{
    if (dpi < 1)
        return {};
    const double pxNaTecku = PixeluNaPalec / dpi;
    QString styl;
    for (const KodNaStrance& kod : kody) {
        const UmisteniKodu u = UmistiKod(dpi, kod.moduly);
        if (u.sirka == 0)
            continue;
        const double priblizeni = kod.staryTyp ? PriblizeniStarehoTypu : PriblizeniEtikety;
        // Chromium lays an image out at whole pixels of the page, so the image is laid out an
        // even number of pixels wide (centred, it then starts on a whole pixel too) and a
        // transform takes it to the exact place and width, which the PDF keeps as they are.
        const double vlevoPx = (u.vlevo + OdsazeniOkraje) * pxNaTecku;
        const double sirkaPx = (u.sirka - 2 * OdsazeniOkraje) * pxNaTecku;
        const double rozvrzeni = 2 * std::round(sirkaPx / 2);
        const double posun = vlevoPx - (StredStrankyPx - rozvrzeni / 2);
        styl += (kod.staryTyp ? QStringLiteral("table.ramecek") : QStringLiteral("div.ramecek")) +
                QStringLiteral(" img[src=") + RetezecCss(kod.zdroj) +
                QStringLiteral("][src^=\"Kody/\"][src$=\".bmp\"]{width:") +
                Cislo(rozvrzeni / priblizeni) +
                QStringLiteral("px !important;max-width:none !important;"
                               "image-rendering:pixelated !important;"
                               "transform-origin:0 0 !important;transform:translateX(") +
                Cislo(posun / priblizeni) + QStringLiteral("px) scaleX(") +
                QString::number(sirkaPx / rozvrzeni, 'f', 9) + QStringLiteral(") !important}");
    }
    return styl;
}

QString SkriptKoduStranky()
{
    return QStringLiteral(
        "(function(){var v=[],m={},o=document.querySelectorAll(\"img[src^='Kody/']\");"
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

QString SkriptStyluMrizky(const QString& styl)
{
    const QByteArray text = QJsonDocument(QJsonArray{styl}).toJson(QJsonDocument::Compact);
    return QStringLiteral(
               "(function(t){var s=document.getElementById('vardek-mrizka');"
               "if(!t){if(s)s.remove();return}"
               "if(!s){s=document.createElement('style');s.id='vardek-mrizka';s.media='print';"
               "(document.head||document.documentElement).appendChild(s)}s.textContent=t})(") +
           QString::fromUtf8(text) + QStringLiteral("[0])");
}
