#pragma once

#include "common/ProgramFolder.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <optional>

// The one door through which the program reads and writes its files. Whole files only.

/// The bytes of a file of the program folder, or nothing when it does not exist or cannot be
/// read.
std::optional<QByteArray> CtiSoubor(const ProgramFolder& slozka, const QString& relativni);

/// A whole file of the program folder as Windows-1250 text; a missing file gives "".
QString Nacist(const ProgramFolder& slozka, const QString& relativni);

/// Replaces the file atomically and durably: the old content stays until the new one is fully
/// on disk, then a rename puts it in place. Returns false, with the old file untouched, when
/// the file cannot be written.
bool ZapisSoubor(const ProgramFolder& slozka, const QString& relativni, const QByteArray& obsah);

/// ZapisSoubor of a text encoded as Windows-1250.
bool ZapisText(const ProgramFolder& slozka, const QString& relativni, const QString& text);

/// Deletes the files of a folder of the program folder whose names end with the suffix, in any
/// letter case, except the named ones; returns false when one of them stays.
bool SmazSouboryKoncici(const ProgramFolder& slozka, const QString& relativniSlozka,
                        const QString& pripona, const QSet<QString>& krome = {});

/// Writes a file in place with one open, write and close; for files the program makes anew
/// for every job (barcode bitmaps), where speed matters more than surviving a crash. Returns
/// false when the file cannot be written completely.
bool ZapisPrimo(const QString& absolutniCesta, const QByteArray& obsah);

/// Copies a file of the program folder over another, keeping the source's last-write time (the
/// register checks compare the times of originals and copies). The target is replaced
/// atomically. Returns false when anything fails; callers that keep backups ignore that.
bool KopirujSoubor(const ProgramFolder& slozka, const QString& zdroj, const QString& cil);

/// Deletes a file of the program folder when it exists; true when it is gone afterwards.
bool SmazSoubor(const ProgramFolder& slozka, const QString& relativni);
