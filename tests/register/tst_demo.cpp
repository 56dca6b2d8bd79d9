// The sample working folder demo/: its first start asks nothing.

#include "Evidence.h"
#include "Okno.h"
#include "VzorovaDatabaze.h"

#include "database/NactiDatabazi.h"
#include "label/Poradi.h"
#include "register/Kontrola.h"

#include <QDirIterator>
#include <QTest>

namespace {

// A copy of demo/ as a fresh checkout leaves it: every file written now.
TestFolder KopieDema()
{
    TestFolder slozka;
    KopirujDemo(slozka.root());
    return slozka;
}

} // namespace

class TestDemo : public QObject {
    Q_OBJECT

private slots:
    void firstStartAsksNothing_data();
    void firstStartAsksNothing();
};

void TestDemo::firstStartAsksNothing_data()
{
    QTest::addColumn<bool>("novaInstalace");
    // clang-format off
    QTest::newRow("program older than the folder") << false;
    // Built after the checkout, the program looks newer than the backup: it takes the backup
    // as the truth, which is the same register.
    QTest::newRow("program built after the checkout") << true;
    // clang-format on
}

void TestDemo::firstStartAsksNothing()
{
    QFETCH(bool, novaInstalace);
    TestFolder program;
    if (!novaInstalace)
        program.writeBytes(QStringLiteral("vardek"), "program");
    TestFolder slozka = KopieDema();
    const QString soubor = novaInstalace ? slozka.path(QStringLiteral("vardek"))
                                         : program.path(QStringLiteral("vardek"));
    if (novaInstalace) {
        NastavCas(slozka, QStringLiteral("Zaloha/evidence.html"),
                  QDateTime::currentDateTimeUtc().addDays(-1));
        slozka.writeBytes(QStringLiteral("vardek"), "program");
    }
    QVERIFY(EvidenceNeporusena(slozka.folder()));
    QVERIFY(EvidenceNeporusena(slozka.folder(), true));

    ScriptedObsluha obsluha; // expects nothing
    Kontrola(slozka.folder(), obsluha, soubor);
    NactiDatabazi(slozka.folder(), obsluha, false);
    QCOMPARE(NactiPoradi(slozka.folder(), obsluha), 1);
    QVERIFY(obsluha.allAnswered());
    QVERIFY(obsluha.messages().isEmpty());
    QVERIFY(EvidenceNeporusena(slozka.folder()));
    QVERIFY(EvidenceNeporusena(slozka.folder(), true));

    // The first registration of the demo starts the register's rows.
    Okno okno(slozka, soubor);
    okno.obsluha.expectMessage(QStringLiteral("Byly všechny logistické etikety v počtu 1 "
                                              "vytištěny správně?\r\nOdpovíte-li Ano, bude "
                                              "logistická jednotka začleněna do evidence!"),
                               QStringLiteral("Důležitý dotaz!"), Ikona::Otaznik, Tlacitka::AnoNe);
    qint32 poradi = 1;
    QVERIFY(okno.evidence.PotvrdTisk(1, RadkyJednotek(1, 1), 1, poradi));
    QVERIFY(okno.obsluha.allAnswered());
    QCOMPARE(NactiPoradi(slozka.folder(), okno.obsluha), 2);
}

QTEST_GUILESS_MAIN(TestDemo)
#include "tst_demo.moc"
