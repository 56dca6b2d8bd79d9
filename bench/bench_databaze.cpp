// Loading the database: what NactiDatabazi costs for a large database (500 products in 10
// groups, 300 customers), against the floor of reading the same three files and splitting
// them into lines.
//   B3  NactiDatabazi, against reading + decoding + splitting into lines

#include "Pomery.h"
#include "VelkaDatabaze.h"

#include "AutomatickaObsluha.h"
#include "common/Text1250.h"
#include "database/NactiDatabazi.h"
#include "label/Gs1.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;

// An operator who must never be asked: any question fails the benchmark. It cancels what it
// is asked, and says what it was asked in the log.
AutomatickaObsluha TichaObsluha()
{
    AutomatickaObsluha obsluha;
    obsluha.OdpovidejJinak(Tlacitko::Storno).Hlasi([](const QString& text) {
        qWarning("%s", qPrintable(text));
    });
    return obsluha;
}

QString Gtin(qint64 zaklad)
{
    // The check digit weighs the digit before it by 3: an even-length payload gets a leading 0.
    const QString cislice = QString::number(zaklad);
    const QString liche = (cislice.size() % 2 == 0) ? u'0' + cislice : cislice;
    return cislice + QString::number(KontrolniCislice(liche));
}

} // namespace

const QString& SlozkaDatabaze()
{
    static QTemporaryDir slozka;
    static const QString cesta = [] {
        const char* jmena[] = {"Eidam",          "Gouda",       "Ementál",
                               "Niva",           "Hermelín",    "Tvaroh",
                               "Máslo",          "Jogurt bílý", "Smetana ke šlehání",
                               "Mléko polotučné"};
        const char* jazyky[] = {"cs", "", "en", "de", "sk", "pl", "xx", "", "", "cs"};
        QStringList vyrobky;
        QString hlavicka;
        for (char g = 'J'; g >= 'A'; --g)
            hlavicka += QChar(g) + u'\t';
        vyrobky.append(hlavicka + u"EAN spotřeb.j.\tEAN obchod.j.\tBrutto\tDní\tPočet\tNázev"_s);
        for (int i = 0; i < 499; ++i) {
            QString radek;
            for (int g = 0; g < 10; ++g)
                radek += ((i + g) % 3 == 0) ? u"x\t"_s : u".\t"_s;
            radek += (i % 4 == 0 ? QString() : Gtin(859400100000 + i)) + u'\t';
            radek += Gtin(1859400100000 + i) + u'\t';
            radek += QString::number(i % 7) + u',' + QString::number(i % 100) + u'\t';
            radek += (i % 5 == 0 ? u"x"_s : u"0"_s) + QString::number(i % 400) + u'\t';
            radek += QString::number(1 + i % 120) + u'\t';
            radek += (i % 9 == 0 ? u"(en)"_s : QString()) + QString::fromUtf8(jmena[i % 10]) +
                     u' ' + QString::number(i);
            vyrobky.append(radek);
        }
        vyrobky.append(u"Heterogenní nestandardní jednotka"_s);

        QStringList odberatele;
        for (int i = 0; i < 300; ++i) {
            odberatele.append(QString(QChar(u'A' + i % 10)) + u'\t' +
                              QString::fromUtf8(jazyky[i % 10]) + u'\t' +
                              (i % 3 == 0 ? u"AI90"_s : QString()) + u"\tOdběratel č. "_s +
                              QString::number(i) + u" s.r.o."_s);
        }
        const QString prepinace =
            u"(bez významu)\r\nRRMMDD\r\n25\r\n2\r\n20\r\n2\r\n(bez významu)\r\ncs\r\n"_s;

        const auto zapis = [](const QString& jmeno, const QString& text) {
            QFile f(slozka.path() + u'/' + jmeno);
            if (!f.open(QIODevice::WriteOnly) || f.write(DoCp1250(text)) < 0)
                qFatal("cannot write %s", qPrintable(jmeno));
        };
        zapis(u"vyrobky.txt"_s, SpojRadky(vyrobky));
        zapis(u"odberatele.txt"_s, SpojRadky(odberatele));
        zapis(u"prepinace.txt"_s, prepinace);
        // Sealed as after an editor save, so that every load below asks nothing.
        AutomatickaObsluha obsluha = TichaObsluha();
        NactiDatabazi(ProgramFolder(slozka.path()), obsluha, true);
        return slozka.path();
    }();
    return cesta;
}

namespace {

void B3_NactiDatabazi(benchmark::State& state)
{
    const ProgramFolder slozka(SlozkaDatabaze());
    AutomatickaObsluha obsluha = TichaObsluha();
    for (auto _ : state) {
        const Databaze db = NactiDatabazi(slozka, obsluha, false);
        benchmark::DoNotOptimize(db.vyrobky.constData());
    }
    if (obsluha.otazek() > 0)
        state.SkipWithError("the loader asked the operator");
}
BENCHMARK(B3_NactiDatabazi);

void B3_Floor(benchmark::State& state)
{
    const QString slozka = SlozkaDatabaze();
    const QString soubory[] = {slozka + u"/vyrobky.txt"_s, slozka + u"/prepinace.txt"_s,
                               slozka + u"/odberatele.txt"_s};
    for (auto _ : state) {
        for (const QString& cesta : soubory) {
            QFile f(cesta);
            if (!f.open(QIODevice::ReadOnly)) {
                state.SkipWithError("read failed");
                return;
            }
            const QStringList radky = RozdelRadky(ZCp1250(f.readAll()));
            benchmark::DoNotOptimize(radky.constData());
        }
    }
}
BENCHMARK(B3_Floor);

} // namespace

VARDEK_POMER(B3, "B3_NactiDatabazi", "B3_Floor", 2.0);
