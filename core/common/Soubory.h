#pragma once

#include "common/ProgramFolder.h"
#include "common/VysledekSouboru.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// The one door through which the program reads and writes the files of its program folder.
// Whole files only; every failure says why (VysledekSouboru). The durable steps of the
// register's journal are in TrvalyZapis.h, file times in CasySouboru.h, the fault hook that
// every write passes in HlidacOperaci.h.

/// The bytes of a file of the program folder, or nothing when it does not exist or cannot be
/// read.
std::optional<QByteArray> CtiSoubor(const ProgramFolder& slozka, const QString& relativni);

/// A whole file of the program folder as Windows-1250 text; a missing file gives "".
QString Nacist(const ProgramFolder& slozka, const QString& relativni);

/// Replaces the file atomically and durably: the old content stays until the new one is fully
/// on disk, then a rename puts it in place. Not done: the old file is untouched.
VysledekSouboru ZapisSoubor(const ProgramFolder& slozka, const QString& relativni,
                            const QByteArray& obsah);

/// ZapisSoubor of a text encoded as Windows-1250.
VysledekSouboru ZapisText(const ProgramFolder& slozka, const QString& relativni,
                          const QString& text);

/// Deletes the files of a folder of the program folder whose names end with the suffix, in any
/// letter case, except the named ones; not done when one of them stays.
VysledekSouboru SmazSouboryKoncici(const ProgramFolder& slozka, const QString& relativniSlozka,
                                   const QString& pripona, const QSet<QString>& krome = {});

/// Writes a file in place with one open, write and close; for files the program makes anew
/// for every job (barcode bitmaps), where speed matters more than surviving a crash. Not done
/// when the file cannot be written completely.
VysledekSouboru ZapisPrimo(const QString& absolutniCesta, const QByteArray& obsah);

/// Copies a file of the program folder over another, keeping the source's last-write time (the
/// register checks compare the times of originals and copies). The target is replaced
/// atomically. Callers that keep backups ignore a failure.
VysledekSouboru KopirujSoubor(const ProgramFolder& slozka, const QString& zdroj,
                              const QString& cil);

/// Deletes a file of the program folder when it exists; done when it is gone afterwards.
VysledekSouboru SmazSoubor(const ProgramFolder& slozka, const QString& relativni);

/// Names of the files (not folders) of a folder of the program folder; none when it is missing.
QStringList SouboryVeSlozce(const ProgramFolder& slozka, const QString& relativniSlozka);

/// Appends the bytes to the end of a file in one write, creating the file when it is missing.
/// When the file would grow beyond limit bytes it is first renamed to predchozi (replacing an
/// older one) and a new file begins. Without a flush and without the fault hook: for the
/// support log, which holds no data of the program and must never hold up a job. Not done
/// when the bytes could not be appended.
VysledekSouboru PripojKSouboru(const QString& absolutniCesta, const QByteArray& obsah, qint64 limit,
                               const QString& predchozi);
