/*
 * Builds a temporary program folder holding a sealed register for the benchmarks: database files
 * with their backups, a logo, archive pages and a current page. The constructor feeds generated
 * unit rows to ZapisRadky in blocks of about a thousand serials, carrying the current page and the
 * archive index from one block to the next. Each archive page a block closes is written to both
 * Evidence and Zaloha. Any failed write ends the process.
 */
#include "InstalaceEvidence.h"

#include "common/Text1250.h"
#include "label/Gs1.h"
#include "register/Archiv.h"
#include "register/Kontrola.h"
#include "register/StrankaEvidence.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace {

void Zapis(const QString& cesta, const QByteArray& obsah, const QDateTime& cas = {})
{
    QFile f(cesta);
    // A short write counts as failure too, so a partial file never passes silently.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(obsah) != obsah.size())
        qFatal("cannot write %s", qPrintable(cesta));
    if (cas.isValid())
        f.setFileTime(cas, QFileDevice::FileModificationTime);
}

} // namespace

QString RadekEvidence(qint64 serial)
{
    return QStringLiteral("<tr><td>") + *Sscc(serial) +
           QStringLiteral("<td>Coop Tábor OBJ-7<td>DL 15<td>2026-12-07<td>2027-02-03<td>Eidam "
                          "30%<td>8594001234561<td>18594001234568<td>40<td>A12<td>512,5");
}

QStringList RadkyEvidence(qint64 od, qint64 pocet)
{
    QStringList radky;
    for (qint64 s = od; s < od + pocet; ++s)
        radky << RadekEvidence(s);
    return radky;
}

InstalaceEvidence::InstalaceEvidence()
{
    QDir koren(adresar.path());
    koren.mkpath(QStringLiteral("Evidence"));
    koren.mkpath(QStringLiteral("Zaloha"));
    koren.mkpath(QStringLiteral("Uloziste/Kody"));
    Zapis(cesta(QStringLiteral("Uloziste/logo.jpg")), QByteArray(6288, '\x5A'));
    // The database and its backup from the last exit.
    for (const char* soubor : {"vyrobky.txt", "odberatele.txt", "prepinace.txt"}) {
        const QString jmeno = QString::fromLatin1(soubor);
        Zapis(cesta(jmeno), soubor);
        // The backup name capitalises the first letter, e.g. vyrobky.txt becomes
        // Zaloha/Vyrobky.txt.
        Zapis(cesta(QStringLiteral("Zaloha/") + jmeno.left(1).toUpper() + jmeno.mid(1)), soubor);
    }
    QString index = QStringLiteral("<title>Archiv evidence</title>");
    QString stranka = HlavickaStranky(QStringLiteral("archiv.html"));
    // Block by block, so that no more than one page is in memory.
    for (qint64 k = 0; k <= ArchivnichStranek; ++k) {
        // Serial 0 is skipped, so block 0 holds 1…999 and block 5 holds 5000…5999.
        const qint64 od = k == 0 ? 1 : 1000 * k;
        // The last block stops at Posledni: 999000…999979, the 980 rows left on the current page.
        const qint64 po = k == ArchivnichStranek ? Posledni + 1 : 1000 * (k + 1);
        const ZapisDoEvidence zapis = ZapisRadky(stranka, index, RadkyEvidence(od, po - od), od);
        for (const ZapisDoEvidence::ArchivniStranka& a : zapis.archivni) {
            const QByteArray obsah = DoCp1250(a.text);
            // Each page's modification time is k hours after a fixed base, so the pages' times
            // follow their numbers and match between the two copies.
            const QDateTime cas =
                QDateTime(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC).addSecs(a.k * 3600);
            Zapis(cesta(QStringLiteral("Evidence/") + JmenoArchivniStranky(a.k)), obsah, cas);
            Zapis(cesta(QStringLiteral("Zaloha/") + JmenoArchivniStranky(a.k)), obsah, cas);
        }
        stranka = zapis.stranka;
        index = zapis.index;
    }
    Zapis(cesta(QStringLiteral("Evidence/evidence.html")), DoCp1250(stranka));
    Zapis(cesta(QStringLiteral("Evidence/archiv.html")), DoCp1250(index));
    // Sealing must succeed, or the benchmarks would run on an unsealed register.
    if (Vypocet(slozka).stav != VysledekZapisu::Stav::Provedeno)
        qFatal("cannot seal the register");
}

InstalaceEvidence& SdilenaInstalaceEvidence()
{
    static InstalaceEvidence instalace;
    return instalace;
}
