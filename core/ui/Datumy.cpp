/*
 * Reads a date from text the operator typed. The dotted form day.month[.year] is tried first, with
 * any day from 1 to 31 and arithmetic that runs past the end of the month. Other forms fall to
 * ObecnyTvar, which accepts only exact calendar dates. JeDatum is simply a test of whether
 * DatumZTextu yields a value.
 */
#include "ui/Datumy.h"

#include "common/CiselnyPrefix.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// Calendar arithmetic: day 31 of February is 3 March, as the operator has always had it.
std::optional<QDate> Sestav(double rok, double mesic, double den)
{
    // The negated test also rejects NaN, which fails every comparison.
    if (!(rok >= 1 && rok <= 9999))
        return std::nullopt;
    const QDate prvni(static_cast<int>(rok), static_cast<int>(mesic), 1);
    if (!prvni.isValid())
        return std::nullopt;
    // The day is added to the first of the month. For example, 31.2.2026 gives 1 February plus 30
    // days, which is 3 March 2026.
    return prvni.addDays(static_cast<qint64>(den) - 1);
}

bool VRozsahu(double den, double mesic)
{
    return mesic >= 1 && mesic <= 12 && den >= 1 && den <= 31;
}

// Forms with blanks, "/" or "-" between day, month and year, and the ISO form.
std::optional<QDate> ObecnyTvar(QStringView text)
{
    // In the day-month-year form the separators may be ".", "/" or "-", with blanks around them.
    // "5 / 3 / 26" reads as 5 March 2026.
    static const QRegularExpression dmr(
        QStringLiteral("^\\s*(\\d{1,2})\\s*[./-]\\s*(\\d{1,2})\\s*[./-]\\s*(\\d{2,4})\\s*$"));
    static const QRegularExpression iso(QStringLiteral("^\\s*(\\d{4})-(\\d{1,2})-(\\d{1,2})\\s*$"));
    // The ISO form is tried first because its "-" separators would also fit the day-month-year
    // pattern with its fields in the wrong order.
    if (const auto m = iso.match(text.toString()); m.hasMatch()) {
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        return d.isValid() ? std::optional(d) : std::nullopt;
    }
    if (const auto m = dmr.match(text.toString()); m.hasMatch()) {
        int rok = m.captured(3).toInt();
        // Only two-digit years are moved into this century. Three- and four-digit years stay as
        // typed.
        if (rok < 100)
            rok += 2000;
        const QDate d(rok, m.captured(2).toInt(), m.captured(1).toInt());
        return d.isValid() ? std::optional(d) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

QString BezTecky(const QString& text)
{
    return text.endsWith(u'.') ? text.chopped(1) : text;
}

bool JeDatum(QStringView text, QDate dnes)
{
    return DatumZTextu(text, dnes).has_value();
}

std::optional<QDate> DatumZTextu(QStringView text, QDate dnes)
{
    // Only text with one or two points goes through the dotted path. "12/3/2026" splits into a
    // single part and goes straight to ObecnyTvar.
    const QList<QStringView> casti = text.split(u'.');
    if (casti.size() == 2 || casti.size() == 3) {
        const double den = CiselnyPrefix(casti[0]);
        const double mesic = CiselnyPrefix(casti[1]);
        if (VRozsahu(den, mesic)) {
            double rok = dnes.year();
            if (casti.size() == 3) {
                // A year of 26 becomes 2026. The parts are floored before the date is built, so
                // fractional prefixes are cut down to whole numbers.
                rok = CiselnyPrefix(casti[2]);
                if (!(rok > 2000))
                    rok += 2000;
            }
            return Sestav(std::floor(rok), std::floor(mesic), std::floor(den));
        }
    }
    return ObecnyTvar(text);
}

qint64 ZaokrouhliNahoru(double x)
{
    // Rounds up to a whole number: 2.1 gives 3, 2.0 stays 2, and -0.5 gives 0.
    return static_cast<qint64>(std::ceil(x));
}
