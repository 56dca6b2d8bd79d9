#pragma once

#include "label/Poradi.h"

#include <QList>
#include <QString>
#include <QStringList>

// The register page: one HTML table of the registered logistic units, oldest first, written
// without closing tags and sealed by trailing spaces. It is the only store of the serial
// counter, so its readers rely on its shape: every unit row has exactly eleven "<td>" cells,
// header rows use "<th>", and nothing after the last unit row contains "<td>".

namespace evidence {
/// Folders and files of the register, relative to the program folder.
inline const QString SlozkaEvidence = QStringLiteral("\\Evidence");
inline const QString SlozkaZalohy = QStringLiteral("\\Zaloha");
inline const QString Stranka = CestaEvidence;
inline const QString Archiv = QStringLiteral("\\Evidence\\archiv.html");
inline const QString Logo = QStringLiteral("\\Uloziste\\logo.jpg");
inline const QString ZalohaStranky = QStringLiteral("\\Zaloha\\evidence.html");
inline const QString ZalohaLoga = QStringLiteral("\\Zaloha\\logo.jpg");
inline const QString ZalohaArchivu = QStringLiteral("\\Zaloha\\archiv.html");
/// Archive pages are named PredponaArchivu + k + PriponaArchivu.
inline const QString PredponaArchivu = QStringLiteral("evidence-");
inline const QString PriponaArchivu = QStringLiteral(".html");
/// The column header row, written at the top of every new page and before every serial that
/// is a multiple of 20.
inline const QString RadekZahlavi = QStringLiteral(
    "<tr><th>SSCC<th>Objednávka<th>Dodací list<th>Dodání<th>Trvanlivost<th>Výrobek<th>GTIN "
    "spotřeb. j.<th>GTIN obchodní j.<th>Ks<th>Šarže<th>kg");
/// The marker of a crossed-out row; it follows "<tr".
inline const QString ZnackaVyrazeni = QStringLiteral(" class=\"vyrazena\"");
} // namespace evidence

/// File name (no folder) of archive page k: "evidence-" + k + ".html".
QString JmenoArchivniStranky(qint64 k);

/// The head of a register page (title, charset, style, the link to the previous archive page
/// named odkaz, the table start tag), without any row.
QString HlavickaStranky(const QString& odkaz);
