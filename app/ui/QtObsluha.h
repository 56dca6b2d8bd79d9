#pragma once

#include "common/Obsluha.h"

class QWidget;

// The real operator: message boxes and the prompt dialog on the screen.
class QtObsluha : public Obsluha {
public:
    /// Dialogs open over the given window (may be null before the main window exists).
    explicit QtObsluha(QWidget* okno = nullptr) : m_okno(okno) {}

    void NastavOkno(QWidget* okno) { m_okno = okno; }

    Tlacitko Zprava(const QString& text, const QString& titulek, Ikona ikona,
                    Tlacitka tlacitka = Tlacitka::Ok) override;
    QString ZadejHodnotu(const QString& otazka, const QString& titulek,
                         const QString& vychoziOdpoved, int rezim, bool stornoUkoncuje,
                         const QString& napoveda) override;

private:
    QWidget* m_okno;
};
