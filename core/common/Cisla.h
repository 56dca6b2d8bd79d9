#pragma once

#include <QStringView>
#include <QtGlobal>

#include <optional>

// Numbers typed by the operator or written in the database files: a decimal comma or a decimal
// point, blanks between the digits, trailing words such as "kg".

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
