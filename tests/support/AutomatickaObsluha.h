#pragma once

#include "common/Obsluha.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>

// An automatic operator for runs that have no script of questions: crash and fault runs, the
// benchmarks, the fuzz targets, helper processes. It answers by its configuration (the button
// for each set of buttons, the text of every prompt) and records every message box and prompt
// it was shown, for the caller to check. A test that knows the exact questions uses
// ScriptedObsluha instead, which fails on anything unexpected.
class AutomatickaObsluha : public Obsluha {
public:
    struct VidenaZprava {
        QString text;
        QString titulek;
        Ikona ikona;
        Tlacitka tlacitka;
    };
    struct VidenyDotaz {
        QString otazka;
        QString titulek;
        QString vychoziOdpoved;
        RezimDotazu rezim;
        bool stornoUkoncuje;
        QString napoveda;
    };

    /// An operator who presses OK on every message box and cancels every prompt.
    AutomatickaObsluha() = default;

    /// The button pressed on a box offering these buttons (replaces the general answer there).
    AutomatickaObsluha& Odpovidej(Tlacitka nabidka, Tlacitko stisk);
    /// The button pressed on a box with no answer of its own; OK unless set.
    AutomatickaObsluha& OdpovidejJinak(Tlacitko stisk);
    /// Presses Yes where a box asks Yes or No: the operator who confirms the print.
    AutomatickaObsluha& Potvrzuje() { return Odpovidej(Tlacitka::AnoNe, Tlacitko::Ano); }
    /// The text confirmed in every prompt (a password, a weight); "" cancels, as by default.
    AutomatickaObsluha& Zadava(const QString& odpoved);
    /// Called with the text of every message box as it is shown (a log, a helper's stdout).
    AutomatickaObsluha& Hlasi(std::function<void(const QString&)> hlaseni);
    /// Keeps no record of what was shown: a fuzz target asks it millions of times.
    AutomatickaObsluha& Nezaznamenava();

    /// Every message box shown, in order.
    const QList<VidenaZprava>& zpravy() const { return m_zpravy; }
    /// Every prompt shown, in order.
    const QList<VidenyDotaz>& dotazy() const { return m_dotazy; }
    /// The texts of the message boxes shown, in order.
    QStringList textyZprav() const;
    /// How many questions (boxes and prompts) the operator was asked.
    qsizetype otazek() const { return m_otazek; }

    Tlacitko Zprava(const QString& text, const QString& titulek, Ikona ikona,
                    Tlacitka tlacitka = Tlacitka::Ok) override;
    QString ZadejHodnotu(const QString& otazka, const QString& titulek,
                         const QString& vychoziOdpoved, RezimDotazu rezim, bool stornoUkoncuje,
                         const QString& napoveda) override;

private:
    QMap<Tlacitka, Tlacitko> m_odpovedi;
    Tlacitko m_jinak = Tlacitko::Ok;
    QString m_odpoved;
    std::function<void(const QString&)> m_hlaseni;
    bool m_zaznamenava = true;
    QList<VidenaZprava> m_zpravy;
    QList<VidenyDotaz> m_dotazy;
    qsizetype m_otazek = 0;
};
