/*
 * Passes every message and prompt to the wrapped operator, first recording each message and
 * writing errors and warnings to the support log.
 */
#include "common/ObsluhaSProtokolem.h"

#include "common/Protokol.h"

Tlacitko ObsluhaSProtokolem::Zprava(const QString& text, const QString& titulek, Ikona ikona,
                                    Tlacitka tlacitka)
{
    // Every message is recorded, whatever its icon, so posledniZprava also reports plain
    // information boxes.
    m_posledniZprava = titulek + QStringLiteral(": ") + text;
    // Only stop and exclamation messages reach the log; questions and information do not.
    if (ikona == Ikona::Stop || ikona == Ikona::Vykricnik)
        Zaloguj((ikona == Ikona::Stop ? QStringLiteral("Chyba: ") : QStringLiteral("Varování: ")) +
                titulek + QStringLiteral(": ") + text);
    // The log line is written before the box opens, so it exists even while the dialog waits for
    // the operator.
    return m_obsluha.Zprava(text, titulek, ikona, tlacitka);
}

QString ObsluhaSProtokolem::ZadejHodnotu(const QString& otazka, const QString& titulek,
                                         const QString& vychoziOdpoved, RezimDotazu rezim,
                                         bool stornoUkoncuje, const QString& napoveda)
{
    return m_obsluha.ZadejHodnotu(otazka, titulek, vychoziOdpoved, rezim, stornoUkoncuje, napoveda);
}
