#pragma once

#include "common/ProgramFolder.h"

#include <QList>
#include <QString>
#include <optional>

// File times are whole nanoseconds since 1970-01-01 UTC, as the file system keeps them, so a
// copy that keeps a time keeps it exactly.

/// Last-write time of a file given by its absolute path, or nothing when it does not exist.
std::optional<qint64> CasZapisuSouboru(const QString& absolutniCesta);

/// Creation time of a file given by its absolute path, or nothing when it does not exist.
/// Where the file system records no birth time, the time of the last change of the file's
/// own record (inode change time) stands in: installing a file sets it, and unlike the
/// last-write time no copy that keeps times and no program can set it back.
std::optional<qint64> CasVytvoreniSouboru(const QString& absolutniCesta);

/// Last-write times of the numbered files predpona + k + pripona of a folder of the program
/// folder, for k = 0, 1, … up to the first that does not exist (names matched without regard
/// to letter case).
QList<qint64> CasyRady(const ProgramFolder& slozka, const QString& relativniSlozka,
                       const QString& predpona, const QString& pripona);
