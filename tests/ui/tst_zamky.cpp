#include "ui/Zamky.h"

#include "ScriptedObsluha.h"
#include "TestFolder.h"

#include <QProcess>
#include <QTest>

namespace {

// Another copy of the program holding a lock, until it is killed.
class JinaKopie {
public:
    JinaKopie(const char* druh, const QString& cil)
    {
        m_proces.start(QStringLiteral(DRZITEL_ZAMKU), {QString::fromLatin1(druh), cil});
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

QTEST_GUILESS_MAIN(TestZamky)
#include "tst_zamky.moc"
