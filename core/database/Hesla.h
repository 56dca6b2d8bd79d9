#pragma once

#include "common/Obsluha.h"

#include <QString>

// The two password locks: the database password guards changes to the database (the editor,
// a database changed outside the program), the register password guards changes to the
// register. Both ask in the prompt dialog until the password is typed or the operator gives up.

/// Asks for the database password until it is typed, the operator leaves the prompt empty or
/// cancels, or cancels the error box. True only for the exact password. zprava is the reason
/// shown above the request; povinne marks a request that cannot be skipped without ending the
/// program (the caller ends it on false).
bool HesloDatabaze(Obsluha& obsluha, const QString& zprava, bool povinne);

/// The same for the register password; dodatek is appended after the request.
bool HesloEvidence(Obsluha& obsluha, const QString& zprava, bool povinne, const QString& dodatek);
