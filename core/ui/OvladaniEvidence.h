#pragma once

#include "common/Obsluha.h"
#include "common/ProgramFolder.h"
#include "label/Tisk.h"
#include "register/Transakce.h"
#include "ui/NahledTisku.h"
#include "ui/Prohlizec.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The register as the main window uses it: the check at start, the entry of a confirmed
// print, the two register buttons, crossing out by the button and by a double click, and the
// status panel of the blank page. The window forwards its buttons, keys, timer tick and the
// browser's title changes here; everything the operator is asked goes through Obsluha.
class OvladaniEvidence {
public:
    /// The register of the program folder, shown in webTisk through the preview; programSoubor
    /// is the program's own executable (its creation time tells a reinstallation).
    OvladaniEvidence(const ProgramFolder& slozka, Obsluha& obsluha, NahledTisku& nahled,
                     Prohlizec& webTisk,
                     QString programSoubor = QCoreApplication::applicationFilePath());

    /// Kontrola at start, before the database is loaded: returns with the register intact or
    /// ends the program (throws KonecProgramu).
    void KontrolaPriStartu();

    /// Five seconds after printing: asks whether all labels of the job printed correctly; on
    /// Yes checks the register, enters the job's rows (rotating full pages into the archive),
    /// seals it, refreshes the backups, advances poradoveCislo by the number of units, rebuilds
    /// the status panel and shows the register with the new rows highlighted; on No (or when
    /// the register cannot be written, which the operator is told) returns to the print
    /// preview. True when the units were registered.
    bool PotvrdTisk(int pocetLJ, const QStringList& radkyEvidence, quint8 etiketNaPaletu,
                    qint32& poradoveCislo);
    /// PotvrdTisk of a finished label job.
    bool PotvrdTisk(const VysledekTisku& tisk, quint8 etiketNaPaletu, qint32& poradoveCislo);

    /// "Aktuální" (F3): shows the current register page scrolled to its end.
    void Aktualni();
    /// "Archiv" (F2): shows the archive index scrolled to its end.
    void Archiv();

    /// "Škrtnout" (F8): asks for the SSCC and crosses the unit out; refreshes a shown
    /// register page. True when a page was rewritten.
    bool Skrtnout(qint32 poradoveCislo);

    /// The title of webTisk changed: "Odstranit " + SSCC (a double click) crosses out or
    /// restores that unit, "Výchozí nic" fills the blank page with the instruction and the
    /// status panel, "Nic" is ignored, any other title gets the double-click script.
    void TitulekZmenen(const QString& titulek, qint32 poradoveCislo);

    /// StavEvidence: rebuilds the status panel (after every database load and registration)
    /// and returns it.
    const QString& StavEvidence();
    /// TextStavu: the status panel as last built; "" before the first build.
    const QString& TextStavu() const { return m_textStavu; }

    /// EvidenceOdemcena: the register password for crossing out was given in this run.
    bool EvidenceOdemcena() const { return m_evidenceOdemcena; }

private:
    ProgramFolder m_slozka;
    Obsluha& m_obsluha;
    NahledTisku& m_nahled;
    Prohlizec& m_web;
    QString m_programSoubor;
    QString m_textStavu;
    bool m_evidenceOdemcena = false;
};

/// The question after printing: "Byly všechny logistické etikety v počtu " + pocet + …
QString OtazkaPotvrzeni(int pocetEtiket);

/// The units of a job for the support log: "2 LJ, SSCC 312345600000000418 až
/// 312345600000000425", from the SSCCs in the first cells of its register rows.
QString PopisJednotek(int pocetLJ, const QStringList& radkyEvidence);

/// Label pages printed per logistic unit for the labels-per-pallet setting: 1 for 0 and 1,
/// 2 for 2, 4 for 3 and more, as the label job doubles the pages.
int KopiiEtiket(quint8 etiketNaPaletu);
