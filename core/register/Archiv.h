#pragma once

#include "register/StrankaEvidence.h"

#include <QList>
#include <QString>
#include <QStringList>

// The register archive: every thousand serials the current page is closed as an archive page
// "\Evidence\evidence-" + k + ".html", the archive index "\Evidence\archiv.html" gains a line
// naming it, and a new page starts whose head links to the page just closed, so that the pages
// form a chain from the newest to the oldest. The archive owns the rotation, and so the entry
// of a job's rows, which may rotate.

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
