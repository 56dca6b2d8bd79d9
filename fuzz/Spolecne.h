#pragma once

#include "common/Obsluha.h"
#include "common/ProgramFolder.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: a program folder in a temporary directory, laid out afresh
// for each input from the database fixture, and an operator who backs out of every question.

/// Answers OK where a box has only OK, Cancel or No elsewhere, and an empty text to a prompt,
/// so that no loop waits for an answer that never comes.
class NeinteraktivniObsluha : public Obsluha {
public:
    Tlacitko Zprava(const QString& text, const QString& titulek, Ikona ikona,
                    Tlacitka tlacitka) override;
    QString ZadejHodnotu(const QString& otazka, const QString& titulek,
                         const QString& vychoziOdpoved, int rezim, bool stornoUkoncuje,
                         const QString& napoveda) override;
};

/// The program folder of the fuzz run, with the fixture's database files and last dialog
/// written anew; the named file (relative, e.g. "vyrobky.txt") then holds the input bytes.
ProgramFolder PripravSlozku(const QString& soubor, const uint8_t* data, size_t size);
