#pragma once

#include <QString>

// The operator: every message box and every typed answer of the program goes through this
// interface. The program shows real dialogs; tests script the operator.

/// Icon of a message box.
enum class Ikona { Zadna, Stop, Otaznik, Vykricnik, Informace };

/// The set of buttons a message box offers.
enum class Tlacitka { Ok, OkStorno, AnoNe, AnoNeStorno, ZnovuStorno };

/// The button the operator pressed.
enum class Tlacitko { Ok, Storno, Ano, Ne, Znovu };

/// Modes of the prompt dialog: what it masks and which key picture it shows. Scoped, and
/// named apart from the passwords themselves (konfigurace::HesloKDatabazi …), so that a mode
/// cannot be mistaken for a password; the numbers are those the dialog has always been given.
enum class RezimDotazu : int {
    HesloDatabaze = 0, ///< masked, blue key
    HesloEvidence = 1, ///< masked, red key
    ProstyDotaz = 3,   ///< plain question
};

/// Thrown where the program ends after its message; caught only at the top of the start
/// sequence and of each event handler, which close the program without writing anything more.
struct KonecProgramu {};

class Obsluha {
public:
    virtual ~Obsluha() = default;

    /// Shows a modal message box and returns the button the operator pressed.
    virtual Tlacitko Zprava(const QString& text, const QString& titulek, Ikona ikona,
                            Tlacitka tlacitka = Tlacitka::Ok) = 0;

    /// Asks for a typed answer in the prompt dialog; returns the text, or "" when cancelled.
    virtual QString ZadejHodnotu(const QString& otazka, const QString& titulek,
                                 const QString& vychoziOdpoved, RezimDotazu rezim,
                                 bool stornoUkoncuje, const QString& napoveda) = 0;
};

/// The program's title, used as the caption of its general message boxes.
inline const QString NazevProgramu = QStringLiteral("Vardek");

/// A line break and the sentence that points the operator to the maker, ending fatal messages.
QString KontaktniVeta();
