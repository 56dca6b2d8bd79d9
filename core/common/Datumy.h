#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

// Dates as the operator types them: day.month[.year], with a two-digit year in this century.

/// The text without one trailing point.
QString BezTecky(const QString& text);

/// Whether the text has the shape of a date: day.month[.year], one trailing point aside, with
/// the day 1–31 and the month 1–12 (whatever the year part says), or a date in a Czech
/// day-month-year form.
bool JeDatum(QStringView text);

/// The date the text denotes, one trailing point aside: day.month.year (a year up to 2000
/// counts from 2000), day.month of the current year, or a Czech day-month-year form with blanks,
/// "/" or "-"; a day beyond the end of the month runs into the next. Nothing when the text is not a
/// date.
std::optional<QDate> DatumZTextu(QStringView text, QDate dnes);

/// The largest whole number not above x, plus 1 unless x is whole: whole days from now.
qint64 ZaokrouhliNahoru(double x);

/// The day offset of a date from now: the date's start minus now, rounded up, so today is 0,
/// tomorrow 1 and yesterday -1 at any time of the day.
qint64 PosunDnu(QDate datum, const QDateTime& ted);

/// The batch of a day by the batch format: "yy" or "yyyy" the year, "M"/"MM" the month, "D"/"DD"
/// the day (letters in any case; a single "y" is the day of the year), anything else as it is.
QString TextSarze(const QString& format, QDate datum);
