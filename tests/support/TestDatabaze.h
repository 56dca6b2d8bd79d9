#pragma once

#include "database/Zaznamy.h"

/// A product record as the loader would deliver it, in one line of a test's table.
inline Vyrobek NovyVyrobek(const QString& nazev, const QString& eanSJ, const QString& eanOJ,
                           float brutto, qint16 trvanlivost, bool spotrebujte, qint16 pocet,
                           int jazyk = -1)
{
    Vyrobek v;
    v.nazev = nazev;
    v.eanSJ = eanSJ;
    v.eanOJ = eanOJ;
    v.brutto = brutto;
    v.trvanlivost = trvanlivost;
    v.spotrebujte = spotrebujte;
    v.pocet = pocet;
    v.jazyk = jazyk;
    v.heterogenni = nazev == NazevHeterogenni;
    return v;
}
