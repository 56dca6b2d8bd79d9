#pragma once

#include "editor/ZaznamyEditoru.h"

#include <QString>

// The product groups of the editor: the columns of the product file's header, by which a
// customer is offered only some products.

namespace skupiny {
/// Most groups: one letter each, "A" to "Z".
inline constexpr qsizetype Nejvic = 26;
} // namespace skupiny

/// The name of a new group: the first letter of "A" to "Z" that is no group's name yet; ""
/// when there is none.
QString NazevNoveSkupiny(const QStringList& skupiny);

/// Adds a group at the end of the display order (the file's first group column) with every
/// product a member or none. False, with nothing changed, at the most groups.
bool PridejSkupinu(DatabazeEditoru& db, bool vsechnyVyrobky);

/// Removes every group that no customer has chosen, with the products' flags; when no
/// customer has chosen any, the first group of the display order stays.
void OdstranNepouziteSkupiny(DatabazeEditoru& db);
