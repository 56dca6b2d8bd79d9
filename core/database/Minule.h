#pragma once

#include "common/Obsluha.h"
#include "common/ProgramFolder.h"
#include "common/VysledekSouboru.h"

#include <QString>

// The last dialog: the job form and the main window's place, written at exit to
// "\Uloziste\dialog.txt" and put back at the next start. The file holds list positions, so a
// change of the database deletes it.

/// What the file holds, one member per line in the order of the lines.
struct StavMinule {
    int odberatel = -1; ///< position in the customer list (Combo2), -1 for none
    QString objednavka; ///< order number (Text4)
    QString dodaciList; ///< delivery-note number (Text6)
    int vyrobek = -1;   ///< position in the product list as filled for the customer (Combo1)
    QString pocetLJ;    ///< number of logistic units (Text1)
    QString dodani;     ///< delivery date as a day offset (Text5)
    QString vyroba;     ///< production or packing date as a day offset (Text3)
    int vlevo = 0;      ///< left edge of the normal window, in twips
    int nahore = 0;     ///< top edge, in twips
    int sirka = 0;      ///< width, in twips
    int vyska = 0;      ///< height, in twips
    int stavOkna = 0;   ///< 0 normal, 1 minimised, 2 maximised
    QString sarze;      ///< batch (Text2)

    bool operator==(const StavMinule&) const = default;
};

/// The job form and the main window as restoring sees them; the main window implements it.
/// Each call does what the operator's own choice or typing would do, handlers included.
class FormularMinule {
public:
    virtual ~FormularMinule() = default;

    /// Chooses a customer by list position and runs the customer-chosen handler (which fills
    /// the product list); false, with nothing changed, when the position is not in the list.
    virtual bool VyberOdberatele(int pozice) = 0;
    /// Chooses a product by list position (-1: none) and runs the product-chosen handler;
    /// false, with nothing changed, when the position is neither -1 nor in the list.
    virtual bool VyberVyrobek(int pozice) = 0;
    /// Text4 and its placeholder.
    virtual void NastavObjednavku(const QString& text) = 0;
    /// Text6 and its placeholder.
    virtual void NastavDodaciList(const QString& text) = 0;
    /// Text1, Text5, Text3, with their change handlers as for typed input.
    virtual void NastavPocetLJ(const QString& text) = 0;
    virtual void NastavDodani(const QString& text) = 0;
    virtual void NastavVyrobu(const QString& text) = 0;
    /// The normal window's place and size, in twips.
    virtual void NastavPolohuOkna(int vlevo, int nahore, int sirka, int vyska) = 0;
    /// 0 normal, 1 minimised, 2 maximised.
    virtual void NastavStavOkna(int stav) = 0;
    /// Text2 and its placeholder.
    virtual void NastavSarzi(const QString& text) = 0;
    /// The customer-chosen and product-chosen handlers, run as if the lists had just been
    /// filled: they make the choices the lists make on their own.
    virtual void ObnovVyber() = 0;
};

/// The thirteen lines of the file, joined with CR LF, no line end after the last.
QString TextMinule(const StavMinule& stav);

/// Writes the file anew; not done (with the reason), with any older file left whole, when it
/// cannot be written.
VysledekSouboru UlozMinule(const ProgramFolder& slozka, const StavMinule& stav);

/// Restores the form from the file. Without the file, or after the first line it cannot use (a
/// missing line, an unreadable number, a list position outside the list), the form's own
/// choices are made (ObnovVyber); what was restored before that line stays.
void NactiMinule(const ProgramFolder& slozka, Obsluha& obsluha, FormularMinule& formular);
