#pragma once

#include "common/Obsluha.h"

#include <QList>
#include <QString>

// A scripted operator for tests: it is told the questions the program will ask, in order,
// with the answers to give. It fails the running test on a question it was not told to expect
// and reports answers left unused; it records every message box it was shown.
class ScriptedObsluha : public Obsluha {
public:
    struct VidenaZprava {
        QString text;
        QString titulek;
        Ikona ikona;
        Tlacitka tlacitka;
        bool operator==(const VidenaZprava&) const = default;
    };
    struct Dotaz {
        QString otazka;
        QString titulek;
        QString vychoziOdpoved;
        RezimDotazu rezim;
        bool stornoUkoncuje;
        QString napoveda;
        bool operator==(const Dotaz&) const = default;
    };

    class Ocekavani {
    public:
        /// The button the operator presses on this message box.
        Ocekavani& answer(Tlacitko tlacitko);
        /// The text the operator confirms in this prompt ("" cancels).
        Ocekavani& answer(const QString& text);

    private:
        friend class ScriptedObsluha;
        bool jeZprava = true;
        VidenaZprava zprava;
        Dotaz dotaz;
        Tlacitko tlacitko = Tlacitko::Ok;
        QString text;
    };

    ~ScriptedObsluha() override;

    /// Expects a message box next; by default the operator presses its first button.
    Ocekavani& expectMessage(const QString& text, const QString& titulek, Ikona ikona,
                             Tlacitka tlacitka = Tlacitka::Ok);
    /// Expects a prompt next; by default the operator cancels it.
    Ocekavani& expectPrompt(const QString& otazka, const QString& titulek, RezimDotazu rezim,
                            bool stornoUkoncuje, const QString& vychoziOdpoved = {},
                            const QString& napoveda = {});

    /// True when every expected question was asked and nothing unexpected was.
    bool allAnswered() const;
    /// Every message box shown, expected or not, in order.
    const QList<VidenaZprava>& messages() const { return m_zpravy; }
    /// Every prompt shown, expected or not, in order.
    const QList<Dotaz>& prompts() const { return m_dotazy; }

    Tlacitko Zprava(const QString& text, const QString& titulek, Ikona ikona,
                    Tlacitka tlacitka = Tlacitka::Ok) override;
    QString ZadejHodnotu(const QString& otazka, const QString& titulek,
                         const QString& vychoziOdpoved, RezimDotazu rezim, bool stornoUkoncuje,
                         const QString& napoveda) override;

private:
    void Neocekavane(const QString& popis);

    QList<Ocekavani> m_ocekavani;
    QList<VidenaZprava> m_zpravy;
    QList<Dotaz> m_dotazy;
    bool m_neocekavane = false;
};

/// Readable names for test failure output.
QString JmenoIkony(Ikona ikona);
QString JmenoTlacitek(Tlacitka tlacitka);
