#pragma once

#include "common/Obsluha.h"
#include "common/ProgramFolder.h"
#include "register/Transakce.h"

#include <QString>

// Sealing the register and reconciling it with its backup in "\Zaloha". The register is
// checked at start, before every entry of printed units and before every crossing out, and
// sealed after each of these changes.

/// Vypocet: adds to a planned change the sealing of the register page as the change leaves
/// it (its trailing spaces replaced by the new check value) and the refreshed backups (the
/// register set and the newest archive page, keeping their times).
void Vypocet(Transakce& zmena);

/// Vypocet on its own: seals the register as it stands and refreshes the backups.
VysledekZapisu Vypocet(const ProgramFolder& slozka);

/// Kontrola: finishes or discards a change a crash interrupted, then verifies the register
/// and its backup by their seals and repairs them, asking the register password before it
/// repairs anything; with two intact copies that differ it asks which to keep. programSoubor
/// is the absolute path of the program's own executable in the program folder (none: ""); a backup
/// older than its installation is taken as the truth without a question. Returns normally with the
/// register intact and equal to its backup, or ends the program (throws KonecProgramu) after a
/// refused password, after the backup has replaced the register by the operator's choice, or when
/// the files cannot be repaired. pohled, when given, is an empty change of the same folder through
/// which the register is read; the caller plans its own change on it afterwards without reading
/// again.
void Kontrola(const ProgramFolder& slozka, Obsluha& obsluha, const QString& programSoubor,
              Transakce* pohled = nullptr);

/// Whether the register (or, with zaloha, its backup) carries the seal of its contents.
bool EvidenceNeporusena(const ProgramFolder& slozka, bool zaloha = false);
