// Crashes during register changes: a child process makes the change and ends abruptly (no
// clean-up, as a crash or a power cut would) just before its k-th file operation, for every k
// in turn; the next start must find the register sealed, before or after the change, and
// derive a serial above every serial the operator was told was registered.

#include "Evidence.h"
#include "Okno.h"

#include "common/HlidacOperaci.h"
#include "common/Soubory.h"
#include "common/Text1250.h"
#include "label/Poradi.h"
#include "register/Kontrola.h"
#include "register/Skrtani.h"
#include "register/SoucetEvidence.h"
#include "register/Transakce.h"

#include <QRandomGenerator>
#include <QTest>
#include <functional>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString E = QStringLiteral("Evidence/evidence.html");
const QString A = QStringLiteral("Evidence/archiv.html");

// What a child run came to.
struct Beh {
    bool dokonceno = false; // the change ran to its end without reaching the crash
    QList<qint64> oznameno; // serials the operator was shown as registered
};

// Runs the change in a child that ends before file operation number krok (0: never).
// The change reports a registered serial through oznam once the operator sees it.
Beh SpustSHavarii(int krok, const std::function<void(const std::function<void(qint64)>&)>& zmena)
{
    int roura[2];
    if (::pipe(roura) != 0)
        qFatal("pipe");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(roura[0]);
        int operace = 0;
        NastavHlidaceOperaci([&](const UdalostSouboru&) {
            if (++operace == krok)
                ::_exit(77);
            return 0;
        });
        try {
            zmena([&](qint64 serial) {
                if (::write(roura[1], &serial, sizeof serial) != sizeof serial)
                    ::_exit(5);
            });
        } catch (const KonecProgramu&) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    ::close(roura[1]);
    int stav = 0;
    ::waitpid(pid, &stav, 0);
    Beh beh;
    qint64 serial = 0;
    while (::read(roura[0], &serial, sizeof serial) == sizeof serial)
        beh.oznameno << serial;
    ::close(roura[0]);
    if (!WIFEXITED(stav) || (WEXITSTATUS(stav) != 0 && WEXITSTATUS(stav) != 77))
        qFatal("the child ended with status %d", stav);
    beh.dokonceno = WEXITSTATUS(stav) == 0;
    return beh;
}

// The register's visible state: the page without its seal, the index, the archive pages.
struct Stav {
    QString stranka;
    QByteArray index;
    QMap<QString, QByteArray> archivni;
    bool operator==(const Stav&) const = default;
};

Stav StavEvidence(const TestFolder& slozka)
{
    Stav stav{BezPecetu(slozka.readBytes(E)), slozka.readBytes(A), {}};
    for (const QString& jmeno : QDir(slozka.path(QStringLiteral("Evidence")))
                                    .entryList({QStringLiteral("evidence-*.html")}, QDir::Files))
        stav.archivni.insert(jmeno, slozka.readBytes(QStringLiteral("Evidence/") + jmeno));
    return stav;
}

// Copies a whole folder.
void Kopiruj(const QString& z, const QString& na)
{
    QDir().mkpath(na);
    for (const QFileInfo& f :
         QDir(z).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (f.isDir()) {
            Kopiruj(f.filePath(), na + u'/' + f.fileName());
        } else {
            QFile::copy(f.filePath(), na + u'/' + f.fileName());
            QFile kopie(na + u'/' + f.fileName());
            kopie.open(QIODevice::ReadWrite);
            kopie.setFileTime(f.lastModified(), QFileDevice::FileModificationTime);
        }
    }
}

// The next start after a crash: it finishes or discards the change, asks nothing (or, when
// the repair was not made yet, the password the repair asks for), and leaves the
// register sealed, equal to its backup. Returns the serial it derives.
qint32 DalsiStart(const TestFolder& slozka, bool heslo)
{
    ScriptedObsluha obsluha;
    if (heslo) {
        // Whether the crash came before the restore's commit shows only after the journal is
        // finished: a register still damaged asks again.
        if (!DokonciZapisy(slozka.folder()))
            return -5;
        if (!EvidenceNeporusena(slozka.folder()) || !EvidenceNeporusena(slozka.folder(), true))
            OcekavejHeslo(obsluha, Zasah, true).answer(HesloEvidenceText());
    }
    qint32 poradi = 0;
    try {
        Kontrola(slozka.folder(), obsluha, QString());
        poradi = NactiPoradi(slozka.folder(), obsluha);
    } catch (const KonecProgramu&) {
        return -6;
    }
    if (!obsluha.allAnswered() || !obsluha.messages().isEmpty())
        return -1;
    if (!EvidenceNeporusena(slozka.folder()) || !EvidenceNeporusena(slozka.folder(), true))
        return -2;
    if (slozka.readBytes(QStringLiteral("Zaloha/evidence.html")) != slozka.readBytes(E))
        return -3;
    if (QDir(slozka.path(QStringLiteral(".zurnal"))).entryList(QDir::Files | QDir::Hidden).size())
        return -4;
    return poradi;
}

} // namespace

class TestHavarie : public QObject {
    Q_OBJECT

private slots:
    void crashDuringAnEntryAcrossAThousand();
    void crashDuringACrossingOut_data();
    void crashDuringACrossingOut();
    void crashDuringARepair_data();
    void crashDuringARepair();
    void killsAtRandomMomentsOfRegistrations();
};

void TestHavarie::crashDuringAnEntryAcrossAThousand()
{
    const TestFolder vzor = Instalace(997);
    const Stav predtim = StavEvidence(vzor);
    const auto zaeviduj = [](const TestFolder& slozka) {
        return [&slozka](const std::function<void(qint64)>& oznam) {
            AutomatickaObsluha obsluha = ZnalaObsluha();
            FakeProhlizec web;
            NahledTisku nahled(web);
            OvladaniEvidence evidence(slozka.folder(), obsluha, nahled, web, QString());
            qint32 poradi = 998;
            if (evidence.PotvrdTisk(5, RadkyJednotek(998, 5), 1, poradi))
                oznam(poradi - 1);
        };
    };
    Stav potom;
    {
        TestFolder slozka;
        Kopiruj(vzor.root(), slozka.root());
        const Beh beh = SpustSHavarii(0, zaeviduj(slozka));
        QVERIFY(beh.dokonceno);
        QCOMPARE(beh.oznameno, QList<qint64>{1002});
        potom = StavEvidence(slozka);
        QVERIFY(potom.archivni.contains(QStringLiteral("evidence-0.html")));
    }
    for (int krok = 1;; ++krok) {
        TestFolder slozka;
        Kopiruj(vzor.root(), slozka.root());
        const Beh beh = SpustSHavarii(krok, zaeviduj(slozka));
        const qint32 poradi = DalsiStart(slozka, false);
        const Stav stav = StavEvidence(slozka);
        const QByteArray popis = "crash before file operation " + QByteArray::number(krok);
        QVERIFY2(poradi > 0, popis);
        QVERIFY2(stav == predtim || stav == potom, popis);
        QVERIFY2(poradi == (stav == potom ? 1003 : 998), popis);
        for (const qint64 s : beh.oznameno)
            QVERIFY2(poradi > s, popis);
        if (beh.dokonceno) {
            QVERIFY(krok > 10); // the entry, its seal and backups take many operations
            break;
        }
    }
}

void TestHavarie::crashDuringACrossingOut_data()
{
    QTest::addColumn<qint64>("serial");
    // clang-format off
    QTest::newRow("on the current page") << qint64(1490);
    QTest::newRow("on an archive page") << qint64(500);
    // clang-format on
}

void TestHavarie::crashDuringACrossingOut()
{
    QFETCH(qint64, serial);
    const TestFolder vzor = Instalace(1500);
    const Stav predtim = StavEvidence(vzor);
    const auto vyskrtni = [serial](const TestFolder& slozka) {
        return [&slozka, serial](const std::function<void(qint64)>&) {
            AutomatickaObsluha obsluha = ZnalaObsluha();
            bool odemcena = true;
            if (!Vyskrtnout({slozka.folder(), obsluha, QString(), odemcena, 1501},
                            SsccSerialu(serial)))
                ::_exit(4);
        };
    };
    Stav potom;
    {
        TestFolder slozka;
        Kopiruj(vzor.root(), slozka.root());
        QVERIFY(SpustSHavarii(0, vyskrtni(slozka)).dokonceno);
        potom = StavEvidence(slozka);
        QVERIFY(potom != predtim);
    }
    for (int krok = 1;; ++krok) {
        TestFolder slozka;
        Kopiruj(vzor.root(), slozka.root());
        const Beh beh = SpustSHavarii(krok, vyskrtni(slozka));
        const QByteArray popis = "crash before file operation " + QByteArray::number(krok);
        QVERIFY2(DalsiStart(slozka, false) == 1501, popis);
        const Stav stav = StavEvidence(slozka);
        QVERIFY2(stav == predtim || stav == potom, popis);
        for (const QString& jmeno : stav.archivni.keys())
            QVERIFY2(slozka.readBytes(QStringLiteral("Zaloha/") + jmeno) == stav.archivni[jmeno],
                     popis);
        if (beh.dokonceno)
            break;
    }
}

void TestHavarie::crashDuringARepair_data()
{
    QTest::addColumn<QString>("poskozeni");
    // clang-format off
    QTest::newRow("register edited: restore from the backup") << "registr";
    QTest::newRow("backup page deleted: the backup is rebuilt") << "zaloha";
    QTest::newRow("reinstallation: the backup taken as the truth") << "instalace";
    // clang-format on
}

void TestHavarie::crashDuringARepair()
{
    QFETCH(QString, poskozeni);
    const TestFolder vzor = Instalace(1010);
    const QString program = vzor.path(QStringLiteral("vardek"));
    if (poskozeni == u"registr") {
        // The hand edit removed the last row: a register that lost it would hand out its
        // serial again.
        QByteArray stranka = vzor.readBytes(E);
        stranka.replace(DoCp1250(RadekJednotky(1010)), QByteArray());
        vzor.writeBytes(E, stranka);
    } else if (poskozeni == u"zaloha") {
        QVERIFY(QFile::remove(vzor.path(QStringLiteral("Zaloha/evidence.html"))));
    } else {
        NastavCas(vzor, QStringLiteral("Zaloha/evidence.html"),
                  QDateTime::currentDateTimeUtc().addDays(-1));
        vzor.writeBytes(QStringLiteral("vardek"), "program installed now");
    }
    const auto kontroluj = [&poskozeni](const TestFolder& slozka) {
        return [&slozka, &poskozeni](const std::function<void(qint64)>&) {
            AutomatickaObsluha obsluha = ZnalaObsluha();
            Kontrola(slozka.folder(), obsluha,
                     poskozeni == u"instalace" ? slozka.path(QStringLiteral("vardek")) : QString());
        };
    };
    for (int krok = 1;; ++krok) {
        TestFolder slozka;
        Kopiruj(vzor.root(), slozka.root());
        const Beh beh = SpustSHavarii(krok, kontroluj(slozka));
        const QByteArray popis = "crash before file operation " + QByteArray::number(krok);
        // A restart that finds the repair not made yet asks again (the reinstallation needs
        // no password and repeats by itself).
        QVERIFY2(DalsiStart(slozka, poskozeni != u"instalace") == 1011, popis);
        QVERIFY2(BezPecetu(slozka.readBytes(E)).endsWith(RadekJednotky(1010)), popis);
        if (beh.dokonceno)
            break;
    }
    Q_UNUSED(program);
}

void TestHavarie::killsAtRandomMomentsOfRegistrations()
{
    // A loop of registrations of 20 units, killed at a random moment; the next start goes on.
    TestFolder slozka = Instalace(930);
    QRandomGenerator nahoda(20261205);
    qint64 oznamenoNejvys = 930;
    for (int pokus = 0; pokus < 12; ++pokus) {
        int roura[2];
        QVERIFY(::pipe(roura) == 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(roura[0]);
            try {
                AutomatickaObsluha obsluha = ZnalaObsluha();
                FakeProhlizec web;
                NahledTisku nahled(web);
                OvladaniEvidence evidence(slozka.folder(), obsluha, nahled, web, QString());
                evidence.KontrolaPriStartu();
                qint32 poradi = NactiPoradi(slozka.folder(), obsluha);
                for (;;) {
                    if (evidence.PotvrdTisk(20, RadkyJednotek(poradi, 20), 1, poradi)) {
                        const qint64 posledni = poradi - 1;
                        if (::write(roura[1], &posledni, sizeof posledni) != sizeof posledni)
                            ::_exit(5);
                    }
                }
            } catch (...) {
                ::_exit(3);
            }
        }
        ::close(roura[1]);
        ::usleep(static_cast<useconds_t>(nahoda.bounded(5000, 150000)));
        ::kill(pid, SIGKILL);
        int stav = 0;
        ::waitpid(pid, &stav, 0);
        QVERIFY(WIFSIGNALED(stav));
        qint64 serial = 0;
        while (::read(roura[0], &serial, sizeof serial) == sizeof serial)
            oznamenoNejvys = qMax(oznamenoNejvys, serial);
        ::close(roura[0]);
        const qint32 poradi = DalsiStart(slozka, false);
        QVERIFY2(poradi > oznamenoNejvys,
                 qPrintable(QStringLiteral("try %1: serial %2 after %3 was registered")
                                .arg(pokus)
                                .arg(poradi)
                                .arg(oznamenoNejvys)));
        QCOMPARE((poradi - 931) % 20, 0); // whole jobs only
    }
    QVERIFY(oznamenoNejvys > 1000); // the loop went across a thousand
}

QTEST_GUILESS_MAIN(TestHavarie)
#include "tst_havarie.moc"
