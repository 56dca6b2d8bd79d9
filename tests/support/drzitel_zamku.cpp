// Test helper: another copy of the program. Takes the network lock of a program folder (or the
// per-user lock at a path) and holds it until it is killed.
//   drzitel_zamku sit FOLDER | drzitel_zamku instance LOCKFILE

#include "AutomatickaObsluha.h"
#include "ui/Zamky.h"

#include <QCoreApplication>
#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    // Every message goes to stdout at once: the test reads what this copy was told.
    AutomatickaObsluha obsluha;
    obsluha.Hlasi([](const QString& text) {
        std::fprintf(stdout, "zprava: %s\n", text.toUtf8().constData());
        std::fflush(stdout);
    });
    try {
        std::unique_ptr<ZamekSite> sit;
        std::unique_ptr<JedinaInstance> instance;
        if (QByteArray(argv[1]) == "sit")
            sit = ZamekSite::Zamkni(ProgramFolder(QString::fromLocal8Bit(argv[2])), obsluha);
        else
            instance = JedinaInstance::Over(obsluha, QString::fromLocal8Bit(argv[2]));
        std::fprintf(stdout, "zamceno\n");
        std::fflush(stdout);
        for (;;)
            ::pause();
    } catch (const KonecProgramu&) {
        return 1;
    }
}
