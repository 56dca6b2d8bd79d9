#include "Spolecne.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

const QString Fixture = QStringLiteral(VARDEK_TEST_DATA "/databaze/");
const QStringList Soubory = {QStringLiteral("vyrobky.txt"), QStringLiteral("odberatele.txt"),
                             QStringLiteral("prepinace.txt"),
                             QStringLiteral("Uloziste/dialog.txt")};

QByteArray Precti(const QString& cesta)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning("cannot read the fixture %s", qPrintable(cesta));
        std::abort();
    }
    return f.readAll();
}

void Zapis(const QString& cesta, const QByteArray& obsah)
{
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(obsah) != obsah.size()) {
        qWarning("cannot write %s", qPrintable(cesta));
        std::abort();
    }
}

} // namespace

Tlacitko NeinteraktivniObsluha::Zprava(const QString&, const QString&, Ikona, Tlacitka tlacitka)
{
    switch (tlacitka) {
    case Tlacitka::Ok:
        return Tlacitko::Ok;
    case Tlacitka::AnoNe:
        return Tlacitko::Ne;
    default:
        return Tlacitko::Storno;
    }
}

QString NeinteraktivniObsluha::ZadejHodnotu(const QString&, const QString&, const QString&, int,
                                            bool, const QString&)
{
    return {};
}

ProgramFolder PripravSlozku(const QString& soubor, const uint8_t* data, size_t size)
{
    // In memory where the system offers it: the loader's durable writes wait for no disk.
    static QTemporaryDir slozka(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/vardek-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/vardek-fuzz-XXXXXX"));
    static const QList<QByteArray> obsahy = [] {
        QList<QByteArray> o;
        for (const QString& s : Soubory)
            o.append(Precti(Fixture + s));
        QDir().mkpath(slozka.path() + QStringLiteral("/Uloziste"));
        return o;
    }();
    // A load may rewrite or delete files; every input starts from the same folder.
    for (qsizetype i = 0; i < Soubory.size(); ++i) {
        const QString cesta = slozka.path() + u'/' + Soubory[i];
        Zapis(cesta, Soubory[i] == soubor
                         ? QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))
                         : obsahy[i]);
    }
    return ProgramFolder(slozka.path());
}
