#pragma once

#include "AutomatickaObsluha.h"
#include "common/ProgramFolder.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: a program folder in a temporary directory, laid out afresh
// for each input from the database fixture, and an operator who backs out of every question.

/// The operator of the fuzz runs: answers OK where a box has only OK, Cancel or No elsewhere,
/// and an empty text to a prompt, so that no loop waits for an answer that never comes; keeps
/// no record, since the runs ask it again and again.
AutomatickaObsluha NeinteraktivniObsluha();

/// The program folder of the fuzz run, with the fixture's database files and last dialog
/// written anew; the named file (relative, e.g. "vyrobky.txt") then holds the input bytes.
ProgramFolder PripravSlozku(const QString& soubor, const uint8_t* data, size_t size);
