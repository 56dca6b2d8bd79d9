// The register's seal and its reconciliation with the backup at start.

#include "Evidence.h"
#include "Okno.h"

#include "common/KontrolniSoucet.h"
#include "common/Soubory.h"
#include "common/Text1250.h"
#include "database/NactiDatabazi.h"
#include "label/Poradi.h"
#include "register/Kontrola.h"
#include "register/SoucetEvidence.h"
#include "register/StrankaEvidence.h"

#include <QTest>

namespace {

// Paths relative to the test folder: the register's current page and index, then the same two
// files in the backup folder; the tests compare each pair to see which copy won.
const QString E = QStringLiteral("Evidence/evidence.html");
const QString A = QStringLiteral("Evidence/archiv.html");
const QString ZE = QStringLiteral("Zaloha/evidence.html");
const QString ZA = QStringLiteral("Zaloha/archiv.html");

// The question Kontrola is expected to ask, with Yes and No buttons, when the register and its
// backup are both intact but differ.
const QString Dotaz = QStringLiteral(
    "V počítači jsou nyní dvě odlišné (ale přitom) platné evidence. Přejete si přepsat starší "
    "soubory novějšími? (Doporučeno: Ano.)");
// Expected instead of Zasah in the password prompt after the operator answers Yes to Dotaz;
// Nedoporucena is the one after No.
const QString Doporucena = QStringLiteral(
    "Byla vybrána doporučená varianta přepsání starších souborů evidence novějšími.");
const QString Nedoporucena = QStringLiteral("Bylo vybráno přepsání novějších souborů evidence "
                                            "soubory staršími. Tato varianta NENÍ doporučena.");

// Runs the start check on the test folder. An empty programSoubor is what every test but the
// reinstallation ones passes; those give the path of a program file whose time is compared with
// the backup's.
void Kontroluj(const TestFolder& slozka, ScriptedObsluha& obsluha,
               const QString& programSoubor = QString())
{
    Kontrola(slozka.folder(), obsluha, programSoubor);
}

// Replaces a file's text keeping its time, as an editor that preserves times would.
void Prepis(const TestFolder& slozka, const QString& relativni, const QByteArray& obsah)
{
    // The time is read before writing because writeBytes gives the file a new time. Restoring it
    // leaves only the content changed, so the damage can be found by the seal alone and not by a
    // time.
    const QDateTime cas = QFileInfo(slozka.path(relativni)).lastModified();
    slozka.writeBytes(relativni, obsah);
    NastavCas(slozka, relativni, cas);
}

// Both copies must carry a valid seal (the second call checks the backup), and their current pages
// must be byte for byte the same.
void OverShodu(const TestFolder& slozka)
{
    QVERIFY(EvidenceNeporusena(slozka.folder()));
    QVERIFY(EvidenceNeporusena(slozka.folder(), true));
    QCOMPARE(slozka.readBytes(ZE), slozka.readBytes(E));
}

} // namespace

// Each *_data slot fills the table for the test of the same name, and QFETCH reads one row of it
// per run.
class TestKontrola : public QObject {
    Q_OBJECT

private slots:
    void fileTimeCode_data();
    void fileTimeCode();
    void newerToTheMinute_data();
    void newerToTheMinute();
    void olderFormatCheckValue_data();
    void olderFormatCheckValue();
    void checkValueCoversPageLogoIndexAndArchiveTimes();
    void intactRegisterAsksNothingAndWritesNothing();
    void damagedRegisterIsRestoredAfterThePassword_data();
    void damagedRegisterIsRestoredAfterThePassword();
    void refusedPasswordEndsWithFilesAsTheyWere();
    void touchedArchivePageInBothCopies();
    void missingRegisterFolderIsCreatedAndRestored();
    void deletedBackupPageRebuildsTheWholeBackup();
    void bothDamagedAcceptedAsTheyAre_data();
    void bothDamagedAcceptedAsTheyAre();
    void twoIntactCopiesThatDiffer_data();
    void twoIntactCopiesThatDiffer();
    void reinstallationKeepsARegisterThatMovedOn();
    void reinstallationRestoresAnEmptiedRegister();
    void noReinstallationWhenTheBackupIsNewer();
    void failedRestoreIsReportedOnce();
};

// Rows give nanoseconds since the Unix epoch and the code KodCasuSouboru must return. The third
// row differs from the second only by 123456789 ns, yet its code differs, so sub-second time
// counts.
void TestKontrola::fileTimeCode_data()
{
    QTest::addColumn<qint64>("ns");
    QTest::addColumn<int>("kod");
    // clang-format off
    // Windows file time halves: low −629717632, high 31226616.
    QTest::newRow("2026-01-01 08:30:15 UTC") << 1767256215LL * 1000000000 << 676;
    QTest::newRow("2026-12-05 09:07:03 UTC") << 1796461623LL * 1000000000 << 438;
    QTest::newRow("with 123456789 ns: 100-ns intervals count") << 1796461623LL * 1000000000 + 123456789 << 310;
    // clang-format on
}

void TestKontrola::fileTimeCode()
{
    QFETCH(qint64, ns);
    QFETCH(int, kod);
    // The first row's code, 676, is reused below as the amount an archive page with that time adds
    // to the seal.
    QCOMPARE(KodCasuSouboru(ns), kod);
}

// JeNovejsi is expected to compare to the whole minute: 50 seconds later in the same minute is not
// newer, 60 seconds is. The last two rows show that the full date decides and not the day of the
// month: 1 January 2027 is newer than 5 December 2026, and 30 November is older.
void TestKontrola::newerToTheMinute_data()
{
    QTest::addColumn<QDateTime>("a");
    QTest::addColumn<QDateTime>("b");
    QTest::addColumn<bool>("novejsi");
    const QDateTime t(QDate(2026, 12, 5), QTime(9, 7, 3), Qt::UTC);
    // clang-format off
    QTest::newRow("equal") << t << t << false;
    QTest::newRow("later second, same minute") << t.addSecs(50) << t << false;
    QTest::newRow("one minute later") << t.addSecs(60) << t << true;
    QTest::newRow("one minute earlier") << t.addSecs(-60) << t << false;
    QTest::newRow("next month, earlier day") << QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC) << t << true;
    QTest::newRow("earlier month, later day") << QDateTime(QDate(2026, 11, 30), QTime(23, 59), Qt::UTC) << t << false;
    // clang-format on
}

void TestKontrola::newerToTheMinute()
{
    QFETCH(QDateTime, a);
    QFETCH(QDateTime, b);
    QFETCH(bool, novejsi);
    QCOMPARE(JeNovejsi(a, b), novejsi);
}

// The thirteen digits join the company number and the unit serial, as the row names split them.
// The last row gives the largest input.
void TestKontrola::olderFormatCheckValue_data()
{
    QTest::addColumn<QString>("cislice");
    QTest::addColumn<int>("soucet");
    // clang-format off
    QTest::newRow("company 123456, serial 0000999") << "1234560000999" << 523;
    QTest::newRow("company 123456, serial 1234567") << "1234561234567" << 416;
    QTest::newRow("all nines, reduced modulo 843") << "9999999999999" << 54;
    // clang-format on
}

void TestKontrola::olderFormatCheckValue()
{
    QFETCH(QString, cislice);
    QFETCH(int, soucet);
    // The scope operator is required here because QFETCH declared a local int named soucet, which
    // hides the free function.
    QCOMPARE(::soucet(cislice), soucet);
}

// Worked through: the page "<table><tr><td>1   " loses its three trailing spaces, and the index
// "idx  " loses its two. The text summed is then "<table><tr><td>1LOGOidx". An index made only of
// spaces adds nothing. Two archive times t each add 676, giving (text + 1352) % 1069.
void TestKontrola::checkValueCoversPageLogoIndexAndArchiveTimes()
{
    // The page without its seal, the logo and the index are summed as one text without its
    // trailing spaces; each archive page adds the code of its time.
    const QByteArray stranka = "<table><tr><td>1   ";
    const QByteArray logo = "LOGO";
    const QByteArray index = "idx  ";
    const int text = KontrolniSoucet(u"<table><tr><td>1LOGOidx");
    QCOMPARE(SoucetEvidence(stranka, logo, index, {}), text);
    QCOMPARE(SoucetEvidence(stranka, logo, QByteArray("  "), {}),
             KontrolniSoucet(u"<table><tr><td>1LOGO"));
    const qint64 t = 1767256215LL * 1000000000;
    QCOMPARE(SoucetEvidence(stranka, logo, index, {t, t}), (text + 2 * 676) % 1069);
}

// Snimek compares content and times, so equality shows that the check neither rewrote nor touched
// any file.
void TestKontrola::intactRegisterAsksNothingAndWritesNothing()
{
    TestFolder slozka = Instalace(1234);
    const Snimek predtim = Snimkuj(slozka);
    ScriptedObsluha obsluha;
    Kontroluj(slozka, obsluha);
    QVERIFY(obsluha.allAnswered());
    QVERIFY(Snimkuj(slozka) == predtim);
}

// Each row damages one file of the register or of the storage folder holding the logo; the backup
// stays intact.
void TestKontrola::damagedRegisterIsRestoredAfterThePassword_data()
{
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<QByteArray>("obsah"); // "": touch only; "+": one trailing space more

    // clang-format off
    QTest::newRow("one character of a row edited") << E << QByteArray("edit");
    // The page's trailing spaces are left out of the summed text, yet one more space is still
    // expected to count as damage.
    QTest::newRow("one trailing space added") << E << QByteArray("+");
    QTest::newRow("index edited") << A << QByteArray("edit");
    // Only the archive page's time changes. An archive page's time enters the seal through its
    // code, so this alone breaks it.
    QTest::newRow("archive page touched in the register only") << QStringLiteral("Evidence/evidence-0.html") << QByteArray();
    QTest::newRow("logo replaced") << QStringLiteral("Uloziste/logo.jpg") << QByteArray("edit");
    // clang-format on
}

void TestKontrola::damagedRegisterIsRestoredAfterThePassword()
{
    QFETCH(QString, soubor);
    QFETCH(QByteArray, obsah);
    TestFolder slozka = Instalace(1010);
    const Snimek puvodni = Snimkuj(slozka);
    // An empty obsah changes only the time. Otherwise the middle byte is set to 'x', or to 'y' if
    // it already was 'x', so the content always differs from the original.
    if (obsah.isEmpty()) {
        NastavCas(slozka, soubor, QDateTime::currentDateTimeUtc());
    } else {
        QByteArray text = slozka.readBytes(soubor);
        if (obsah == "+")
            text += ' ';
        else
            text[text.size() / 2] = text[text.size() / 2] == 'x' ? 'y' : 'x';
        Prepis(slozka, soubor, text);
    }

    ScriptedObsluha obsluha;
    // Expectations are consumed in order. A wrong password brings an error with Retry and Cancel,
    // and Retry brings the prompt again; the restore happens only after the correct password.
    OcekavejHeslo(obsluha, Zasah, true).answer(QStringLiteral("spatne"));
    obsluha
        .expectMessage(QStringLiteral("Zadání hesla pro úpravu evidence je za této situace "
                                      "povinné.\r\nNesprávné heslo!"),
                       QStringLiteral("Chyba"), Ikona::Stop, Tlacitka::ZnovuStorno)
        .answer(Tlacitko::Znovu);
    OcekavejHeslo(obsluha, Zasah, true).answer(HesloEvidenceText());
    Kontroluj(slozka, obsluha);
    QVERIFY(obsluha.allAnswered());
    OverShodu(slozka);
    // The register is again exactly what its backup held, times included.
    Snimek po = Snimkuj(slozka);
    // Snimek maps each path to its content and time, so this compares both against the state
    // before the damage.
    QCOMPARE(po.soubory.value(soubor), puvodni.soubory.value(soubor));
    // After 1010 installed units, the next serial is 1011; the restore lost none of them.
    QCOMPARE(NactiPoradi(slozka.folder(), obsluha), 1011);
}

void TestKontrola::refusedPasswordEndsWithFilesAsTheyWere()
{
    // The edit uses writeBytes, so the page also gets a new time. The snapshot is taken after the
    // damage, because refusing the password must leave even the damaged files untouched.
    TestFolder slozka = Instalace(12);
    QByteArray text = slozka.readBytes(E);
    text.replace("DL 15", "DL 16");
    slozka.writeBytes(E, text);
    const Snimek predtim = Snimkuj(slozka);
    ScriptedObsluha obsluha;
    // An empty answer refuses the password. Kontrola then ends the program by throwing
    // KonecProgramu.
    OcekavejHeslo(obsluha, Zasah, true).answer(QString());
    QVERIFY_THROWS_EXCEPTION(KonecProgramu, Kontroluj(slozka, obsluha));
    QVERIFY(obsluha.allAnswered());
    QVERIFY(Snimkuj(slozka) == predtim);
}

void TestKontrola::touchedArchivePageInBothCopies()
{
    // Both seals broken: no intact copy to restore from, so the register is sealed anew as it
    // stands, and the operator is told.
    TestFolder slozka = Instalace(2005);
    const QDateTime ted = QDateTime::currentDateTimeUtc();
    // The same time is set on the page in both copies, so neither seal holds and neither copy can
    // repair the other.
    NastavCas(slozka, QStringLiteral("Evidence/evidence-1.html"), ted);
    NastavCas(slozka, QStringLiteral("Zaloha/evidence-1.html"), ted);
    QVERIFY(!EvidenceNeporusena(slozka.folder()));
    QVERIFY(!EvidenceNeporusena(slozka.folder(), true));
    ScriptedObsluha obsluha;
    OcekavejHeslo(obsluha, Zasah, true).answer(HesloEvidenceText());
    // The notice that the register was sealed anew comes after the password and is the last thing
    // expected.
    OcekavejPrezapecetenou(obsluha);
    Kontroluj(slozka, obsluha);
    QVERIFY(obsluha.allAnswered());
    OverShodu(slozka);
    // Resealing keeps all 2005 units, so the next serial is 2006.
    QCOMPARE(NactiPoradi(slozka.folder(), obsluha), 2006);
}

void TestKontrola::missingRegisterFolderIsCreatedAndRestored()
{
    TestFolder slozka = Instalace(1500);
    const QByteArray stranka = slozka.readBytes(E);
    // The whole register folder goes, archive pages included. The restore must create the folder
    // again before copying the pages back.
    QVERIFY(QDir(slozka.path(QStringLiteral("Evidence"))).removeRecursively());
    ScriptedObsluha obsluha;
    OcekavejHeslo(obsluha, Zasah, true).answer(HesloEvidenceText());
    Kontroluj(slozka, obsluha);
    QVERIFY(obsluha.allAnswered());
    QCOMPARE(slozka.readBytes(E), stranka);
    QVERIFY(QFile::exists(slozka.path(QStringLiteral("Evidence/evidence-0.html"))));
    OverShodu(slozka);
}

// A missing backup page does not trigger a repair of that page alone. The whole backup folder is
// rebuilt from the register and the database.
void TestKontrola::deletedBackupPageRebuildsTheWholeBackup()
{
    TestFolder slozka = Instalace(2100);
    QVERIFY(QFile::remove(slozka.path(ZE)));
    // The database file is changed by hand before the check. Its backup copy, named Vyrobky.txt
    // with a capital letter, must then match this new text.
    slozka.write(QStringLiteral("vyrobky.txt"), QStringLiteral("vyrobky upravene"));
    slozka.write(QStringLiteral("Zaloha/cizi.html"), QStringLiteral("cizi"));
    slozka.write(QStringLiteral("Zaloha/poznamka.txt"), QStringLiteral("poznamka"));
    ScriptedObsluha obsluha;
    OcekavejHeslo(obsluha, Zasah, true).answer(HesloEvidenceText());
    Kontroluj(slozka, obsluha);
    QVERIFY(obsluha.allAnswered());
    OverShodu(slozka);
    for (const QString& stranka :
         {QStringLiteral("evidence-0.html"), QStringLiteral("evidence-1.html")}) {
        QCOMPARE(slozka.readBytes(QStringLiteral("Zaloha/") + stranka),
                 slozka.readBytes(QStringLiteral("Evidence/") + stranka));
    }
    // The database backups are taken too; other pages and texts of the backup folder go.
    QCOMPARE(slozka.readBytes(QStringLiteral("Zaloha/Vyrobky.txt")),
             slozka.readBytes(QStringLiteral("vyrobky.txt")));
    QVERIFY(!QFile::exists(slozka.path(QStringLiteral("Zaloha/cizi.html"))));
    QVERIFY(!QFile::exists(slozka.path(QStringLiteral("Zaloha/poznamka.txt"))));
    QVERIFY(QFile::exists(slozka.path(QStringLiteral("Zaloha/logo.jpg"))));
}

// The flag says whether the register holds unit rows, and so whether the older format's seal can
// be built from a last unit.
void TestKontrola::bothDamagedAcceptedAsTheyAre_data()
{
    QTest::addColumn<bool>("sRadky");
    // clang-format off
    QTest::newRow("register without unit rows") << false;
    QTest::newRow("register of the older format") << true;
    // clang-format on
}

void TestKontrola::bothDamagedAcceptedAsTheyAre()
{
    QFETCH(bool, sRadky);
    TestFolder slozka = Instalace(sRadky ? 999 : 0);
    // Without the backup page there is no intact backup to restore from.
    QVERIFY(QFile::remove(slozka.path(ZE)));
    QString stranka = BezPecetu(slozka.readBytes(E));
    // The older format sealed the page with the check value of the last unit's company number
    // and serial; an empty register carries some other number of spaces.
    const int mezer = sRadky ? soucet(QStringLiteral("1234560000999")) : 3;
    // With 999 units the page ends with soucet("1234560000999") spaces, 523 by the table above.
    // The empty register gets 3 spaces.
    slozka.writeBytes(E, DoCp1250(stranka) + QByteArray(mezer, ' '));
    // The current check rejects this page, yet Kontrola is expected to accept it silently and
    // change nothing.
    QVERIFY(!EvidenceNeporusena(slozka.folder()));
    const Snimek predtim = Snimkuj(slozka);
    ScriptedObsluha obsluha;
    Kontroluj(slozka, obsluha);
    QVERIFY(obsluha.allAnswered());
    QVERIFY(Snimkuj(slozka) == predtim);
}

// Columns: whether the backup carries the newer time; whether the 25-unit state is the backup's;
// whether the operator answers Yes; whether the backup ends up overwriting the register; and
// whether an extra message announces that the choice was overridden.
void TestKontrola::twoIntactCopiesThatDiffer_data()
{
    QTest::addColumn<bool>("zalohaNovejsi");
    QTest::addColumn<bool>("viceVZaloze"); // the backup holds the 25 units, the register 20
    QTest::addColumn<bool>("ano");
    QTest::addColumn<bool>("vyhrajeZaloha");
    QTest::addColumn<bool>("volbaZmenena"); // the choice would give serials back

    // clang-format off
    QTest::newRow("newer register, Yes: the register overwrites the backup")        << false << false << true  << false << false;
    QTest::newRow("newer register, No: the backup overwrites the register")         << false << true  << false << true  << false;
    QTest::newRow("newer backup, Yes: the backup overwrites the register")          << true  << true  << true  << true  << false;
    QTest::newRow("newer backup, No: the register overwrites the backup")           << true  << false << false << false << false;
    // Traced: the register is newer and holds 25 units. No would copy the older backup over it,
    // which holds only 20 and would hand out serials 21 to 25 again. So the register is kept and
    // the message is shown.
    QTest::newRow("No would put back the backup with fewer units: register kept")  << false << false << false << false << true;
    QTest::newRow("Yes would put back the backup with fewer units: register kept") << true  << false << true  << false << true;
    QTest::newRow("Yes would keep the register with fewer units: backup wins")     << false << true  << true  << true  << true;
    // clang-format on
}

void TestKontrola::twoIntactCopiesThatDiffer()
{
    QFETCH(bool, zalohaNovejsi);
    QFETCH(bool, viceVZaloze);
    QFETCH(bool, ano);
    QFETCH(bool, vyhrajeZaloha);
    QFETCH(bool, volbaZmenena);
    // Two intact registers: one an older sealed state of 20 units, the other 25. Their times
    // decide which one is newer.
    TestFolder slozka = Instalace(20);
    const QByteArray staraStranka = slozka.readBytes(E);
    const QByteArray staryIndex = slozka.readBytes(A);
    {
        Okno okno(slozka);
        okno.obsluha.expectMessage(QStringLiteral("Byly všechny logistické etikety v počtu 5 "
                                                  "vytištěny správně?\r\nOdpovíte-li Ano, bude "
                                                  "logistická jednotka začleněna do evidence!"),
                                   QStringLiteral("Důležitý dotaz!"), Ikona::Otaznik,
                                   Tlacitka::AnoNe);
        qint32 poradi = 21;
        QVERIFY(okno.evidence.PotvrdTisk(5, RadkyJednotek(21, 5), 1, poradi));
    }
    const QByteArray novaStranka = slozka.readBytes(E);
    // The older 20-unit page and index go into whichever copy should hold fewer units; the other
    // copy keeps the 25.
    slozka.writeBytes(viceVZaloze ? E : ZE, staraStranka);
    slozka.writeBytes(viceVZaloze ? A : ZA, staryIndex);
    // A distinct text in the backup's database shows below which side's database survived.
    slozka.write(QStringLiteral("Zaloha/Vyrobky.txt"), QStringLiteral("vyrobky ze zalohy"));
    const QDateTime ted = QDateTime::currentDateTimeUtc();
    // Only the current pages get times, a day apart. The newer copy is one day old and the older
    // copy two days old.
    NastavCas(slozka, zalohaNovejsi ? E : ZE, ted.addDays(-2));
    NastavCas(slozka, zalohaNovejsi ? ZE : E, ted.addDays(-1));
    // Both copies must still be intact after the time change, which shows the current page's time
    // is outside the seal.
    QVERIFY(EvidenceNeporusena(slozka.folder()));
    QVERIFY(EvidenceNeporusena(slozka.folder(), true));

    ScriptedObsluha obsluha;
    obsluha.expectMessage(Dotaz, NazevProgramu, Ikona::Otaznik, Tlacitka::AnoNe)
        .answer(ano ? Tlacitko::Ano : Tlacitko::Ne);
    OcekavejHeslo(obsluha, ano ? Doporucena : Nedoporucena, true).answer(HesloEvidenceText());
    if (volbaZmenena)
        obsluha.expectMessage(QStringLiteral("Zvolená evidence obsahuje méně logistických "
                                             "jednotek než druhá. Aby se žádné SSCC nepoužilo "
                                             "dvakrát, ponechává se evidence, která jich obsahuje "
                                             "více."),
                              NazevProgramu, Ikona::Vykricnik);
    // When the backup wins, Kontrola copies it, with its database, over the register and then ends
    // the program. When the register wins, the check goes on and only the backup is rewritten.
    if (vyhrajeZaloha) {
        QVERIFY_THROWS_EXCEPTION(KonecProgramu, Kontroluj(slozka, obsluha));
        QCOMPARE(BezPecetu(slozka.readBytes(E)),
                 BezPecetu(viceVZaloze ? novaStranka : staraStranka));
        QCOMPARE(slozka.readBytes(QStringLiteral("vyrobky.txt")), QByteArray("vyrobky ze zalohy"));
    } else {
        Kontroluj(slozka, obsluha);
        QCOMPARE(BezPecetu(slozka.readBytes(ZE)),
                 BezPecetu(viceVZaloze ? staraStranka : novaStranka));
        QCOMPARE(slozka.readBytes(QStringLiteral("vyrobky.txt")), QByteArray("vyrobky"));
    }
    QVERIFY(obsluha.allAnswered());
    OverShodu(slozka);
    // Every choice keeps the 25 units: their serials are never handed out again.
    QCOMPARE(NactiPoradi(slozka.folder(), obsluha), 26);
    ScriptedObsluha znovu; // the next start finds one register
    Kontroluj(slozka, znovu);
    QVERIFY(znovu.allAnswered());
}

void TestKontrola::reinstallationKeepsARegisterThatMovedOn()
{
    TestFolder slozka = Instalace(1003);
    // This snapshot is the state that becomes the backup: 1003 units with their original times.
    const Snimek zaloha = Snimkuj(slozka);
    // Since the last backup the register moved on (an intact, different state) and the
    // database changed; then the program was installed again.
    {
        Okno okno(slozka);
        okno.obsluha.expectMessage(QStringLiteral("Byly všechny logistické etikety v počtu 2 "
                                                  "vytištěny správně?\r\nOdpovíte-li Ano, bude "
                                                  "logistická jednotka začleněna do evidence!"),
                                   QStringLiteral("Důležitý dotaz!"), Ikona::Otaznik,
                                   Tlacitka::AnoNe);
        qint32 poradi = 1004;
        // Units 1004 and 1005 are added, so the register holds an intact state the backup lacks.
        QVERIFY(okno.evidence.PotvrdTisk(2, RadkyJednotek(1004, 2), 1, poradi));
    }
    // The backup's page, index and archive page are overwritten with the snapshot's content and
    // then given the snapshot's times.
    for (const QString& soubor : {E, A, QStringLiteral("Evidence/evidence-0.html")}) {
        slozka.writeBytes(QStringLiteral("Zaloha/") + QFileInfo(soubor).fileName(),
                          zaloha.soubory.value(soubor).first);
        NastavCas(slozka, QStringLiteral("Zaloha/") + QFileInfo(soubor).fileName(),
                  CasUtc(zaloha.soubory.value(soubor).second));
    }
    // Dating the backup page a day back makes the program file written below newer than the
    // backup.
    NastavCas(slozka, ZE, QDateTime::currentDateTimeUtc().addDays(-1));
    slozka.write(QStringLiteral("vyrobky.txt"), QStringLiteral("vyrobky po zaloze"));
    // An extra file in the register folder must survive. The register is kept as it stands, not
    // wiped and copied back.
    slozka.write(QStringLiteral("Evidence/navic.txt"), QStringLiteral("navic"));
    slozka.writeBytes(QStringLiteral("vardek"), "program installed now");

    const QByteArray stranka = slozka.readBytes(E);

    ScriptedObsluha obsluha;
    Kontroluj(slozka, obsluha, slozka.path(QStringLiteral("vardek")));
    QVERIFY(obsluha.allAnswered());
    // The backup lacks the units 1004 and 1005: taking it would hand their serials out again,
    // so the register stays and the backup is refreshed from it. The database, changed by
    // hand (its seal is broken), comes from the backup.
    QCOMPARE(BezPecetu(slozka.readBytes(E)), BezPecetu(stranka));
    QCOMPARE(slozka.readBytes(QStringLiteral("vyrobky.txt")), QByteArray("vyrobky"));
    QVERIFY(QFile::exists(slozka.path(QStringLiteral("Evidence/navic.txt"))));
    OverShodu(slozka);
    // Units up to 1005 remain, so the next serial is 1006.
    QCOMPARE(NactiPoradi(slozka.folder(), obsluha), 1006);
    // Sealing made the backup newer than the installation: the next start asks nothing either.
    const Snimek po = Snimkuj(slozka);
    ScriptedObsluha znovu;
    Kontroluj(slozka, znovu, slozka.path(QStringLiteral("vardek")));
    QVERIFY(znovu.allAnswered());
    QVERIFY(Snimkuj(slozka) == po);
}

void TestKontrola::reinstallationRestoresAnEmptiedRegister()
{
    // The installation brought an empty register over a folder whose backup holds 1003 units,
    // and the database was saved by the program (its seal intact) after the backup was taken.
    TestFolder slozka = Instalace(1003);
    // The page with 1003 units, which the backup also holds, is what the register must get back.
    const QByteArray stranka = slozka.readBytes(E);
    TestFolder databaze = fixtureFolder(QStringLiteral("databaze"));
    for (const char* soubor : {"vyrobky.txt", "odberatele.txt", "prepinace.txt"})
        slozka.writeBytes(QString::fromLatin1(soubor),
                          databaze.readBytes(QString::fromLatin1(soubor)));
    // The fixture database carries an intact seal. That is what lets it stay, unlike the
    // hand-edited database in the previous test.
    QVERIFY(DatabazeNeporusena(slozka.folder()));
    QVERIFY(QFile::remove(slozka.path(QStringLiteral("Evidence/evidence-0.html"))));
    // The installation's empty register: a page header with no rows and no archive page. Its seal
    // is valid, otherwise an ordinary restore would explain the result.
    slozka.write(E, HlavickaStranky(QString()));
    NastavCas(slozka, ZE, QDateTime::currentDateTimeUtc().addDays(-1));
    slozka.writeBytes(QStringLiteral("vardek"), "program installed now");

    ScriptedObsluha obsluha;
    Kontroluj(slozka, obsluha, slozka.path(QStringLiteral("vardek")));
    QVERIFY(obsluha.allAnswered());
    QCOMPARE(BezPecetu(slozka.readBytes(E)), BezPecetu(stranka));
    QVERIFY(QFile::exists(slozka.path(QStringLiteral("Evidence/evidence-0.html"))));
    OverShodu(slozka);
    QCOMPARE(NactiPoradi(slozka.folder(), obsluha), 1004);
    // The saved database stays and becomes the backup.
    QCOMPARE(slozka.readBytes(QStringLiteral("vyrobky.txt")),
             databaze.readBytes(QStringLiteral("vyrobky.txt")));
    QCOMPARE(slozka.readBytes(QStringLiteral("Zaloha/Vyrobky.txt")),
             databaze.readBytes(QStringLiteral("vyrobky.txt")));
}

void TestKontrola::noReinstallationWhenTheBackupIsNewer()
{
    // The program file is written in its own folder before Instalace. The backup is therefore not
    // older than the installation, so there is no reinstallation to handle.
    TestFolder program;
    program.writeBytes(QStringLiteral("vardek"), "program installed first");
    TestFolder slozka = Instalace(40);
    // The database is edited by hand, yet nothing may change, not even this file.
    slozka.write(QStringLiteral("vyrobky.txt"), QStringLiteral("vyrobky po zaloze"));
    const Snimek predtim = Snimkuj(slozka);
    ScriptedObsluha obsluha;
    Kontroluj(slozka, obsluha, program.path(QStringLiteral("vardek")));
    QVERIFY(obsluha.allAnswered());
    QVERIFY(Snimkuj(slozka) == predtim);
}

void TestKontrola::failedRestoreIsReportedOnce()
{
    // The index cannot be put back (a folder stands in its way): the restore is reported once
    // and the program ends, instead of asking and restoring again and again.
    TestFolder slozka = Instalace(30);
    // With a folder in the index's place, copying the backup index back cannot succeed; the
    // expected message carries the path and the system's error text.
    QVERIFY(QFile::remove(slozka.path(A)));
    slozka.mkdir(QStringLiteral("Evidence/archiv.html"));
    ScriptedObsluha obsluha;
    OcekavejHeslo(obsluha, Zasah, true).answer(HesloEvidenceText());
    obsluha.expectMessage(
        QStringLiteral("Evidenci logistických jednotek se nepodařilo obnovit ze zálohy.\r\n(") +
            slozka.folder().cesta(A) + QStringLiteral(": Is a directory)") + KontaktniVeta(),
        QStringLiteral("Kritická chyba"), Ikona::Stop);
    // The check must end the program after this single message and not ask for the password again.
    QVERIFY_THROWS_EXCEPTION(KonecProgramu, Kontroluj(slozka, obsluha));
    QVERIFY(obsluha.allAnswered());
}

// Runs the tests without creating a GUI application. The .moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestKontrola)
#include "tst_kontrola.moc"
