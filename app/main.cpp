// Vardek: labels for logistic units. The start sequence: one copy per user, the network lock
// of the program folder, the main window and its load step; the one place that catches the
// end of the program during start.

#include "app/ui/OknoVardeku.h"
#include "app/ui/Plocha.h"
#include "app/ui/ProhlizecWebEngine.h"
#include "app/ui/QtObsluha.h"
#include "app/ui/frmPrompt.h"
#include "ui/HlavniOkno.h"
#include "ui/Zamky.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include <cstdio>
#include <unistd.h>

namespace {

void OtevriOdkaz(const QString& cil)
{
    const QUrl url = cil.contains(QStringLiteral("://")) ? QUrl(cil) : QUrl::fromLocalFile(cil);
    QDesktopServices::openUrl(url); // a failure is not reported
}

} // namespace

int main(int argc, char* argv[])
{
    // Chromium refuses to start as root with its sandbox on: a program started under sudo or in
    // a container must still show its window, so the sandbox goes, and the user is told.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fputs("Vardek běží jako root: izolace (sandbox) prohlížeče Chromium je vypnuta.\n",
                   stderr);
    }
    QApplication aplikace(argc, argv);
    aplikace.setApplicationName(NazevProgramu);
    aplikace.setWindowIcon(FrmPrompt::VlastniIkona());
    QtObsluha obsluha;
    try {
        const auto instance = JedinaInstance::Over(obsluha);
        const ProgramFolder slozka(QCoreApplication::applicationDirPath());
        obsluha.NastavSlozku(slozka);
        const auto zamek = ZamekSite::Zamkni(slozka, obsluha);

        ProhlizecWebEngine web(obsluha);
        HlavniOkno logika(slozka, obsluha, web,
                          SluzbyPlochy{OtevriOdkaz, [](const QString& cesta) { UkazSlozku(cesta); },
                                       ZvolSouborPdf});
        OknoVardeku okno(logika, web);
        obsluha.NastavOkno(&okno);
        logika.Nacti();
        okno.PoNacteni();
        okno.show();
        QMetaObject::invokeMethod(
            &okno,
            [&] {
                if (QWidget* w = okno.findChild<QWidget*>(QStringLiteral("Combo1")))
                    w->setFocus();
            },
            Qt::QueuedConnection);
        return aplikace.exec();
    } catch (const KonecProgramu&) {
        return 0;
    }
}
