/*
 * Returns the size of a file under the program folder, resolved without regard to letter case;
 * when it is absent, the operator sees a stop message and the program ends.
 */
#include "common/DelkaSouboru.h"

#include <QDir>
#include <QFileInfo>

qint64 DelkaSouboru(const ProgramFolder& slozka, const QString& relativni, Obsluha& obsluha)
{
    const QFileInfo soubor(slozka.cesta(relativni));
    // A folder that has the file's name counts as missing, as does a path that exists in no
    // spelling.
    if (soubor.isFile())
        return soubor.size();
    obsluha.Zprava(QStringLiteral("Soubor ") + QDir::toNativeSeparators(soubor.filePath()) +
                       QStringLiteral(" nebyl nalezen.") + KontaktniVeta(),
                   QStringLiteral("Kritická chyba"), Ikona::Stop);
    // It only throws after the message has been shown, so the operator always learns which file
    // ended the program.
    throw KonecProgramu{};
}
