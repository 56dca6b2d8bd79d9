#include "ui/Zamky.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <fcntl.h>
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
    // A POSIX record lock over the whole file: network file systems (NFS, SMB) pass it to the
    // server, so a copy on another computer fails to take it as a second copy here does.
    const QByteArray jmeno = QFile::encodeName(cesta);
    int fd = ::open(jmeno.constData(), O_RDWR | O_CLOEXEC);
    short druh = F_WRLCK;
    if (fd < 0) {
        fd = ::open(jmeno.constData(), O_RDONLY | O_CLOEXEC);
        druh = F_RDLCK; // a read-only folder: the shared lock still keeps writers out
    }
    struct flock zamek {};
    zamek.l_type = druh;
    zamek.l_whence = SEEK_SET;
    zamek.l_start = 0;
    zamek.l_len = 0;
    if (fd < 0 || ::fcntl(fd, F_SETLK, &zamek) != 0) {
        if (fd >= 0)
            ::close(fd);
        obsluha.Zprava(QStringLiteral("Vardek je již ze stejného místa spuštěn na jiném počítači."),
                       QStringLiteral("Vardek nelze spustit."), Ikona::Stop);
        throw KonecProgramu{};
    }
    return std::unique_ptr<ZamekSite>(new ZamekSite(fd));
}
