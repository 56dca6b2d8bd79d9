#include "ui/Zamky.h"

#include "ScriptedObsluha.h"
#include "TestFolder.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <unistd.h>

namespace {

// Another copy of the program holding a lock, until it is killed.
class JinaKopie {
public:
    /// A copy of the program; uzivatel runs it as the unprivileged user "nobody" (the suite
    /// runs as root, which may open any file for writing).
    JinaKopie(const char* druh, const QString& cil, bool uzivatel = false)
    {
        QStringList argumenty{QString::fromLatin1(druh), cil};
        if (uzivatel && ::geteuid() == 0) {
            argumenty =
                QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                            QStringLiteral("--clear-groups"), QStringLiteral(DRZITEL_ZAMKU)} +
                argumenty;
            m_proces.start(QStringLiteral("setpriv"), argumenty);
        } else {
            m_proces.start(QStringLiteral(DRZITEL_ZAMKU), argumenty);
        }
    }
    ~JinaKopie()
    {
        m_proces.kill();
        m_proces.waitForFinished();
    }
    /// The first line the copy prints: "zamceno" once it holds the lock.
    QByteArray Radek()
    {
        while (!m_proces.canReadLine() && m_proces.waitForReadyRead(10000)) {
        }
        return m_proces.readLine().trimmed();
    }
    void Zabij()
    {
        m_proces.kill();
        m_proces.waitForFinished();
    }

private:
    QProcess m_proces;
};

} // namespace

class TestZamky : public QObject {
    Q_OBJECT

private slots:
    void withoutBackupDllThereIsNoLock();
    void secondCopyOnTheFolderStops();
    void secondCopyForTheUserStops();
    void readOnlyBackupDllStillLocksExclusively_data();
    void readOnlyBackupDllStillLocksExclusively();
};

void TestZamky::withoutBackupDllThereIsNoLock()
{
    TestFolder dir;
    ScriptedObsluha obsluha;
    const auto prvni = ZamekSite::Zamkni(dir.folder(), obsluha);
    QVERIFY(!prvni->drzi());
    JinaKopie druha("sit", dir.root());
    QCOMPARE(druha.Radek(), QByteArray("zamceno"));
    QVERIFY(obsluha.allAnswered());
}

void TestZamky::secondCopyOnTheFolderStops()
{
    TestFolder dir;
    dir.writeBytes(QStringLiteral("BACKUP.DLL"), "");
    {
        JinaKopie prvni("sit", dir.root());
        QCOMPARE(prvni.Radek(), QByteArray("zamceno"));

        ScriptedObsluha obsluha;
        obsluha.expectMessage(
            QStringLiteral("Vardek je již ze stejného místa spuštěn na jiném počítači."),
            QStringLiteral("Vardek nelze spustit."), Ikona::Stop);
        QVERIFY_THROWS_EXCEPTION(KonecProgramu, ZamekSite::Zamkni(dir.folder(), obsluha));
        QVERIFY(obsluha.allAnswered());

        prvni.Zabij(); // the lock goes with the process that held it
        ScriptedObsluha dalsi;
        QVERIFY(ZamekSite::Zamkni(dir.folder(), dalsi)->drzi());
        QVERIFY(dalsi.allAnswered());
    }
}

void TestZamky::secondCopyForTheUserStops()
{
    TestFolder dir;
    const QString zamek = dir.path(QStringLiteral("vardek.lock"));
    JinaKopie prvni("instance", zamek);
    QCOMPARE(prvni.Radek(), QByteArray("zamceno"));

    ScriptedObsluha obsluha;
    obsluha.expectMessage(QStringLiteral("Program Vardek již máte spuštěn."),
                          QStringLiteral("Vardek"), Ikona::Informace);
    QVERIFY_THROWS_EXCEPTION(KonecProgramu, JedinaInstance::Over(obsluha, zamek));
    QVERIFY(obsluha.allAnswered());

    prvni.Zabij(); // a copy that died leaves no lock behind
    ScriptedObsluha dalsi;
    QVERIFY(JedinaInstance::Over(dalsi, zamek) != nullptr);
    QVERIFY(dalsi.allAnswered());
}

void TestZamky::readOnlyBackupDllStillLocksExclusively_data()
{
    QTest::addColumn<bool>("prvniUzivatel"); // the first copy runs as a user who cannot write
    QTest::addColumn<bool>("druhaUzivatel"); // backup.dll; the other as root, who can

    // clang-format off
    QTest::newRow("two users who cannot write the file") << true << true;
    QTest::newRow("root first, then a user") << false << true;
    QTest::newRow("a user first, then root") << true << false;
    // clang-format on
}

void TestZamky::readOnlyBackupDllStillLocksExclusively()
{
    QFETCH(bool, prvniUzivatel);
    QFETCH(bool, druhaUzivatel);
    if (::geteuid() != 0)
        prvniUzivatel = druhaUzivatel = true; // as a normal user every copy is one
    TestFolder dir;
    dir.writeBytes(QStringLiteral("backup.dll"), "");
    QFile::setPermissions(dir.path(QStringLiteral("backup.dll")),
                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile::setPermissions(dir.root(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                          QFile::ExeGroup);
    JinaKopie prvni("sit", dir.root(), prvniUzivatel);
    const QByteArray radek = prvni.Radek();
    if (radek.isEmpty() && prvniUzivatel)
        QSKIP("the unprivileged user cannot run the test helper from this folder");
    QCOMPARE(radek, QByteArray("zamceno"));
    JinaKopie druha("sit", dir.root(), druhaUzivatel);
    QCOMPARE(druha.Radek(),
             QByteArray("zprava: Vardek je již ze stejného místa spuštěn na jiném počítači."));
}

QTEST_GUILESS_MAIN(TestZamky)
#include "tst_zamky.moc"
