#include "common/Datumy.h"

#include "common/CiselnyPrefix.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// Calendar arithmetic: day 31 of February is 3 March, as the operator has always had it.
std::optional<QDate> Sestav(double rok, double mesic, double den)
{
    if (!(rok >= 1 && rok <= 9999))
        return std::nullopt;
    const QDate prvni(static_cast<int>(rok), static_cast<int>(mesic), 1);
    if (!prvni.isValid())
        return std::nullopt;
    return prvni.addDays(static_cast<qint64>(den) - 1);
}

bool VRozsahu(double den, double mesic)
{
    return mesic >= 1 && mesic <= 12 && den >= 1 && den <= 31;
}

// Forms with blanks, "/" or "-" between day, month and year, and the ISO form.
std::optional<QDate> ObecnyTvar(QStringView text)
{
    static const QRegularExpression dmr(
        QStringLiteral("^\\s*(\\d{1,2})\\s*[./-]\\s*(\\d{1,2})\\s*[./-]\\s*(\\d{2,4})\\s*$"));
    static const QRegularExpression iso(QStringLiteral("^\\s*(\\d{4})-(\\d{1,2})-(\\d{1,2})\\s*$"));
    if (const auto m = iso.match(text.toString()); m.hasMatch()) {
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        return d.isValid() ? std::optional(d) : std::nullopt;
    }
    if (const auto m = dmr.match(text.toString()); m.hasMatch()) {
        int rok = m.captured(3).toInt();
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

bool JeDatum(QStringView text)
{
    // A text in the shape of day.month is a date even when its year cannot be one: the fields
    // that ask then leave their partner as it is instead of reading the text as a day count.
    // One trailing point is the operator's, as DatumZTextu reads it.
    if (text.endsWith(u'.'))
        text.chop(1);
    const QList<QStringView> casti = text.split(u'.');
    if ((casti.size() == 2 || casti.size() == 3) &&
        VRozsahu(CiselnyPrefix(casti[0]), CiselnyPrefix(casti[1])))
        return true;
    return ObecnyTvar(text).has_value();
}

std::optional<QDate> DatumZTextu(QStringView text, QDate dnes)
{
    // "24.12." is day and month with the point the operator types after each, not a date of
    // the year 2000: one trailing point goes, as it does where an offset field holds a date.
    if (text.endsWith(u'.'))
        text.chop(1);
    const QList<QStringView> casti = text.split(u'.');
    if (casti.size() == 2 || casti.size() == 3) {
        const double den = CiselnyPrefix(casti[0]);
        const double mesic = CiselnyPrefix(casti[1]);
        if (VRozsahu(den, mesic)) {
            double rok = dnes.year();
            if (casti.size() == 3) {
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
    return static_cast<qint64>(std::ceil(x));
}

qint64 PosunDnu(QDate datum, const QDateTime& ted)
{
    // Counted in calendar days and the elapsed part of today rather than in elapsed seconds, so
    // a day of 23 or 25 hours at a daylight-saving change does not move the offset.
    const double uplynulo = ted.time().msecsSinceStartOfDay() / 86'400'000.0;
    return ZaokrouhliNahoru(static_cast<double>(ted.date().daysTo(datum)) - uplynulo);
}

QString TextSarze(const QString& format, QDate datum)
{
    QString vysledek;
    for (qsizetype i = 0; i < format.size();) {
        const QChar znak = format[i].toLower();
        qsizetype delka = 1;
        while (i + delka < format.size() && format[i + delka].toLower() == znak)
            ++delka;
        const auto dve = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); };
        if (znak == u'y') {
            if (delka == 1)
                vysledek += QString::number(datum.dayOfYear());
            else if (delka < 4)
                vysledek += dve(datum.year() % 100);
            else
                vysledek += QStringLiteral("%1").arg(datum.year(), 4, 10, QChar(u'0'));
        } else if (znak == u'm') {
            vysledek += delka == 1 ? QString::number(datum.month()) : dve(datum.month());
        } else if (znak == u'd') {
            vysledek += delka == 1 ? QString::number(datum.day()) : dve(datum.day());
        } else {
            vysledek += format.mid(i, delka);
        }
        i += delka;
    }
    return vysledek;
}
