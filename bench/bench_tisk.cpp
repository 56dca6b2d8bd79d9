// The label job: validation, bitmaps, template filling and the print page of a gross-weight
// product, against the floor of writing the same bytes to the same files.
//   B4  a job of 20 logistic units
//   B5  a job of 1000 logistic units ("neomezene"): the ratio must not grow with the job

#include "Pomery.h"
#include "common/Obsluha.h"
#include "label/Tisk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// An operator who is never asked anything in these jobs.
class TichaObsluha : public Obsluha {
public:
    Tlacitko Zprava(const QString&, const QString&, Ikona, Tlacitka) override
    {
        return Tlacitko::Ok;
    }
    QString ZadejHodnotu(const QString&, const QString&, const QString&, int, bool,
                         const QString&) override
    {
        return {};
    }
};

Databaze Databaze1()
{
    Databaze db;
    Vyrobek v;
    v.nazev = QStringLiteral("Eidam 30%");
    v.eanSJ = QStringLiteral("8594001234561");
    v.eanOJ = QStringLiteral("18594001234568");
    v.brutto = 12.5f;
    v.trvanlivost = 60;
    v.pocet = 40;
    db.vyrobky = {v};
    db.odberatele = {Odberatel{QString(), 1, true, QStringLiteral("Coop Tábor")}};
    db.nastaveni.hmotnostPalety = 25;
    db.nastaveni.etiketNaPaletu = 1;
    db.nastaveni.maxJednotek = 100000;
    db.nastaveni.desetinnaMista = 2;
    db.nastaveni.vychoziJazyk = 1;
    return db;
}

struct Zakazka {
    QTemporaryDir adresar;
    ProgramFolder slozka{adresar.path()};
    Databaze db = Databaze1();
    TichaObsluha obsluha;
    UdajeFormulare f;

    Zakazka()
    {
        QDir(adresar.path()).mkpath(QStringLiteral("Uloziste/Kody"));
        f.vyrobek = 0;
        f.odberatel = 0;
        f.textVyrobku = db.vyrobky[0].nazev;
        f.sarze = QStringLiteral("A12");
        f.objednavka = QStringLiteral("OBJ-7");
        f.dodaciList = QStringLiteral("DL 15");
        f.dnyDodani = QStringLiteral("2");
        f.dnyVyroby = QStringLiteral("0");
        f.popisekData = QStringLiteral("Datum výroby:");
    }
    bool Spust(int jednotek)
    {
        const KontextTisku k{slozka, obsluha, db, 1, QDate(2026, 12, 5)};
        return Tisk(k, f, 40 * jednotek).konec == VysledekTisku::Konec::Hotovo;
    }
};

void Tisk_(benchmark::State& state)
{
    Zakazka z;
    for (auto _ : state) {
        if (!z.Spust(static_cast<int>(state.range(0)))) {
            state.SkipWithError("the job did not complete");
            break;
        }
    }
}

// The same files with the same bytes, written with open, write and close.
void Floor_(benchmark::State& state, bool vyprazdnit = true)
{
    Zakazka z;
    z.Spust(static_cast<int>(state.range(0)));
    SouboryPodlahy soubory;
    QDirIterator it(z.adresar.path() + QStringLiteral("/Uloziste"), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        f.open(QIODevice::ReadOnly);
        soubory.emplace_back(QFile::encodeName(f.fileName()), f.readAll());
    }
    for (auto _ : state) {
        if (!ZapisPodlahu(soubory, vyprazdnit)) {
            state.SkipWithError("write failed");
            break;
        }
    }
}

void B4_Tisk(benchmark::State& state)
{
    Tisk_(state);
}
void B4_Floor(benchmark::State& state)
{
    Floor_(state);
}
void B5_Tisk(benchmark::State& state)
{
    Tisk_(state);
}
void B5_Floor(benchmark::State& state)
{
    Floor_(state);
}
void B4_FloorInPlace(benchmark::State& state) { Floor_(state, false); }
void B5_FloorInPlace(benchmark::State& state) { Floor_(state, false); }
BENCHMARK(B4_Tisk)->Arg(20);
BENCHMARK(B4_FloorInPlace)->Arg(20);
BENCHMARK(B5_FloorInPlace)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(B4_Floor)->Arg(20);
BENCHMARK(B5_Tisk)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(B5_Floor)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

VARDEK_POMER(B4, "B4_Tisk", "B4_Floor", 1.3);
VARDEK_POMER(B5, "B5_Tisk", "B5_Floor", 1.3);
VARDEK_POMER(B4_in_place, "B4_Tisk", "B4_FloorInPlace", 1.3);
VARDEK_POMER(B5_in_place, "B5_Tisk", "B5_FloorInPlace", 1.3);
