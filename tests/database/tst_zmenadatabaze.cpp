/*
 * Tests how loading the database reacts to files edited outside the editor, and how the backup at
 * exit copies those files. The settings file carries a seal: its trimmed text followed by as many
 * spaces as the check value over products, settings and expanded customers, and Zapecetene
 * rebuilds that expected form. An ordinary load that finds a wrong seal asks for the password. On
 * success it reseals and deletes the last dialog; on refusal it throws KonecProgramu and every
 * file stays untouched. Each test starts from a fresh copy of the databaze fixture, and
 * ScriptedObsluha supplies the expected prompts and answers in order.
 */
#include "database/NactiDatabazi.h"
#include "database/Zaloha.h"

#include "common/KontrolniSoucet.h"
#include "common/Pecet.h"
#include "common/Soubory.h"
#include "common/Text1250.h"

#include "ScriptedObsluha.h"
#include "TestFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <functional>

namespace {

using namespace Qt::StringLiterals;

// Last dialog file, relative to the database folder; a reseal deletes it, while a refused or
// unneeded reseal leaves it.
const QString Dialog = u"Uloziste/dialog.txt"_s;
const QString OtazkaZmeny = u"Byla zjištěna změna v databázi.\r\nZadejte heslo k databázi:"_s;

// Expects the password prompt of a database changed outside the editor.
ScriptedObsluha::Ocekavani& OcekavejHeslo(ScriptedObsluha& obsluha)
{
    // The prompt text must match exactly, CRLF included; callers chain the answer onto the
    // returned expectation.
    return obsluha.expectPrompt(OtazkaZmeny, u"Heslo k databázi"_s, RezimDotazu::HesloDatabaze,
                                true);
}

// The settings file as a load must leave it: its text without spaces at the ends, then the
// check value of the products as read, that text and the customers in the four-cell form.
QByteArray Zapecetene(const TestFolder& dir, const QString& odberatelePoRozsireni)
{
    // Only spaces at the ends are trimmed, so the seal spaces go but line ends stay.
    const QString prepinace = OrezMezery(Nacist(dir.folder(), u"prepinace.txt"_s)).text.toString();
    // Products enter untrimmed, then the trimmed settings, then the customers as the load expanded
    // them.
    const QString text = Nacist(dir.folder(), u"vyrobky.txt"_s) + prepinace + odberatelePoRozsireni;
    // The check value sets the count of appended spaces; the result is turned back into CP1250
    // bytes to compare with the file.
    return DoCp1250(prepinace + QString(KontrolniSoucet(text), u' '));
}

// Byte snapshot of the three database files; the defaulted comparison checks that a load changed
// none of them.
struct Soubory {
    QByteArray vyrobky, odberatele, prepinace;
    bool operator==(const Soubory&) const = default;
};

Soubory Precti(const TestFolder& dir)
{
    return {dir.readBytes(u"vyrobky.txt"_s), dir.readBytes(u"odberatele.txt"_s),
            dir.readBytes(u"prepinace.txt"_s)};
}

// Read-modify-write of one file's raw bytes, so edits act on the stored encoding.
void Uprav(const TestFolder& dir, const QString& soubor,
           const std::function<void(QByteArray&)>& uprava)
{
    QByteArray bajty = dir.readBytes(soubor);
    uprava(bajty);
    dir.writeBytes(soubor, bajty);
}

// The file must be open before setFileTime works, hence ReadWrite; any failure stops the whole
// run.
void NastavCasZapisu(const QString& cesta, const QDateTime& cas)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadWrite) ||
        !soubor.setFileTime(cas, QFileDevice::FileModificationTime))
        qFatal("cannot set the time of %s", qPrintable(cesta));
}

} // namespace

class TestZmenaDatabaze : public QObject {
    Q_OBJECT

private slots:
    void changeOutsideTheEditor_data();
    void changeOutsideTheEditor();
    void refusedPasswordLeavesEverything_data();
    void refusedPasswordLeavesEverything();
    void editorSaveResealsWithoutAsking();
    void backupAtExit();
    void backupIntoExistingCopies();
    void backupWithoutBackupFolder();
};

void TestZmenaDatabaze::changeOutsideTheEditor_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("from"); // the bytes replaced by hand
    QTest::addColumn<QByteArray>("to");
    // asks tells whether the edit breaks the seal and so must bring the password prompt.
    QTest::addColumn<bool>("asks");

    // clang-format off
    QTest::newRow("one space added to the settings") << "prepinace.txt" << QByteArray("na ") << QByteArray("na  ") << true;
    // Both settings rows expect the resealed file to equal the original, so the edited bytes must
    // lie in the space run that the trim removes.
    QTest::newRow("one space taken from the settings") << "prepinace.txt" << QByteArray("na  ") << QByteArray("na ") << true;
    QTest::newRow("a product renamed") << "vyrobky.txt" << QByteArray("Gouda") << QByteArray("Gouda mlad\xe1") << true;
    // Even a line end counts, since the product file enters the check value untrimmed.
    QTest::newRow("a line end after the last product") << "vyrobky.txt" << QByteArray("jednotka") << QByteArray("jednotka\r\n") << true;
    QTest::newRow("a customer's language") << "odberatele.txt" << QByteArray("\ten\t") << QByteArray("\tde\t") << true;
    // The check value covers customers in the four-cell form, which this line keeps.
    QTest::newRow("a customer line shortened to its name") << "odberatele.txt" << QByteArray("\t\t\tVelkoobchod") << QByteArray("Velkoobchod") << false;
    // clang-format on
}

void TestZmenaDatabaze::changeOutsideTheEditor()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(bool, asks);
    TestFolder dir = fixtureFolder(u"databaze"_s);
    // Taken before the edit, so a resealed file can be compared with the original and a shortened
    // customer line can be shown restored.
    const Soubory puvodni = Precti(dir);
    Uprav(dir, file, [&](QByteArray& b) {
        QVERIFY(b.contains(from));
        b.replace(from, to);
    });
    // Customer bytes as edited, read before the load may rewrite them.
    const QByteArray odberatele = dir.readBytes(u"odberatele.txt"_s);

    ScriptedObsluha obsluha;
    if (asks)
        OcekavejHeslo(obsluha).answer(u"zlutyzamek"_s);
    // false marks an ordinary start, not an editor save, so a broken seal brings the prompt.
    NactiDatabazi(dir.folder(), obsluha, false);
    QVERIFY(obsluha.allAnswered());

    if (asks) {
        // Resealed: the text trimmed, then as many spaces as the new check value; the last
        // dialog is gone because its list positions may point elsewhere.
        QCOMPARE(dir.readBytes(u"prepinace.txt"_s),
                 Zapecetene(dir, ZCp1250(dir.readBytes(u"odberatele.txt"_s))));
        QVERIFY(!QFileInfo::exists(dir.path(Dialog)));
        if (file == u"prepinace.txt")
            QCOMPARE(Precti(dir), puvodni); // only the seal had changed
    } else {
        // No prompt here: the expanded customers equal those sealed, so the seal stays and the
        // dialog survives.
        QCOMPARE(dir.readBytes(u"prepinace.txt"_s), puvodni.prepinace);
        QVERIFY(QFileInfo::exists(dir.path(Dialog)));
        QCOMPARE(dir.readBytes(u"odberatele.txt"_s), puvodni.odberatele); // back in four cells
        // Proves the edit really happened and the load wrote the four-cell form back.
        QVERIFY(odberatele != puvodni.odberatele);
    }

    // The next start finds the database sealed.
    ScriptedObsluha dalsi;
    // A load with nothing scripted must show no prompt, proving the reseal or rewrite left a
    // matching seal.
    NactiDatabazi(dir.folder(), dalsi, false);
    QVERIFY(dalsi.allAnswered());
    QCOMPARE(dalsi.prompts().size(), 0);
}

void TestZmenaDatabaze::refusedPasswordLeavesEverything_data()
{
    QTest::addColumn<QStringList>("answers");
    // clang-format off
    QTest::newRow("prompt cancelled") << QStringList{QString()};
    QTest::newRow("wrong password, then Cancel") << QStringList{u"zlutyzamek1"_s};
    // The uppercase answer fails, so the password check tells case apart.
    QTest::newRow("two wrong passwords, then Cancel") << QStringList{u"a"_s, u"ZLUTYZAMEK"_s};
    // clang-format on
}

void TestZmenaDatabaze::refusedPasswordLeavesEverything()
{
    QFETCH(QStringList, answers);
    TestFolder dir = fixtureFolder(u"databaze"_s);
    // A product renamed and a customer added by hand, in the short form that a load expands.
    Uprav(dir, u"vyrobky.txt"_s, [](QByteArray& b) { b.replace("Gouda", "Gouda mlad\xe1"); });
    // A bare name, in CP1250 bytes; the refused load must not expand it.
    Uprav(dir, u"odberatele.txt"_s, [](QByteArray& b) {
        b.append("\r\nNov\xfd odb\xec"
                 "ratel");
    });
    const Soubory zmenene = Precti(dir);
    // Kept to show that a refusal leaves the dialog in place.
    const QByteArray dialog = dir.readBytes(Dialog);

    for (int start = 0; start < 2; ++start) { // the next start asks again
        ScriptedObsluha obsluha;
        for (qsizetype i = 0; i < answers.size(); ++i) {
            OcekavejHeslo(obsluha).answer(answers[i]);
            // Each wrong password brings an error: Znovu retries with the next answer, and Storno
            // after the last ends the load, e.g. for {a, ZLUTYZAMEK}: prompt, error, Znovu,
            // prompt, error, Storno.
            if (!answers[i].isEmpty()) {
                obsluha
                    .expectMessage(u"Zadání hesla pro změnu databáze je za této situace "
                                   u"povinné.\r\nNesprávné heslo!"_s,
                                   u"Chyba"_s, Ikona::Stop, Tlacitka::ZnovuStorno)
                    .answer(i + 1 < answers.size() ? Tlacitko::Znovu : Tlacitko::Storno);
            }
        }
        // Refusal ends the program by throwing KonecProgramu rather than by returning.
        QVERIFY_THROWS_EXCEPTION(KonecProgramu, NactiDatabazi(dir.folder(), obsluha, false));
        QVERIFY(obsluha.allAnswered());
        // Nothing resealed, expanded or deleted, so the second pass meets the same broken seal.
        QCOMPARE(Precti(dir), zmenene);
        QCOMPARE(dir.readBytes(Dialog), dialog);
    }
}

void TestZmenaDatabaze::editorSaveResealsWithoutAsking()
{
    TestFolder dir = fixtureFolder(u"databaze"_s);
    // The editor writes its files without the seal and with its own spelling of the names.
    QVERIFY(QFile::remove(dir.path(u"vyrobky.txt"_s)));
    QVERIFY(QFile::remove(dir.path(u"prepinace.txt"_s)));
    dir.write(u"Vyrobky.txt"_s, u"A\tEAN spotřeb.j.\tEAN obchod.j.\tBrutto\tDní\tPočet\tNázev\r\n"
                                u"x\t8594001234561\t18594001234568\t1,5\t0180\t40\tEidam\r\n"
                                u"Heterogenní nestandardní jednotka"_s);
    dir.write(u"Prepinace.txt"_s, u"(bez významu)\r\nDDMMRR\r\n0\r\n4\r\n5\r\n0\r\n"
                                  u"(bez významu)\r\nen\r\n"_s);

    ScriptedObsluha obsluha;
    // true marks an editor save: the seal is written without a prompt even though none exists yet.
    const Databaze db = NactiDatabazi(dir.folder(), obsluha, true);
    QVERIFY(obsluha.allAnswered());
    QCOMPARE(db.vyrobky.size(), 2);
    QCOMPARE(db.nastaveni.vychoziJazyk, 2);

    const QByteArray prepinace = dir.readBytes(u"Prepinace.txt"_s);
    QCOMPARE(prepinace, Zapecetene(dir, ZCp1250(dir.readBytes(u"odberatele.txt"_s))));
    // The resealed file keeps the editor's name and its first lines as written.
    QVERIFY(prepinace.startsWith("(bez v\xfdznamu)\r\nDDMMRR"));
    QVERIFY(prepinace.contains("\r\nen\r\n ")); // trimming takes spaces only
    QVERIFY(!QFileInfo::exists(dir.path(Dialog)));
    // No lowercase duplicates appear: the load writes back under the names it found.
    QCOMPARE(QDir(dir.root()).entryList({u"*.txt"_s}, QDir::Files),
             (QStringList{u"odberatele.txt"_s, u"Prepinace.txt"_s, u"Vyrobky.txt"_s}));

    ScriptedObsluha start;
    NactiDatabazi(dir.folder(), start, false);
    QVERIFY(start.allAnswered());
    QCOMPARE(start.prompts().size(), 0);
}

void TestZmenaDatabaze::backupAtExit()
{
    TestFolder dir = fixtureFolder(u"databaze"_s);
    dir.mkdir(u"Zaloha"_s);
    const QDateTime cas(QDate(2023, 4, 5), QTime(6, 7, 8), Qt::UTC);
    // Each file gets its own time, offset by its name's length: vyrobky.txt by 11 s, prepinace.txt
    // by 13 s, odberatele.txt by 14 s, so a swapped copy would show.
    for (const QString& soubor : {u"vyrobky.txt"_s, u"odberatele.txt"_s, u"prepinace.txt"_s})
        NastavCasZapisu(dir.path(soubor), cas.addSecs(soubor.size()));

    // The backup runs only because Zaloha exists.
    ZalohujDatabazi(dir.folder());

    // With no earlier copy, each file is copied under a capitalized name.
    QCOMPARE(QDir(dir.path(u"Zaloha"_s)).entryList(QDir::Files | QDir::Hidden),
             (QStringList{u"Odberatele.txt"_s, u"Prepinace.txt"_s, u"Vyrobky.txt"_s}));
    const QList<QPair<QString, QString>> pary = {{u"vyrobky.txt"_s, u"Zaloha/Vyrobky.txt"_s},
                                                 {u"odberatele.txt"_s, u"Zaloha/Odberatele.txt"_s},
                                                 {u"prepinace.txt"_s, u"Zaloha/Prepinace.txt"_s}};
    for (const auto& [zdroj, kopie] : pary) {
        QCOMPARE(dir.readBytes(kopie), dir.readBytes(zdroj));
        // The modification time is carried over from the source.
        QCOMPARE(QFileInfo(dir.path(kopie)).lastModified(), cas.addSecs(zdroj.size()));
    }
}

void TestZmenaDatabaze::backupIntoExistingCopies()
{
    TestFolder dir = fixtureFolder(u"databaze"_s);
    // An earlier copy whose name differs only in case is overwritten under its own name, inside
    // the folder spelled ZALOHA.
    dir.write(u"ZALOHA/PREPINACE.TXT"_s, u"stará záloha"_s);
    dir.write(u"ZALOHA/evidence.html"_s, u"<table>"_s);    // the register's backups stay
    QVERIFY(QFile::remove(dir.path(u"odberatele.txt"_s))); // a missing file is skipped

    ZalohujDatabazi(dir.folder());

    QCOMPARE(QDir(dir.path(u"ZALOHA"_s)).entryList(QDir::Files | QDir::Hidden),
             (QStringList{u"evidence.html"_s, u"PREPINACE.TXT"_s, u"Vyrobky.txt"_s}));
    QCOMPARE(dir.readBytes(u"ZALOHA/PREPINACE.TXT"_s), dir.readBytes(u"prepinace.txt"_s));
    QCOMPARE(dir.readBytes(u"ZALOHA/Vyrobky.txt"_s), dir.readBytes(u"vyrobky.txt"_s));
}

void TestZmenaDatabaze::backupWithoutBackupFolder()
{
    TestFolder dir = fixtureFolder(u"databaze"_s);
    ZalohujDatabazi(dir.folder()); // silently nothing
    // Nothing is created, not even the backup folder.
    QCOMPARE(
        QDir(dir.root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList{u"odberatele.txt"_s, u"prepinace.txt"_s, u"Uloziste"_s, u"vyrobky.txt"_s}));
}

// Appless: these tests need no application object.
QTEST_APPLESS_MAIN(TestZmenaDatabaze)
#include "tst_zmenadatabaze.moc"
