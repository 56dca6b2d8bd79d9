#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

// What the job form's fields do with single keys and numbers: the key filters of the numeric
// and date fields, the two counts of a job computed from each other, and day offsets in words.

/// The key filter of a numeric or date field: digits, the minus sign, control characters and
/// the separator (the point for a date, else the comma) pass; the top row of a Czech keyboard
/// gives the digits, "+" gives 1, "=" the minus sign, "," "." "/" ";" the separator. Any other
/// character is discarded: the result is then a null QChar.
QChar FiltrujZnak(QChar znak, bool datum);

/// The key filter of a whole-number field: FiltrujZnak without the decimal comma.
QChar FiltrujCeleCislo(QChar znak);

/// A number as the form writes it: the decimal comma, at most `mist` decimals (a half rounds to
/// the even neighbour), no trailing zeros, no thousands separator.
QString TextCisla(double hodnota, int mist);

/// The LJ count for a typed OJ count with `naPalete` trade units on a full pallet, to five
/// decimals; nothing when it cannot be computed (no units per pallet, a result out of range).
std::optional<QString> PocetLJ(QStringView pocetOJ, int naPalete);

/// The OJ count for a typed LJ count, as a whole number; nothing when it cannot be computed.
std::optional<QString> PocetOJ(QStringView pocetLJ, int naPalete);

/// A day offset in Czech words, in the three parts the word box shows side by side.
struct SlovaPosunu {
    QString smer;      ///< "za " or "před "
    QString pocet;     ///< the number of days without its sign
    QString podstatne; ///< " dní", " dny", " den" or " dnem"

    bool operator==(const SlovaPosunu&) const = default;
};

/// The words of the offset a field holds (its number as CisloZTextu reads it).
SlovaPosunu SlovaOffsetu(QStringView text);

/// The same words as one text: "za 3 dny", "před 1 dnem".
QString NapisTextove(QStringView text);
