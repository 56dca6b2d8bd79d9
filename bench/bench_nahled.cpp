// The operator's waits on Chromium, side by side with a bare browser in the same helper process
// (bench/tisk/mereni_tisku.cpp, running the demo folder), for a truck of 33 logistic units and a
// job of 200:
//   B11  Enter in the form to the preview fully shown (the job, its print page, the browser's
//        load), against a bare browser window loading the same print page file
//   B12  the print of the preview until CUPS has accepted the job (the resolution of the
//        queue, the print grid, Chromium's PDF, cupsPrintFile), against a bare printToPdf of the
//        same page and cupsPrintFile
// The print goes to the default queue of CUPS_SERVER (bench/run starts a private print system).

#include "Pomery.h"
#include "VzorovaDatabaze.h"

#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The helper process, started once for the whole run.
QProcess* Pomocnik()
{
    static QTemporaryDir slozka;
    static QProcess* proces = [] {
        KopirujDemo(slozka.path());
        auto* p = new QProcess;
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(MERENI_TISKU), {slozka.path()});
        p->waitForStarted();
        return p;
    }();
    return proces;
}

// One measurement of the helper, in seconds; negative when it failed.
double Zmer(const QString& prikaz, int jednotek)
{
    QProcess* p = Pomocnik();
    p->write((prikaz + u' ' + QString::number(jednotek) + u'\n').toUtf8());
    p->waitForBytesWritten(1000);
    while (!p->canReadLine())
        if (!p->waitForReadyRead(300000))
            return -1;
    return p->readLine().trimmed().toDouble();
}

void Mer(benchmark::State& state, const char* prikaz, int jednotek)
{
    // The first one warms the browser and the caches up.
    if (Zmer(QString::fromLatin1(prikaz), jednotek) < 0) {
        state.SkipWithError("the helper could not measure");
        return;
    }
    for (auto _ : state) {
        const double s = Zmer(QString::fromLatin1(prikaz), jednotek);
        if (s < 0) {
            state.SkipWithError("the helper could not measure");
            break;
        }
        state.SetIterationTime(s);
    }
}

void B11_Vardek33(benchmark::State& state)
{
    Mer(state, "nahled", 33);
}
void B11_Floor33(benchmark::State& state)
{
    Mer(state, "holy", 33);
}
void B12_Vardek33(benchmark::State& state)
{
    Mer(state, "tisk", 33);
}
void B12_Floor33(benchmark::State& state)
{
    Mer(state, "holytisk", 33);
}
void B11_Vardek200(benchmark::State& state)
{
    Mer(state, "nahled", 200);
}
void B11_Floor200(benchmark::State& state)
{
    Mer(state, "holy", 200);
}
void B12_Vardek200(benchmark::State& state)
{
    Mer(state, "tisk", 200);
}
void B12_Floor200(benchmark::State& state)
{
    Mer(state, "holytisk", 200);
}

// One job size after the other, so that the helper prepares each job once for its pairs.
// clang-format off
BENCHMARK(B11_Vardek33)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(B11_Floor33)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(B12_Vardek33)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(B12_Floor33)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(B11_Vardek200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(B11_Floor200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(B12_Vardek200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(B12_Floor200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
// clang-format on

} // namespace

VARDEK_POMER(B11_33, "B11_Vardek33", "B11_Floor33", 1.1);
VARDEK_POMER(B11_200, "B11_Vardek200", "B11_Floor200", 1.1);
VARDEK_POMER(B12_33, "B12_Vardek33", "B12_Floor33", 1.1);
VARDEK_POMER(B12_200, "B12_Vardek200", "B12_Floor200", 1.1);
