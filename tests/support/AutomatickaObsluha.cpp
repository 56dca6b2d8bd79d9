/*
 * Stands in for the operator by answering every box and prompt from answers set beforehand through
 * setters that can be chained. Zprava counts each box, records it unless recording is off, passes
 * its text to the Hlasi callback, and returns a button. ZadejHodnotu counts and records each
 * prompt the same way and returns the fixed text.
 */
#include "AutomatickaObsluha.h"

#include <QStringList>

AutomatickaObsluha& AutomatickaObsluha::Odpovidej(Tlacitka nabidka, Tlacitko stisk)
{
    m_odpovedi.insert(nabidka, stisk);
    return *this;
}

AutomatickaObsluha& AutomatickaObsluha::OdpovidejJinak(Tlacitko stisk)
{
    m_jinak = stisk;
    return *this;
}

AutomatickaObsluha& AutomatickaObsluha::Zadava(const QString& odpoved)
{
    m_odpoved = odpoved;
    return *this;
}

AutomatickaObsluha& AutomatickaObsluha::Hlasi(std::function<void(const QString&)> hlaseni)
{
    m_hlaseni = std::move(hlaseni);
    return *this;
}

AutomatickaObsluha& AutomatickaObsluha::Nezaznamenava()
{
    m_zaznamenava = false;
    return *this;
}

QStringList AutomatickaObsluha::textyZprav() const
{
    QStringList texty;
    for (const VidenaZprava& z : m_zpravy)
        texty << z.text;
    return texty;
}

Tlacitko AutomatickaObsluha::Zprava(const QString& text, const QString& titulek, Ikona ikona,
                                    Tlacitka tlacitka)
{
    // The count is kept even with Nezaznamenava, so otazek still works when nothing is recorded.
    ++m_otazek;
    if (m_zaznamenava)
        m_zpravy.append({text, titulek, ikona, tlacitka});
    if (m_hlaseni)
        m_hlaseni(text);
    // The lookup uses the whole set of buttons offered; a set with no answer of its own gets
    // m_jinak.
    return m_odpovedi.value(tlacitka, m_jinak);
}

QString AutomatickaObsluha::ZadejHodnotu(const QString& otazka, const QString& titulek,
                                         const QString& vychoziOdpoved, RezimDotazu rezim,
                                         bool stornoUkoncuje, const QString& napoveda)
{
    ++m_otazek;
    if (m_zaznamenava)
        m_dotazy.append({otazka, titulek, vychoziOdpoved, rezim, stornoUkoncuje, napoveda});
    return m_odpoved;
}
