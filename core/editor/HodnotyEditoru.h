#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// How the editor reads the numbers of its fields and cells. The rules are looser than the
// loader's (database/SouborVyrobku): a value is kept as the text the operator typed, and only
// its check decides whether the product is offered for labels.

/// The normal form of a number cell: leading zeros taken off, the first "." turned into ",",
/// and "0" put before a comma that nothing precedes ("007.50" → "7,50", ".5" → "0,5").
QString Normalizuj(QStringView text);

/// The value of a text when it is a number by the editor's rule, else nothing: after its
/// leading zeros are taken off, an optional sign and digits with at most one decimal point
/// (the first "," counts as one), or the word "Infinity"; an empty text is 0. Exponents and
/// hexadecimal digits are no number ("1e5" and "0x10" are refused).
std::optional<double> HodnotaCisla(QStringView text);

/// True when the text is a number whose value is whole.
bool JeCeleCislo(QStringView text);

/// The whole number a text begins with, after blanks and an optional sign, as far as digits
/// go ("12 ks" → 12); nothing when it begins with none or does not fit an int.
std::optional<int> CeleCisloNaZacatku(QStringView text);

/// The editor's label type (1–6) of a language code or alias in any case; 0 when unknown.
int TypZKodu(QStringView kod);

/// The code written for an editor's label type: "" for 0, "xx" for 1, "cs" … "pl" for 2–6.
QString KodTypu(int typ);

/// A number as the panel shows it: up to six decimals without trailing zeros, a decimal comma,
/// no exponent; 0 for a value that is not finite.
QString TextCisla(double hodnota);
