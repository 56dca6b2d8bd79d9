/*
 * Resolves paths inside the program folder one part at a time. It keeps each part's exact spelling
 * when that exists on disk, and otherwise takes the spelling found on disk that differs only in
 * letter case.
 */
#include "common/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

// The root is made absolute and cleaned once, so a relative root is resolved against the working
// directory at construction.
ProgramFolder::ProgramFolder(const QString& koren)
    : m_koren(QDir::cleanPath(QFileInfo(koren).absoluteFilePath()))
{
}

QString ProgramFolder::cesta(const QString& relativni) const
{
    QString vysledek = m_koren;
    bool hledat = true;
    // Both separators count, and empty parts are skipped, so "\Evidence\evidence.html" yields the
    // two parts Evidence and evidence.html.
    const QStringList casti =
        QString(relativni).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    for (const QString& cast : casti) {
        const QString presne = vysledek + u'/' + cast;
        // The exact spelling is tried first; the folder is listed only when that misses.
        if (hledat && !QFileInfo::exists(presne)) {
            const QStringList jmena = QDir(vysledek).entryList(QDir::AllEntries | QDir::Hidden |
                                                               QDir::System | QDir::NoDotAndDotDot);
            const auto nalez = std::find_if(jmena.begin(), jmena.end(), [&](const QString& j) {
                return j.compare(cast, Qt::CaseInsensitive) == 0;
            });
            if (nalez == jmena.end()) {
                // Once a part is missing, nothing below it can exist, so it and every later part
                // are appended without further searching.
                hledat = false;
                vysledek = presne;
            } else {
                vysledek += u'/' + *nalez;
            }
        } else {
            vysledek = presne;
        }
    }
    return vysledek;
}

bool ProgramFolder::existuje(const QString& relativni) const
{
    // It uses the same case-insensitive resolution, so "Vyrobky.TXT" on disk answers to
    // "vyrobky.txt".
    return QFileInfo::exists(cesta(relativni));
}
