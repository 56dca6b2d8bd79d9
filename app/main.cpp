// Vardek: labels for logistic units. The start sequence: the command line, one copy per user,
// the network lock of the program folder, the main window and its load step; the one place
// that catches the end of the program during start. A start that fails says why in Czech on
// standard error and ends with a non-zero exit code, never silently.

#include "Konfigurace.h"
#include "app/ui/OknoVardeku.h"
#include "app/ui/Plocha.h"
#include "app/ui/ProhlizecWebEngine.h"
#include "app/ui/QtObsluha.h"
#include "app/ui/frmPrompt.h"
#include "common/ObsluhaSProtokolem.h"
#include "common/Protokol.h"
#include "ui/HlavniOkno.h"
#include "ui/Zamky.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QUrl>
#include <QWebEnginePage>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <unistd.h>

namespace {

// Exit codes: 0 the program ran and was closed (also by a message that ended it), 1 it could
// not start or its browser failed, 2 the command line was wrong.
constexpr int KodChyby = 1;
constexpr int KodPouziti = 2;

void OtevriOdkaz(const QString& cil)
{
    const QUrl url = cil.contains(QStringLiteral("://")) ? QUrl(cil) : QUrl::fromLocalFile(cil);
    QDesktopServices::openUrl(url); // a failure is not reported
}

void NaChybovyVystup(const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

void Napoveda()
{
    std::printf(
        "Použití: vardek [--help | --version]\n"
        "\n"
        "Vardek připravuje a tiskne logistické etikety GS1 s kódy SSCC a vede evidenci\n"
        "vytištěných logistických jednotek.\n"
        "\n"
        "Program běží ze své pracovní složky: spustitelný soubor vedle databáze\n"
        "(vyrobky.txt, odberatele.txt, prepinace.txt) a složek Evidence, Zaloha, Uloziste\n"
        "a Napoveda. Příkaz vardek z nainstalovaného balíčku používá složku $VARDEK_SLOZKA,\n"
        "jinak ~/Vardek, a když v ní ještě není databáze, založí ji z ukázkových dat.\n"
        "\n"
        "  -h, --help     vypíše tuto nápovědu a skončí\n"
        "  -v, --version  vypíše verzi a skončí\n"
        "\n"
        "Záznam pro podporu: Uloziste/vardek.log v pracovní složce.\n"
        "Návratový kód: 0 program byl zavřen (i po zprávě, která jej ukončila), 1 program\n"
        "nelze spustit nebo selhal jeho prohlížeč, 2 chybný parametr.\n"
        "Kontakt na výrobce: %s\n",
        konfigurace::KontaktniEmail);
}

// The user the program runs as, for the log.
QString Uzivatel()
{
    const passwd* zaznam = ::getpwuid(::geteuid());
    return zaznam ? QString::fromLocal8Bit(zaznam->pw_name) : QString::number(::geteuid());
}

// Qt ends the process on a fatal error of its own (no display to connect to, no platform
// plugin, Chromium's helper process missing) with an English line and an abort. The operator
// gets the reason in Czech and an exit code instead.
QtMessageHandler predchoziVypis = nullptr;

void VypisQt(QtMsgType typ, const QMessageLogContext& kontext, const QString& text)
{
    if (typ != QtFatalMsg) {
        predchoziVypis(typ, kontext, text);
        return;
    }
    const QString maly = text.toLower();
    QString duvod;
    if (maly.contains(QStringLiteral("webengine")) || maly.contains(QStringLiteral("chromium")))
        duvod = QStringLiteral("nepodařilo se spustit prohlížeč Chromium (Qt WebEngine), ve kterém "
                               "Vardek zobrazuje etikety a evidenci");
    else if (maly.contains(QStringLiteral("display")) || maly.contains(QStringLiteral("platform")))
        duvod = QStringLiteral("nepodařilo se připojit ke grafickému prostředí (DISPLAY=%1)")
                    .arg(qEnvironmentVariable("DISPLAY"));
    else
        duvod = QStringLiteral("kritická chyba knihovny Qt");
    const QString zprava = QStringLiteral("Vardek nelze spustit: %1.\n(%2)").arg(duvod, text);
    NaChybovyVystup(zprava);
    Zaloguj(zprava);
    std::_Exit(KodChyby);
}

} // namespace

int main(int argc, char* argv[])
{
    // The command line is answered before anything graphical starts, so that it works
    // without a display too.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            Napoveda();
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0) {
            std::printf("Vardek %s\n", konfigurace::Verze);
            return 0;
        }
        if (argv[i][0] == '-' && argv[i][1] == '-') {
            NaChybovyVystup(QStringLiteral("Neznámý parametr %1; nápovědu vypíše vardek --help.")
                                .arg(QString::fromLocal8Bit(argv[i])));
            return KodPouziti;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        NaChybovyVystup(QStringLiteral(
            "Vardek nelze spustit: není k dispozici grafické prostředí (proměnná DISPLAY není "
            "nastavena).\nSpusťte jej na ploše, nebo bez obrazovky ve virtuálním X serveru:\n"
            "  xvfb-run -a -s \"-screen 0 1280x900x24\" vardek"));
        return KodChyby;
    }
    // Chromium refuses to start as root with its sandbox on: a program started under sudo or in
    // a container must still show its window, so the sandbox goes, and the user is told.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fputs("Vardek běží jako root: izolace (sandbox) prohlížeče Chromium je vypnuta.\n",
                   stderr);
    }
    predchoziVypis = qInstallMessageHandler(VypisQt);

    QApplication aplikace(argc, argv);
    aplikace.setApplicationName(NazevProgramu);
    aplikace.setApplicationVersion(QString::fromUtf8(konfigurace::Verze));
    aplikace.setDesktopFileName(QStringLiteral("cz.vardek.Vardek"));
    aplikace.setWindowIcon(FrmPrompt::VlastniIkona());
    // Qt's own dialogs (printing, saving a PDF) speak Czech like the rest of the program.
    QTranslator prekladQt;
    if (prekladQt.load(QLocale(QLocale::Czech), QStringLiteral("qt"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        aplikace.installTranslator(&prekladQt);
    QtObsluha obrazovka;
    // Every error the operator is shown goes to the support log as well.
    ObsluhaSProtokolem obsluha(obrazovka);
    bool spusteno = false;
    try {
        const auto instance = JedinaInstance::Over(obsluha);
        const ProgramFolder slozka(QCoreApplication::applicationDirPath());
        ZacniProtokol(slozka);
        Zaloguj(QStringLiteral("Start: Vardek %1 v %2, uživatel %3")
                    .arg(QString::fromUtf8(konfigurace::Verze), slozka.koren(), Uzivatel()));
        obrazovka.NastavSlozku(slozka);
        const auto zamek = ZamekSite::Zamkni(slozka, obsluha);

        ProhlizecWebEngine web(obsluha);
        // Without its browser the window can show neither labels nor the register.
        QObject::connect(web.Stranka(), &QWebEnginePage::renderProcessTerminated, &aplikace,
                         [&](QWebEnginePage::RenderProcessTerminationStatus stav, int kod) {
                             if (stav == QWebEnginePage::NormalTerminationStatus)
                                 return;
                             const QString zprava =
                                 QStringLiteral(
                                     "Prohlížeč Chromium (Qt WebEngine), ve kterém Vardek "
                                     "zobrazuje etikety a evidenci, skončil s chybou (stav %1, "
                                     "kód %2). Vardek bude ukončen.")
                                     .arg(static_cast<int>(stav))
                                     .arg(kod);
                             NaChybovyVystup(zprava);
                             obsluha.Zprava(zprava, QStringLiteral("Chyba!"), Ikona::Stop);
                             QCoreApplication::exit(KodChyby);
                         });
        SluzbyPlochy sluzby;
        sluzby.otevriOdkaz = OtevriOdkaz;
        sluzby.ukazSlozku = [](const QString& cesta) { UkazSlozku(cesta); };
        sluzby.zvolSouborPdf = ZvolSouborPdf;
        sluzby.vychoziTiskarna = VychoziTiskarna;
        HlavniOkno logika(slozka, obsluha, web, sluzby);
        OknoVardeku okno(logika, web);
        obrazovka.NastavOkno(&okno);
        logika.Nacti();
        okno.PoNacteni();
        okno.show();
        spusteno = true;
        QMetaObject::invokeMethod(
            &okno,
            [&] {
                if (QWidget* w = okno.findChild<QWidget*>(QStringLiteral("Combo1")))
                    w->setFocus();
            },
            Qt::QueuedConnection);
        const int kod = aplikace.exec();
        Zaloguj(QStringLiteral("Konec programu (kód %1)").arg(kod));
        return kod;
    } catch (const KonecProgramu&) {
        if (spusteno)
            return 0;
        // Ended during start after its message: the operator saw why, the shell is told too.
        const QString zprava =
            QStringLiteral("Vardek se při spuštění ukončil") +
            (obsluha.posledniZprava().isEmpty() ? QStringLiteral(".")
                                                : QStringLiteral(": ") + obsluha.posledniZprava());
        NaChybovyVystup(zprava);
        Zaloguj(zprava);
        return KodChyby;
    }
}
