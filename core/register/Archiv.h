#pragma once

#include "register/StrankaEvidence.h"

#include <QString>

// The register archive: every thousand serials the current page is closed as an archive page
// "\Evidence\evidence-" + k + ".html", the archive index "\Evidence\archiv.html" gains a line
// naming it, and a new page starts whose head links to the page just closed, so that the pages
// form a chain from the newest to the oldest.

/// The index line of an archive page: its name, the first and the last unit's SSCC and
/// delivery date, in row order. A page without unit rows has "-" for each of them.
QString RadekArchivu(const QString& jmeno, const QString& stranka);

/// Closes the page before the unit with serial s (a positive multiple of 1000): returns the
/// archive page 1000 × k to 1000 × k + 999 with k = s / 1000 − 1, appends its line to the
/// index and replaces the page by a new head that links to it.
ZapisDoEvidence::ArchivniStranka Rotuj(qint64 s, QString& stranka, QString& index);

/// Where the register keeps a unit of a thousand-block.
struct StrankaBloku {
    QString stranka; ///< the page, relative to the program folder
    QString zaloha;  ///< its backup copy, or "" for the current page (sealed and backed up whole)
    QString pripona; ///< "" for the current page, else "-" + block, as the operator is told
};

/// The page that holds the thousand-block blok, while the current page holds aktualniBlok.
StrankaBloku StrankaProBlok(qint64 blok, qint64 aktualniBlok);
