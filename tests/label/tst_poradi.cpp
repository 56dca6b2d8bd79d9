/*
 * Checks how the next unit serial is found at start. PoradiZEvidence takes the serial in the SSCC
 * cell of the register page's last row and adds one. NactiPoradi loads Evidence/evidence.html from
 * a folder and starts from that serial, but never below one above a serial the page shows or the
 * archive pages account for. It ends the program through obsluha, with a message and
 * KonecProgramu, when the register is missing or the serial leaves its range.
 */
#include "label/Poradi.h"

#include "Konfigurace.h"
#include "ScriptedObsluha.h"
#include "TestFolder.h"
#include "label/Gs1.h"

#include <QDir>
#include <QTest>

namespace {

// The head ends by opening the table, with a link to the archive page evidence-0.html before it.
const QString hlava = QStringLiteral(
    "<title>Evidence logistických jednotek</title><meta charset=\"windows-1250\">"
    "<style>td,tr{font-size:8pt;font-family:Arial}.vyrazena td{text-decoration:line-through}"
    "</style><a href=\"evidence-0.html\">Předchozí evidence z archivu</a><table width=\"100%\" "
    "border=\"1\" style=\"border-collapse:collapse\">");
const QString zahlavi =
    QStringLiteral("<tr><th>SSCC<th>Objednávka<th>Dodací list<th>Dodání<th>Trvanlivost<th>Výrobek"
                   "<th>GTIN spotřeb. j.<th>GTIN obchodní j.<th>Ks<th>Šarže<th>kg");

// A unit row whose SSCC cell holds the given text.
QString Radek(const QString& bunkaSscc, const QString& trida = QString())
{
    // Every cell but the first is fixed; only the SSCC cell varies, because the serial is read
    // from it.
    return QStringLiteral("<tr") + trida + QStringLiteral(">") + QStringLiteral("<td>") +
           bunkaSscc +
           QStringLiteral("<td>Coop 15<td>DL 7<td>2026-12-07<td>2027-01-05<td>Eidam 30%"
                          "<td>8594001234561<td>18594001234568<td>40<td>A12<td>480,00");
}

// A unit row for a serial, with its full SSCC.
QString RadekPoradi(const QString& sedmCislic, const QString& trida = QString())
{
    const QString data = QStringLiteral("3859") + CisloFirmy() + sedmCislic;
    // The check digit is computed so the row holds a well-formed 18-digit SSCC, whose serial is
    // the seven digits after the first ten.
    return Radek(data + QString::number(KontrolniCislice(data)), trida);
}

} // namespace

class TestPoradi : public QObject {
    Q_OBJECT

private slots:
    void serialFollowsTheLastRow_data();
    void serialFollowsTheLastRow();
    void startStopsOutsideTheSerialRange_data();
    void startStopsOutsideTheSerialRange();
    void missingRegisterEndsTheProgram();
    void startNeverFallsBelowTheArchive();
};

void TestPoradi::serialFollowsTheLastRow_data()
{
    QTest::addColumn<QString>("evidence");
    QTest::addColumn<qint64>("serial"); // after the last row
    QTest::addColumn<qint64>("start");  // at start: never below a serial the page shows

    // clang-format off
    QTest::newRow("empty register, sealed") << hlava + QString(310, u' ') << qint64(1) << qint64(1);
    QTest::newRow("empty file") << QString() << qint64(1) << qint64(1);
    QTest::newRow("one row") << hlava + RadekPoradi("0000041") << qint64(42) << qint64(42);
    QTest::newRow("header row before serial 20") << hlava + RadekPoradi("0000019") + zahlavi + RadekPoradi("0000020") + QString(77, u' ') << qint64(21) << qint64(21);
    QTest::newRow("last row 0999999") << hlava + RadekPoradi("0999999") << qint64(1000000) << qint64(1000000);
    // PoradiZEvidence follows the last row only (5 → 6), yet the start stays above the 900 shown
    // earlier on the page, so a row out of order cannot make a serial repeat.
    QTest::newRow("only the last row counts") << hlava + RadekPoradi("0000900") + RadekPoradi("0000005") << qint64(6) << qint64(901);
    QTest::newRow("crossed-out last row still counts") << hlava + RadekPoradi("0000007") + RadekPoradi("0000008", QStringLiteral(" class=\"vyrazena\"")) << qint64(9) << qint64(9);
    // A non-numeric serial counts as 0, and only the leading digits of a damaged one are used:
    // 0012x45 reads as 12, so the next serial is 13.
    QTest::newRow("garbage in the SSCC cell reads as 0") << hlava + Radek("smazáno") << qint64(1) << qint64(1);
    QTest::newRow("numeric prefix of a damaged serial") << hlava + Radek(QStringLiteral("3859") + CisloFirmy() + QStringLiteral("0012x45")) << qint64(13) << qint64(13);
    // A row cut off before its cells are complete yields no serial, so the count starts at 1.
    QTest::newRow("fewer cells than one row") << hlava + "<tr><td>3859<td>x" << qint64(1) << qint64(1);
    // clang-format on
}

void TestPoradi::serialFollowsTheLastRow()
{
    QFETCH(QString, evidence);
    QFETCH(qint64, serial);
    QCOMPARE(PoradiZEvidence(evidence), serial);

    TestFolder dir;
    dir.write(QStringLiteral("Evidence/evidence.html"), evidence);
    ScriptedObsluha obsluha;
    QFETCH(qint64, start);
    QCOMPARE(NactiPoradi(dir.folder(), obsluha), start);
    QVERIFY(obsluha.allAnswered());
}

void TestPoradi::startStopsOutsideTheSerialRange_data()
{
    QTest::addColumn<QString>("serialDigits"); // of the last row
    QTest::addColumn<QString>("message");      // empty: the program starts
    QTest::addColumn<qint64>("serial");

    // clang-format off
    QTest::newRow("last row 1000000") << "1000000" << "Byl překročen maximální SSCC, Vardek se ukončí." << 0LL;
    QTest::newRow("last row 9999999, no overflow") << "9999999" << "Byl překročen maximální SSCC, Vardek se ukončí." << 0LL;
    // A start serial of −1 is accepted and −2 is not. The digit after the seven serial digits is a
    // plain 0, so the check digit plays no part in these rows.
    QTest::newRow("minus two gives minus one: still starts") << "-000002" << "" << -1LL;
    QTest::newRow("minus three gives minus two") << "-000003" << "Byl podkročen minimální SSCC, Vardek se ukončí." << 0LL;
    // clang-format on
}

void TestPoradi::startStopsOutsideTheSerialRange()
{
    QFETCH(QString, serialDigits);
    QFETCH(QString, message);
    QFETCH(qint64, serial);
    TestFolder dir;
    dir.write(QStringLiteral("Evidence/evidence.html"),
              hlava + Radek(QStringLiteral("3859") + CisloFirmy() + serialDigits + u'0'));
    ScriptedObsluha obsluha;
    if (message.isEmpty()) {
        QCOMPARE(NactiPoradi(dir.folder(), obsluha), serial);
    } else {
        obsluha.expectMessage(message, QStringLiteral("Vardek"), Ikona::Zadna);
        // Ending the program is an exception, so the scripted message has to be shown before
        // NactiPoradi throws.
        QVERIFY_THROWS_EXCEPTION(KonecProgramu, NactiPoradi(dir.folder(), obsluha));
    }
    QVERIFY(obsluha.allAnswered());
}

void TestPoradi::missingRegisterEndsTheProgram()
{
    TestFolder dir;
    dir.mkdir(QStringLiteral("Evidence"));
    ScriptedObsluha obsluha;
    // The message gives the missing file's path in native separators and the configured contact,
    // under a critical-error caption with the stop icon.
    obsluha.expectMessage(QStringLiteral("Soubor ") +
                              QDir::toNativeSeparators(dir.path("Evidence/evidence.html")) +
                              QStringLiteral(" nebyl nalezen.\r\nNevíte-li, jak problém napravit, "
                                             "kontaktujte výrobce na ") +
                              QString::fromUtf8(konfigurace::KontaktniEmail) + u'.',
                          QStringLiteral("Kritická chyba"), Ikona::Stop);
    QVERIFY_THROWS_EXCEPTION(KonecProgramu, NactiPoradi(dir.folder(), obsluha));
    QVERIFY(obsluha.allAnswered());
}

void TestPoradi::startNeverFallsBelowTheArchive()
{
    // A current page that lost its rows while archive pages 0 and 1 hold the serials up to
    // 2000: the next serial must not be one of theirs.
    TestFolder dir;
    // The archive pages hold only the head, so the expected 2001 comes from how many of them
    // exist, not from any row in them.
    dir.write(QStringLiteral("Evidence/evidence.html"), hlava + RadekPoradi("0000012"));
    dir.write(QStringLiteral("Evidence/evidence-0.html"), hlava);
    dir.write(QStringLiteral("Evidence/evidence-1.html"), hlava);
    ScriptedObsluha obsluha;
    QCOMPARE(NactiPoradi(dir.folder(), obsluha), 2001);
}

QTEST_APPLESS_MAIN(TestPoradi)
#include "tst_poradi.moc"
