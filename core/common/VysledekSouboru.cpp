/*
 * Builds the failure result from a path and an error number's system message.
 */
#include "common/VysledekSouboru.h"

#include <QDir>

#include <cstring>

VysledekSouboru VysledekSouboru::ZChyby(const QString& cesta, int chyba)
{
    return Chyba(QDir::toNativeSeparators(cesta) + QStringLiteral(": ") +
                 QString::fromLocal8Bit(std::strerror(chyba)));
}
