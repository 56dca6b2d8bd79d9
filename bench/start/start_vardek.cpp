// B6, ours: the program's start-up up to a ready main window (the database loaded, the blank
// page shown), then the process ends. The program folder is the argument.

#include "app/ui/OknoVardeku.h"
#include "app/ui/ProhlizecWebEngine.h"
#include "app/ui/QtObsluha.h"
#include "ui/HlavniOkno.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication aplikace(argc, argv);
    if (argc != 2)
        return 2;
    QtObsluha obsluha;
    try {
        const ProgramFolder slozka(QString::fromLocal8Bit(argv[1]));
        ProhlizecWebEngine web(obsluha);
        HlavniOkno logika(slozka, obsluha, web);
        OknoVardeku okno(logika, web);
        QObject::connect(&web, &Prohlizec::NacteniDokonceno, &aplikace,
                         [] { QCoreApplication::exit(0); });
        logika.Nacti();
        okno.PoNacteni();
        okno.show();
        return aplikace.exec();
    } catch (const KonecProgramu&) {
        return 1;
    }
}
