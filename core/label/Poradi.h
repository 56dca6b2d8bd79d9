#pragma once

#include "common/Obsluha.h"
#include "common/ProgramFolder.h"

#include <QString>

// The serial counter PoradoveCislo: the serial the next logistic unit will receive. The
// register page is its only persistent store: the serial of its last row, plus one.

/// Relative path of the register page.
inline const QString CestaEvidence = QStringLiteral("\\Evidence\\evidence.html");

/// The serial that follows the last row of a register page's text: 1 for a page without rows;
/// the 7 serial digits of the last row's SSCC read as a leading whole number (garbage reads
/// as 0), plus one.
qint64 PoradiZEvidence(const QString& evidence);

/// Derives PoradoveCislo from the register page at start. A missing page, or a serial above
/// 1000000 or below -1, shows its message and ends the program (throws KonecProgramu).
qint32 NactiPoradi(const ProgramFolder& slozka, Obsluha& obsluha);
