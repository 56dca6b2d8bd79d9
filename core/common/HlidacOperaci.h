#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// What the file door does on the disk, as a fault test sees it: every write, rename, copy,
// deletion, flush and new folder passes a hook that can watch it or make it fail.

/// What the file door is about to do.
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

    /// A write of obsah to cesta, as the fields above describe it.
    static UdalostSouboru Zapisu(const QString& cesta, const QByteArray& obsah, qint64 cas,
                                 bool naDisk, bool novy)
    {
        UdalostSouboru u{OperaceSouboru::Zapis, cesta, {}};
        u.obsah = &obsah;
        u.cas = cas;
        u.naDisk = naDisk;
        u.novy = novy;
        return u;
    }
};

/// Test hook: called before every operation the file door makes on the disk. Returning 0 lets
/// it happen; returning an errno value makes it fail with that error without happening, as a
/// failing disk would. An empty function (the default) turns it off.
void NastavHlidaceOperaci(std::function<int(const UdalostSouboru&)> hlidac);

/// For the file door's own functions: shows an operation to the hook; false, with errno set,
/// when the hook makes it fail.
bool OhlasOperaci(const UdalostSouboru& udalost);

/// OhlasOperaci of an operation given by its kind and paths.
bool OhlasOperaci(OperaceSouboru operace, const QString& cesta, const QString& zdroj = {});
