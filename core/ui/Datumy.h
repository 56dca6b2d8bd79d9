#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

// Dates as the operator types them: day.month[.year], with a two-digit year in this century.

/// The text without one trailing point.
QString BezTecky(const QString& text);

/// Whether the text denotes a date.
bool JeDatum(QStringView text, QDate dnes);

/// The date the text denotes: day.month.year (a year up to 2000 counts from 2000), day.month
/// of the current year, or a Czech day-month-year form with blanks, "/" or "-"; a day beyond
/// the end of the month runs into the next. Nothing when the text is not a date.
std::optional<QDate> DatumZTextu(QStringView text, QDate dnes);

/// The largest whole number not above x, plus 1 unless x is whole: whole days from now.
qint64 ZaokrouhliNahoru(double x);
