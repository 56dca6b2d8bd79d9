#pragma once

#include <QString>
#include <QStringView>
#include <array>

// Label languages: the old single-language label type (index 0) and five languages with the
// captions the label templates insert.

/// One label language: its code, its Czech name and fifteen captions (numbered 1–15).
struct Jazyk {
    QString kod;
    QString nazev;
    std::array<QString, 16> popisky; ///< popisky[1] … popisky[15]; [0] unused; empty for "xx"
};

/// Indexes of the table. Scoped by a namespace rather than an enum class: an index is an int
/// everywhere it lives (the records, the files' columns, the table itself), and only its names
/// need a scope of their own.
namespace IndexJazyka {
enum : int {
    Neznamy = -1,
    StaryTyp = 0,
    Cesky = 1,
    Anglicky = 2,
    Nemecky = 3,
    Slovensky = 4,
    Polsky = 5,
};
} // namespace IndexJazyka

/// The table of six label languages, filled once and never changed.
const std::array<Jazyk, 6>& NaplnJazyky();

/// The language with an index 0–5.
const Jazyk& JazykPodleIndexu(int index);

/// The index of a language code or alias (trimmed, any case), or -1 when unknown.
int JazykIndex(QStringView kod);

/// The language a label of a product prints in: the product's own language when it has one
/// (0–5), else the customer's.
int JazykEtikety(int jazykVyrobku, int jazykOdberatele);
