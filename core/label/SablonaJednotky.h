#pragma once

#include <QList>
#include <QString>
#include <array>

// A job's label with its unit-level placeholders found once, so that every logistic unit's
// page is written in one pass instead of one search of the whole label per placeholder.

/// The unit-level placeholders; "%zK%" is the page-level count of units.
enum class PoleJednotky {
    Poradi,    ///< "%P%"
    Kontrolni, ///< "%K%"
    C2,        ///< "%C2%"
    C2s,       ///< "%C2s%"
    C3,        ///< "%C3%"
    Pocet,     ///< "%8%"
    PocetSudy, ///< "%8+%"
    Hmotnost,  ///< "%3%"
    Hmotnost6, ///< "%3+%"
    C1a,       ///< "%C1a%"
    C1as,      ///< "%C1as%"
    C1b,       ///< "%C1b%"
    C1bs,      ///< "%C1bs%"
    KzK,       ///< "%KzK%": the unit's number, " / " and the count of units
    zK,        ///< "%zK%"
    Pocet_
};

using HodnotyJednotky = std::array<QString, static_cast<size_t>(PoleJednotky::Pocet_)>;

class SablonaJednotky {
public:
    /// Finds the unit-level placeholders of a label whose job-level ones are filled.
    explicit SablonaJednotky(const QString& etiketa);

    /// Appends the label with every placeholder replaced by its value.
    void Vypln(const HodnotyJednotky& hodnoty, QString& cil) const;

    /// Length of the label without its placeholders, for reserving room.
    qsizetype DelkaTextu() const { return m_delkaTextu; }

private:
    QString m_text;
    QList<qsizetype> m_zacatky; ///< start of each literal part in m_text
    QList<qsizetype> m_delky;   ///< its length
    QList<PoleJednotky> m_pole; ///< the placeholder after each literal part but the last
    qsizetype m_delkaTextu = 0;
};
