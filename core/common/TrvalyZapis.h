#pragma once

#include "common/VysledekSouboru.h"

#include <QByteArray>
#include <QString>

// The durable steps the register's journal is made of: files written with a given time and
// flushed, renames, deletions, new folders and folder flushes, each on an absolute path and
// each passing the fault hook (HlidacOperaci.h). What one of them leaves survives a power
// loss only once its contents and the folder that names it are flushed.

/// Writes all bytes to an open file, resuming after interruptions; false with errno set when
/// a write fails.
bool ZapisVse(int fd, const char* data, qsizetype zbyva);

/// Creates a file anew at an absolute path, with the given last-write time, flushed to disk
/// before returning unless naDisk is false (SynchronizujSoubor later). No rename: for files
/// staged under names nobody else reads, which a later rename puts in place.
VysledekSouboru ZapisSCasem(const QString& absolutniCesta, const QByteArray& obsah,
                            qint64 casZapisu, bool naDisk = true);

/// Flushes a file's contents to disk.
VysledekSouboru SynchronizujSoubor(const QString& absolutniCesta);

/// Starts writing a file's contents to disk without waiting, so that several files flushed
/// one after another reach the disk together.
void ZacniZapisNaDisk(const QString& absolutniCesta);

/// Renames a file over another on the same file system, replacing it atomically.
VysledekSouboru Prejmenuj(const QString& absolutniZdroj, const QString& absolutniCil);

/// Deletes a file given by its absolute path when it exists; done when it is gone afterwards.
VysledekSouboru SmazCestu(const QString& absolutniCesta);

/// Creates a folder and its parents given by an absolute path, durably (each folder that gains
/// one is flushed); done when it exists afterwards and its entry is on disk.
VysledekSouboru VytvorSlozku(const QString& absolutniCesta);

/// Makes the entries of a folder durable: renames into it and deletions from it survive a
/// power loss once this returns done.
VysledekSouboru SynchronizujSlozku(const QString& absolutniSlozka);
