// The helper process of B11 and B12: a running Vardek main window (the demo folder given as the
// argument) and a bare browser window side by side, measured in the same process. It reads one
// command a line from standard input and answers each with the seconds it measured:
//   nahled N      Enter in the form with N logistic units until the preview has shown the
//                 print page (the job, the page, the browser's load); then Esc
//   holy N        a bare browser window loading that job's print page file
//   tisk N        the print button on that job's preview until CUPS has accepted the job
//   holytisk N    printToPdf of the same page in the bare window and cupsPrintFile of it
// The print goes to the default queue of the print system in CUPS_SERVER.

#include "AutomatickaObsluha.h"
#include "app/ui/OknoVardeku.h"
#include "app/ui/ProhlizecWebEngine.h"
#include "app/ui/TiskStranky.h"
#include "database/NactiDatabazi.h"
#include "label/TiskovaStranka.h"
#include "ui/HlavniOkno.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryFile>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cups/cups.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Waits for a signal with a limit; false when it did not come.
template <typename Objekt, typename Signal>
bool Pockej(Objekt* objekt, Signal signal, int limitMs = 120000)
{
    QEventLoop smycka;
    bool prislo = false;
    QObject::connect(objekt, signal, &smycka, [&] {
        prislo = true;
        smycka.quit();
    });
    QTimer::singleShot(limitMs, &smycka, &QEventLoop::quit);
    smycka.exec();
    return prislo;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication aplikace(argc, argv);
    if (argc != 2)
        return 2;
    AutomatickaObsluha obsluha;
    // Nothing asks in these jobs; whatever does is shown, since the measurement then fails.
    obsluha.Hlasi([](const QString& text) { std::fprintf(stderr, "%s\n", qUtf8Printable(text)); });
    const ProgramFolder slozka(QString::fromLocal8Bit(argv[1]));
    {
        // The demo allows 20 units a job: this installation has no limit (the fifth line of the
        // settings), sealed again as the editor seals a saved database.
        QFile prepinace(slozka.cesta(QStringLiteral("\\prepinace.txt")));
        if (!prepinace.open(QIODevice::ReadOnly))
            return 1;
        QList<QByteArray> radky = prepinace.readAll().split('\n');
        prepinace.close();
        if (radky.size() < 6)
            return 1;
        radky[4] = "neomezene\r";
        radky.last() = radky.last().trimmed();
        if (!prepinace.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            prepinace.write(radky.join('\n')) < 0)
            return 1;
        prepinace.close();
        NactiDatabazi(slozka, obsluha, true);
    }
    ProhlizecWebEngine web(obsluha);
    HlavniOkno logika(slozka, obsluha, web);
    OknoVardeku okno(logika, web);
    logika.Nacti();
    okno.PoNacteni();
    okno.show();
    Pockej(&web, &Prohlizec::NacteniDokonceno);
    // The product of whole pallets that asks nothing: Eidam slices.
    const auto& vyrobky = logika.formular().seznamVyrobku();
    for (int i = 0; i < vyrobky.size(); ++i)
        if (vyrobky[i].text.startsWith(QStringLiteral("Eidam 30% plátky")))
            logika.formular().VyberVyrobek(i);

    QWebEngineView holy;
    holy.resize(okno.size());
    holy.show();
    const QString stranka = slozka.cesta(CestaTiskoveStranky);

    // Which job the window and the bare window show, so that each measurement has its page.
    int pripraveno = 0;
    int nactenoHolym = 0;
    const auto priprav = [&](int jednotek) {
        if (logika.nahled().stav() != StavNahledu::Priprava) {
            logika.Storno();
            Pockej(&web, &Prohlizec::NacteniDokonceno);
        }
        logika.formular().ZmenaTextu(Pole::PocetLJ, QString::number(jednotek));
        logika.PripravitNeboTisknout();
        const bool ok = logika.nahled().stav() == StavNahledu::Nahled &&
                        Pockej(&web, &Prohlizec::NacteniDokonceno);
        pripraveno = ok ? jednotek : 0;
        return ok;
    };

    std::string radek;
    while (std::getline(std::cin, radek)) {
        const QStringList slova = QString::fromStdString(radek).split(u' ');
        if (slova.size() != 2)
            break;
        const QString prikaz = slova[0];
        const int jednotek = slova[1].toInt();
        double sekund = -1;
        QElapsedTimer cas;
        if (prikaz != QStringLiteral("nahled") && pripraveno != jednotek && !priprav(jednotek)) {
            std::printf("-1\n");
            std::fflush(stdout);
            continue;
        }
        if (prikaz == QStringLiteral("holytisk") && nactenoHolym != jednotek) {
            holy.load(QUrl::fromLocalFile(stranka));
            nactenoHolym = Pockej(&holy, &QWebEngineView::loadFinished) ? jednotek : 0;
        }
        if (prikaz == QStringLiteral("nahled")) {
            if (logika.nahled().stav() != StavNahledu::Priprava) {
                logika.Storno();
                Pockej(&web, &Prohlizec::NacteniDokonceno);
            }
            logika.formular().ZmenaTextu(Pole::PocetLJ, QString::number(jednotek));
            cas.start();
            logika.PripravitNeboTisknout();
            if (logika.nahled().stav() == StavNahledu::Nahled &&
                Pockej(&web, &Prohlizec::NacteniDokonceno))
                sekund = cas.nsecsElapsed() / 1e9;
            pripraveno = sekund >= 0 ? jednotek : 0;
        } else if (prikaz == QStringLiteral("holy")) {
            cas.start();
            holy.load(QUrl::fromLocalFile(stranka));
            if (Pockej(&holy, &QWebEngineView::loadFinished))
                sekund = cas.nsecsElapsed() / 1e9;
            nactenoHolym = sekund >= 0 ? jednotek : 0;
        } else if (prikaz == QStringLiteral("tisk")) {
            {
                cas.start();
                const VysledekTiskuStranky v = web.Vytiskni(false);
                if (v.ok())
                    sekund = cas.nsecsElapsed() / 1e9;
            }
        } else if (prikaz == QStringLiteral("holytisk")) {
            cas.start();
            const std::optional<QByteArray> pdf = [&]() -> std::optional<QByteArray> {
                // The bare path: Chromium's PDF of the page as it is, written and sent.
                QByteArray vysledek;
                QEventLoop smycka;
                holy.page()->printToPdf(
                    [&](const QByteArray& p) {
                        vysledek = p;
                        smycka.quit();
                    },
                    QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait,
                                QMarginsF(0, 0, 0, 0)));
                smycka.exec();
                if (vysledek.isEmpty())
                    return std::nullopt;
                return vysledek;
            }();
            QTemporaryFile soubor;
            if (pdf && soubor.open() && soubor.write(*pdf) == pdf->size() && soubor.flush() &&
                cupsPrintFile(cupsGetDefault(), QFile::encodeName(soubor.fileName()).constData(),
                              "holy", 0, nullptr) > 0)
                sekund = cas.nsecsElapsed() / 1e9;
        }
        std::printf("%.6f\n", sekund);
        std::fflush(stdout);
    }
    return 0;
}
