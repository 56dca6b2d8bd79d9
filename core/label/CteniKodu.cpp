#include "label/CteniKodu.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <QtEndian>
#include <algorithm>
#include <thread>
#include <vector>

namespace {

// A data string as the operator reads it in a message: the separator named, not two hyphens.
QString Citelne(QString data)
{
    return data.replace(QStringLiteral("--"), QStringLiteral("<FNC1>"));
}

// The white margin of ten modules that a GS1-128 symbol needs on both sides.
constexpr int KlidovaZona = 10;

} // namespace

PrectenyKod PrectiBitmapu(const QByteArray& bmp)
{
    PrectenyKod vysledek;
    const auto* b = reinterpret_cast<const uchar*>(bmp.constData());
    if (bmp.size() < 54 || !bmp.startsWith("BM") || qFromLittleEndian<quint16>(b + 28) != 24) {
        vysledek.chyba = QStringLiteral("soubor není 24bitová bitmapa");
        return vysledek;
    }
    const qint32 sirka = qFromLittleEndian<qint32>(b + 18);
    const qint32 zacatek = qFromLittleEndian<qint32>(b + 10);
    if (sirka <= 0 || zacatek < 54 || zacatek + 3 * qint64(sirka) > bmp.size()) {
        vysledek.chyba = QStringLiteral("bitmapa je kratší, než udává její hlavička");
        return vysledek;
    }

    // One row of the bars between the quiet zones is all a linear decoder scans.
    const int sirkaRadku = sirka + 2 * KlidovaZona;
    std::vector<uint8_t> radek(static_cast<size_t>(sirkaRadku), 255);
    for (qint32 x = 0; x < sirka; ++x)
        radek[static_cast<size_t>(KlidovaZona + x)] = b[zacatek + 3 * x]; // blue of black or white
    ZXing::DecodeHints rady;
    rady.setFormats(ZXing::BarcodeFormat::Code128);
    rady.setTryHarder(false);
    rady.setTryRotate(false);
    rady.setIsPure(true);
    rady.setBinarizer(ZXing::Binarizer::BoolCast); // the bitmap is black and white already
    const ZXing::Result r =
        ZXing::ReadBarcode({radek.data(), sirkaRadku, 1, ZXing::ImageFormat::Lum}, rady);
    if (!r.isValid()) {
        vysledek.chyba = QStringLiteral("čtečka v bitmapě nenašla čárový kód");
        return vysledek;
    }
    // "]C1" is Code 128 with FNC1 first: a GS1-128 symbol, whose separators come as GS.
    if (r.symbologyIdentifier() != "]C1") {
        vysledek.chyba = QStringLiteral("čárový kód není GS1-128");
        return vysledek;
    }
    vysledek.ok = true;
    vysledek.data = QString::fromStdString(r.text()).replace(QChar(0x1D), QStringLiteral("--"));
    return vysledek;
}

std::optional<QString> OverBitmapu(const QByteArray& bmp, const QString& data)
{
    const PrectenyKod p = PrectiBitmapu(bmp);
    if (!p.ok)
        return p.chyba;
    if (p.data != data)
        return QStringLiteral("čtečka čte čárový kód jako „%1“ místo „%2“")
            .arg(Citelne(p.data), Citelne(data));
    return std::nullopt;
}

std::optional<ChybaBitmapy> OverBitmapy(const QList<BitmapaKOvereni>& bitmapy)
{
    // A decoder reads one bitmap in some tens of microseconds, so a job of a thousand units
    // spreads its bitmaps over the cores in contiguous parts; each part stops at its first
    // fault, and the fault of the earliest part is the first of all.
    const qsizetype pocet = bitmapy.size();
    constexpr qsizetype NejmeneNaVlakno = 64;
    const qsizetype vlaken = std::clamp<qsizetype>(
        std::min<qsizetype>(std::thread::hardware_concurrency(), pocet / NejmeneNaVlakno), 1, 16);
    std::vector<std::optional<ChybaBitmapy>> chyby(static_cast<size_t>(vlaken));
    const auto over = [&](qsizetype cast) {
        const qsizetype od = pocet * cast / vlaken;
        const qsizetype po = pocet * (cast + 1) / vlaken;
        for (qsizetype i = od; i < po; ++i) {
            if (std::optional<QString> pravidlo = OverBitmapu(bitmapy[i].bmp, bitmapy[i].data)) {
                chyby[static_cast<size_t>(cast)] = ChybaBitmapy{i, *pravidlo};
                return;
            }
        }
    };
    std::vector<std::thread> pomocnici;
    for (qsizetype cast = 1; cast < vlaken; ++cast)
        pomocnici.emplace_back(over, cast);
    over(0);
    for (std::thread& t : pomocnici)
        t.join();
    for (const std::optional<ChybaBitmapy>& chyba : chyby) {
        if (chyba)
            return chyba;
    }
    return std::nullopt;
}
