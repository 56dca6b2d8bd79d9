#pragma once

#include "common/ProgramFolder.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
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

// File times are whole nanoseconds since 1970-01-01 UTC, as the file system keeps them, so a
// copy that keeps a time keeps it exactly.

/// Last-write time of a file given by its absolute path, or nothing when it does not exist.
std::optional<qint64> CasZapisuSouboru(const QString& absolutniCesta);

/// Creation time of a file given by its absolute path, or nothing when it does not exist.
/// Where the file system records no birth time, the time of the last change of the file's
/// own record (inode change time) stands in: installing a file sets it, and unlike the
/// last-write time no copy that keeps times and no program can set it back.
std::optional<qint64> CasVytvoreniSouboru(const QString& absolutniCesta);

/// Last-write times of the numbered files predpona + k + pripona of a folder of the program
/// folder, for k = 0, 1, … up to the first that does not exist (names matched without regard
/// to letter case).
QList<qint64> CasyRady(const ProgramFolder& slozka, const QString& relativniSlozka,
                       const QString& predpona, const QString& pripona);

/// Names of the files (not folders) of a folder of the program folder; none when it is missing.
QStringList SouboryVeSlozce(const ProgramFolder& slozka, const QString& relativniSlozka);

/// Creates a file anew at an absolute path, with the given last-write time, flushed to disk
/// before returning unless naDisk is false (SynchronizujSoubor later). No rename: for files
/// staged under names nobody else reads, which a later rename puts in place. Returns false
/// when anything fails.
bool ZapisSCasem(const QString& absolutniCesta, const QByteArray& obsah, qint64 casZapisu,
                 bool naDisk = true);

/// Flushes a file's contents to disk; false when it cannot be opened or flushed.
bool SynchronizujSoubor(const QString& absolutniCesta);

/// Starts writing a file's contents to disk without waiting, so that several files flushed
/// one after another reach the disk together.
void ZacniZapisNaDisk(const QString& absolutniCesta);

/// Renames a file over another on the same file system, replacing it atomically.
bool Prejmenuj(const QString& absolutniZdroj, const QString& absolutniCil);

/// Deletes a file given by its absolute path when it exists; true when it is gone afterwards.
bool SmazCestu(const QString& absolutniCesta);

/// Creates a folder and its parents given by an absolute path, durably (each folder that gains
/// one is flushed); true when it exists afterwards and its entry is on disk.
bool VytvorSlozku(const QString& absolutniCesta);

/// Makes the entries of a folder durable: renames into it and deletions from it survive a
/// power loss once this returns. False when the folder cannot be opened or flushed.
bool SynchronizujSlozku(const QString& absolutniSlozka);

/// The reason of the last failure of this door on this thread, as "path: system message"
/// (empty after success is not guaranteed: read it only right after a failure).
QString DuvodChyby();

/// What the file door is about to do, as a fault test sees it.
enum class OperaceSouboru {
    Zapis,               ///< a file written (cesta, obsah, cas, naDisk, novy)
    Prejmenovani,        ///< zdroj renamed over cesta
    Kopie,               ///< zdroj copied over cesta, flushed, keeping its time
    Smazani,             ///< cesta deleted
    Synchronizace,       ///< the contents of cesta flushed to disk
    SynchronizaceSlozky, ///< the entries of the folder cesta flushed to disk
    VytvoreniSlozky,     ///< the folder cesta created with its missing parents
};

/// One operation of the door, seen before it happens.
struct UdalostSouboru {
    OperaceSouboru operace;
    QString cesta;                     ///< absolute path it changes (a folder for the folder steps)
    QString zdroj;                     ///< the source of a rename or copy
    const QByteArray* obsah = nullptr; ///< the bytes of a write
    qint64 cas = -1;     ///< the last-write time a write sets; -1: the time of writing
    bool naDisk = false; ///< a write that is flushed before it returns
    bool novy = false;   ///< a write that puts a new file in place by a rename (the old one stays
                         ///< whole until then) rather than writing over the existing one
};

/// Test hook: called before every operation this door makes on the disk (writes, renames,
/// copies, deletions, flushes, folders). Returning 0 lets it happen; returning an errno value
/// makes it fail with that error without happening, as a failing disk would. An empty function
/// (the default) turns it off.
void NastavHlidaceOperaci(std::function<int(const UdalostSouboru&)> hlidac);
