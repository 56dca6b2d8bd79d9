#pragma once

#include "common/Obsluha.h"
#include "common/ProgramFolder.h"

#include <QtGlobal>

/// Length in bytes of a file the program cannot do without; when it is missing the operator is
/// told which file and the program ends (throws KonecProgramu).
qint64 DelkaSouboru(const ProgramFolder& slozka, const QString& relativni, Obsluha& obsluha);
