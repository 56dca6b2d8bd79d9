#pragma once

#include "database/Zaznamy.h"

#include <QString>

// odberatele.txt as the loader reads it: one customer per non-blank line, four TAB-separated
// cells (group, label language, AI90, name); shorter lines are brought into the four-cell form.

namespace databaze {
/// Longest group name of a customer.
inline constexpr int MaxDelkaSkupiny = 5;
/// Longest customer name.
inline constexpr int MaxDelkaNazvuOdberatele = 32;
} // namespace databaze

/// What the customer file holds, or the first rule it breaks.
struct NacteniOdberatele {
    QList<Odberatel> odberatele;
    QList<PolozkaOdberatele> seznam; ///< the main window's customer list, one entry per customer
    QString text;                    ///< the file's lines in the four-cell form, joined with CR LF
    bool rozsireno = false; ///< some line was short: text differs from the file and replaces it
    QString
        chyba; ///< message of the first broken rule (without the contact sentence); "" when none
};

/// Reads the text of odberatele.txt; a customer without a known language gets vychoziJazyk (the
/// settings' default language, 0–5), which also decides the default AI90 value of short lines.
NacteniOdberatele CtiOdberatele(const QString& obsah, int vychoziJazyk);
