#include "ui/PoleFormulare.h"

#include "common/Cisla.h"

#include <cmath>
#include <limits>

QChar FiltrujZnak(QChar znak, bool datum)
{
    const QChar oddelovac = datum ? u'.' : u',';
    // DEL comes with the Delete key on some keyboards; like the codes below 32 it is an
    // editing key, not a character.
    if ((znak >= u'0' && znak <= u'9') || znak == u'-' || znak.unicode() < 32 ||
        znak.unicode() == 127 || znak == oddelovac)
        return znak;
    // The top row of a Czech keyboard without the shift key: + ě š č ř ž ý á í é.
    static const QString ceskaRada = QStringLiteral("+ěščřžýáíé");
    const qsizetype i = ceskaRada.indexOf(znak.toLower());
    if (i >= 0)
        return QChar(static_cast<char16_t>(u'0' + (i + 1) % 10));
    if (znak == u',' || znak == u'.' || znak == u'/' || znak == u';')
        return oddelovac;
    if (znak == u'=')
        return u'-';
    return {};
}

QChar FiltrujCeleCislo(QChar znak)
{
    const QChar vysledek = FiltrujZnak(znak, false);
    return vysledek == u',' ? QChar() : vysledek;
}

QString TextCisla(double hodnota, int mist)
{
    const double nasobek = std::pow(10.0, mist);
    // nearbyint rounds a half to the even neighbour in the default rounding mode.
    double zaokrouhleno = std::nearbyint(hodnota * nasobek) / nasobek;
    if (zaokrouhleno == 0)
        zaokrouhleno = 0; // no "-0"
    QString text = QString::number(zaokrouhleno, 'f', mist);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text.replace(u'.', u',');
}

std::optional<QString> PocetLJ(QStringView pocetOJ, int naPalete)
{
    if (naPalete == 0)
        return std::nullopt;
    // Single precision, so that the two counts stay each other's inverse: 100 / 30 is 3,33333,
    // and 3,33333 × 30 rounds back to 100.
    const float podil = CisloZTextu(pocetOJ) / static_cast<float>(naPalete);
    if (!std::isfinite(podil))
        return std::nullopt;
    return TextCisla(podil, 5);
}

std::optional<QString> PocetOJ(QStringView pocetLJ, int naPalete)
{
    const float soucin = CisloZTextu(pocetLJ) * static_cast<float>(naPalete);
    if (!std::isfinite(soucin))
        return std::nullopt;
    return TextCisla(soucin, 0);
}

SlovaPosunu SlovaOffsetu(QStringView text)
{
    const float n = CisloZTextu(text);
    SlovaPosunu slova;
    slova.smer = n < 0 ? QStringLiteral("před ") : QStringLiteral("za ");
    const float velikost = std::fabs(n);
    if (velikost == std::floor(velikost) && velikost < 1e15f)
        slova.pocet = QString::number(static_cast<qint64>(velikost));
    else
        slova.pocet = QString::number(velikost, 'g', std::numeric_limits<float>::digits10 + 1)
                          .replace(u'.', u',');
    if (n > 4 || n == 0)
        slova.podstatne = QStringLiteral(" dní");
    else if (n > 1)
        slova.podstatne = QStringLiteral(" dny");
    else if (n == 1)
        slova.podstatne = QStringLiteral(" den");
    else if (n == -1)
        slova.podstatne = QStringLiteral(" dnem");
    else
        slova.podstatne = QStringLiteral(" dny");
    return slova;
}

QString NapisTextove(QStringView text)
{
    const SlovaPosunu s = SlovaOffsetu(text);
    return s.smer + s.pocet + s.podstatne;
}
