#pragma once

#include "editor/ZaznamyEditoru.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

#include <optional>

// The editor's search: the operator types a part of a name or of a number, with "*" for any
// run of characters and "?" for one; repeated searches cycle through the matches.

/// The pattern of a search text: "*" any run, "?" any one character, every other character
/// literal; anywhere in the value, in any letter case.
QRegularExpression VzorHledani(const QString& text);

/// One match: the record, its field and the matched characters.
struct Nalez {
    int id = 0;
    QString pole;
    qsizetype od = 0;
    qsizetype delka = 0;
    bool operator==(const Nalez&) const = default;
};

/// The search with its cycle of matches.
class HledaniEditoru {
public:
    /// The next match of the trimmed text: the first of the cycle, which moves to its end. A
    /// text other than the last one builds the cycle anew over the products' names, GTINs,
    /// weights, counts and day counts (of the kinds that have one), then the customers' names.
    /// Nothing when the text is empty or nothing matches.
    std::optional<Nalez> Hledej(const QString& text, const DatabazeEditoru& db);

private:
    QString m_text;
    QRegularExpression m_vzor;
    QList<Nalez> m_nalezy;
};

/// The fields a search looks in, in order, with their values.
QList<std::pair<QString, QString>> HledanaPole(const VyrobekEditoru& v);
