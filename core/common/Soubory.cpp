#include "common/Soubory.h"

#include "common/Text1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::function<int(const UdalostSouboru&)>& Hlidac()
{
    static std::function<int(const UdalostSouboru&)> hlidac;
    return hlidac;
}

thread_local QString posledniDuvod;

// Shows the operation to the test hook; false, with errno set, when the hook makes it fail.
bool Ohlas(const UdalostSouboru& udalost)
{
    if (!Hlidac())
        return true;
    const int chyba = Hlidac()(udalost);
    if (chyba == 0)
        return true;
    errno = chyba;
    return false;
}

bool Ohlas(OperaceSouboru operace, const QString& cesta, const QString& zdroj = {})
{
    return Ohlas(UdalostSouboru{operace, cesta, zdroj});
}

// Keeps the reason of a failure that errno describes; returns false for the caller's return.
bool Selhani(const QString& cesta)
{
    posledniDuvod = QDir::toNativeSeparators(cesta) + QStringLiteral(": ") +
                    QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

// A rename is durable only once the directory that holds the new name is on disk too.
bool SynchronizujSlozkuSouboru(const QString& cestaSouboru)
{
    return SynchronizujSlozku(QFileInfo(cestaSouboru).absolutePath());
}

qint64 Nanosekundy(const struct timespec& cas)
{
    return static_cast<qint64>(cas.tv_sec) * 1000000000 + cas.tv_nsec;
}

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
    UdalostSouboru udalost{OperaceSouboru::Zapis, cesta};
    udalost.obsah = &obsah;
    udalost.naDisk = true;
    udalost.novy = true;
    if (!Ohlas(udalost))
        return Selhani(cesta);
    QSaveFile soubor(cesta); // writes a temporary file, flushes it to disk, renames it
    const auto neuspech = [&] {
        posledniDuvod =
            QDir::toNativeSeparators(cesta) + QStringLiteral(": ") + soubor.errorString();
        return false;
    };
    if (!soubor.open(QIODevice::WriteOnly))
        return neuspech();
    if (soubor.write(obsah) != obsah.size()) {
        soubor.cancelWriting();
        return neuspech();
    }
    if (!soubor.commit())
        return neuspech();
    // The new file is in place whether or not its folder reaches the disk now: it has been
    // written, and saying otherwise would be untrue.
    SynchronizujSlozkuSouboru(cesta);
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
        if (!jmeno.endsWith(pripona, Qt::CaseInsensitive) || krome.contains(jmeno))
            continue;
        if (!Ohlas(OperaceSouboru::Smazani, adresar.filePath(jmeno)) || !adresar.remove(jmeno))
            vse = Selhani(adresar.filePath(jmeno));
    }
    return vse;
}

bool ZapisPrimo(const QString& absolutniCesta, const QByteArray& obsah)
{
    const QByteArray jmeno = QFile::encodeName(absolutniCesta);
    // Written over in place and cut to length afterwards, not emptied first: a file of the
    // same length (a job prepared again) then costs no freeing and reallocating of its blocks.
    const int fd = ::open(jmeno.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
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
    // The end of the file is its length; asking for it is cheaper than a full fstat.
    const off_t konec = ::lseek(fd, 0, SEEK_END);
    const bool delka = konec == obsah.size() || (konec >= 0 && ::ftruncate(fd, obsah.size()) == 0);
    return ::close(fd) == 0 && delka;
}

bool KopirujSoubor(const ProgramFolder& slozka, const QString& zdroj, const QString& cil)
{
    const QByteArray cestaZdroje = QFile::encodeName(slozka.cesta(zdroj));
    const QString cestaCile = slozka.cesta(cil);
    if (!Ohlas(OperaceSouboru::Kopie, cestaCile, slozka.cesta(zdroj)))
        return Selhani(cestaCile);
    const int vstup = ::open(cestaZdroje.constData(), O_RDONLY | O_CLOEXEC);
    if (vstup < 0)
        return Selhani(slozka.cesta(zdroj));
    struct stat info {};
    if (::fstat(vstup, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(vstup);
        errno = EINVAL;
        return Selhani(slozka.cesta(zdroj));
    }
    // The copy is made beside the target and renamed over it, so the target is either the old
    // file or the whole copy, with the source's time already set.
    QByteArray docasny =
        QFile::encodeName(QFileInfo(cestaCile).absolutePath() + QStringLiteral("/.kopie-XXXXXX"));
    const int vystup = ::mkostemp(docasny.data(), O_CLOEXEC);
    if (vystup < 0) {
        const int chyba = errno;
        ::close(vstup);
        errno = chyba;
        return Selhani(cestaCile);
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
        errno = chyba;
        return Selhani(cestaCile);
    }
    SynchronizujSlozkuSouboru(cestaCile);
    return true;
}

bool SmazSoubor(const ProgramFolder& slozka, const QString& relativni)
{
    return SmazCestu(slozka.cesta(relativni));
}

bool SmazCestu(const QString& absolutniCesta)
{
    const QByteArray jmeno = QFile::encodeName(absolutniCesta);
    struct stat info {};
    if (::lstat(jmeno.constData(), &info) != 0)
        return errno == ENOENT || Selhani(absolutniCesta);
    if (!Ohlas(OperaceSouboru::Smazani, absolutniCesta))
        return Selhani(absolutniCesta);
    return ::unlink(jmeno.constData()) == 0 || errno == ENOENT || Selhani(absolutniCesta);
}

std::optional<qint64> CasZapisuSouboru(const QString& absolutniCesta)
{
    struct stat info {};
    if (::stat(QFile::encodeName(absolutniCesta).constData(), &info) != 0)
        return std::nullopt;
    return Nanosekundy(info.st_mtim);
}

std::optional<qint64> CasVytvoreniSouboru(const QString& absolutniCesta)
{
    struct statx info {};
    if (::statx(AT_FDCWD, QFile::encodeName(absolutniCesta).constData(), 0,
                STATX_BTIME | STATX_CTIME, &info) != 0)
        return std::nullopt;
    const struct statx_timestamp& cas =
        (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_ctime;
    return static_cast<qint64>(cas.tv_sec) * 1000000000 + cas.tv_nsec;
}

QList<qint64> CasyRady(const ProgramFolder& slozka, const QString& relativniSlozka,
                       const QString& predpona, const QString& pripona)
{
    QList<qint64> casy;
    const QByteArray cestaSlozky = QFile::encodeName(slozka.cesta(relativniSlozka));
    DIR* adresar = ::opendir(cestaSlozky.constData());
    if (!adresar)
        return casy;
    const int fd = ::dirfd(adresar);
    const QByteArray zacatek = QFile::encodeName(predpona);
    const QByteArray konec = QFile::encodeName(pripona);
    // The names are nearly always spelled as the program writes them, so each is looked up
    // as it is. Where one is missing (at the latest after the last) the folder is listed once
    // for the numbered names spelled in another letter case; the numbered names are plain
    // ASCII, so ASCII letter case is all there is to match.
    std::optional<QHash<qint64, QByteArray>> jinakPsane;
    // The name is built in place: a thousand pages mean a thousand lookups.
    QByteArray jmeno = zacatek;
    jmeno.reserve(zacatek.size() + 24 + konec.size());
    for (qint64 k = 0;; ++k) {
        jmeno.truncate(zacatek.size());
        char cislice[24];
        int delkaCisla = std::snprintf(cislice, sizeof cislice, "%lld", static_cast<long long>(k));
        jmeno.append(cislice, delkaCisla).append(konec);
        struct stat info {};
        bool nalezen = ::fstatat(fd, jmeno.constData(), &info, 0) == 0;
        if (!nalezen) {
            if (!jinakPsane) {
                jinakPsane.emplace();
                while (const struct dirent* polozka = ::readdir(adresar)) {
                    const char* nazev = polozka->d_name;
                    const size_t delka = std::strlen(nazev);
                    const size_t pevne = size_t(zacatek.size() + konec.size());
                    if (delka <= pevne ||
                        ::strncasecmp(nazev, zacatek.constData(), size_t(zacatek.size())) != 0 ||
                        ::strcasecmp(nazev + delka - konec.size(), konec.constData()) != 0)
                        continue;
                    const QByteArrayView cislo(nazev + zacatek.size(), qsizetype(delka - pevne));
                    // Only a plain decimal number names the same file; one spelled exactly as
                    // looked up was found by the lookup already.
                    if ((cislo.size() > 1 && cislo[0] == '0') ||
                        !std::all_of(cislo.begin(), cislo.end(),
                                     [](char c) { return c >= '0' && c <= '9'; }))
                        continue;
                    if (std::memcmp(nazev, zacatek.constData(), size_t(zacatek.size())) == 0 &&
                        std::strcmp(nazev + delka - konec.size(), konec.constData()) == 0)
                        continue;
                    bool ok = false;
                    const qint64 n = cislo.toLongLong(&ok);
                    if (ok)
                        jinakPsane->insert(n, QByteArray(nazev));
                }
            }
            const auto jinak = jinakPsane->constFind(k);
            nalezen =
                jinak != jinakPsane->cend() && ::fstatat(fd, jinak->constData(), &info, 0) == 0;
        }
        if (!nalezen || !S_ISREG(info.st_mode))
            break;
        casy.append(Nanosekundy(info.st_mtim));
    }
    ::closedir(adresar);
    return casy;
}

QStringList SouboryVeSlozce(const ProgramFolder& slozka, const QString& relativniSlozka)
{
    return QDir(slozka.cesta(relativniSlozka))
        .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

bool ZapisSCasem(const QString& absolutniCesta, const QByteArray& obsah, qint64 casZapisu,
                 bool naDisk)
{
    UdalostSouboru udalost{OperaceSouboru::Zapis, absolutniCesta};
    udalost.obsah = &obsah;
    udalost.cas = casZapisu;
    udalost.naDisk = naDisk;
    if (!Ohlas(udalost))
        return Selhani(absolutniCesta);
    const QByteArray jmeno = QFile::encodeName(absolutniCesta);
    const int fd = ::open(jmeno.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return Selhani(absolutniCesta);
    const struct timespec casy[2] = {Timespec(casZapisu), Timespec(casZapisu)};
    bool ok = ZapisVse(fd, obsah.constData(), obsah.size()) && ::futimens(fd, casy) == 0 &&
              (!naDisk || ::fsync(fd) == 0);
    const int chyba = errno;
    if (::close(fd) != 0 && ok)
        return Selhani(absolutniCesta);
    errno = chyba;
    return ok || Selhani(absolutniCesta);
}

void ZacniZapisNaDisk(const QString& absolutniCesta)
{
    const int fd = ::open(QFile::encodeName(absolutniCesta).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    ::close(fd);
}

namespace {

// Flushes an open file or folder and closes it; false, with errno kept, when either fails.
bool SynchronizujAZavri(int fd)
{
    const bool ok = ::fsync(fd) == 0;
    const int chyba = errno;
    const bool zavreno = ::close(fd) == 0;
    if (!ok)
        errno = chyba;
    return ok && zavreno;
}

} // namespace

bool SynchronizujSoubor(const QString& absolutniCesta)
{
    if (!Ohlas(OperaceSouboru::Synchronizace, absolutniCesta))
        return Selhani(absolutniCesta);
    const int fd = ::open(QFile::encodeName(absolutniCesta).constData(), O_RDONLY | O_CLOEXEC);
    return (fd >= 0 && SynchronizujAZavri(fd)) || Selhani(absolutniCesta);
}

bool Prejmenuj(const QString& absolutniZdroj, const QString& absolutniCil)
{
    if (!Ohlas(OperaceSouboru::Prejmenovani, absolutniCil, absolutniZdroj))
        return Selhani(absolutniCil);
    return std::rename(QFile::encodeName(absolutniZdroj).constData(),
                       QFile::encodeName(absolutniCil).constData()) == 0 ||
           Selhani(absolutniCil);
}

bool VytvorSlozku(const QString& absolutniCesta)
{
    if (QFileInfo(absolutniCesta).isDir())
        return true;
    if (!Ohlas(OperaceSouboru::VytvoreniSlozky, absolutniCesta))
        return Selhani(absolutniCesta);
    // Parent first, each level on its own, so the failing level names the reason; each new
    // level is durable only once the folder that holds it is flushed.
    const QString rodic = QFileInfo(absolutniCesta).absolutePath();
    if (rodic != absolutniCesta && !QFileInfo(rodic).isDir() && !VytvorSlozku(rodic))
        return false;
    if (::mkdir(QFile::encodeName(absolutniCesta).constData(), 0777) != 0 && errno != EEXIST)
        return Selhani(absolutniCesta);
    return SynchronizujSlozku(rodic);
}

bool SynchronizujSlozku(const QString& absolutniSlozka)
{
    if (!Ohlas(OperaceSouboru::SynchronizaceSlozky, absolutniSlozka))
        return Selhani(absolutniSlozka);
    const QByteArray slozka = QFile::encodeName(absolutniSlozka);
    const int fd = ::open(slozka.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return (fd >= 0 && SynchronizujAZavri(fd)) || Selhani(absolutniSlozka);
}

QString DuvodChyby()
{
    return posledniDuvod;
}

void NastavHlidaceOperaci(std::function<int(const UdalostSouboru&)> hlidac)
{
    Hlidac() = std::move(hlidac);
}
