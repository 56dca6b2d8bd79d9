#include "common/Soubory.h"

#include "common/HlidacOperaci.h"
#include "common/Text1250.h"
#include "common/TrvalyZapis.h"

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

VysledekSouboru Chyba(const QString& cesta)
{
    return VysledekSouboru::ZChyby(cesta, errno);
}

// A rename is durable only once the directory that holds the new name is on disk too. The
// new file is in place whether or not its folder reaches the disk now: it has been written,
// and saying otherwise would be untrue, so a failed flush is not reported.
void SynchronizujSlozkuSouboru(const QString& cestaSouboru)
{
    SynchronizujSlozku(QFileInfo(cestaSouboru).absolutePath());
}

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

VysledekSouboru ZapisSoubor(const ProgramFolder& slozka, const QString& relativni,
                            const QByteArray& obsah)
{
    const QString cesta = slozka.cesta(relativni);
    if (!OhlasOperaci(UdalostSouboru::Zapisu(cesta, obsah, -1, true, true)))
        return Chyba(cesta);
    QSaveFile soubor(cesta); // writes a temporary file, flushes it to disk, renames it
    const auto neuspech = [&] {
        return VysledekSouboru::Chyba(QDir::toNativeSeparators(cesta) + QStringLiteral(": ") +
                                      soubor.errorString());
    };
    if (!soubor.open(QIODevice::WriteOnly))
        return neuspech();
    if (soubor.write(obsah) != obsah.size()) {
        soubor.cancelWriting();
        return neuspech();
    }
    if (!soubor.commit())
        return neuspech();
    SynchronizujSlozkuSouboru(cesta);
    return {};
}

VysledekSouboru ZapisText(const ProgramFolder& slozka, const QString& relativni,
                          const QString& text)
{
    return ZapisSoubor(slozka, relativni, DoCp1250(text));
}

VysledekSouboru SmazSouboryKoncici(const ProgramFolder& slozka, const QString& relativniSlozka,
                                   const QString& pripona, const QSet<QString>& krome)
{
    QDir adresar(slozka.cesta(relativniSlozka));
    VysledekSouboru vysledek;
    const QStringList jmena =
        adresar.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString& jmeno : jmena) {
        if (!jmeno.endsWith(pripona, Qt::CaseInsensitive) || krome.contains(jmeno))
            continue;
        if (!OhlasOperaci(OperaceSouboru::Smazani, adresar.filePath(jmeno)) ||
            !adresar.remove(jmeno)) {
            if (vysledek)
                vysledek = Chyba(adresar.filePath(jmeno));
        }
    }
    return vysledek;
}

VysledekSouboru ZapisPrimo(const QString& absolutniCesta, const QByteArray& obsah)
{
    const QByteArray jmeno = QFile::encodeName(absolutniCesta);
    // Written over in place and cut to length afterwards, not emptied first: a file of the
    // same length (a job prepared again) then costs no freeing and reallocating of its blocks.
    const int fd = ::open(jmeno.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return Chyba(absolutniCesta);
    // The end of the file is its length; asking for it is cheaper than a full fstat.
    bool ok = ZapisVse(fd, obsah.constData(), obsah.size());
    if (ok) {
        const off_t konec = ::lseek(fd, 0, SEEK_END);
        ok = konec == obsah.size() || (konec >= 0 && ::ftruncate(fd, obsah.size()) == 0);
    }
    const int chyba = errno;
    if (::close(fd) != 0 && ok)
        return Chyba(absolutniCesta);
    if (!ok)
        return VysledekSouboru::ZChyby(absolutniCesta, chyba);
    return {};
}

VysledekSouboru KopirujSoubor(const ProgramFolder& slozka, const QString& zdroj, const QString& cil)
{
    const QByteArray cestaZdroje = QFile::encodeName(slozka.cesta(zdroj));
    const QString cestaCile = slozka.cesta(cil);
    if (!OhlasOperaci(OperaceSouboru::Kopie, cestaCile, slozka.cesta(zdroj)))
        return Chyba(cestaCile);
    const int vstup = ::open(cestaZdroje.constData(), O_RDONLY | O_CLOEXEC);
    if (vstup < 0)
        return Chyba(slozka.cesta(zdroj));
    struct stat info {};
    if (::fstat(vstup, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(vstup);
        errno = EINVAL;
        return Chyba(slozka.cesta(zdroj));
    }
    // The copy is made beside the target and renamed over it, so the target is either the old
    // file or the whole copy, with the source's time already set.
    QByteArray docasny =
        QFile::encodeName(QFileInfo(cestaCile).absolutePath() + QStringLiteral("/.kopie-XXXXXX"));
    const int vystup = ::mkostemp(docasny.data(), O_CLOEXEC);
    if (vystup < 0) {
        const int chyba = errno;
        ::close(vstup);
        return VysledekSouboru::ZChyby(cestaCile, chyba);
    }
    const struct timespec casy[2] = {info.st_atim, info.st_mtim};
    bool ok = PrepisObsah(vstup, vystup) && ::fchmod(vystup, info.st_mode & 07777) == 0 &&
              ::futimens(vystup, casy) == 0 && ::fsync(vystup) == 0;
    int chyba = ok ? 0 : errno;
    ::close(vstup);
    if (::close(vystup) != 0 && ok) {
        ok = false;
        chyba = errno;
    }
    if (ok && std::rename(docasny.constData(), QFile::encodeName(cestaCile).constData()) != 0) {
        ok = false;
        chyba = errno;
    }
    if (!ok) {
        ::unlink(docasny.constData());
        return VysledekSouboru::ZChyby(cestaCile, chyba);
    }
    SynchronizujSlozkuSouboru(cestaCile);
    return {};
}

VysledekSouboru SmazSoubor(const ProgramFolder& slozka, const QString& relativni)
{
    return SmazCestu(slozka.cesta(relativni));
}

QStringList SouboryVeSlozce(const ProgramFolder& slozka, const QString& relativniSlozka)
{
    return QDir(slozka.cesta(relativniSlozka))
        .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

VysledekSouboru PripojKSouboru(const QString& absolutniCesta, const QByteArray& obsah, qint64 limit,
                               const QString& predchozi)
{
    const QByteArray jmeno = QFile::encodeName(absolutniCesta);
    // O_NONBLOCK: a pipe put in the log's place must not stop the program (opened without a
    // reader it fails at once); a regular file is appended to without waiting for the disk.
    const int priznaky = O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = ::open(jmeno.constData(), priznaky, 0644);
    if (fd < 0)
        return Chyba(absolutniCesta);
    struct stat stav {};
    if (::fstat(fd, &stav) != 0 || !S_ISREG(stav.st_mode)) {
        const int chyba = S_ISREG(stav.st_mode) ? errno : EINVAL; // only a file is a log
        ::close(fd);
        return VysledekSouboru::ZChyby(absolutniCesta, chyba);
    }
    if (stav.st_size > 0 && stav.st_size + obsah.size() > limit) {
        ::close(fd);
        if (::rename(jmeno.constData(), QFile::encodeName(predchozi).constData()) != 0)
            return Chyba(absolutniCesta);
        fd = ::open(jmeno.constData(), priznaky, 0644);
        if (fd < 0)
            return Chyba(absolutniCesta);
    }
    // One write call for one line, so that two copies appending at once never interleave
    // inside a line.
    const ssize_t zapsano = ::write(fd, obsah.constData(), static_cast<size_t>(obsah.size()));
    const int chyba = errno;
    ::close(fd);
    if (zapsano != obsah.size())
        return VysledekSouboru::ZChyby(absolutniCesta, zapsano < 0 ? chyba : ENOSPC);
    return {};
}
