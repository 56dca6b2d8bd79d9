#include "ui/Zamky.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

JedinaInstance::JedinaInstance(std::unique_ptr<QLockFile> zamek) : m_zamek(std::move(zamek)) {}

JedinaInstance::~JedinaInstance() = default;

std::unique_ptr<JedinaInstance> JedinaInstance::Over(Obsluha& obsluha, const QString& cesta)
{
    QString soubor = cesta;
    if (soubor.isEmpty()) {
        QString slozka = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (slozka.isEmpty())
            slozka = QDir::tempPath();
        soubor = slozka + QStringLiteral("/vardek.lock");
    }
    auto zamek = std::make_unique<QLockFile>(soubor);
    // A lock left by a copy that died is taken over (QLockFile checks the process is gone).
    zamek->setStaleLockTime(0);
    if (!zamek->tryLock(0)) {
        if (zamek->error() == QLockFile::LockFailedError) {
            obsluha.Zprava(QStringLiteral("Program Vardek již máte spuštěn."), NazevProgramu,
                           Ikona::Informace);
            throw KonecProgramu{};
        }
        // The lock cannot be made at all (no writable folder): run without the check rather
        // than refuse to start.
        return std::unique_ptr<JedinaInstance>(new JedinaInstance(nullptr));
    }
    return std::unique_ptr<JedinaInstance>(new JedinaInstance(std::move(zamek)));
}

ZamekSite::~ZamekSite()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::unique_ptr<ZamekSite> ZamekSite::Zamkni(const ProgramFolder& slozka, Obsluha& obsluha)
{
    const QString cesta = slozka.cesta(QStringLiteral("backup.dll"));
    if (!QFileInfo(cesta).isFile())
        return std::unique_ptr<ZamekSite>(new ZamekSite(-1));
    // Two locks, both of which must be had. An exclusive flock() lock, which any opener may
    // take, whatever the file's permissions: a second copy here, and on NFS (where it becomes
    // a record lock on the server) a copy on another computer, fails to take it. And a POSIX
    // record lock over the whole file, which network file systems pass to their server: a
    // write lock where the file can be opened for writing, otherwise a read lock, which still
    // conflicts with the write lock of every copy that can write. Where the exclusive lock
    // cannot be had (a read-only file on NFS refuses it), the start is refused: a shared lock
    // would let a second computer in.
    const QByteArray jmeno = QFile::encodeName(cesta);
    int fd = ::open(jmeno.constData(), O_RDWR | O_CLOEXEC);
    short druh = F_WRLCK;
    if (fd < 0) {
        fd = ::open(jmeno.constData(), O_RDONLY | O_CLOEXEC);
        druh = F_RDLCK;
    }
    struct flock zamek {};
    zamek.l_type = druh;
    zamek.l_whence = SEEK_SET;
    zamek.l_start = 0;
    zamek.l_len = 0;
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fcntl(fd, F_SETLK, &zamek) != 0) {
        if (fd >= 0)
            ::close(fd);
        obsluha.Zprava(QStringLiteral("Vardek je již ze stejného místa spuštěn na jiném počítači."),
                       QStringLiteral("Vardek nelze spustit."), Ikona::Stop);
        throw KonecProgramu{};
    }
    return std::unique_ptr<ZamekSite>(new ZamekSite(fd));
}
