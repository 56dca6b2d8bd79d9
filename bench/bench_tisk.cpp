// The label job: validation, bitmaps, template filling and the print page of a gross-weight
// product, against the floor of writing the same bytes to the same files.
//   B4  a job of 20 logistic units
//   B5  a job of 1000 logistic units ("neomezene"): the ratio must not grow with the job
//   B9  the job's two checks of B5 alone, the GS1 rules of every unit and the read-back of
//       every bitmap with ZXing, against the job that includes them: at most 10 % of the job
//       without them is 0.1 / 1.1 of the job with them

#include "AutomatickaObsluha.h"
#include "Pomery.h"
#include "VzorovaDatabaze.h"
#include "label/CteniKodu.h"
#include "label/Gs1.h"
#include "label/PravidlaGs1.h"
#include "label/Sablona.h"
#include "label/Tisk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct Zakazka {
    QTemporaryDir adresar;
    ProgramFolder slozka{adresar.path()};
    // The first product and customer of the sample; a job of 1000 units must be allowed.
    Databaze db = [] {
        Databaze d = VzoroveZaznamy();
        d.nastaveni.maxJednotek = 100000;
        return d;
    }();
    // Never asked anything in these jobs; keeps no record, so the loop measures the job alone.
    AutomatickaObsluha obsluha = AutomatickaObsluha().Nezaznamenava();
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

// The checks of a job of B5's units: the same symbols and the bitmaps the job wrote, each
// distinct bitmap read back once, as the job does.
void B9_Kontroly(benchmark::State& state)
{
    Zakazka z;
    const int jednotek = static_cast<int>(state.range(0));
    z.Spust(jednotek);
    const Vyrobek& v = z.db.vyrobky[0];
    const QDate datum = QDate(2026, 12, 5).addDays(v.trvanlivost);
    const SymbolGs1 c1b = SymbolC1b(AiDruhu(DruhDataVyrobku(v)), datum, z.f.sarze);
    const QString hmotnost6 = *Hmotnost6(40 * v.brutto + z.db.nastaveni.hmotnostPalety);
    QList<QList<SymbolGs1>> etikety;
    for (int i = 0; i < jednotek; ++i) {
        etikety.append({SymbolC1a(v.eanOJ, false, 40, AiHmotnosti::Hruba3302, hmotnost6), c1b,
                        SymbolC2(*Sscc(1 + i), true, v.eanSJ), SymbolC3(*Sscc(1 + i))});
    }
    QList<BitmapaKOvereni> bitmapy; // each written bitmap and its data string
    QSet<QString> jmena;
    for (const QList<SymbolGs1>& e : etikety) {
        for (const SymbolGs1& s : e) {
            const QString data = DataSymbolu(s);
            const QString jmeno = bezBlbych(data) + QStringLiteral(".bmp");
            if (jmena.contains(jmeno))
                continue;
            jmena.insert(jmeno);
            QFile f(z.adresar.path() + QStringLiteral("/Uloziste/Kody/") + jmeno);
            if (!f.open(QIODevice::ReadOnly)) {
                state.SkipWithError("a bitmap of the job is missing");
                return;
            }
            bitmapy.append({f.readAll(), data});
        }
    }
    for (auto _ : state) {
        bool spravne = true;
        for (const QList<SymbolGs1>& e : etikety) {
            const QList<SymbolGs1> naEtikete = e.first(3);
            for (const SymbolGs1& s : naEtikete)
                spravne = spravne && !KontrolaSymbolu(s, DataSymbolu(s));
            spravne = spravne && !KontrolaEtikety(naEtikete);
        }
        spravne = spravne && !OverBitmapy(bitmapy);
        if (!spravne) {
            state.SkipWithError("a unit of the job failed its checks");
            break;
        }
    }
    state.counters["bitmaps"] = static_cast<double>(bitmapy.size());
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
void B4_FloorInPlace(benchmark::State& state)
{
    Floor_(state, false);
}
void B5_FloorInPlace(benchmark::State& state)
{
    Floor_(state, false);
}
BENCHMARK(B4_Tisk)->Arg(20);
BENCHMARK(B4_FloorInPlace)->Arg(20);
BENCHMARK(B5_FloorInPlace)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(B4_Floor)->Arg(20);
BENCHMARK(B5_Tisk)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(B5_Floor)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(B9_Kontroly)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

VARDEK_POMER(B4, "B4_Tisk", "B4_Floor", 1.3);
VARDEK_POMER(B5, "B5_Tisk", "B5_Floor", 1.3);
VARDEK_POMER(B4_in_place, "B4_Tisk", "B4_FloorInPlace", 1.3);
VARDEK_POMER(B5_in_place, "B5_Tisk", "B5_FloorInPlace", 1.3);
VARDEK_POMER(B9, "B9_Kontroly", "B5_Tisk", 0.1 / 1.1);
