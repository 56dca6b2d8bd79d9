#pragma once

#include "database/Zaznamy.h"

#include <QString>

// vyrobky.txt as the loader reads it: an optional header with the group names, one product per
// line, lines beginning with "*" left out, and the heterogeneous unit.

namespace databaze {
/// Most product lines the loader reads; the rest are ignored after a warning.
inline constexpr int MaxVyrobku = 500;
/// Longest product name, without a language prefix.
inline constexpr int MaxDelkaNazvuVyrobku = 32;
/// Longest shelf life in days (ten years).
inline constexpr int MaxTrvanlivost = 3653;
} // namespace databaze

/// What the product file holds, or the first rule it breaks.
struct NacteneVyrobky {
    QList<Vyrobek> vyrobky;
    QStringList skupiny;   ///< group names of the header, in file order
    bool nadLimit = false; ///< more than MaxVyrobku data lines; only the first ones were read
    QString
        chyba; ///< message of the first broken rule (without the contact sentence); "" when none
};

/// Reads the text of vyrobky.txt exactly as the file holds it. Stops at the first product that
/// breaks a rule; nothing is repaired.
NacteneVyrobky CtiVyrobky(const QString& obsah);
