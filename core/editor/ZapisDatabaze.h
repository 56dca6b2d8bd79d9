#pragma once

#include "common/ProgramFolder.h"
#include "editor/UlozeniEditoru.h"
#include "register/Transakce.h"

// The editor's save on disk: the three database files as one change through the register's
// journal, so that a crash or a failed write leaves the old database or the new one, never a
// mix. The settings file is sealed with the new check value in the same change, so the next
// start sees the editor's own save as intact and asks for no password.

/// The database check value of the three files' texts, as the loader computes it from the
/// files the texts become (database/NactiDatabazi.cpp).
int KontrolniSoucetDatabaze(const TextyUlozeni& texty);

/// Writes the three files under the names they already have in the program folder, in
/// whatever letter case ("Vyrobky.txt", "Odberatele.txt", "Prepinace.txt" where there is
/// none), sealed, and deletes the last dialog, whose list positions the change may move.
VysledekZapisu ZapisDatabazi(const ProgramFolder& slozka, const TextyUlozeni& texty);
