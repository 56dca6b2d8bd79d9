// The register search on the benchmark installation (999 archive pages, 999 979 units):
//   B10  a search through every page, against the floor of reading the current page and every
//        archive page once from disk (B10_Floor); each query finds few units, so every row of
//        every page is compared:
//          B10_HledaniSscc       the last 8 digits of a unit on the oldest page
//          B10_HledaniOdberatel  a customer no unit has (every row's cell folded and searched)
//          B10_HledaniSarze      a batch and a date range together
//          B10_HledaniData       a date range alone: no text to look for, every row is split
//   B10_PrvniVysledky  the time until the current page's results are handed over, the first
//        the window and the tool show (target: within 0.2 s)

#include "InstalaceEvidence.h"
#include "Pomery.h"
#include "common/ProgramFolder.h"
#include "label/Gs1.h"
#include "register/Hledani.h"
#include "register/StrankaEvidence.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

void Hledej(benchmark::State& state, const DotazHledani& dotaz, qint64 ocekavano)
{
    InstalaceEvidence& i = SdilenaInstalaceEvidence();
    for (auto _ : state) {
        qint64 nalezeno = 0;
        HledejVEvidenci(i.slozka, dotaz, [&](const StrankaHledani& s) {
            nalezeno += s.jednotky.size();
            return true;
        });
        if (nalezeno != ocekavano) {
            state.SkipWithError("wrong number of units found");
            break;
        }
    }
}

void B10_HledaniSscc(benchmark::State& state)
{
    DotazHledani dotaz;
    dotaz.sscc = Sscc(500)->right(8);
    Hledej(state, dotaz, 1);
}

void B10_HledaniOdberatel(benchmark::State& state)
{
    DotazHledani dotaz;
    dotaz.odberatel = QStringLiteral("Albert Praha");
    Hledej(state, dotaz, 0);
}

void B10_HledaniData(benchmark::State& state)
{
    DotazHledani dotaz;
    dotaz.od = QDate(2027, 1, 1);
    Hledej(state, dotaz, 0);
}

void B10_HledaniSarze(benchmark::State& state)
{
    DotazHledani dotaz;
    dotaz.sarze = QStringLiteral("261212");
    dotaz.od = QDate(2026, 12, 1);
    dotaz.doDne = QDate(2026, 12, 31);
    Hledej(state, dotaz, 0);
}

// Reads the current page and every archive page once, whole, as plain reads.
void B10_Floor(benchmark::State& state)
{
    InstalaceEvidence& i = SdilenaInstalaceEvidence();
    std::vector<QByteArray> stranky;
    stranky.push_back(QFile::encodeName(i.cesta(QStringLiteral("Evidence/evidence.html"))));
    for (qint64 k = ArchivnichStranek - 1; k >= 0; --k)
        stranky.push_back(
            QFile::encodeName(i.cesta(QStringLiteral("Evidence/") + JmenoArchivniStranky(k))));
    std::vector<char> buffer(1 << 20);
    for (auto _ : state) {
        qint64 celkem = 0;
        for (const QByteArray& cesta : stranky) {
            const int fd = ::open(cesta.constData(), O_RDONLY | O_CLOEXEC);
            ssize_t n;
            while ((n = ::read(fd, buffer.data(), buffer.size())) > 0)
                celkem += n;
            ::close(fd);
        }
        benchmark::DoNotOptimize(celkem);
    }
}

void B10_PrvniVysledky(benchmark::State& state)
{
    InstalaceEvidence& i = SdilenaInstalaceEvidence();
    DotazHledani dotaz;
    dotaz.odberatel = QStringLiteral("Coop");
    for (auto _ : state) {
        qsizetype prvni = 0;
        HledejVEvidenci(i.slozka, dotaz, [&](const StrankaHledani& s) {
            prvni = s.jednotky.size();
            return false;
        });
        if (prvni == 0) {
            state.SkipWithError("the current page gave no units");
            break;
        }
    }
}

BENCHMARK(B10_HledaniSscc)->Unit(benchmark::kMillisecond);
BENCHMARK(B10_HledaniOdberatel)->Unit(benchmark::kMillisecond);
BENCHMARK(B10_HledaniSarze)->Unit(benchmark::kMillisecond);
BENCHMARK(B10_HledaniData)->Unit(benchmark::kMillisecond);
BENCHMARK(B10_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(B10_PrvniVysledky)->Unit(benchmark::kMillisecond);

} // namespace

VARDEK_POMER(B10_sscc, "B10_HledaniSscc", "B10_Floor", 2.0);
VARDEK_POMER(B10_odberatel, "B10_HledaniOdberatel", "B10_Floor", 2.0);
VARDEK_POMER(B10_sarze, "B10_HledaniSarze", "B10_Floor", 2.0);
VARDEK_POMER(B10_data, "B10_HledaniData", "B10_Floor", 2.0);
