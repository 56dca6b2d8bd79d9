#include "common/CasySouboru.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

qint64 Nanosekundy(const struct timespec& cas)
{
    return static_cast<qint64>(cas.tv_sec) * 1000000000 + cas.tv_nsec;
}

} // namespace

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
