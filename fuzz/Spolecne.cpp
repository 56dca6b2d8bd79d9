/*
 * Builds the program folder each fuzz input runs against, and the operator that answers its
 * questions. PripravSlozku keeps one temporary directory for the whole process and reads the
 * fixture's files only once. Before each input it rewrites every one of those files, putting the
 * input bytes in place of the named file, so no input sees what an earlier load changed.
 */
#include "Spolecne.h"

#include "VzorovaDatabaze.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// A failed open or a short write aborts the process, so an input never runs against a half-written
// folder.
void Zapis(const QString& cesta, const QByteArray& obsah)
{
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(obsah) != obsah.size()) {
        qWarning("cannot write %s", qPrintable(cesta));
        std::abort();
    }
}

} // namespace

AutomatickaObsluha NeinteraktivniObsluha()
{
    AutomatickaObsluha obsluha;
    obsluha.OdpovidejJinak(Tlacitko::Storno)
        .Odpovidej(Tlacitka::Ok, Tlacitko::Ok)
        .Odpovidej(Tlacitka::AnoNe, Tlacitko::Ne)
        .Nezaznamenava();
    return obsluha;
}

ProgramFolder PripravSlozku(const QString& soubor, const uint8_t* data, size_t size)
{
    // In memory where the system offers it: the loader's durable writes wait for no disk.
    static QTemporaryDir slozka(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/vardek-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/vardek-fuzz-XXXXXX"));
    const QStringList& soubory = SouboryVzoroveDatabaze();
    // Read once, on the first call. The Uloziste folder is also made here, so it exists before the
    // loop below writes the first file under it.
    static const QList<QByteArray> obsahy = [&soubory] {
        QList<QByteArray> o;
        for (const QString& s : soubory)
            o.append(VzorovySoubor(s));
        QDir().mkpath(slozka.path() + QStringLiteral("/Uloziste"));
        return o;
    }();
    // A load may rewrite or delete files; every input starts from the same folder.
    for (qsizetype i = 0; i < soubory.size(); ++i) {
        const QString cesta = slozka.path() + u'/' + soubory[i];
        Zapis(cesta, soubory[i] == soubor
                         ? QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))
                         : obsahy[i]);
    }
    return ProgramFolder(slozka.path());
}
