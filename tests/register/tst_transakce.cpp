// A change of several register files, whole or not at all.

#include "Evidence.h"

#include "common/HlidacOperaci.h"
#include "common/Soubory.h"
#include "common/TrvalyZapis.h"
#include "register/Transakce.h"

#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Thrown from the file door's hook: the change stops there as a crash would stop it.
struct Havarie {};

// Runs a change that stops before its k-th file operation.
bool ProvedAzPred(Transakce& zmena, int krok)
{
    int operace = 0;
    // Counted are the changes of files; flushes and folders are not.
    NastavHlidaceOperaci([&](const UdalostSouboru& u) {
        if (u.operace <= OperaceSouboru::Smazani && ++operace == krok)
            throw Havarie{};
        return 0;
    });
    bool hotovo = false;
    try {
        hotovo = zmena.Proved().stav == VysledekZapisu::Stav::Provedeno;
    } catch (const Havarie&) {
    }
    NastavHlidaceOperaci({});
    return hotovo;
}

const qint64 Cas = 1796461623LL * 1000000000;

} // namespace

class TestTransakce : public QObject {
    Q_OBJECT

private slots:
    void plannedStateIsWhatTheChangeLeaves();
    void interruptedBeforeTheCommitChangesNothing();
    void interruptedAfterTheCommitIsFinished();
    void tornJournalIsNotObeyed();
    void aMissingStagedFileCountsOnlyWhenItsTargetHoldsIt();
    void aJournalKeptByAnotherProcessIsLeftAlone();
};

void TestTransakce::plannedStateIsWhatTheChangeLeaves()
{
    TestFolder slozka;
    slozka.write(QStringLiteral("Evidence/evidence-0.html"), QStringLiteral("nula"));
    slozka.write(QStringLiteral("Evidence/evidence-1.html"), QStringLiteral("jedna"));
    slozka.write(QStringLiteral("Zaloha/evidence-0.html"), QStringLiteral("nula"));
    NastavCas(slozka, QStringLiteral("Zaloha/evidence-0.html"),
              QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    Transakce zmena(slozka.folder());
    zmena.Zapis(QStringLiteral("\\Evidence\\evidence-2.html"), "dva", Cas);
    zmena.Kopiruj(QStringLiteral("\\Evidence\\evidence-2.html"),
                  QStringLiteral("\\Zaloha\\evidence-2.html"));
    zmena.Kopiruj(QStringLiteral("\\Evidence\\chybi.html"), QStringLiteral("\\Zaloha\\x.html"));
    zmena.Smaz(QStringLiteral("\\Evidence\\EVIDENCE-1.HTML"));
    // Deleting page 1 ends the series there, whatever follows it.
    QCOMPARE(zmena.casyArchivu(QStringLiteral("\\Evidence")).size(), 1);
    QCOMPARE(zmena.obsah(QStringLiteral("\\Zaloha\\evidence-2.html")), QByteArray("dva"));
    QCOMPARE(zmena.cas(QStringLiteral("\\Zaloha\\evidence-2.html")), Cas);
    QVERIFY(!zmena.obsah(QStringLiteral("\\Zaloha\\x.html")));
    QCOMPARE(zmena.Proved().stav, VysledekZapisu::Stav::Provedeno);
    QCOMPARE(slozka.readBytes(QStringLiteral("Zaloha/evidence-2.html")), QByteArray("dva"));
    QCOMPARE(CasSouboru(slozka, QStringLiteral("Zaloha/evidence-2.html")), Cas);
    QCOMPARE(CasSouboru(slozka, QStringLiteral("Evidence/evidence-2.html")), Cas);
    QVERIFY(!QFile::exists(slozka.path(QStringLiteral("Evidence/evidence-1.html"))));
    QVERIFY(!QFile::exists(slozka.path(QStringLiteral("Zaloha/x.html"))));
    QVERIFY(QDir(slozka.path(QStringLiteral(".zurnal"))).isEmpty());
}

void TestTransakce::interruptedBeforeTheCommitChangesNothing()
{
    TestFolder slozka = Instalace(5);
    const Snimek predtim = Snimkuj(slozka);
    Transakce zmena(slozka.folder());
    zmena.Zapis(QStringLiteral("\\Evidence\\evidence.html"), "nova", Cas);
    zmena.Zapis(QStringLiteral("\\Evidence\\archiv.html"), "novy", Cas);
    // Operations: two staged writes, then the journal.
    QVERIFY(!ProvedAzPred(zmena, 3));
    QVERIFY(DokonciZapisy(slozka.folder()));
    QVERIFY(Snimkuj(slozka) == predtim);
}

void TestTransakce::interruptedAfterTheCommitIsFinished()
{
    TestFolder slozka = Instalace(5);
    Transakce zmena(slozka.folder());
    zmena.Zapis(QStringLiteral("\\Evidence\\evidence.html"), "nova", Cas);
    zmena.Zapis(QStringLiteral("\\Evidence\\archiv.html"), "novy", Cas);
    zmena.Smaz(QStringLiteral("\\Uloziste\\logo.jpg"));
    // Two staged writes, the journal, one rename: stopped before the second rename.
    QVERIFY(!ProvedAzPred(zmena, 5));
    QCOMPARE(slozka.readBytes(QStringLiteral("Evidence/evidence.html")), QByteArray("nova"));
    QVERIFY(slozka.readBytes(QStringLiteral("Evidence/archiv.html")) != "novy");
    QVERIFY(DokonciZapisy(slozka.folder()));
    QCOMPARE(slozka.readBytes(QStringLiteral("Evidence/archiv.html")), QByteArray("novy"));
    QCOMPARE(CasSouboru(slozka, QStringLiteral("Evidence/archiv.html")), Cas);
    QVERIFY(!QFile::exists(slozka.path(QStringLiteral("Uloziste/logo.jpg"))));
    QVERIFY(QDir(slozka.path(QStringLiteral(".zurnal"))).isEmpty());
}

void TestTransakce::tornJournalIsNotObeyed()
{
    TestFolder slozka = Instalace(5);
    Transakce zmena(slozka.folder());
    zmena.Zapis(QStringLiteral("\\Evidence\\evidence.html"), "nova", Cas);
    QVERIFY(!ProvedAzPred(zmena, 3)); // staged and journal written, nothing renamed
    const QByteArray zurnal = slozka.readBytes(QStringLiteral(".zurnal/zurnal"));
    QVERIFY(zurnal.contains("Evidence"));
    const QByteArray stranka = slozka.readBytes(QStringLiteral("Evidence/evidence.html"));
    // A journal cut short, or with a changed step, is not the committed one.
    for (const QByteArray& poskozeny :
         {zurnal.first(zurnal.size() - 3), QByteArray(zurnal).replace("Evidence", "Evidenca")}) {
        slozka.writeBytes(QStringLiteral(".zurnal/zurnal"), poskozeny);
        slozka.writeBytes(QStringLiteral(".zurnal/0"), "nova");
        QVERIFY(DokonciZapisy(slozka.folder()));
        QCOMPARE(slozka.readBytes(QStringLiteral("Evidence/evidence.html")), stranka);
        QVERIFY(QDir(slozka.path(QStringLiteral(".zurnal"))).isEmpty());
    }
}

void TestTransakce::aMissingStagedFileCountsOnlyWhenItsTargetHoldsIt()
{
    TestFolder slozka = Instalace(5);
    const QByteArray stara = slozka.readBytes(QStringLiteral("Evidence/evidence.html"));
    Transakce zmena(slozka.folder());
    zmena.Zapis(QStringLiteral("\\Evidence\\evidence.html"), "nova", Cas);
    zmena.Zapis(QStringLiteral("\\Evidence\\archiv.html"), "novy", Cas);
    QVERIFY(!ProvedAzPred(zmena, 4)); // committed, nothing renamed
    // The staged page is gone and its target does not hold it: the change cannot be finished,
    // and the journal stays for the next attempt instead of half a change being taken as done.
    QVERIFY(QFile::remove(slozka.path(QStringLiteral(".zurnal/0"))));
    QString duvod;
    QVERIFY(!DokonciZapisy(slozka.folder(), &duvod));
    QVERIFY2(duvod.endsWith(QStringLiteral(": připravený soubor chybí")), qPrintable(duvod));
    QVERIFY(QFile::exists(slozka.path(QStringLiteral(".zurnal/zurnal"))));
    QCOMPARE(slozka.readBytes(QStringLiteral("Evidence/evidence.html")), stara);
    // Renamed before a crash: the target holds it, and the rest is finished.
    QVERIFY(ZapisSCasem(slozka.path(QStringLiteral("Evidence/evidence.html")), "nova", Cas));
    QVERIFY(DokonciZapisy(slozka.folder()));
    QCOMPARE(slozka.readBytes(QStringLiteral("Evidence/archiv.html")), QByteArray("novy"));
    QVERIFY(QDir(slozka.path(QStringLiteral(".zurnal"))).isEmpty());
}

void TestTransakce::aJournalKeptByAnotherProcessIsLeftAlone()
{
    // Another computer on the shared folder is in the middle of a change: its staged files
    // are there, its journal not yet. A start here must not throw them away.
    TestFolder slozka = Instalace(5);
    slozka.writeBytes(QStringLiteral(".zurnal/0"), "rozepsano");
    int roura[2];
    QVERIFY(::pipe(roura) == 0);
    const pid_t jiny = ::fork();
    if (jiny == 0) {
        const int fd =
            ::open(QFile::encodeName(slozka.path(QStringLiteral(".zurnal-zamek"))).constData(),
                   O_RDWR | O_CREAT, 0666);
        struct flock zamek {};
        zamek.l_type = F_WRLCK;
        zamek.l_whence = SEEK_SET;
        if (fd < 0 || ::fcntl(fd, F_SETLK, &zamek) != 0 || ::write(roura[1], "z", 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    char z = 0;
    QCOMPARE(::read(roura[0], &z, 1), 1);
    QString duvod;
    QVERIFY(!DokonciZapisy(slozka.folder(), &duvod));
    QVERIFY2(duvod.startsWith(QStringLiteral("Evidenci právě mění Vardek na jiném počítači")),
             qPrintable(duvod));
    QCOMPARE(slozka.readBytes(QStringLiteral(".zurnal/0")), QByteArray("rozepsano"));
    Transakce zmena(slozka.folder());
    zmena.Zapis(QStringLiteral("\\Evidence\\archiv.html"), "novy", Cas);
    QCOMPARE(zmena.Proved().stav, VysledekZapisu::Stav::Neprovedeno);
    ::kill(jiny, SIGKILL);
    ::waitpid(jiny, nullptr, 0);
    ::close(roura[0]);
    ::close(roura[1]);
    // The other process is gone, and with it its lock: what it left is thrown away.
    QVERIFY(DokonciZapisy(slozka.folder()));
    QVERIFY(QDir(slozka.path(QStringLiteral(".zurnal"))).isEmpty());
}

QTEST_GUILESS_MAIN(TestTransakce)
#include "tst_transakce.moc"
