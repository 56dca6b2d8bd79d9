/*
 * Builds the register that the search tests look through, by the same route a real installation
 * takes. RadekHledani composes one unit row in the register's eleven-column layout.
 * InstalaceHledani feeds three jobs of such rows through ZapisRadky in order, carrying the current
 * page and the index from one job to the next. It writes every archive page that a rotation
 * produces into Evidence, with a copy in Zaloha, both carrying the page's fixed time. Finally it
 * writes the current page and the index and has Vypocet seal the folder, stopping the run if
 * sealing fails.
 */
#include "EvidenceHledani.h"

#include "Evidence.h"

#include "common/Html.h"
#include "register/Archiv.h"
#include "register/Kontrola.h"
#include "register/StrankaEvidence.h"

#include <QFile>

// Cells come in this order: SSCC, customer, delivery note and delivery date, then seven product
// cells. Customer, delivery note, product and batch go through HtmlText, so a batch such as
// "L-26/12 &<B>" is escaped. The two dates are inserted raw.
QString RadekHledani(qint64 serial, const QString& zakaznik, const QString& dodaciList,
                     const QString& dodani, const QString& trvanlivost, const QString& vyrobek,
                     const QString& sarze, bool vyskrtnuta)
{
    // Only a product named exactly "Niva" gets the Niva GTIN pair. Every other non-empty product
    // gets the Eidam pair.
    const bool niva = vyrobek == QStringLiteral("Niva");
    QString radek = QStringLiteral("<tr><td>") + SsccSerialu(serial) + QStringLiteral("<td>") +
                    HtmlText(zakaznik) + QStringLiteral("<td>") + HtmlText(dodaciList) +
                    QStringLiteral("<td>") + dodani;
    // An empty product marks a heterogeneous unit. All seven product cells then hold "-", as the
    // row of serial 2 does.
    if (vyrobek.isEmpty())
        radek += QStringLiteral("<td>-<td>-<td>-<td>-<td>-<td>-<td>-");
    else
        radek += QStringLiteral("<td>") + trvanlivost + QStringLiteral("<td>") + HtmlText(vyrobek) +
                 (niva ? QStringLiteral("<td>8594001234578<td>18594001234575")
                       : QStringLiteral("<td>8594001234561<td>18594001234568")) +
                 QStringLiteral("<td>40<td>") + HtmlText(sarze) + QStringLiteral("<td>512,5");
    // Index 3 of "<tr><td>" is the '>' of the row tag, so the mark lands inside the tr tag itself.
    // This is the same insertion the other register tests use to cross a row out.
    if (vyskrtnuta)
        radek.insert(3, evidence::ZnackaVyrazeni);
    return radek;
}

TestFolder InstalaceHledani()
{
    // Three jobs whose serials jump to the next thousand-block, so that each rotates a page
    // into the archive after a few rows.
    const QList<QPair<qint64, QStringList>> ulohy = {
        {1,
         {RadekHledani(1, QStringLiteral("Coop Tábor OBJ-7"), QStringLiteral("DL 15"),
                       QStringLiteral("2026-01-10"), QStringLiteral("2026-03-01"),
                       QStringLiteral("Eidam 30%"), QStringLiteral("A12")),
          RadekHledani(2, QStringLiteral("Albert Praha OBJ-9"), QStringLiteral("DL 16"),
                       QStringLiteral("2026-01-20"), {}, {}, {}),
          RadekHledani(3, QStringLiteral("Coop Tábor OBJ-8"), QStringLiteral("DL 17"),
                       QStringLiteral("2026-01-31"), QStringLiteral("2026-03-20"),
                       QStringLiteral("Niva"), QStringLiteral("L-26/12 &<B>"), true),
          RadekHledani(4, QStringLiteral("Tesco Brno OBJ-1"), QStringLiteral("DL 150"),
                       QStringLiteral("2026-01-31"), QStringLiteral("-"),
                       QStringLiteral("Eidam 30%"), QStringLiteral("A1"))}},
        {1000,
         {RadekHledani(1000, QStringLiteral("Coop Tábor OBJ-7"), QStringLiteral("DL 15"),
                       QStringLiteral("2026-02-01"), QStringLiteral("2026-04-01"),
                       QStringLiteral("Eidam 30%"), QStringLiteral("A12")),
          RadekHledani(1001, QStringLiteral("Albert Praha OBJ-9"), QStringLiteral("DL 18"),
                       QStringLiteral("2026-02-03"), QStringLiteral("2026-04-03"),
                       QStringLiteral("Niva"), QStringLiteral("261212"), true),
          RadekHledani(1002, QStringLiteral("Šumava Kašperské OBJ-3"), QStringLiteral("dl 19"),
                       QStringLiteral("2026-02-28"), QStringLiteral("2026-04-28"),
                       QStringLiteral("Eidam 30%"), QStringLiteral("a12"))}},
        {2000,
         {RadekHledani(2000, QStringLiteral("Coop Tábor OBJ-10"), QStringLiteral("DL 20"),
                       QStringLiteral("2026-03-01"), QStringLiteral("2026-05-01"),
                       QStringLiteral("Eidam 30%"), QStringLiteral("261212")),
          RadekHledani(2001, QStringLiteral("Tesco Brno OBJ-2"), QStringLiteral("DL 21"),
                       QStringLiteral("2026-03-02"), QStringLiteral("2026-05-02"),
                       QStringLiteral("Niva"), QStringLiteral("261212"))}},
    };

    // Zaloha has to exist before the loop below, because each archive page is copied into it.
    TestFolder slozka;
    slozka.mkdir(QStringLiteral("Zaloha"));
    slozka.mkdir(QStringLiteral("Uloziste/Kody"));
    slozka.writeBytes(QStringLiteral("Uloziste/logo.jpg"), QByteArray("\xFF\xD8 logo \xFF\xD9"));
    // The running page starts as a bare page head whose link points to the index. The first job's
    // rows go onto it, and it later becomes archive page 0.
    QString stranka = HlavickaStranky(QStringLiteral("archiv.html"));
    // The index starts with only its title. Each rotation appends one link line to it.
    QString index = QStringLiteral("<title>Archiv evidence</title>");
    // Each job starts from the page and the index the previous job returned. The job at 1000
    // therefore rotates out page 0 (serials 1–4), and the job at 2000 rotates out page 1 (serials
    // 1000–1002).
    for (const auto& [od, radky] : ulohy) {
        const ZapisDoEvidence zapis = ZapisRadky(stranka, index, radky, od);
        for (const ZapisDoEvidence::ArchivniStranka& a : zapis.archivni) {
            const QString jmeno = JmenoArchivniStranky(a.k);
            slozka.write(QStringLiteral("Evidence/") + jmeno, a.text);
            // The time is set on both copies, including after the copy, so the two copies match.
            // CasArchivniStranky depends only on k, which keeps seals equal from run to run.
            NastavCas(slozka, QStringLiteral("Evidence/") + jmeno, CasArchivniStranky(a.k));
            QFile::copy(slozka.path(QStringLiteral("Evidence/") + jmeno),
                        slozka.path(QStringLiteral("Zaloha/") + jmeno));
            NastavCas(slozka, QStringLiteral("Zaloha/") + jmeno, CasArchivniStranky(a.k));
        }
        stranka = zapis.stranka;
        index = zapis.index;
    }
    // The current page and the index are written only after the last job, because each job
    // rewrites both.
    slozka.write(QStringLiteral("Evidence/evidence.html"), stranka);
    slozka.write(QStringLiteral("Evidence/archiv.html"), index);
    // Every search test depends on a sealed register, so any status other than Provedeno aborts
    // the whole run.
    if (Vypocet(slozka.folder()).stav != VysledekZapisu::Stav::Provedeno)
        qFatal("cannot seal the search test register");
    return slozka;
}
