/*
 * Test helpers that build a sealed register installation on disk and capture its state. Instalace
 * writes the database files and their backups, renders units with serials 1 to posledni through
 * ZapisRadky into the current page, index and archive pages, and gives each archive page and its
 * backup copy the same fixed time. It then runs Vypocet and aborts unless that succeeds. Snimkuj
 * records every file's bytes and write time, so tests can compare two snapshots taken before and
 * after an operation.
 */
#include "Evidence.h"

#include "VzorovaDatabaze.h"

#include "common/CasySouboru.h"
#include "common/Soubory.h"
#include "common/Text1250.h"
#include "label/Gs1.h"
#include "register/Archiv.h"
#include "register/Kontrola.h"
#include "register/StrankaEvidence.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

QString SsccSerialu(qint64 serial)
{
    // The result of Sscc is dereferenced directly, so serial must be one for which Sscc yields a
    // value.
    return *Sscc(serial);
}

QString RadekJednotky(qint64 serial, const QString& dodani)
{
    return QStringLiteral("<tr><td>") + SsccSerialu(serial) +
           QStringLiteral("<td>Coop Tábor OBJ-7<td>DL 15<td>") + dodani +
           QStringLiteral("<td>2027-02-03<td>Eidam 30%<td>8594001234561<td>18594001234568<td>40"
                          "<td>A12<td>512,5");
}

QStringList RadkyJednotek(qint64 od, int pocet)
{
    QStringList radky;
    for (int i = 0; i < pocet; ++i)
        radky << RadekJednotky(od + i);
    return radky;
}

QDateTime CasArchivniStranky(qint64 k)
{
    // Page k gets a time k days after the base, so the archive pages have distinct times that
    // increase with k.
    return QDateTime(QDate(2026, 1, 1).addDays(k), QTime(8, 30, 15), Qt::UTC);
}

void NastavCas(const TestFolder& slozka, const QString& relativni, const QDateTime& cas)
{
    QFile soubor(slozka.path(relativni));
    // Any failure to open or to set the time aborts the whole test run.
    if (!soubor.open(QIODevice::ReadWrite) ||
        !soubor.setFileTime(cas, QFileDevice::FileModificationTime))
        qFatal("cannot set the time of %s", qPrintable(relativni));
}

qint64 CasSouboru(const TestFolder& slozka, const QString& relativni)
{
    // -1 stands for a file whose write time cannot be read.
    return CasZapisuSouboru(slozka.path(relativni)).value_or(-1);
}

QString BezPecetu(const QByteArray& stranka)
{
    QString text = ZCp1250(stranka);
    // Trailing spaces are removed so that page texts can be compared without them.
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

TestFolder Instalace(qint64 posledni)
{
    TestFolder slozka;
    slozka.mkdir(QStringLiteral("Zaloha"));
    slozka.mkdir(QStringLiteral("Uloziste/Kody"));
    slozka.writeBytes(QStringLiteral("Uloziste/logo.jpg"),
                      QByteArray("\xFF\xD8\xFF\xE0 logo of the test installation  \xFF\xD9", 38));
    slozka.write(QStringLiteral("vyrobky.txt"), QStringLiteral("vyrobky"));
    slozka.write(QStringLiteral("odberatele.txt"), QStringLiteral("odberatele"));
    slozka.write(QStringLiteral("prepinace.txt"), QStringLiteral("prepinace"));
    for (const char* db : {"Vyrobky.txt", "Odberatele.txt", "Prepinace.txt"}) {
        const QString jmeno = QString::fromLatin1(db);
        // The root holds the lowercase names, and the backup takes the capitalised ones.
        QFile::copy(slozka.path(jmeno.toLower()), slozka.path(QStringLiteral("Zaloha/") + jmeno));
    }
    const ZapisDoEvidence zapis = ZapisRadky(HlavickaStranky(QStringLiteral("archiv.html")),
                                             QStringLiteral("<title>Archiv evidence</title>"),
                                             RadkyJednotek(1, static_cast<int>(posledni)), 1);
    for (const ZapisDoEvidence::ArchivniStranka& a : zapis.archivni) {
        const QString jmeno = QStringLiteral("Evidence/") + JmenoArchivniStranky(a.k);
        slozka.write(jmeno, a.text);
        NastavCas(slozka, jmeno, CasArchivniStranky(a.k));
        QFile::copy(slozka.path(jmeno),
                    slozka.path(QStringLiteral("Zaloha/") + JmenoArchivniStranky(a.k)));
        // The backup copy is given the page's time as well, so both carry equal times.
        NastavCas(slozka, QStringLiteral("Zaloha/") + JmenoArchivniStranky(a.k),
                  CasArchivniStranky(a.k));
    }
    slozka.write(QStringLiteral("Evidence/evidence.html"), zapis.stranka);
    slozka.write(QStringLiteral("Evidence/archiv.html"), zapis.index);
    if (Vypocet(slozka.folder()).stav != VysledekZapisu::Stav::Provedeno)
        qFatal("cannot seal the test register");
    return slozka;
}

Snimek Snimkuj(const TestFolder& slozka)
{
    Snimek snimek;
    QDirIterator it(slozka.root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cesta = it.next();
        // The +1 also drops the separator after the root.
        const QString relativni = cesta.mid(slozka.root().size() + 1);
        if (relativni == u".zurnal-zamek")
            continue; // the journal's lock holds no data
        snimek.soubory.insert(relativni,
                              {slozka.readBytes(relativni), CasSouboru(slozka, relativni)});
    }
    return snimek;
}

TestFolder InstalaceSDemem(qint64 posledni)
{
    TestFolder slozka = Instalace(posledni);
    for (const QString& jmeno : {QStringLiteral("vyrobky.txt"), QStringLiteral("odberatele.txt"),
                                 QStringLiteral("prepinace.txt")})
        slozka.writeBytes(jmeno, SouborDema(jmeno));
    return slozka;
}
