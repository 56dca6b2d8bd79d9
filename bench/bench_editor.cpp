// The database editor on a large database (500 products in 10 groups, 300 customers):
//   B13  a save (the three files as one sealed change through the journal), against the floor
//        of writing the same three files atomically and durably one by one (B13_Floor)
//   B13_zurnal  the register's journal alone writing the same files (B13_Zurnal), against the
//        same floor: the share of a save that its all-or-nothing guarantee costs
//   B13_Klavesa  one keystroke in a field: the value checked and the row's record handed back
//        to the page; a frame is 16 ms

#include "Pomery.h"
#include "VelkaDatabaze.h"

#include "AutomatickaObsluha.h"
#include "common/Soubory.h"
#include "editor/HostitelEditoru.h"
#include "register/Transakce.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;

const QStringList Soubory = {u"vyrobky.txt"_s, u"odberatele.txt"_s, u"prepinace.txt"_s};

// A folder of its own with the large database, so that saving does not change the one the
// other benchmarks read.
QString KopieDatabaze(const QTemporaryDir& cil)
{
    for (const QString& s : Soubory) {
        QFile::remove(cil.path() + u'/' + s);
        if (!QFile::copy(SlozkaDatabaze() + u'/' + s, cil.path() + u'/' + s))
            qFatal("cannot copy %s", qPrintable(s));
    }
    return cil.path();
}

int IdPrvnihoVyrobku(HostitelEditoru& hostitel)
{
    return hostitel.stav().value(u"vyrobky"_s).toList().at(0).toMap().value(u"id"_s).toInt();
}

void B13_Ulozeni(benchmark::State& state)
{
    QTemporaryDir adresar;
    const ProgramFolder slozka(KopieDatabaze(adresar));
    AutomatickaObsluha obsluha;
    HostitelEditoru hostitel(slozka, obsluha, QString());
    const int id = IdPrvnihoVyrobku(hostitel);
    bool sude = false;
    for (auto _ : state) {
        state.PauseTiming();
        sude = !sude;
        hostitel.zmenVyrobek(id, u"nazev"_s, sude ? u"Eidam sudý"_s : u"Eidam lichý"_s);
        state.ResumeTiming();
        const QVariantMap vysledek = hostitel.uloz();
        // the report's first message says whether it was made; asking kontrolaZmen here would
        // add a snapshot that the save does not take
        const QVariantMap prvni = vysledek.value(u"zpravy"_s).toList().value(0).toMap();
        if (!prvni.value(u"text"_s).toString().startsWith(u"Uložení v "_s)) {
            state.SkipWithError("the save was not made");
            break;
        }
    }
    if (obsluha.otazek() > 0)
        state.SkipWithError("the save asked the operator");
}
BENCHMARK(B13_Ulozeni)->Unit(benchmark::kMillisecond);

void B13_Floor(benchmark::State& state)
{
    QTemporaryDir adresar;
    const ProgramFolder slozka(KopieDatabaze(adresar));
    // The bytes a save writes: make one and keep them.
    {
        AutomatickaObsluha obsluha;
        HostitelEditoru hostitel(slozka, obsluha, QString());
        hostitel.zmenVyrobek(IdPrvnihoVyrobku(hostitel), u"nazev"_s, u"Eidam sudý"_s);
        hostitel.uloz();
    }
    QList<QByteArray> obsahy;
    for (const QString& s : Soubory)
        obsahy << *CtiSoubor(slozka, s);
    for (auto _ : state) {
        for (qsizetype i = 0; i < Soubory.size(); ++i) {
            if (!ZapisSoubor(slozka, Soubory[i], obsahy[i])) {
                state.SkipWithError("write failed");
                break;
            }
        }
    }
}
BENCHMARK(B13_Floor)->Unit(benchmark::kMillisecond);

// The journal alone with the bytes of B13_Floor: what a change of the three files that happens
// whole or not at all costs over three separate atomic writes, before any of the editor's work.
void B13_Zurnal(benchmark::State& state)
{
    QTemporaryDir adresar;
    const ProgramFolder slozka(KopieDatabaze(adresar));
    QList<QByteArray> obsahy[2];
    for (const QString& nazev : {u"Eidam sudý"_s, u"Eidam lichý"_s}) {
        AutomatickaObsluha obsluha;
        HostitelEditoru hostitel(slozka, obsluha, QString());
        hostitel.zmenVyrobek(IdPrvnihoVyrobku(hostitel), u"nazev"_s, nazev);
        hostitel.uloz();
        for (const QString& s : Soubory)
            obsahy[nazev == u"Eidam sudý" ? 0 : 1] << *CtiSoubor(slozka, s);
    }
    bool sude = false;
    for (auto _ : state) {
        sude = !sude;
        Transakce zmena(slozka);
        for (qsizetype i = 0; i < Soubory.size(); ++i)
            zmena.Zapis(Soubory[i], obsahy[sude ? 0 : 1][i], Transakce::Ted());
        if (zmena.Proved().stav != VysledekZapisu::Stav::Provedeno) {
            state.SkipWithError("the change was not made");
            break;
        }
    }
}
BENCHMARK(B13_Zurnal)->Unit(benchmark::kMillisecond);

// A keystroke that leaves the product valid and one that makes its trade GTIN fail the check
// digit, alternately: both paths of the check.
void B13_Klavesa(benchmark::State& state)
{
    AutomatickaObsluha obsluha;
    HostitelEditoru hostitel(ProgramFolder(SlozkaDatabaze()), obsluha, QString());
    const QVariantList vyrobky = hostitel.stav().value(u"vyrobky"_s).toList();
    const int id = vyrobky.at(250).toMap().value(u"id"_s).toInt();
    const QString ean = vyrobky.at(250).toMap().value(u"eanOJ"_s).toString();
    const QString chybny = ean.chopped(1) + QChar(u'0' + (ean.back().digitValue() + 1) % 10);
    bool sude = false;
    for (auto _ : state) {
        sude = !sude;
        const QVariantMap v = hostitel.zmenVyrobek(id, u"eanOJ"_s, sude ? chybny : ean);
        benchmark::DoNotOptimize(v.size());
    }
}
BENCHMARK(B13_Klavesa)->Unit(benchmark::kMicrosecond);

} // namespace

VARDEK_POMER(B13, "B13_Ulozeni", "B13_Floor", 1.5);
VARDEK_POMER(B13_zurnal, "B13_Zurnal", "B13_Floor", 1.5);
