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

/// The serial that follows every unit of a register page: the greater of PoradiZEvidence and
/// the highest serial of any whole SSCC of this company (with a right check digit) on the
/// page, plus one. On an intact page the last row holds the highest serial, so the two agree;
/// on a damaged one the counter never falls below a serial the page still shows.
qint64 PoradiZaJednotkami(const QString& evidence);

/// The lowest next serial that archive pages 0 … pocetArchivnich − 1 allow: each rotation
/// archived a page when the serial 1000 × k + 1000 was entered, so that serial is registered.
inline qint64 PoradiZaArchivem(qint64 pocetArchivnich)
{
    return pocetArchivnich > 0 ? 1000 * pocetArchivnich + 1 : 1;
}

/// Derives PoradoveCislo from the register (PoradiZaJednotkami of its page, and never below
/// what its archive pages allow), at start and after every write of the register that failed
/// or may not have finished. A missing page, or a serial above
/// 1000000 or below -1, shows its message and ends the program (throws KonecProgramu).
qint32 NactiPoradi(const ProgramFolder& slozka, Obsluha& obsluha);
