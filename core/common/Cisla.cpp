#include "common/Cisla.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool JeMezera(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool JeCislice(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

double PresneCisloZTextu(QStringView text)
{
    // Of the readings with the point as separator and with the comma as separator, the one that
    // takes the comma for a point reads at least as far as the others; for a negative number it
    // keeps the fraction, so "-2,5" is -2.5 and not the -2 a plain "largest reading" would give.
    std::string ascii;    // short numbers stay in its own buffer
    bool znamenko = true; // a sign may still come
    bool zaporne = false;
    bool tecka = false;    // the decimal separator was read
    bool celaCast = false; // a digit other than 0 stands before the separator
    for (const QChar c : text) {
        if (JeMezera(c))
            continue;
        if (znamenko && (c == u'-' || c == u'+')) {
            zaporne = c == u'-';
            znamenko = false;
        } else if (JeCislice(c)) {
            celaCast = celaCast || (!tecka && c != u'0');
            ascii.push_back(static_cast<char>(c.unicode()));
            znamenko = false;
        } else if (!tecka && (c == u'.' || c == u',')) {
            ascii.push_back('.');
            tecka = true;
            znamenko = false;
        } else {
            break;
        }
    }
    // from_chars reads the point whatever the process locale says.
    double hodnota = 0.0;
    const std::errc chyba = std::from_chars(ascii.data(), ascii.data() + ascii.size(), hodnota).ec;
    if (chyba == std::errc::result_out_of_range)
        hodnota = celaCast ? HUGE_VAL : 0.0; // too many digits, or too many zeros after the point
    else if (chyba != std::errc())
        hodnota = 0.0; // no digits at all
    if (hodnota == 0.0)
        return 0.0; // no negative zero
    return zaporne ? -hodnota : hodnota;
}

float CisloZTextu(QStringView text)
{
    const double hodnota = PresneCisloZTextu(text);
    // Beyond the single-precision range the value is infinite, as the hardware would round it;
    // the conversion itself is only defined inside the range.
    if (std::fabs(hodnota) > std::numeric_limits<float>::max())
        return hodnota > 0 ? std::numeric_limits<float>::infinity()
                           : -std::numeric_limits<float>::infinity();
    return static_cast<float>(hodnota);
}

bool JeCislo(QStringView text)
{
    qsizetype i = 0;
    qsizetype konec = text.size();
    while (i < konec && JeMezera(text[i]))
        ++i;
    while (konec > i && JeMezera(text[konec - 1]))
        --konec;
    if (i < konec && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    bool cislice = false;
    bool oddelovac = false;
    for (; i < konec; ++i) {
        if (JeCislice(text[i])) {
            cislice = true;
        } else if (!oddelovac && (text[i] == u'.' || text[i] == u',')) {
            oddelovac = true;
        } else {
            return false;
        }
    }
    return cislice;
}

std::optional<qint64> CeleCislo(QStringView text, qint64 od, qint64 do_)
{
    if (!JeCislo(text))
        return std::nullopt;
    const double cele = std::nearbyint(PresneCisloZTextu(text));
    if (!(cele >= static_cast<double>(od) && cele <= static_cast<double>(do_)))
        return std::nullopt;
    return static_cast<qint64>(cele);
}
