#include "VzorovaDatabaze.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace {

// Without its sample a run proves nothing: stop at once, with the reason.
QByteArray Precti(const QString& cesta)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning("cannot read the sample file %s", qPrintable(cesta));
        std::abort();
    }
    return f.readAll();
}

} // namespace

const QStringList& SouboryVzoroveDatabaze()
{
    static const QStringList soubory = {
        QStringLiteral("vyrobky.txt"), QStringLiteral("odberatele.txt"),
        QStringLiteral("prepinace.txt"), QStringLiteral("Uloziste/dialog.txt")};
    return soubory;
}

QByteArray VzorovySoubor(const QString& relativni)
{
    return Precti(QStringLiteral(VARDEK_TEST_DATA "/databaze/") + relativni);
}

QByteArray SouborDema(const QString& relativni)
{
    return Precti(QStringLiteral(VARDEK_DEMO "/") + relativni);
}

void KopirujDemo(const QString& cil)
{
    const QString demo = QStringLiteral(VARDEK_DEMO);
    QDirIterator it(demo, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString zdroj = it.next();
        const QString cesta = cil + u'/' + QDir(demo).relativeFilePath(zdroj);
        QDir().mkpath(QFileInfo(cesta).absolutePath());
        QFile soubor(cesta);
        const QByteArray obsah = Precti(zdroj);
        if (!soubor.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            soubor.write(obsah) != obsah.size()) {
            qWarning("cannot write %s", qPrintable(cesta));
            std::abort();
        }
    }
}
