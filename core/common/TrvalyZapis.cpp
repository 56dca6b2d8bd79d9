/*
 * Carries out single durable file-system steps on absolute paths with POSIX calls: writing a file
 * with a set time, flushing files and folders, renaming, deleting and creating folders. Every step
 * except ZapisVse and ZacniZapisNaDisk first reports itself through OhlasOperaci and, when that
 * refuses, fails with the current errno. Failures become a VysledekSouboru with the path and the
 * system message. VytvorSlozku ends by flushing the parent through SynchronizujSlozku.
 */
#include "common/TrvalyZapis.h"

#include "common/HlidacOperaci.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// C++ division truncates toward zero, so -1 ns first gives 0 s and -1 ns; the correction turns
// this into -1 s and 999999999 ns.
struct timespec Timespec(qint64 ns)
{
    struct timespec cas {};
    cas.tv_sec = static_cast<time_t>(ns / 1000000000);
    cas.tv_nsec = static_cast<long>(ns % 1000000000);
    if (cas.tv_nsec < 0) {
        cas.tv_nsec += 1000000000;
        --cas.tv_sec;
    }
    return cas;
}

// Flushes an open file or folder and closes it; false, with errno kept, when either fails.
bool SynchronizujAZavri(int fd)
{
    const bool ok = ::fsync(fd) == 0;
    // Close may overwrite errno, so the flush's reason is saved and restored.
    const int chyba = errno;
    const bool zavreno = ::close(fd) == 0;
    if (!ok)
        errno = chyba;
    return ok && zavreno;
}

VysledekSouboru Chyba(const QString& cesta)
{
    return VysledekSouboru::ZChyby(cesta, errno);
}

} // namespace

bool ZapisVse(int fd, const char* data, qsizetype zbyva)
{
    while (zbyva > 0) {
        const ssize_t zapsano = ::write(fd, data, static_cast<size_t>(zbyva));
        if (zapsano < 0 && errno == EINTR)
            continue;
        // A write that returns zero is reported as EIO, so the caller always has an error number.
        if (zapsano <= 0) {
            if (zapsano == 0)
                errno = EIO;
            return false;
        }
        data += zapsano;
        zbyva -= zapsano;
    }
    return true;
}

VysledekSouboru ZapisSCasem(const QString& absolutniCesta, const QByteArray& obsah,
                            qint64 casZapisu, bool naDisk)
{
    if (!OhlasOperaci(UdalostSouboru::Zapisu(absolutniCesta, obsah, casZapisu, naDisk, false)))
        return Chyba(absolutniCesta);
    const QByteArray jmeno = QFile::encodeName(absolutniCesta);
    const int fd = ::open(jmeno.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return Chyba(absolutniCesta);
    // Access and modification time both get casZapisu. Setting them after the last write matters,
    // because a later write would move the modification time again.
    const struct timespec casy[2] = {Timespec(casZapisu), Timespec(casZapisu)};
    const bool ok = ZapisVse(fd, obsah.constData(), obsah.size()) && ::futimens(fd, casy) == 0 &&
                    (!naDisk || ::fsync(fd) == 0);
    // Saved before close, which may change errno.
    const int chyba = errno;
    // A failing close is reported only when every earlier step succeeded; otherwise the earlier
    // reason is kept.
    if (::close(fd) != 0 && ok)
        return Chyba(absolutniCesta);
    if (!ok)
        return VysledekSouboru::ZChyby(absolutniCesta, chyba);
    return {};
}

VysledekSouboru SynchronizujSoubor(const QString& absolutniCesta)
{
    if (!OhlasOperaci(OperaceSouboru::Synchronizace, absolutniCesta))
        return Chyba(absolutniCesta);
    const int fd = ::open(QFile::encodeName(absolutniCesta).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !SynchronizujAZavri(fd))
        return Chyba(absolutniCesta);
    return {};
}

void ZacniZapisNaDisk(const QString& absolutniCesta)
{
    const int fd = ::open(QFile::encodeName(absolutniCesta).constData(), O_RDONLY | O_CLOEXEC);
    // A file that cannot be opened is skipped without a result.
    if (fd < 0)
        return;
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    ::close(fd);
}

VysledekSouboru Prejmenuj(const QString& absolutniZdroj, const QString& absolutniCil)
{
    if (!OhlasOperaci(OperaceSouboru::Prejmenovani, absolutniCil, absolutniZdroj) ||
        std::rename(QFile::encodeName(absolutniZdroj).constData(),
                    QFile::encodeName(absolutniCil).constData()) != 0)
        return Chyba(absolutniCil);
    return {};
}

VysledekSouboru SmazCestu(const QString& absolutniCesta)
{
    const QByteArray jmeno = QFile::encodeName(absolutniCesta);
    struct stat info {};
    // lstat checks a symbolic link itself, not its target. A path that is already missing counts
    // as done without calling the hook.
    if (::lstat(jmeno.constData(), &info) != 0)
        return errno == ENOENT ? VysledekSouboru() : Chyba(absolutniCesta);
    if (!OhlasOperaci(OperaceSouboru::Smazani, absolutniCesta))
        return Chyba(absolutniCesta);
    // ENOENT here means the file vanished after the check, which still counts as done.
    if (::unlink(jmeno.constData()) != 0 && errno != ENOENT)
        return Chyba(absolutniCesta);
    return {};
}

VysledekSouboru VytvorSlozku(const QString& absolutniCesta)
{
    if (QFileInfo(absolutniCesta).isDir())
        return {};
    if (!OhlasOperaci(OperaceSouboru::VytvoreniSlozky, absolutniCesta))
        return Chyba(absolutniCesta);
    // Parent first, each level on its own, so the failing level names the reason; each new
    // level is durable only once the folder that holds it is flushed.
    const QString rodic = QFileInfo(absolutniCesta).absolutePath();
    // The recursion stops at the root, whose absolutePath is itself. Example: for /a/b/c with only
    // /a present, /a/b is created and /a flushed, then /a/b/c is created and /a/b flushed.
    if (rodic != absolutniCesta && !QFileInfo(rodic).isDir()) {
        if (VysledekSouboru v = VytvorSlozku(rodic); !v)
            return v;
    }
    // EEXIST is accepted, so a folder made by someone else in between still counts.
    if (::mkdir(QFile::encodeName(absolutniCesta).constData(), 0777) != 0 && errno != EEXIST)
        return Chyba(absolutniCesta);
    return SynchronizujSlozku(rodic);
}

VysledekSouboru SynchronizujSlozku(const QString& absolutniSlozka)
{
    if (!OhlasOperaci(OperaceSouboru::SynchronizaceSlozky, absolutniSlozka))
        return Chyba(absolutniSlozka);
    const QByteArray slozka = QFile::encodeName(absolutniSlozka);
    // O_DIRECTORY makes the open fail when the path is not a folder.
    const int fd = ::open(slozka.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || !SynchronizujAZavri(fd))
        return Chyba(absolutniSlozka);
    return {};
}
