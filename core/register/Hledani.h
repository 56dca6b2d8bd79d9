#pragma once

#include "common/ProgramFolder.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Searching the register: which logistic units of a batch went to which customer, and where a
// unit with a given SSCC is. The pages are read as they stand on disk, through the same door
// as the check reads them, one page at a time, newest first; nothing is ever written, so a
// search can neither change a register file nor break the seal.

/// What to look for; an empty field does not restrict, a row must match every given field.
struct DotazHledani {
    /// Which date of a row the range applies to.
    enum class Datum { Dodani, Trvanlivost };

    QString sscc;       ///< digits of the SSCC, whole or any part; other characters are ignored
    QString sarze;      ///< the batch as entered, whole (letter case and outer spaces ignored)
    QString vyrobek;    ///< part of the product name, or a GTIN of either unit (whole)
    QString odberatel;  ///< part of the customer name and order number cell
    QString dodaciList; ///< the delivery-note number, whole (letter case and outer spaces ignored)
    Datum datum = Datum::Dodani;
    QDate od;    ///< first day of the range (invalid: no lower bound)
    QDate doDne; ///< last day of the range (invalid: no upper bound)

    /// True when no field restricts the search.
    bool prazdny() const;
};

/// Why a query cannot be searched, as the operator is told it; "" for a good query.
QString ChybaDotazu(const DotazHledani& dotaz);

/// A date as the search takes it: "yyyy-mm-dd" or day.month.year; nothing for another text.
std::optional<QDate> DatumDotazu(QStringView text);

/// One unit row that matches.
struct NalezenaJednotka {
    QStringList bunky;       ///< its eleven cells as the register shows them (entities decoded)
    qint64 archiv = -1;      ///< the archive page k it is on, -1 for the current page
    int radek = 0;           ///< the row's index in the page's table, header rows counted
    bool vyskrtnuta = false; ///< the unit is crossed out

    bool operator==(const NalezenaJednotka&) const = default;
};

/// One page as the search went through it.
struct StrankaHledani {
    qint64 archiv = -1;               ///< archive page k, -1 for the current page
    QString soubor;                   ///< the page relative to the program folder
    bool prectena = true;             ///< false: the page cannot be read, and was not searched
    QList<NalezenaJednotka> jednotky; ///< its matching units, newest first
};

/// The file name of a page ("evidence.html", "evidence-3.html") as the operator sees it.
QString JmenoStrankyHledani(qint64 archiv);

/// The relative path of the page (archive k, or -1 for the current page).
QString SouborStrankyHledani(qint64 archiv);

/// The message for a page that cannot be read: "Stránku evidence-3.html nelze přečíst, …".
QString ZpravaNecitelneStranky(qint64 archiv);

/// Searches the current page, then every archive page from the newest to archive page 0 (also
/// past a missing one, which is reported), handing each page to naStranku as soon as it has
/// been searched; stops when naStranku returns false. Only one page is in memory at a time.
/// Reads the register only.
void HledejVEvidenci(const ProgramFolder& slozka, const DotazHledani& dotaz,
                     const std::function<bool(const StrankaHledani&)>& naStranku);

/// Everything a search found.
struct VysledekHledani {
    QList<NalezenaJednotka> jednotky; ///< newest first
    QList<qint64> necitelne;          ///< pages that cannot be read (-1: the current page)
    qint64 stranek = 0;               ///< pages gone through, unreadable ones included
    bool omezeno = false;             ///< the limit stopped the search before its end
};

/// HledejVEvidenci gathered whole; stops after limit units (0: no limit).
VysledekHledani HledejVse(const ProgramFolder& slozka, const DotazHledani& dotaz, int limit = 0);
