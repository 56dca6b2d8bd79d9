#pragma once

#include "common/ProgramFolder.h"

/// Copies vyrobky.txt, odberatele.txt and prepinace.txt, in this order, into the backup folder
/// as Vyrobky.txt, Odberatele.txt and Prepinace.txt, keeping their times; the last step of a
/// normal exit. A copy that fails leaves the older backup in place without a word.
void ZalohujDatabazi(const ProgramFolder& slozka);
