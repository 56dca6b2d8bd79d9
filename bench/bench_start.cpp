// B6: start-up to a ready main window with a database of 500 products, against a bare browser
// window showing an empty page; both as whole processes, one after the other, in one run. They
// need a display: bench/run starts them under Xvfb when there is none.

#include "Pomery.h"
#include "VelkaDatabaze.h"
#include "VzorovaDatabaze.h"
#include "common/Obsluha.h"
#include "database/NactiDatabazi.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The sample folder of the repository with the large database in place of its own.
const QString& SlozkaStartu()
{
    static QTemporaryDir slozka;
    static const QString cesta = [] {
        KopirujDemo(slozka.path());
        for (const char* jmeno : {"vyrobky.txt", "odberatele.txt", "prepinace.txt"}) {
            const QString n = QString::fromLatin1(jmeno);
            QFile::remove(slozka.path() + u'/' + n);
            QFile::copy(SlozkaDatabaze() + u'/' + n, slozka.path() + u'/' + n);
        }
        return slozka.path();
    }();
    return cesta;
}

void SpustProces(benchmark::State& state, const QString& program, const QStringList& argumenty)
{
    for (auto _ : state) {
        QProcess proces;
        proces.start(program, argumenty);
        if (!proces.waitForFinished(60000) || proces.exitCode() != 0) {
            state.SkipWithError("the process did not reach its ready state");
            break;
        }
    }
}

void B6_Vardek(benchmark::State& state)
{
    SpustProces(state, QStringLiteral(START_VARDEK), {SlozkaStartu()});
}

void B6_Floor(benchmark::State& state)
{
    SpustProces(state, QStringLiteral(START_HOLY), {});
}

BENCHMARK(B6_Vardek)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(B6_Floor)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

VARDEK_POMER(B6, "B6_Vardek", "B6_Floor", 1.2);
