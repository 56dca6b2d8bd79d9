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

/// What entering the rows of one job makes of the register.
struct ZapisDoEvidence {
    struct ArchivniStranka {
        qint64 k = 0; ///< its number: it holds the serials 1000 × k to 1000 × k + 999
        QString text; ///< the page as the rotation closed it, without a seal
    };
    QString stranka;                 ///< the new current page, without a seal
    QString index;                   ///< the new archive index
    QList<ArchivniStranka> archivni; ///< pages closed by rotations, oldest first
    int zvyraznitRadku = 0;          ///< rows the register highlights when shown
};

/// Enters rows into a register page (given without its seal) and its archive index, the first
/// row with the serial poradi, the next ones following: a header row before every serial that
/// is a multiple of 20, a rotation into the archive before every serial that is a positive
/// multiple of 1000. Writes nothing.
ZapisDoEvidence ZapisRadky(const QString& stranka, const QString& index, const QStringList& radky,
                           qint64 poradi);
