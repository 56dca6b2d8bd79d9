#include "editor/HodnotyEditoru.h"

#include "common/Jazyky.h"

#include <QVarLengthArray>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

using namespace Qt::StringLiterals;

QStringView BezNulNaZacatku(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u'0')
        ++i;
    return text.sliced(i);
}

bool JeCislice(QChar znak)
{
    return znak >= u'0' && znak <= u'9';
}

// A decimal number with an optional sign and at most one separator, a point or a comma, which
// is its decimal point: the text itself or its copy with the first comma turned into a point is
// then a number, as the editor's rule asks. The value as a double.
std::optional<double> DesetinneCislo(QStringView text)
{
    qsizetype i = 0;
    bool zaporne = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        zaporne = text[i] == u'-';
        ++i;
    }
    const QStringView telo = text.sliced(i);
    if (telo.startsWith(u'I') && telo == u"Infinity")
        return zaporne ? -std::numeric_limits<double>::infinity()
                       : std::numeric_limits<double>::infinity();
    // The digits as Latin-1 with a point, for from_chars, which no locale changes.
    QVarLengthArray<char, 64> ascii(telo.size());
    bool oddelovac = false;
    bool cislice = false;
    for (qsizetype k = 0; k < telo.size(); ++k) {
        const QChar znak = telo[k];
        if (JeCislice(znak)) {
            cislice = true;
            ascii[k] = static_cast<char>(znak.unicode());
        } else if ((znak == u'.' || znak == u',') && !oddelovac) {
            oddelovac = true;
            ascii[k] = '.';
        } else {
            return std::nullopt;
        }
    }
    if (!cislice)
        return std::nullopt;
    double hodnota = 0;
    const char* const konec = ascii.data() + ascii.size();
    const std::from_chars_result r = std::from_chars(ascii.data(), konec, hodnota);
    if (r.ec == std::errc::result_out_of_range)
        hodnota = std::numeric_limits<double>::infinity(); // more digits than a double holds
    else if (r.ec != std::errc() || r.ptr != konec)
        return std::nullopt;
    return zaporne ? -hodnota : hodnota;
}

} // namespace

QString Normalizuj(QStringView text)
{
    QString vysledek = BezNulNaZacatku(text).toString();
    const qsizetype tecka = vysledek.indexOf(u'.');
    if (tecka >= 0)
        vysledek[tecka] = u',';
    if (vysledek.startsWith(u','))
        vysledek.prepend(u'0');
    return vysledek;
}

std::optional<double> HodnotaCisla(QStringView text)
{
    const QStringView bezNul = BezNulNaZacatku(text.trimmed());
    if (bezNul.isEmpty())
        return 0.0;
    return DesetinneCislo(bezNul);
}

bool JeCeleCislo(QStringView text)
{
    const std::optional<double> hodnota = HodnotaCisla(text);
    return hodnota && std::isfinite(*hodnota) && std::floor(*hodnota) == *hodnota;
}

std::optional<int> CeleCisloNaZacatku(QStringView text)
{
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    bool zaporne = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        zaporne = t[i] == u'-';
        ++i;
    }
    const qsizetype zacatek = i;
    qint64 hodnota = 0;
    for (; i < t.size() && JeCislice(t[i]); ++i) {
        hodnota = hodnota * 10 + (t[i].unicode() - u'0');
        if (hodnota > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    if (i == zacatek)
        return std::nullopt;
    return static_cast<int>(zaporne ? -hodnota : hodnota);
}

int TypZKodu(QStringView kod)
{
    // The loader's aliases, shifted by one: the editor keeps 0 for "the settings' default".
    const int index = JazykIndex(kod);
    return index == IndexJazyka::Neznamy ? 0 : index + 1;
}

QString KodTypu(int typ)
{
    if (typ < 1 || typ > 6)
        return {};
    return JazykPodleIndexu(typ - 1).kod;
}

QString TextCisla(double hodnota)
{
    // Never with an exponent, which neither the panel nor the loader reads as one.
    if (!std::isfinite(hodnota))
        return u"0"_s;
    QString text = QString::number(hodnota, 'f', 6);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    if (text == u"-0")
        text = u"0"_s;
    text.replace(u'.', u',');
    return text;
}
