#include "common/Cisla.h"

#include <charconv>
#include <cmath>
#include <cstdio>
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

// Up to 15 digits a number is read exactly with integer arithmetic and one division.
constexpr int MaxRychlychCislic = 15;
constexpr double MocninyDeseti[MaxRychlychCislic + 1] = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

} // namespace

namespace {

// CisloNaZacatku for one shape; a template so that the per-character tests of a shape cost
// nothing in the database reading, which reads every number of the files through it.
template <TvarCisla tvar>
double Precti(QStringView text)
{
    constexpr bool mezery = tvar != TvarCisla::Cislice;
    constexpr bool radek = tvar == TvarCisla::TeckaNeboCarka;
    constexpr bool soucet = tvar == TvarCisla::Tecka;
    std::string ascii; // the number as read, for the exact conversion of long numbers
    quint64 mantisa = 0;
    int cislic = 0;
    int desetinnych = 0;
    double secteno = 0;     // the digit-by-digit sum of the shape Tecka
    double rad = 0.1;       // its place value of the next decimal
    bool znamenko = mezery; // a sign may still come
    bool zaporne = false;
    bool tecka = false;    // the decimal separator was read
    bool celaCast = false; // a digit other than 0 stands before the separator
    for (const QChar c : text) {
        if (mezery && (c == u' ' || c == u'\t' || (radek && c == u'\n')))
            continue;
        if (znamenko && (c == u'-' || c == u'+')) {
            zaporne = c == u'-';
            znamenko = false;
        } else if (JeCislice(c)) {
            const int cislice = c.unicode() - u'0';
            if constexpr (soucet) {
                if (!tecka) {
                    secteno = secteno * 10 + cislice;
                } else {
                    secteno += rad * cislice;
                    rad /= 10;
                }
            } else {
                celaCast = celaCast || (!tecka && cislice != 0);
                if (++cislic <= MaxRychlychCislic)
                    mantisa = mantisa * 10 + static_cast<quint64>(cislice);
                if (cislic == MaxRychlychCislic + 1) {
                    // The digits so far, leading zeros included; the point is put in below.
                    char prvni[MaxRychlychCislic + 1];
                    std::snprintf(prvni, sizeof prvni, "%015llu",
                                  static_cast<unsigned long long>(mantisa));
                    ascii.assign(prvni, MaxRychlychCislic);
                }
                if (cislic > MaxRychlychCislic)
                    ascii.push_back(static_cast<char>(c.unicode()));
                desetinnych += tecka;
            }
            znamenko = false;
        } else if (tvar != TvarCisla::Cislice && !tecka &&
                   (c == u'.' || (tvar == TvarCisla::TeckaNeboCarka && c == u','))) {
            tecka = true;
            znamenko = false;
        } else {
            break;
        }
    }
    if constexpr (soucet)
        return zaporne ? -secteno : secteno; // "-0" reads as a negative zero
    double hodnota = 0.0;
    if (cislic <= MaxRychlychCislic) {
        // Both numbers are exact doubles, so the one division rounds correctly.
        hodnota = static_cast<double>(mantisa) / MocninyDeseti[desetinnych];
    } else {
        // from_chars reads the point whatever the process locale says.
        if (desetinnych > 0)
            ascii.insert(ascii.size() - static_cast<size_t>(desetinnych), 1, '.');
        const std::errc chyba =
            std::from_chars(ascii.data(), ascii.data() + ascii.size(), hodnota).ec;
        if (chyba == std::errc::result_out_of_range)
            hodnota = celaCast ? HUGE_VAL : 0.0; // too many digits, or too many zeros after
                                                 // the point
    }
    if (hodnota == 0.0)
        return 0.0; // no negative zero
    return zaporne ? -hodnota : hodnota;
}

} // namespace

double CisloNaZacatku(QStringView text, TvarCisla tvar)
{
    switch (tvar) {
    case TvarCisla::Cislice:
        return Precti<TvarCisla::Cislice>(text);
    case TvarCisla::Tecka:
        return Precti<TvarCisla::Tecka>(text);
    case TvarCisla::TeckaNeboCarka:
        break;
    }
    return Precti<TvarCisla::TeckaNeboCarka>(text);
}

double PresneCisloZTextu(QStringView text)
{
    // Of the readings with the point as separator and with the comma as separator, the one that
    // takes the comma for a point reads at least as far as the others; for a negative number it
    // keeps the fraction, so "-2,5" is -2.5 and not the -2 a plain "largest reading" would give.
    return Precti<TvarCisla::TeckaNeboCarka>(text);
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

std::optional<float> Cislo(QStringView text)
{
    qsizetype i = 0;
    qsizetype konec = text.size();
    while (i < konec && JeMezera(text[i]))
        ++i;
    while (konec > i && JeMezera(text[konec - 1]))
        --konec;
    bool zaporne = false;
    if (i < konec && (text[i] == u'-' || text[i] == u'+')) {
        zaporne = text[i] == u'-';
        ++i;
    }
    quint64 mantisa = 0;
    int cislic = 0;
    int desetinnych = 0;
    bool oddelovac = false;
    for (; i < konec; ++i) {
        const QChar c = text[i];
        if (JeCislice(c)) {
            if (++cislic <= MaxRychlychCislic)
                mantisa = mantisa * 10 + (c.unicode() - u'0');
            desetinnych += oddelovac;
        } else if (!oddelovac && (c == u'.' || c == u',')) {
            oddelovac = true;
        } else {
            return std::nullopt;
        }
    }
    if (cislic == 0)
        return std::nullopt;
    if (cislic > MaxRychlychCislic)
        return CisloZTextu(text);
    // A whole number, the usual cell, needs no division.
    const double hodnota = desetinnych == 0
                               ? static_cast<double>(mantisa)
                               : static_cast<double>(mantisa) / MocninyDeseti[desetinnych];
    if (hodnota == 0.0)
        return 0.0f; // no negative zero
    return static_cast<float>(zaporne ? -hodnota : hodnota);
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
