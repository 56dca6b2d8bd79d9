#pragma once

#include "common/ProgramFolder.h"

#include <QDateTime>
#include <QString>

// The register status panel on the blank page: when the last unit was registered, when the
// database was last changed, and whether the database can be taken back from its backup.

/// A time as the panel shows it: "D. M. YYYY v hh:mm:ss" in local time (5. 12. 2026 v 09:07:03).
QString CasStavu(const QDateTime& cas);

/// StavEvidence: the panel's HTML (TextStavu) from the times of the archive index, the
/// settings file and its backup.
QString StavEvidence(const ProgramFolder& slozka);

/// What is written into the blank page "Výchozí nic": the instruction and then the panel.
QString TextVychoziStranky(const QString& textStavu);

/// The body style value that puts the logo "\Uloziste\logo.jpg" near the bottom right corner
/// of the blank page.
QString PozadiVychoziStranky(const ProgramFolder& slozka);
