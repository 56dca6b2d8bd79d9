#pragma once

#include "common/Obsluha.h"
#include "common/ProgramFolder.h"

#include <QDialog>
#include <QIcon>
#include <QString>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

/// Opens a file with the desktop's default application; true when the desktop took it.
using OtevriSoubor = std::function<bool(const QString& cesta)>;

/// The desktop's own way of opening a file (the default of the prompt dialog's help).
bool OtevriVychozimProgramem(const QString& cesta);

// The prompt dialog (frmPrompt): one modal question with a typed answer, used for the two
// passwords, the net weight of a unit and the SSCC of a unit to cross out. Each call fills it
// anew; the caller reads an empty answer as cancelled, because OK is disabled while empty.
class FrmPrompt : public QDialog {
    Q_OBJECT

public:
    /// The advice help goes to the operator's message box; "\file" helps open files from the
    /// program folder's Napoveda. The main window's icon is taken from the parent's window.
    FrmPrompt(Obsluha& obsluha, ProgramFolder slozka, QWidget* rodic = nullptr);

    /// Replaces the way help files are opened (tests record the path instead).
    void NastavOtevirani(OtevriSoubor otevri) { m_otevri = std::move(otevri); }

    /// Fills the dialog for one question and lays it out; does not show it.
    void Priprav(const QString& otazka, const QString& titulek, const QString& vychoziOdpoved,
                 RezimDotazu rezim, bool stornoUkoncuje, const QString& napoveda);

    /// Fills the dialog, shows it modally and returns the confirmed text, or "" when cancelled.
    QString ZadejHodnotu(const QString& otazka, const QString& titulek,
                         const QString& vychoziOdpoved, RezimDotazu rezim, bool stornoUkoncuje,
                         const QString& napoveda);

    /// The dialog's own icon, shown when cancelling ends the program.
    static QIcon VlastniIkona();

protected:
    void showEvent(QShowEvent* udalost) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void Napoveda();
    /// A design length in pixels at 96 dpi, on this screen.
    int px(int delka) const;

    Obsluha& m_obsluha;
    ProgramFolder m_slozka;
    OtevriSoubor m_otevri;
    QString m_napoveda;
    QString m_vysledek;
    bool m_vybratVse = false; // the answer is selected when it first gets the focus

    // The widgets; their object names (lblText, txtPrompt, btnOK…) are what tests find them by.
    QLabel* m_otazka;
    QLineEdit* m_odpoved;
    QPushButton* m_ok;
    QPushButton* m_storno;
    QPushButton* m_tlacitkoNapovedy;
    QFrame* m_ramecekModrehoKlice;
    QLabel* m_modryKlic;
    QFrame* m_ramecekCervenehoKlice;
    QLabel* m_cervenyKlic;
};
