/*
 * Splits the seal of spaces from a text, or adds one as long as the check value.
 */
#include "common/Pecet.h"

Odpecetene BezKoncovychMezer(QStringView text)
{
    qsizetype konec = text.size();
    while (konec > 0 && text[konec - 1] == u' ')
        --konec;
    // For example, "ab  " gives the view "ab" with a seal of 2; text made only of spaces gives an
    // empty view and its full length.
    return {text.first(konec), static_cast<int>(text.size() - konec)};
}

Odpecetene OrezMezery(QStringView text)
{
    const Odpecetene konec = BezKoncovychMezer(text);
    qsizetype zacatek = 0;
    while (zacatek < konec.text.size() && konec.text[zacatek] == u' ')
        ++zacatek;
    // Leading spaces add to the seal: "  ab " gives "ab" and 3.
    return {konec.text.sliced(zacatek), konec.pecet + static_cast<int>(zacatek)};
}

QString Zapecetene(QStringView text, int kontrolniSoucet)
{
    QString vysledek;
    vysledek.reserve(text.size() + kontrolniSoucet);
    vysledek.append(text);
    // A check value of 0 adds no spaces, which leaves the text unchanged.
    vysledek.append(QString(kontrolniSoucet, u' '));
    return vysledek;
}
