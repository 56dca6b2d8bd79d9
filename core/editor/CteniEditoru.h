#pragma once

#include "common/ProgramFolder.h"
#include "editor/ZaznamyEditoru.h"

#include <QString>

// How the editor reads the three database files. It is lenient where the loader is strict: a
// line it cannot use is dropped silently, a value that fails a check is kept with its error,
// and the lines the editor itself excluded ("*!") come back with their errors.

/// The settings of the text of prepinace.txt (its seal ignored); missing lines read as empty.
NastaveniEditoru CtiNastaveniEditoru(const QString& text);

/// What the editor takes from vyrobky.txt.
struct VyrobkyEditoru {
    QStringList skupiny; ///< group names in display order
    QList<VyrobekEditoru> vyrobky;
    bool stredniky = false; ///< separated by ";"
};

/// The products of the text of vyrobky.txt.
VyrobkyEditoru CtiVyrobkyEditoru(const QString& text);

/// The customers of the text of odberatele.txt; vychoziTyp (1–6) decides the AI90 of short lines.
QList<OdberatelEditoru> CtiOdberateleEditoru(const QString& text, int vychoziTyp);

/// The whole database of the three texts, with the old-type flag set.
DatabazeEditoru CtiDatabaziEditoru(const QString& vyrobky, const QString& odberatele,
                                   const QString& prepinace);

/// The database of the program folder, or of its backup folder "Zaloha"; a missing file reads
/// as an empty one.
DatabazeEditoru NactiDatabaziEditoru(const ProgramFolder& slozka, bool zeZalohy);

/// True when the three files of the backup folder exist.
bool ZalohaUplna(const ProgramFolder& slozka);
