// vardek-barcode DATA [FOLDER]: writes the GS1-128 bitmap of one barcode data string, as a
// label job would, and prints its module row. For support staff checking a scanner or printer.

#include "label/Preved.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

// Converts the text to the local 8-bit encoding and adds a newline. Usage text and errors go to
// stderr and the module row goes to stdout, so a script can read stdout alone.
void Vypis(FILE* kam, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), kam);
    std::fputc('\n', kam);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication aplikace(argc, argv);
    const QStringList argumenty = aplikace.arguments().mid(1);
    // "--help" counts only as the first argument. With no arguments or more than two, the usage
    // text is printed and the exit code is 2. With "--help" it is 0, even if a folder follows.
    if (argumenty.isEmpty() || argumenty.size() > 2 || argumenty[0] == QStringLiteral("--help")) {
        Vypis(stderr, QStringLiteral("Použití: vardek-barcode DATA [SLOŽKA]\n"
                                     "Zapíše čárový kód GS1-128 dat DATA (\"--\" je oddělovač "
                                     "FNC1) do SLOŽKY (výchozí je aktuální složka) jako "
                                     "bitmapu a vypíše řadu modulů (1 čára, 0 mezera)."));
        return argumenty.isEmpty() || argumenty.size() > 2 ? 2 : 0;
    }
    const QString data = argumenty[0];
    const QString slozka = argumenty.size() == 2 ? argumenty[1] : QDir::currentPath();

    // The data is encoded and checked before the folder, so bad data is reported even when the
    // folder is missing too. kod is kept to print its module row at the end.
    const KodGs1128 kod = ZakodujGs1128(data);
    if (!kod.platny()) {
        Vypis(stderr, PopisChyby(kod, data));
        return 1;
    }
    if (!QFileInfo(slozka).isDir()) {
        Vypis(stderr, QStringLiteral("Složka %1 neexistuje.").arg(slozka));
        return 1;
    }
    // ZapisKod gets the absolute folder path and the raw data string, not kod.
    const VysledekPrevodu vysledek = ZapisKod(QFileInfo(slozka).absoluteFilePath(), data);
    if (!vysledek.ok()) {
        Vypis(stderr, vysledek.popis);
        return 1;
    }
    // The module row is printed only after the bitmap was written without error, so output on
    // stdout means the file exists.
    Vypis(stdout, QString::fromLatin1(kod.moduly()));
    return 0;
}
