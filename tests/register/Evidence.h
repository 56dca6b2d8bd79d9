#pragma once

#include "TestFolder.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// Register installations for the register tests: unit rows as the label job writes them, and
// program folders whose register holds given serials, sealed, with intact backups.

/// The 18-digit SSCC of a serial.
QString SsccSerialu(qint64 serial);

/// A unit row as the label job composes it, delivered on the given date.
QString RadekJednotky(qint64 serial, const QString& dodani = QStringLiteral("2026-12-07"));

/// Rows for the serials od … od + pocet − 1.
QStringList RadkyJednotek(qint64 od, int pocet);

/// The time archive page k of a test installation was written: a fixed day in 2026, so seals
/// are the same in every run.
QDateTime CasArchivniStranky(qint64 k);

/// A program folder whose register holds the units 1 … posledni (none for 0): archive pages
/// for the full thousand-blocks, the current page, the index, the logo, the three database
/// files; sealed, with the backup folder holding intact copies of all of it.
TestFolder Instalace(qint64 posledni);

/// Instalace with the demo folder's database in place of the test one: its products,
/// customers and settings, sealed, so the start asks no password.
TestFolder InstalaceSDemem(qint64 posledni);

/// Sets the last-write time of a file of the folder.
void NastavCas(const TestFolder& slozka, const QString& relativni, const QDateTime& cas);

/// The last-write time of a file of the folder, to the nanosecond.
qint64 CasSouboru(const TestFolder& slozka, const QString& relativni);

/// The page text without its seal.
QString BezPecetu(const QByteArray& stranka);

/// Every file below the folder (relative path → bytes and time), to compare states.
struct Snimek {
    QMap<QString, QPair<QByteArray, qint64>> soubory;
    bool operator==(const Snimek&) const = default;
};
Snimek Snimkuj(const TestFolder& slozka);
