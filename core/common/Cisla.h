#pragma once

#include <QStringView>
#include <QtGlobal>

#include <optional>

// Numbers typed by the operator or written in the database files: a decimal comma or a decimal
// point, blanks between the digits, trailing words such as "kg".

/// How the number at the start of a text is written, and how its value is computed.
enum class TvarCisla {
    /// Digits only: no blanks, no sign, no decimals (the serial digits of an SSCC).
    Cislice,
    /// Spaces and tabs skipped before and between the digits, an optional sign, the decimal
    /// point; the value summed digit by digit, so "2.35" reads a little under 2.35 and a weight
    /// rounded to one decimal becomes 2.3 (date parts, register serials, the net weight).
    Tecka,
    /// Spaces, tabs and line feeds skipped, an optional sign, a decimal point or comma; the value
    /// correctly rounded, and no negative zero (numbers typed in the form or in the database).
    TeckaNeboCarka,
};

/// The number a text begins with, in the given shape: reading stops at the first character
/// that cannot continue it; a text that does not begin with one reads 0. The one reader of
/// leading numbers: CisloZTextu and PresneCisloZTextu are its shape TeckaNeboCarka.
double CisloNaZacatku(QStringView text, TvarCisla tvar);

/// The number at the start of a text (blanks skipped, a comma read as a decimal point, reading
/// stops where the number ends); 0 when the text does not start with one. Single precision.
float CisloZTextu(QStringView text);

/// The same reading in double precision, for checking that a value fits its field.
double PresneCisloZTextu(QStringView text);

/// True when the whole text, blanks around it aside, is one number: an optional sign, digits
/// and at most one decimal comma or point.
bool JeCislo(QStringView text);

/// The value CisloZTextu reads from a text that JeCislo accepts, in one pass; nothing for a text
/// that is no number.
std::optional<float> Cislo(QStringView text);

/// A whole number in [od, do_]: a number by JeCislo, rounded half to even as a whole-number
/// field takes it; nothing when the text is no number or the value lies outside.
std::optional<qint64> CeleCislo(QStringView text, qint64 od, qint64 do_);
