#pragma once

#include "common/Obsluha.h"

// The operator as the program talks to it: every error and warning it is shown also goes to
// the support log, with its caption and text, which say what went wrong and why. Typed answers
// are never logged: they may be passwords.
class ObsluhaSProtokolem : public Obsluha {
public:
    /// Forwards everything to the given operator.
    explicit ObsluhaSProtokolem(Obsluha& obsluha) : m_obsluha(obsluha) {}

    /// Logs a message with the stop or the exclamation icon, then shows it.
    Tlacitko Zprava(const QString& text, const QString& titulek, Ikona ikona,
                    Tlacitka tlacitka = Tlacitka::Ok) override;

    /// Asks the given operator; neither the question nor the answer is logged.
    QString ZadejHodnotu(const QString& otazka, const QString& titulek,
                         const QString& vychoziOdpoved, RezimDotazu rezim, bool stornoUkoncuje,
                         const QString& napoveda) override;

    /// The caption and text of the last message shown; "" when there was none.
    const QString& posledniZprava() const { return m_posledniZprava; }

private:
    Obsluha& m_obsluha;
    QString m_posledniZprava;
};
