#include "common/Soubory.h"

#include "common/Text1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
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
