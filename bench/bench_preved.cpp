// Barcode bitmaps: what one logistic unit's four barcodes cost, against references that run in
// the same process on the same strings.
//   B1  encoding + bitmap bytes in memory, against libzint's ZBarcode_Encode_and_Buffer
//   B2  Preved writing its .bmp files, against plain open/write/close of the same bytes
// The closing lines give the ratios and their targets.

#include "label/Bitmapa.h"
#include "label/Code128.h"
#include "label/Gs1.h"
#include "label/Preved.h"

#include <QDir>
#include <QTemporaryDir>

#include "Pomery.h"

#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The four data strings of a realistic logistic unit and the same in zint's GS1 notation.
struct Retezec {
    QString data;
    QByteArray zint;
};

const std::vector<Retezec>& Retezce()
{
    static const std::vector<Retezec> retezce = [] {
        const QString sscc = *Sscc(4711);
        const QString ean = QStringLiteral("8594001234561");
        return std::vector<Retezec>{
            {DataC1a(ean, false, 40, AiHmotnosti::Cista3102, QStringLiteral("048000")),
             "[02]08594001234561[37]40[3102]048000"},
            {DataC1b(AiData::MinimalniTrvanlivost15, QDate(2027, 1, 5), QStringLiteral("A12")),
             "[15]270105[10]A12"},
            {DataC2(sscc, true, ean), "[00]" + sscc.toLatin1() + "[90]08594001234561"},
            {DataC3(sscc), "[00]" + sscc.toLatin1()},
        };
    }();
    return retezce;
}

void B1_Vardek(benchmark::State& state)
{
    for (auto _ : state) {
        for (const Retezec& r : Retezce()) {
            const KodGs1128 kod = ZakodujGs1128(r.data);
            QByteArray bmp = BitmapaKodu(kod);
            benchmark::DoNotOptimize(bmp.data());
        }
    }
}
BENCHMARK(B1_Vardek);

void B1_Zint(benchmark::State& state)
{
    zint_symbol* symbol = ZBarcode_Create();
    for (auto _ : state) {
        for (const Retezec& r : Retezce()) {
            ZBarcode_Clear(symbol);
            symbol->symbology = BARCODE_GS1_128;
            symbol->input_mode = GS1_MODE | GS1NOCHECK_MODE;
            symbol->show_hrt = 0; // no human-readable text: the same work as ours, or less
            symbol->height = 1.0f;
            const int rc = ZBarcode_Encode_and_Buffer(
                symbol, reinterpret_cast<const unsigned char*>(r.zint.constData()),
                static_cast<int>(r.zint.size()), 0);
            if (rc >= ZINT_ERROR) {
                state.SkipWithError(symbol->errtxt);
                break;
            }
            benchmark::DoNotOptimize(symbol->bitmap);
        }
    }
    ZBarcode_Delete(symbol);
}
BENCHMARK(B1_Zint);

QTemporaryDir& Slozka()
{
    static QTemporaryDir slozka;
    return slozka;
}

void B2_Preved(benchmark::State& state)
{
    const QString kody = Slozka().path() + QStringLiteral("/preved");
    QDir().mkpath(kody);
    for (auto _ : state) {
        for (const Retezec& r : Retezce()) {
            const VysledekPrevodu v = ZapisKod(kody, r.data);
            if (!v.ok()) {
                state.SkipWithError("Preved failed");
                break;
            }
        }
    }
}
BENCHMARK(B2_Preved);

void Podlaha(benchmark::State& state, const char* podslozka, bool vyprazdnit)
{
    const QString kody = Slozka().path() + u'/' + QString::fromLatin1(podslozka);
    QDir().mkpath(kody);
    SouboryPodlahy soubory;
    for (const Retezec& r : Retezce()) {
        soubory.emplace_back(
            QFile::encodeName(kody + u'/' + bezBlbych(r.data) + QStringLiteral(".bmp")),
            BitmapaKodu(ZakodujGs1128(r.data)));
    }
    for (auto _ : state) {
        if (!ZapisPodlahu(soubory, vyprazdnit)) {
            state.SkipWithError("write failed");
            break;
        }
    }
}

void B2_Floor(benchmark::State& state)
{
    Podlaha(state, "floor", true);
}
BENCHMARK(B2_Floor);

// The same files written over in place: the least work, for seeing what the encoding costs.
void B2_FloorInPlace(benchmark::State& state)
{
    Podlaha(state, "floor-in-place", false);
}
BENCHMARK(B2_FloorInPlace);

} // namespace

VARDEK_POMER(B1, "B1_Vardek", "B1_Zint", 0.2);
VARDEK_POMER(B2, "B2_Preved", "B2_Floor", 1.1);
VARDEK_POMER(B2_in_place, "B2_Preved", "B2_FloorInPlace", 1.1);
