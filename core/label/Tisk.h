#pragma once

#include "common/Obsluha.h"
#include "common/ProgramFolder.h"
#include "database/Zaznamy.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

// The label job: the job form's values become one label page per logistic unit, numbered with
// SSCCs from the serial counter, their barcode bitmaps, the print page and one register row
// per unit. The serial counter is only read here: the register advances it once the operator
// has confirmed the print.

/// The job values as the form holds them, validated by the job.
struct UdajeFormulare {
    int odberatel = -1;  ///< position of the chosen customer entry
    int vyrobek = -1;    ///< product index carried by the chosen product entry
    QString textVyrobku; ///< text of the chosen product entry
    QString pocetOJ;     ///< the OJ count
    QString pocetLJ;     ///< the LJ count
    QString sarze;       ///< the batch
    QString objednavka;  ///< the order number
    QString dodaciList;  ///< the delivery-note number
    QString dnyDodani;   ///< delivery: days from today or a date
    QString dnyVyroby;   ///< production or packing: days from today or a date
    QString popisekData; ///< caption of the production row: "Datum výroby:" or "Datum balení:"
};

/// What else a job reads and whom it tells.
struct KontextTisku {
    const ProgramFolder& slozka;
    Obsluha& obsluha;
    const Databaze& databaze;
    qint32 poradoveCislo; ///< the serial the first unit receives
    QDate dnes;
    /// Called once validation has passed, before anything is written (the form is disabled).
    std::function<void()> zacinaSkladani = {};
    /// Called after each composed unit with the number done and the number of units in all.
    std::function<void(int hotovo, int celkem)> prubeh = {};
};

/// How a job ended, and what it made.
struct VysledekTisku {
    enum class Konec { Odmitnuto, Preruseno, Hotovo } konec = Konec::Odmitnuto;
    bool fokusNaPocet = false; ///< a refusal that sends the focus to the count (Text1)
    int pocetLJ = 0;           ///< PocetLJ
    QStringList radkyEvidence; ///< RadkyEvidence, one register row per unit
    QString stranky;           ///< the pages text, as written into the print page
};

/// Most logistic units one job can hand to the register.
inline constexpr int MaximumJednotekTisku = 1000;

/// Runs a label job for the rounded trade-unit count: validates, composes, writes the bitmaps
/// and the print page. Refusals leave every file untouched; an abort has told the operator
/// "Chybně vložené údaje." or why, and the caller returns to the blank page.
VysledekTisku Tisk(const KontextTisku& kontext, const UdajeFormulare& formular,
                   int obchodniJednotky);

/// A weight as labels show it: the decimal comma, no trailing zeros.
QString TextHmotnosti(double kg);

/// Rounds to a number of decimals, a half going to the even neighbour.
double ZaokrouhliNaMista(double hodnota, int mist);
