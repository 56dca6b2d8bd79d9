// Vardek: labels for logistic units. The start sequence comes with the main window.

#include "ui/QtObsluha.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication aplikace(argc, argv);
    aplikace.setApplicationName(NazevProgramu);
    QtObsluha obsluha;
    obsluha.Zprava(QStringLiteral("Hlavní okno programu Vardek zatím není hotové."), NazevProgramu,
                   Ikona::Informace);
    return 0;
}
