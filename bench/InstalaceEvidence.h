#pragma once

#include "common/ProgramFolder.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The register installation of the benchmarks: 999 archive pages (999 979 registered serials)
// and a nearly full current page (980 rows), sealed, with all its backups.

constexpr int ArchivnichStranek = 999;
constexpr qint64 Posledni = 999979;

/// The unit row of a serial as the installation holds it.
QString RadekEvidence(qint64 serial);

/// Rows for the serials od … od + pocet − 1.
QStringList RadkyEvidence(qint64 od, qint64 pocet);

struct InstalaceEvidence {
    QTemporaryDir adresar;
    ProgramFolder slozka{adresar.path()};
    /// Absolute path of a file of the installation.
    QString cesta(const QString& relativni) const { return adresar.filePath(relativni); }

    InstalaceEvidence();
};

/// The installation, made once per run for every benchmark that needs it.
InstalaceEvidence& SdilenaInstalaceEvidence();
