#pragma once

#include "common/Obsluha.h"
#include "common/ProgramFolder.h"

#include <QString>

// Crossing out a logistic unit: its row is never deleted, only marked with the class
// "vyrazena" and shown struck through. Protected by the register password, asked once per run.

/// What crossing out needs of the program.
struct KontextSkrtani {
    const ProgramFolder& slozka;
    Obsluha& obsluha;
    QString programSoubor;    ///< the executable, for Kontrola
    bool& evidenceOdemcena;   ///< EvidenceOdemcena: the password was given in this run
    qint32 poradoveCislo = 1; ///< PoradoveCislo, which tells the current page's block
};

/// Vyskrtnout: crosses out the unit with the given SSCC (or its last 8 digits); an empty sscc
/// asks for it (the button), a given one comes from a double click on its row and restores a
/// row that is crossed out already. True when a register page was rewritten (and resealed).
bool Vyskrtnout(const KontextSkrtani& k, const QString& sscc);

/// The double-click script run in every page the preview shows: a double click on a row of
/// the page's first table sets the title to "Odstranit " + the text of the row's first cell
/// (in a unit row its SSCC). The handler takes the event as its parameter, because Chromium
/// has no global event object to read it from.
inline const QString SkriptOdstranit = QStringLiteral(
    "function odstranit() { var t = document.getElementsByTagName('table')[0]; if(t) "
    "t.ondblclick = function(e){ var src = e.target; while(src && src.tagName != 'TR') src = "
    "src.parentNode; if(!src) return; document.title = 'Odstranit ' + src.cells[0].innerText } "
    "} odstranit(); window.onload = odstranit");
