#pragma once

#include "common/ProgramFolder.h"
#include "common/VysledekSouboru.h"

#include <QString>

/// Relative path of the print page that the preview shows and the printer prints.
inline const QString CestaTiskoveStranky = QStringLiteral("\\Uloziste\\proTisk.html");

/// The print page around the pages text of a job: its head, styles and centring.
QString TextTiskoveStranky(const QString& stranky);

/// Writes the print page as Windows-1250; not done, with the reason, when it cannot be written.
VysledekSouboru ZapisTiskovouStranku(const ProgramFolder& slozka, const QString& stranky);
