// Crossing out registered units: the button, the double click in the shown register, the
// password asked once per run, archive pages and their backups.

#include "Evidence.h"
#include "Okno.h"

#include "common/Text1250.h"
#include "label/Gs1.h"
#include "register/Kontrola.h"
#include "register/Skrtani.h"
#include "register/StrankaEvidence.h"

#include <QTest>

namespace {

// Tests crossing out registered units through an Okno that pairs a scripted operator (obsluha)
// with a fake browser (web). Each test queues the prompts and messages it expects, in the order
// they must appear, and then triggers the action. The button path calls Skrtnout, while the double
// click path calls TitulekZmenen with an "Odstranit " title. Each test then checks that every
// expectation was answered. It also compares the register files through BezPecetu, checks backups,
// file times and snapshots, and inspects which browser operations were recorded.
const QString E = QStringLiteral("Evidence/evidence.html");
const QString A = QStringLiteral("Evidence/archiv.html");
// Appended to the password prompt only when crossing out starts from the button; a double click
// asks with the Chranene reason instead and gets no appendix.
const QString Dodatek =
    QStringLiteral("\r\n\r\n(V evidenci zobrazené uvnitř Vardeku můžete škrtat i dvojklikem na "
                   "řádek.)");
const QString Chranene = QStringLiteral("Škrtání v evidenci je chráněno heslem.");

// Queues the SSCC prompt and returns its expectation so the caller can chain answer(). The prompt
// shows the fixed prefix, which is why eight trailing digits are enough as an answer.
ScriptedObsluha::Ocekavani& OcekavejSscc(ScriptedObsluha& obsluha)
{
    return obsluha.expectPrompt(
        QStringLiteral("Zkopírujte celé SSCC číslo nebo opište z etikety zbytek SSCC čísla "
                       "logistické jednotky, kterou chcete vyškrtnout v\u00A0evidenci:\r\n\r\n"
                       "3859123456..."),
        QStringLiteral("Vyškrtnout logistickou jednotku"), RezimDotazu::ProstyDotaz, false);
}

// Builds the crossed-out form of a unit row by inserting ZnackaVyrazeni at offset 3 of
// RadekJednotky. Tests use it as the replacement text when building the expected page.
QString Vyrazeny(qint64 serial)
{
    return RadekJednotky(serial).insert(3, evidence::ZnackaVyrazeni);
}

// Checks EvidenceNeporusena in both modes and requires the backup to be byte-identical to the
// register, so every rewrite of the register must also rewrite Zaloha/evidence.html.
void OverShodu(const TestFolder& slozka)
{
    QVERIFY(EvidenceNeporusena(slozka.folder()));
    QVERIFY(EvidenceNeporusena(slozka.folder(), true));
    QCOMPARE(slozka.readBytes(QStringLiteral("Zaloha/evidence.html")), slozka.readBytes(E));
}

} // namespace

class TestSkrtani : public QObject {
    Q_OBJECT

private slots:
    void buttonCrossesOutByFullOrShortNumber_data();
    void buttonCrossesOutByFullOrShortNumber();
    void archivePageAndItsBackupChange();
    void blockWithoutArchivePage();
    void buttonVersusDoubleClickOnACrossedOutRow();
    void refusedEntries_data();
    void refusedEntries();
    void passwordIsAskedOncePerRun();
    void wrongPasswordLeavesTheRegisterLocked();
    void doubleClickOnAHeaderRow();
    void otherTitlesGetTheScript();
    void crossingOutAHandEditedRegisterChangesTheRestoredPage();
};

void TestSkrtani::buttonCrossesOutByFullOrShortNumber_data()
{
    QTest::addColumn<QString>("zadano");
    // clang-format off
    QTest::newRow("18 digits") << SsccSerialu(15);
    // Eight characters are the serial plus the check digit; the prompt's prefix supplies the rest.
    QTest::newRow("last 8 digits: serial and check digit") << SsccSerialu(15).right(8);
    // clang-format on
}

void TestSkrtani::buttonCrossesOutByFullOrShortNumber()
{
    QFETCH(QString, zadano);
    TestFolder slozka = Instalace(40);
    // Fixes the archive time and runs Vypocet first, so the final comparison proves that crossing
    // out leaves archiv.html untouched.
    NastavCas(slozka, A, QDateTime(QDate(2026, 12, 5), QTime(9, 7, 3)));
    QVERIFY(Vypocet(slozka.folder()).stav == VysledekZapisu::Stav::Provedeno);
    const qint64 casIndexu = CasSouboru(slozka, A);
    const QString predtim = BezPecetu(slozka.readBytes(E));
    Okno okno(slozka);
    okno.web.Otevri(slozka.path(E));
    // Clears the recorded browser calls, so the later count of Obnov covers only the crossing out.
    okno.web.zapomen();

    OcekavejHeslo(okno.obsluha, QString(), false, Dodatek).answer(HesloEvidenceText());
    OcekavejSscc(okno.obsluha).answer(zadano);
    QVERIFY(okno.evidence.Skrtnout(41));
    QVERIFY(okno.obsluha.allAnswered());
    // A correct password leaves the register unlocked for the rest of the run.
    QVERIFY(okno.evidence.EvidenceOdemcena());

    QString ocekavano = predtim;
    ocekavano.replace(RadekJednotky(15), Vyrazeny(15));
    QCOMPARE(BezPecetu(slozka.readBytes(E)), ocekavano);
    OverShodu(slozka);
    // The shown register is refreshed; the registration time stays.
    QCOMPARE(okno.web.volaniOperace(QStringLiteral("Obnov")).size(), 1);
    QCOMPARE(CasSouboru(slozka, A), casIndexu);
}

void TestSkrtani::archivePageAndItsBackupChange()
{
    // With 2050 units, serial 1234 lies on archive page evidence-1.html rather than on the current
    // page.
    TestFolder slozka = Instalace(2050);
    const QString stranka = QStringLiteral("Evidence/evidence-1.html");
    const QByteArray predtim = slozka.readBytes(stranka);
    const QByteArray aktualni = BezPecetu(slozka.readBytes(E)).toUtf8();
    Okno okno(slozka);
    okno.web.OtevriText(PrazdnaStranka); // the blank page is shown: nothing to refresh

    OcekavejHeslo(okno.obsluha, QString(), false, Dodatek).answer(HesloEvidenceText());
    OcekavejSscc(okno.obsluha).answer(SsccSerialu(1234));
    QVERIFY(okno.evidence.Skrtnout(2051));
    QVERIFY(okno.obsluha.allAnswered());

    QByteArray ocekavano = predtim;
    // Archive pages are compared as raw bytes, so the rows are converted with DoCp1250 before
    // replacing.
    ocekavano.replace(DoCp1250(RadekJednotky(1234)), DoCp1250(Vyrazeny(1234)));
    QCOMPARE(slozka.readBytes(stranka), ocekavano);
    QCOMPARE(slozka.readBytes(QStringLiteral("Zaloha/evidence-1.html")), ocekavano);
    // The backup of the archive page must carry the same file time as the page itself.
    QCOMPARE(CasSouboru(slozka, QStringLiteral("Zaloha/evidence-1.html")),
             CasSouboru(slozka, stranka));
    QCOMPARE(BezPecetu(slozka.readBytes(E)).toUtf8(), aktualni);
    OverShodu(slozka);
    QVERIFY(okno.web.volaniOperace(QStringLiteral("Obnov")).isEmpty());
    // A startup Kontrola with no expectations queued must raise no prompt at all, which shows the
    // page and its backup still agree.
    ScriptedObsluha start;
    Kontrola(slozka.folder(), start, QString());
    QVERIFY(start.allAnswered());
}

void TestSkrtani::blockWithoutArchivePage()
{
    TestFolder slozka = Instalace(1100);
    // Serial 500 would be on evidence-0.html; without that page the search fails, the message
    // names the missing file, and the snapshot proves nothing was written.
    QVERIFY(QFile::remove(slozka.path(QStringLiteral("Evidence/evidence-0.html"))));
    const Snimek predtim = Snimkuj(slozka);
    Okno okno(slozka);
    OcekavejHeslo(okno.obsluha, QString(), false, Dodatek).answer(HesloEvidenceText());
    OcekavejSscc(okno.obsluha).answer(SsccSerialu(500).right(8));
    okno.obsluha.expectMessage(QStringLiteral("Hledaná logistická jednotka ani příslušný "
                                              "archivní soubor \"evidence-0.html\" neexistuje."),
                               QStringLiteral("Chyba!"), Ikona::Stop);
    QVERIFY(!okno.evidence.Skrtnout(1101));
    QVERIFY(okno.obsluha.allAnswered());
    QVERIFY(Snimkuj(slozka) == predtim);
}

void TestSkrtani::buttonVersusDoubleClickOnACrossedOutRow()
{
    TestFolder slozka = Instalace(25);
    Okno okno(slozka);
    okno.web.Otevri(slozka.path(E));
    OcekavejHeslo(okno.obsluha, QString(), false, Dodatek).answer(HesloEvidenceText());
    OcekavejSscc(okno.obsluha).answer(SsccSerialu(7));
    QVERIFY(okno.evidence.Skrtnout(26));
    const QString vyrazena = BezPecetu(slozka.readBytes(E));
    QVERIFY(vyrazena.contains(Vyrazeny(7)));

    // The button again: the row stays crossed out, the page is still rewritten and resealed.
    NastavCas(slozka, E, QDateTime::currentDateTimeUtc().addDays(-1));
    QVERIFY(Vypocet(slozka.folder()).stav == VysledekZapisu::Stav::Provedeno);
    NastavCas(slozka, E, QDateTime::currentDateTimeUtc().addDays(-1));
    NastavCas(slozka, QStringLiteral("Zaloha/evidence.html"),
              QDateTime::currentDateTimeUtc().addDays(-1));
    const qint64 pred = CasSouboru(slozka, E);
    // Only the SSCC prompt is queued, because the password was already accepted earlier in this
    // run.
    OcekavejSscc(okno.obsluha).answer(SsccSerialu(7));
    QVERIFY(okno.evidence.Skrtnout(26));
    QCOMPARE(BezPecetu(slozka.readBytes(E)), vyrazena);
    QVERIFY(CasSouboru(slozka, E) > pred);
    OverShodu(slozka);

    // A double click on it restores it; the page title is set to "Nic" first.
    okno.web.zapomen();
    // No prompt is queued, so restoring a crossed-out row by double click asks neither for the
    // password nor for the SSCC.
    okno.evidence.TitulekZmenen(QStringLiteral("Odstranit ") + SsccSerialu(7), 26);
    QVERIFY(okno.obsluha.allAnswered());
    QCOMPARE(BezPecetu(slozka.readBytes(E)).count(evidence::ZnackaVyrazeni), 0);
    OverShodu(slozka);
    QCOMPARE(okno.web.volaniOperace(QStringLiteral("NastavTitulek")),
             QStringList{QStringLiteral("Nic")});
    QCOMPARE(okno.web.volaniOperace(QStringLiteral("Obnov")).size(), 1);
    QCOMPARE(okno.web.volani().last(),
             (FakeProhlizec::Volani{QStringLiteral("Zobraz"), {QStringLiteral("ano")}}));
}

void TestSkrtani::refusedEntries_data()
{
    QTest::addColumn<QString>("zadano");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<QString>("titulek");
    // Icons are stored as int in the data table and cast back to Ikona when the expectation is
    // set.
    QTest::addColumn<int>("ikona");

    const QString format = QStringLiteral("Nesprávný formát čísla.");
    const QString skrtani = QStringLiteral("Chyba při škrtání.");
    // clang-format off
    QTest::newRow("10 digits") << "0000001234" << format << skrtani << int(Ikona::Stop);
    QTest::newRow("17 digits") << SsccSerialu(3).left(17) << format << skrtani << int(Ikona::Stop);
    QTest::newRow("unit not registered") << SsccSerialu(30).right(8) << "Logistická jednotka se zadaným SSCC číslem v evidenci neexistujte." << NazevProgramu << int(Ikona::Zadna);
    QTest::newRow("8 characters that are not digits") << "ABCDEFGH" << "Logistická jednotka se zadaným SSCC číslem v evidenci neexistujte." << NazevProgramu << int(Ikona::Zadna);
    // clang-format on
}

void TestSkrtani::refusedEntries()
{
    QFETCH(QString, zadano);
    QFETCH(QString, zprava);
    QFETCH(QString, titulek);
    QFETCH(int, ikona);
    TestFolder slozka = Instalace(25);
    const Snimek predtim = Snimkuj(slozka);
    Okno okno(slozka);
    okno.web.Otevri(slozka.path(E));
    okno.web.zapomen();
    OcekavejHeslo(okno.obsluha, QString(), false, Dodatek).answer(HesloEvidenceText());
    OcekavejSscc(okno.obsluha).answer(zadano);
    okno.obsluha.expectMessage(zprava, titulek, static_cast<Ikona>(ikona));
    QVERIFY(!okno.evidence.Skrtnout(26));
    QVERIFY(okno.obsluha.allAnswered());
    // A refused entry must leave every file unchanged and must not refresh the shown register.
    QVERIFY(Snimkuj(slozka) == predtim);
    QVERIFY(okno.web.volaniOperace(QStringLiteral("Obnov")).isEmpty());
}

void TestSkrtani::passwordIsAskedOncePerRun()
{
    TestFolder slozka = Instalace(25);
    Okno okno(slozka);
    // The first crossing out (a double click) asks with its reason; later ones ask nothing.
    OcekavejHeslo(okno.obsluha, Chranene, false).answer(HesloEvidenceText());
    okno.evidence.TitulekZmenen(QStringLiteral("Odstranit ") + SsccSerialu(3), 26);
    OcekavejSscc(okno.obsluha).answer(SsccSerialu(4));
    QVERIFY(okno.evidence.Skrtnout(26));
    okno.evidence.TitulekZmenen(QStringLiteral("Odstranit ") + SsccSerialu(5), 26);
    QVERIFY(okno.obsluha.allAnswered());
    const QString stranka = BezPecetu(slozka.readBytes(E));
    // All three serials end up crossed out: two by double click and one by the button, after a
    // single password prompt.
    for (const qint64 s : {3, 4, 5})
        QVERIFY(stranka.contains(Vyrazeny(s)));
    OverShodu(slozka);
}

void TestSkrtani::wrongPasswordLeavesTheRegisterLocked()
{
    TestFolder slozka = Instalace(25);
    const Snimek predtim = Snimkuj(slozka);
    Okno okno(slozka);
    OcekavejHeslo(okno.obsluha, QString(), false, Dodatek).answer(QStringLiteral("zelenyklic"));
    // The wrong password is answered with Storno on the Znovu/Storno message, so Skrtnout fails
    // and the register stays locked.
    okno.obsluha
        .expectMessage(QStringLiteral("Nesprávné heslo!"), QStringLiteral("Chyba"), Ikona::Stop,
                       Tlacitka::ZnovuStorno)
        .answer(Tlacitko::Storno);
    QVERIFY(!okno.evidence.Skrtnout(26));
    QVERIFY(!okno.evidence.EvidenceOdemcena());
    // After a failure the password is asked again. An empty answer ends the attempt without any
    // message and still changes nothing.
    OcekavejHeslo(okno.obsluha, QString(), false, Dodatek).answer(QString());
    QVERIFY(!okno.evidence.Skrtnout(26));
    QVERIFY(okno.obsluha.allAnswered());
    QVERIFY(Snimkuj(slozka) == predtim);
}

void TestSkrtani::doubleClickOnAHeaderRow()
{
    TestFolder slozka = Instalace(25);
    Okno okno(slozka);
    OcekavejHeslo(okno.obsluha, Chranene, false).answer(HesloEvidenceText());
    okno.obsluha.expectMessage(QStringLiteral("Nesprávný formát čísla."),
                               QStringLiteral("Chyba při škrtání."), Ikona::Stop);
    // The text after "Odstranit " is not a number, as on a header row, so the format error comes
    // right after the password and no SSCC prompt appears.
    okno.evidence.TitulekZmenen(QStringLiteral("Odstranit SSCC"), 26);
    QVERIFY(okno.obsluha.allAnswered());
    QVERIFY(okno.web.volaniOperace(QStringLiteral("Obnov")).isEmpty());
}

void TestSkrtani::otherTitlesGetTheScript()
{
    TestFolder slozka = Instalace(1);
    Okno okno(slozka);
    // The "Nic" title produces no browser call. The register's own title injects SkriptOdstranit
    // and then shows the page.
    okno.evidence.TitulekZmenen(QStringLiteral("Nic"), 2);
    QVERIFY(okno.web.volani().isEmpty());
    okno.evidence.TitulekZmenen(QStringLiteral("Evidence logistických jednotek"), 2);
    const QList<FakeProhlizec::Volani> ocekavano = {
        {QStringLiteral("SpustSkript"), {SkriptOdstranit}},
        {QStringLiteral("Zobraz"), {QStringLiteral("ano")}},
    };
    QCOMPARE(okno.web.volani(), ocekavano);
}

void TestSkrtani::crossingOutAHandEditedRegisterChangesTheRestoredPage()
{
    // A page edited by hand is restored by the check before the crossing out; the crossing
    // out then changes the restored page, so the edit is not sealed into the register.
    TestFolder slozka = Instalace(25);
    const QString puvodni = BezPecetu(slozka.readBytes(E));
    QByteArray upravena = slozka.readBytes(E);
    // Removing row 25 from the raw bytes makes the file differ from what the program wrote, so the
    // check asks for the Zasah password before the crossing out.
    upravena.replace(DoCp1250(RadekJednotky(25)), QByteArray());
    slozka.writeBytes(E, upravena);
    Okno okno(slozka);
    OcekavejHeslo(okno.obsluha, Chranene, false).answer(HesloEvidenceText());
    OcekavejHeslo(okno.obsluha, Zasah, true).answer(HesloEvidenceText());
    okno.evidence.TitulekZmenen(QStringLiteral("Odstranit ") + SsccSerialu(9), 26);
    QVERIFY(okno.obsluha.allAnswered());
    QString ocekavano = puvodni;
    // The expected page is the unedited original with only serial 9 crossed out, so row 25 is
    // back.
    ocekavano.replace(RadekJednotky(9), Vyrazeny(9));
    QCOMPARE(BezPecetu(slozka.readBytes(E)), ocekavano);
    OverShodu(slozka);
}

// Runs the test slots under a core application without a GUI, which the fake browser and scripted
// operator make possible.
QTEST_GUILESS_MAIN(TestSkrtani)
#include "tst_skrtani.moc"
