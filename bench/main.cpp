// The benchmarks' main: runs them, then prints every registered ratio against its target.

#include "Pomery.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<Pomer>& Pomery()
{
    static std::vector<Pomer> pomery;
    return pomery;
}

// Keeps every benchmark's time per iteration so that the ratios can be printed at the end.
class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median stands for the benchmark; without, its only run.
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !casy.count(run.run_name.function_name))
                casy[run.run_name.function_name] = run.GetAdjustedRealTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                casy[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> casy;
};

} // namespace

bool ZaregistrujPomer(Pomer pomer)
{
    Pomery().push_back(pomer);
    return true;
}

bool ZapisPodlahu(const SouboryPodlahy& soubory, bool vyprazdnit)
{
    for (const auto& [cesta, bajty] : soubory) {
        const int fd = ::open(cesta.constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC | (vyprazdnit ? O_TRUNC : 0), 0644);
        if (fd < 0)
            return false;
        const bool cele =
            ::write(fd, bajty.constData(), static_cast<size_t>(bajty.size())) == bajty.size();
        if (::close(fd) != 0 || !cele)
            return false;
    }
    return true;
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const Pomer& p : Pomery()) {
        if (!reporter.casy.count(p.nase) || !reporter.casy.count(p.vzor))
            continue;
        const double r = reporter.casy[p.nase] / reporter.casy[p.vzor];
        std::printf("%s: %s / %s = %.3f (target at most %.2f): %s\n", p.jmeno, p.nase, p.vzor, r,
                    p.cil, r <= p.cil ? "met" : "MISSED");
    }
    return 0;
}
