#pragma once

#include "app/ui/frmPrompt.h"
#include "common/Obsluha.h"
#include "common/ProgramFolder.h"

#include <optional>

class QWidget;

// The real operator: message boxes and the prompt dialog on the screen.
class QtObsluha : public Obsluha {
public:
    /// Dialogs open over the given window (may be null before the main window exists).
    explicit QtObsluha(QWidget* okno = nullptr) : m_okno(okno) {}

    void NastavOkno(QWidget* okno) { m_okno = okno; }
    /// The program folder whose Napoveda holds the prompt's help files; without it the
    /// folder of the executable.
    void NastavSlozku(const ProgramFolder& slozka) { m_slozka = slozka; }
    /// Replaces the way the prompt's help files are opened (tests record the path instead).
    void NastavOtevirani(OtevriSoubor otevri) { m_otevri = std::move(otevri); }

    Tlacitko Zprava(const QString& text, const QString& titulek, Ikona ikona,
                    Tlacitka tlacitka = Tlacitka::Ok) override;
    QString ZadejHodnotu(const QString& otazka, const QString& titulek,
                         const QString& vychoziOdpoved, RezimDotazu rezim, bool stornoUkoncuje,
                         const QString& napoveda) override;

private:
    /// The window a dialog opens over: the active one (the editor asks over its own window),
    /// else the main window.
    QWidget* Rodic() const;

    QWidget* m_okno;
    std::optional<ProgramFolder> m_slozka;
    OtevriSoubor m_otevri;
};
