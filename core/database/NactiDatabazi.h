#pragma once

#include "common/Obsluha.h"
#include "common/ProgramFolder.h"
#include "database/Zaznamy.h"

// The database loader: reads vyrobky.txt, odberatele.txt and prepinace.txt, checks every
// product and customer, brings short customer lines into the four-cell form and verifies the
// database check value. It is strict: a broken record ends the program with a message that
// names it, so the operator repairs the file before labels can be printed.

/// Loads the whole database from the program folder. poUlozeni is true for the load that
/// follows a save in the editor: a changed check value is then resealed without asking for the
/// database password. Ends the program (throws KonecProgramu after its message) on a missing
/// file the operator does not restore, on any broken record and on a refused password.
/// The caller refreshes the register status panel afterwards, as the last step of every load.
Databaze NactiDatabazi(const ProgramFolder& slozka, Obsluha& obsluha, bool poUlozeni);

/// Whether the database files carry the seal of their contents (the check value stored in
/// prepinace.txt is the one NactiDatabazi computes), as after every save by the program. Asks
/// nothing; a missing or broken file gives false.
bool DatabazeNeporusena(const ProgramFolder& slozka);
