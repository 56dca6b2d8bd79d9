/*
 * Turns the single pixel row of a 24-bit bitmap into a grey image and hands it to ZXing,
 * restricted to Code 128, so a test can see what an independent reader gets from the program's
 * bars. The header is checked first, then the row is stretched into bars, and then the decode
 * result or its error is copied into Precteno.
 */
#include "Dekoder.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <QtEndian>
#include <vector>

Precteno PrectiBmp(const QByteArray& bmp)
{
    Precteno vysledek;
    if (bmp.size() < 54 || !bmp.startsWith("BM")) {
        vysledek.chyba = QStringLiteral("not a bitmap");
        return vysledek;
    }
    const auto* b = reinterpret_cast<const uchar*>(bmp.constData());
    const int sirka = qFromLittleEndian<qint32>(b + 18);
    const int offset = qFromLittleEndian<qint32>(b + 10);
    // Only the first stored row is read. Its offset plus three bytes per pixel must fit inside the
    // file, so a truncated file is refused here rather than read past its end.
    if (qFromLittleEndian<quint16>(b + 28) != 24 || offset + 3 * sirka > bmp.size()) {
        vysledek.chyba = QStringLiteral("not a 24-bit row");
        return vysledek;
    }

    constexpr int modul = 2, okraj = 10 * modul;
    constexpr int vyska = 121; // 32 mm at 96 dpi
    // A row of 100 pixels gives 100 × 2 + 2 × 20 = 240 columns, and the margins keep their initial
    // 255, white.
    const int sirkaObrazu = sirka * modul + 2 * okraj;
    std::vector<uint8_t> obraz(static_cast<size_t>(sirkaObrazu) * vyska, 255);
    for (int x = 0; x < sirka; ++x) {
        const uint8_t jas = b[offset + 3 * x]; // blue; the row is black or white
        for (int y = 0; y < vyska; ++y) {
            for (int k = 0; k < modul; ++k)
                obraz[static_cast<size_t>(y * sirkaObrazu + okraj + x * modul + k)] = jas;
        }
    }

    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::Code128);
    const ZXing::Result r =
        ZXing::ReadBarcode({obraz.data(), sirkaObrazu, vyska, ZXing::ImageFormat::Lum}, hints);
    if (!r.isValid()) {
        vysledek.chyba = QString::fromStdString(r.error().msg());
        // An invalid result may carry no message, so this fallback keeps chyba non-empty whenever
        // ok stays false.
        if (vysledek.chyba.isEmpty())
            vysledek.chyba = QStringLiteral("no barcode found");
        return vysledek;
    }
    vysledek.ok = true;
    vysledek.symbologie = QString::fromStdString(r.symbologyIdentifier());
    vysledek.text = QString::fromStdString(r.text());
    return vysledek;
}
