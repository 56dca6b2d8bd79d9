#pragma once

#include "common/Obsluha.h"
#include "common/ProgramFolder.h"

#include <QString>
#include <memory>

// The two locks that keep copies of the program apart: one copy per user on a computer, and
// one computer at a time on a program folder that holds the file backup.dll. Both are held
// until the object is destroyed; the operating system releases them when the process ends.

class QLockFile;

/// One running copy per user on this computer.
class JedinaInstance {
public:
    /// Takes the per-user lock at the given path (by default in the user's runtime folder);
    /// when another live copy holds it, tells the operator and ends (throws KonecProgramu).
    static std::unique_ptr<JedinaInstance> Over(Obsluha& obsluha, const QString& cesta = {});
    ~JedinaInstance();

private:
    explicit JedinaInstance(std::unique_ptr<QLockFile> zamek);
    std::unique_ptr<QLockFile> m_zamek;
};

/// The network lock: an exclusive lock on the program folder's backup.dll that a copy on
/// another computer sharing the folder cannot take.
class ZamekSite {
public:
    /// Takes the lock when backup.dll exists (without the file there is no lock and no check);
    /// when another copy holds it, tells the operator and ends (throws KonecProgramu).
    static std::unique_ptr<ZamekSite> Zamkni(const ProgramFolder& slozka, Obsluha& obsluha);
    ~ZamekSite();

    /// Whether a lock is held (false when the folder has no backup.dll).
    bool drzi() const { return m_fd >= 0; }

private:
    explicit ZamekSite(int fd) : m_fd(fd) {}
    int m_fd = -1;
};
