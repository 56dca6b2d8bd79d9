#pragma once

#include "editor/ZaznamyEditoru.h"

#include <QString>

// The snapshot: the editor's whole content as one text. Two equal snapshots mean that saving
// would write the same database, so the editor compares them to know whether anything is
// unsaved.

/// The snapshot of a database: the group names, then for every product its consumer GTIN,
/// trade GTIN, weight, day count, kind, count, name and group flags, for every customer its
/// name, AI90, group and type, then the seven settings, joined with "|".
QString Snimek(const DatabazeEditoru& db);
