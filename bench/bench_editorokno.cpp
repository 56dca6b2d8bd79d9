// B14: the database editor opened over the large database (500 products in 10 groups, 300
// customers), from the start after the password to the page shown with its data, against a
// bare browser window showing a static page of the same table, rows and inputs; both in this
// process, one after the other, each in a new browser. B15: a keystroke in a product field,
// from the input event to the field marked with the host's check, measured in the page.
// They need a display: bench/run starts them under Xvfb when there is none.

#include "Pomery.h"
#include "VelkaDatabaze.h"
#include "app/ui/OknoEditoru.h"
#include "common/Obsluha.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

namespace {

void Aplikace()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char nazev[] = "vardek_bench";
    static char* argv[] = {nazev, nullptr};
    static QApplication aplikace(argc, argv);
}

// Every question answered with its first button; the bench asks none.
class TichaObsluha : public Obsluha {
public:
    Tlacitko Zprava(const QString&, const QString&, Ikona, Tlacitka) override
    {
        return Tlacitko::Ok;
    }
    QString ZadejHodnotu(const QString&, const QString&, const QString&, RezimDotazu, bool,
                         const QString&) override
    {
        return {};
    }
};

// Waits for a signal (or a minute); false when it did not come.
template <typename Zdroj, typename Signal>
bool Pockej(Zdroj* zdroj, Signal signal)
{
    QEventLoop smycka;
    bool prislo = false;
    QObject::connect(zdroj, signal, &smycka, [&] {
        prislo = true;
        smycka.quit();
    });
    QTimer::singleShot(60000, &smycka, &QEventLoop::quit);
    smycka.exec();
    return prislo;
}

// The static page: the editor's table as plain HTML, with the same rows and inputs.
QString StatickaTabulka()
{
    // Shown: the first frame after the load has been painted.
    QString html = QStringLiteral(
        "<!doctype html><meta charset=utf-8><title>t</title><body onload=\"requestAnimationFrame("
        "() => setTimeout(() => { document.title = 'zobrazeno'; }))\"><table>");
    const QString skupiny = [] {
        QString s;
        for (int k = 0; k < 10; ++k)
            s += QStringLiteral("<td><label><input type=checkbox checked>%1</label>")
                     .arg(QChar(u'A' + k));
        return s;
    }();
    for (int i = 0; i < 500; ++i) {
        if (i % 15 == 0)
            html += QStringLiteral("<tr><th> <th>Název výrobku<th>GTIN spotřeb. j.<th>GTIN obchod. "
                                   "j.<th>Brutto<th>Počet<th colspan=2>Časové značení<th "
                                   "colspan=10>Ve skupinách");
        html += QStringLiteral(
                    "<tr><td><input type=checkbox><td><input value='Výrobek %1'><td><input "
                    "value=8594000001010><td><input value=18594000001017><td><input value=1,2>"
                    "<td><input value=40><td><select><option>Trvanlivost do<option>Spotřebujte "
                    "do<option>Datum výroby<option>Datum balení</select><td><input value=180>")
                    .arg(i) +
                skupiny;
    }
    for (int i = 0; i < 300; ++i) {
        html += QStringLiteral("<tr><td><input type=checkbox><td><input value='Odběratel %1'>"
                               "<td><label><input type=checkbox> uvádět</label><td colspan=4>"
                               "<select><option>Výchozí<option>Česky<option>Anglicky<option>"
                               "Německy<option>Slovensky<option>Polsky</select><td><input "
                               "type=radio name=s%1 checked>")
                    .arg(i);
        for (int k = 0; k < 10; ++k)
            html += QStringLiteral("<td><label><input type=radio name=s%1>%2</label>")
                        .arg(i)
                        .arg(QChar(u'A' + k));
    }
    return html + QStringLiteral("</table>");
}

void B14_Editor(benchmark::State& state)
{
    Aplikace();
    const ProgramFolder slozka(SlozkaDatabaze());
    TichaObsluha obsluha;
    for (auto _ : state) {
        HostitelEditoru hostitel(slozka, obsluha, QString());
        auto* okno = new OknoEditoru(hostitel, obsluha, [] { return true; });
        okno->show();
        const bool ukazano = Pockej(okno, &OknoEditoru::StrankaZobrazena);
        state.PauseTiming();
        delete okno;
        state.ResumeTiming();
        if (!ukazano) {
            state.SkipWithError("the editor page did not show");
            break;
        }
    }
}

void B14_Floor(benchmark::State& state)
{
    Aplikace();
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("tabulka.html"));
    {
        QFile f(soubor);
        if (!f.open(QIODevice::WriteOnly) || f.write(StatickaTabulka().toUtf8()) < 0) {
            state.SkipWithError("the static page could not be written");
            return;
        }
    }
    for (auto _ : state) {
        auto* pohled = new QWebEngineView;
        pohled->resize(1100, 700);
        pohled->show();
        pohled->setUrl(QUrl::fromLocalFile(soubor));
        QEventLoop smycka;
        QObject::connect(pohled, &QWebEngineView::titleChanged, &smycka, [&](const QString& t) {
            if (t == QLatin1String("zobrazeno"))
                smycka.quit();
        });
        QTimer::singleShot(60000, &smycka, &QEventLoop::quit);
        smycka.exec();
        const bool nacteno = pohled->title() == QLatin1String("zobrazeno");
        state.PauseTiming();
        delete pohled;
        state.ResumeTiming();
        if (!nacteno) {
            state.SkipWithError("the static page did not load");
            break;
        }
    }
}

// A keystroke: the page sends the field's text to the host, which checks it, and marks the
// field with the answer; the time of 200 such rounds in the open editor, per keystroke.
void B15_Klavesa(benchmark::State& state)
{
    Aplikace();
    const ProgramFolder slozka(SlozkaDatabaze());
    TichaObsluha obsluha;
    HostitelEditoru hostitel(slozka, obsluha, QString());
    OknoEditoru okno(hostitel, obsluha, [] { return true; });
    okno.setAttribute(Qt::WA_DeleteOnClose, false);
    okno.show();
    if (!Pockej(&okno, &OknoEditoru::StrankaZobrazena)) {
        state.SkipWithError("the editor page did not show");
        return;
    }
    for (auto _ : state) {
        QVariant ms;
        QEventLoop smycka;
        okno.web().SpustSkript(QStringLiteral(
            "(async () => { const p = document.querySelectorAll('tr.vyrobek')[10]"
            ".querySelector('[data-pole=eanOJ]'); p.focus(); const t0 = performance.now(); "
            "for (let i = 0; i < 200; ++i) { p.value = i % 2 ? '18594000001017' : "
            "'18594000001018'; await poleZmeneno(p, false); } "
            "window.casKlavesy = (performance.now() - t0) / 200; })()"));
        QTimer cekani;
        QObject::connect(&cekani, &QTimer::timeout, &smycka, [&] {
            okno.web().Vyhodnot(QStringLiteral("window.casKlavesy"), [&](const QVariant& v) {
                if (v.isValid() && !v.isNull()) {
                    ms = v;
                    smycka.quit();
                }
            });
        });
        cekani.start(20);
        QTimer::singleShot(60000, &smycka, &QEventLoop::quit);
        smycka.exec();
        okno.web().SpustSkript(QStringLiteral("window.casKlavesy = null"));
        if (!ms.isValid()) {
            state.SkipWithError("the keystrokes did not finish");
            break;
        }
        state.SetIterationTime(ms.toDouble() / 1000.0);
    }
}

BENCHMARK(B14_Editor)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(B14_Floor)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(B15_Klavesa)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

VARDEK_POMER(B14, "B14_Editor", "B14_Floor", 1.5);
