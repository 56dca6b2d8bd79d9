#include "common/Soubory.h"

#include "common/Text1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A rename is durable only once the directory that holds the new name is on disk too.
void SynchronizujSlozku(const QString& cestaSouboru)
{
    const QByteArray slozka = QFile::encodeName(QFileInfo(cestaSouboru).absolutePath());
    const int fd = ::open(slozka.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes all bytes, resuming after interruptions.
bool ZapisVse(int fd, const char* data, qsizetype zbyva)
{
    while (zbyva > 0) {
        const ssize_t zapsano = ::write(fd, data, static_cast<size_t>(zbyva));
        if (zapsano < 0 && errno == EINTR)
            continue;
        if (zapsano <= 0)
            return false;
        data += zapsano;
        zbyva -= zapsano;
    }
    return true;
}

// Copies the rest of one open file into another.
bool PrepisObsah(int vstup, int vystup)
{
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t precteno = ::read(vstup, buffer, sizeof buffer);
        if (precteno < 0 && errno == EINTR)
            continue;
        if (precteno < 0)
            return false;
        if (precteno == 0)
            return true;
        if (!ZapisVse(vystup, buffer, precteno))
            return false;
    }
}

} // namespace

std::optional<QByteArray> CtiSoubor(const ProgramFolder& slozka, const QString& relativni)
{
    QFile soubor(slozka.cesta(relativni));
    if (!soubor.open(QIODevice::ReadOnly))
        return std::nullopt;
    return soubor.readAll();
}

QString Nacist(const ProgramFolder& slozka, const QString& relativni)
{
    return ZCp1250(CtiSoubor(slozka, relativni).value_or(QByteArray()));
}

bool ZapisSoubor(const ProgramFolder& slozka, const QString& relativni, const QByteArray& obsah)
{
    const QString cesta = slozka.cesta(relativni);
    QSaveFile soubor(cesta); // writes a temporary file, flushes it to disk, renames it
    if (!soubor.open(QIODevice::WriteOnly))
        return false;
    if (soubor.write(obsah) != obsah.size()) {
        soubor.cancelWriting();
        return false;
    }
    if (!soubor.commit())
        return false;
    SynchronizujSlozku(cesta);
    return true;
}

bool ZapisText(const ProgramFolder& slozka, const QString& relativni, const QString& text)
{
    return ZapisSoubor(slozka, relativni, DoCp1250(text));
}

bool SmazSouboryKoncici(const ProgramFolder& slozka, const QString& relativniSlozka,
                        const QString& pripona, const QSet<QString>& krome)
{
    QDir adresar(slozka.cesta(relativniSlozka));
    bool vse = true;
    const QStringList jmena =
        adresar.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString& jmeno : jmena) {
        if (jmeno.endsWith(pripona, Qt::CaseInsensitive) && !krome.contains(jmeno) &&
            !adresar.remove(jmeno))
            vse = false;
    }
    return vse;
}

bool ZapisPrimo(const QString& absolutniCesta, const QByteArray& obsah)
{
    const QByteArray jmeno = QFile::encodeName(absolutniCesta);
    const int fd = ::open(jmeno.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const char* data = obsah.constData();
    qsizetype zbyva = obsah.size();
    while (zbyva > 0) {
        const ssize_t zapsano = ::write(fd, data, static_cast<size_t>(zbyva));
        if (zapsano < 0 && errno == EINTR)
            continue;
        if (zapsano <= 0) {
            ::close(fd);
            return false;
        }
        data += zapsano;
        zbyva -= zapsano;
    }
    return ::close(fd) == 0;
}

bool KopirujSoubor(const ProgramFolder& slozka, const QString& zdroj, const QString& cil)
{
    const QByteArray cestaZdroje = QFile::encodeName(slozka.cesta(zdroj));
    const QString cestaCile = slozka.cesta(cil);
    const int vstup = ::open(cestaZdroje.constData(), O_RDONLY | O_CLOEXEC);
    if (vstup < 0)
        return false;
    struct stat info {};
    if (::fstat(vstup, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(vstup);
        return false;
    }
    // The copy is made beside the target and renamed over it, so the target is either the old
    // file or the whole copy, with the source's time already set.
    QByteArray docasny =
        QFile::encodeName(QFileInfo(cestaCile).absolutePath() + QStringLiteral("/.kopie-XXXXXX"));
    const int vystup = ::mkostemp(docasny.data(), O_CLOEXEC);
    if (vystup < 0) {
        ::close(vstup);
        return false;
    }
    const struct timespec casy[2] = {info.st_atim, info.st_mtim};
    bool ok = PrepisObsah(vstup, vystup) && ::fchmod(vystup, info.st_mode & 07777) == 0 &&
              ::futimens(vystup, casy) == 0 && ::fsync(vystup) == 0;
    ::close(vstup);
    ok = (::close(vystup) == 0) && ok;
    if (ok)
        ok = std::rename(docasny.constData(), QFile::encodeName(cestaCile).constData()) == 0;
    if (!ok) {
        ::unlink(docasny.constData());
        return false;
    }
    SynchronizujSlozku(cestaCile);
    return true;
}

bool SmazSoubor(const ProgramFolder& slozka, const QString& relativni)
{
    const QString cesta = slozka.cesta(relativni);
    QFile::remove(cesta);
    return !QFileInfo::exists(cesta);
}
