// The editor's host as the page uses it, on a program folder: reading at the start, field
// edits, the commands that ask the operator, the save on disk and the load from the backup.

#include "AutomatickaObsluha.h"
#include "ScriptedObsluha.h"
#include "TestFolder.h"
#include "VzorovaDatabaze.h"

#include "common/HlidacOperaci.h"
#include "common/Text1250.h"
#include "database/NactiDatabazi.h"
#include "editor/HostitelEditoru.h"
#include "editor/ModelEditoru.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>

namespace {
using namespace Qt::StringLiterals;

// Title of the messages scripted in these tests, except the new-group question, which has its own
// title.
const QString Titulek = u"Editor databáze"_s;

// Fills a fresh TestFolder with every file of the sample database, so each test starts from the
// same program folder and its edits stay private to it.
TestFolder VzorovaSlozka()
{
    TestFolder slozka;
    for (const QString& soubor : SouboryVzoroveDatabaze())
        slozka.writeBytes(soubor, VzorovySoubor(soubor));
    return slozka;
}

// Host state arrives as nested QVariant maps; Seznam takes one list out of it and gives an empty
// list when the key is missing.
QVariantList Seznam(const QVariantMap& stav, const QString& klic)
{
    return stav.value(klic).toList();
}

// Ids are read from the state rather than assumed. i is a position in display order and must be in
// range for at().
int IdVyrobku(const QVariantMap& stav, int i)
{
    return Seznam(stav, u"vyrobky"_s).at(i).toMap().value(u"id"_s).toInt();
}

int IdOdberatele(const QVariantMap& stav, int i)
{
    return Seznam(stav, u"odberatele"_s).at(i).toMap().value(u"id"_s).toInt();
}

// Collects the text of each top-level report message, in order; nested podrizene entries are left
// out.
QStringList TextyZprav(const QVariantMap& vysledek)
{
    QStringList texty;
    for (const QVariant& z : vysledek.value(u"zpravy"_s).toList())
        texty << z.toMap().value(u"text"_s).toString();
    return texty;
}

// The start of the program after the editor's save: the loader with an operator who is asked
// nothing.
bool StartBezOtazek(const TestFolder& slozka)
{
    // Nothing is scripted, so the start passes only if the loader does not end the program and
    // shows no message.
    ScriptedObsluha obsluha;
    try {
        NactiDatabazi(slozka.folder(), obsluha, false);
    } catch (const KonecProgramu&) {
        return false;
    }
    return obsluha.allAnswered() && obsluha.messages().isEmpty();
}

} // namespace

// Tests of HostitelEditoru on a copy of the sample database. Each slot builds a host on its own
// folder, makes the calls the page makes, and checks the returned maps, the operator dialogs
// scripted beforehand and the files left on disk.
class TestEditorHostitel : public QObject {
    Q_OBJECT

private slots:
    void readsTheProgramFolder();
    void fieldEditReturnsTheCheckedProduct_data();
    void fieldEditReturnsTheCheckedProduct();
    void customerEdits();
    void ai90NoteOnce();
    void settingsPanel_data();
    void settingsPanel();
    void saveWritesSealedFiles();
    void saveKeepsTheNamesInTheFolder();
    void saveWithoutChanges();
    void saveThatFailsChangesNothing();
    void changeAndBackAgainIsNoChange();
    void backupLoad();
    void backupLoadAsksOnlyForUnsavedWork();
    void groupCommands();
    void twentySeventhGroupRefused();
    void searchWithoutMatch();
    void commandsKeepIds();
    void backupButtonAtStart();
    void typedValuesAsSaved_data();
    void typedValuesAsSaved();
    void semicolonFileLosesUnusedGroupsAtStart();
    void reportLinksReachThePageAsNull();
};

// The sample holds five products and three customers with groups A and B, and its third product
// has a days error. The printer name given to the constructor appears both in the state and as the
// Printer property.
void TestEditorHostitel::readsTheProgramFolder()
{
    const TestFolder slozka = VzorovaSlozka();
    ScriptedObsluha obsluha;
    HostitelEditoru hostitel(slozka.folder(), obsluha, u"Tiskárna 1"_s);
    const QVariantMap stav = hostitel.stav();
    QCOMPARE(stav.value(u"skupiny"_s).toStringList(), (QStringList{u"A"_s, u"B"_s}));
    QCOMPARE(Seznam(stav, u"vyrobky"_s).size(), 5);
    QCOMPARE(Seznam(stav, u"odberatele"_s).size(), 3);
    const QVariantMap eidam = Seznam(stav, u"vyrobky"_s).at(0).toMap();
    QCOMPARE(eidam.value(u"nazev"_s).toString(), u"Eidam 30%"_s);
    QCOMPARE(eidam.value(u"eanOJ"_s).toString(), u"18594001234568"_s);
    QCOMPARE(eidam.value(u"druh"_s).toString(), u"t"_s);
    QCOMPARE(eidam.value(u"trvanlivost"_s).toString(), u"180"_s);
    QCOMPARE(eidam.value(u"skupiny"_s).toList(), (QVariantList{true, true}));
    QVERIFY(eidam.value(u"chyby"_s).toMap().isEmpty());
    const QVariantMap chybny = Seznam(stav, u"vyrobky"_s).at(2).toMap();
    QCOMPARE(chybny.value(u"nazev"_s).toString(), u"Chybný sýr"_s);
    QCOMPARE(chybny.value(u"chyby"_s).toMap().value(u"trvanlivost"_s).toString(),
             u"[doba trvanlivosti] musí být celé číslo"_s);
    const QVariantMap nastaveni = stav.value(u"nastaveni"_s).toMap();
    QCOMPARE(nastaveni.value(u"hmotnostPalety"_s).toString(), u"25"_s);
    QCOMPARE(nastaveni.value(u"etiketNaPaletu"_s).toString(), u"2"_s);
    QCOMPARE(nastaveni.value(u"formatSarze"_s).toString(), u"RRMMDD"_s);
    QCOMPARE(nastaveni.value(u"vychoziTyp"_s).toInt(), 2);
    QCOMPARE(nastaveni.value(u"ptatSeNaTiskarnu"_s).toBool(), true);
    QCOMPARE(stav.value(u"staryTyp"_s).toBool(), false);
    QCOMPARE(stav.value(u"zaloha"_s).toBool(), false);
    QCOMPARE(stav.value(u"tiskarna"_s).toString(), u"Tiskárna 1"_s);
    QCOMPARE(hostitel.property("Printer").toString(), u"Tiskárna 1"_s);
    // kontrolaZmen is true right after opening, because nothing differs from the files yet.
    QVERIFY(hostitel.kontrolaZmen());
    QVERIFY(obsluha.allAnswered());
}

// Each row edits one field of the first product and gives the stored value and the one error text
// expected, empty when the value passes.
void TestEditorHostitel::fieldEditReturnsTheCheckedProduct_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hodnota");
    QTest::addColumn<QString>("chyba");

    // clang-format off
    QTest::newRow("name trimmed")        << "nazev"  << " Eidam 45% " << "Eidam 45%" << "";
    QTest::newRow("name emptied")        << "nazev"  << "  "          << ""          << "[název] nesmí být prázdný";
    QTest::newRow("weight with a point") << "brutto" << "2.5"         << "2,5"       << "";
    QTest::newRow("weight too fine")     << "brutto" << "2.555"       << "2,555"     << "[brutto] musí být zaokrouhleno na setiny";
    QTest::newRow("trade GTIN of 13")    << "eanOJ"  << "8594001000029" << "8594001000029" << "";
    // GS1 check digit of 1859400123456: weights 3 and 1 alternate from the right, the sum is 92,
    // so the digit is 10 − 2 = 8. The trailing 0 fails, and the message names 8.
    QTest::newRow("trade GTIN wrong")    << "eanOJ"  << "18594001234560" << "18594001234560"
        << "u [GTINu obchodní jednotky] nepasuje kontrolní číslice (měla by být 8)";
    // 1001 is stored as typed even though it breaks the limit; the error is reported beside the
    // kept text.
    QTest::newRow("count")               << "pocet"  << "1001"        << "1001"
        << "[počet obchodních jednotek] na plnou paletu nesmí být větší než 1000";
    // clang-format on
}

// zmenVyrobek returns the whole edited product, with its id, the stored value and its error map.
// Any edit, even one that stores an invalid value, counts as unsaved.
void TestEditorHostitel::fieldEditReturnsTheCheckedProduct()
{
    QFETCH(QString, pole);
    QFETCH(QString, text);
    QFETCH(QString, hodnota);
    QFETCH(QString, chyba);
    const TestFolder slozka = VzorovaSlozka();
    ScriptedObsluha obsluha;
    HostitelEditoru hostitel(slozka.folder(), obsluha, QString());
    const int id = IdVyrobku(hostitel.stav(), 0);
    const QVariantMap v = hostitel.zmenVyrobek(id, pole, text);
    QCOMPARE(v.value(u"id"_s).toInt(), id);
    QCOMPARE(v.value(pole).toString(), hodnota);
    QCOMPARE(v.value(u"chyby"_s).toMap().value(pole).toString(), chyba);
    // The sample's first product has no errors, so the map holds exactly the edited field's error
    // or nothing.
    QCOMPARE(v.value(u"chyby"_s).toMap().size(), chyba.isEmpty() ? 0 : 1);
    QVERIFY(!hostitel.kontrolaZmen());
}

// Names are trimmed and may not be empty. A group must be one of the product groups and fit the
// five characters the loader allows. Type 7 is refused while 6 is kept.
void TestEditorHostitel::customerEdits()
{
    const TestFolder slozka = VzorovaSlozka();
    ScriptedObsluha obsluha;
    HostitelEditoru hostitel(slozka.folder(), obsluha, QString());
    const int id = IdOdberatele(hostitel.stav(), 0);
    QCOMPARE(hostitel.zmenOdberatele(id, u"nazev"_s, u" Coop "_s).value(u"nazev"_s).toString(),
             u"Coop"_s);
    QCOMPARE(hostitel.zmenOdberatele(id, u"nazev"_s, QString())
                 .value(u"chyby"_s)
                 .toMap()
                 .value(u"nazev"_s)
                 .toString(),
             u"[název] nesmí být prázdný"_s);
    QCOMPARE(hostitel.zmenOdberatele(id, u"skupina"_s, u"B"_s).value(u"skupina"_s).toString(),
             u"B"_s);
    // a group that does not exist is refused
    QCOMPARE(hostitel.zmenOdberatele(id, u"skupina"_s, u"Q"_s).value(u"skupina"_s).toString(),
             u"B"_s);
    // An empty group is accepted and clears the customer's group.
    QCOMPARE(hostitel.zmenOdberatele(id, u"skupina"_s, QString()).value(u"skupina"_s).toString(),
             QString());
    // a group the customer file cannot hold: the loader allows five characters
    slozka.write(u"vyrobky.txt"_s,
                 u"Dlouhá\tB\tEAN spotřeb.j.\tEAN obchod.j.\tBrutto\tDní\tPočet\tNázev"_s);
    // The warning comes while the second host is being built, so it is scripted before that
    // constructor runs.
    obsluha.expectMessage(u"Skupina „Dlouhá“ má delší název než 5 znaků, odběratele do ní nelze "
                          u"zařadit."_s,
                          Titulek, Ikona::Vykricnik);
    HostitelEditoru dlouha(slozka.folder(), obsluha, QString());
    const int jiny = IdOdberatele(dlouha.stav(), 0);
    // The first customer keeps 'A', the group it has in the customer file, when moved into the
    // long group.
    QCOMPARE(dlouha.zmenOdberatele(jiny, u"skupina"_s, u"Dlouhá"_s).value(u"skupina"_s).toString(),
             u"A"_s);
    QCOMPARE(hostitel.zmenOdberatele(id, u"typ"_s, 6).value(u"typ"_s).toInt(), 6);
    QCOMPARE(hostitel.zmenOdberatele(id, u"typ"_s, 7).value(u"typ"_s).toInt(), 6);
    QVERIFY(obsluha.allAnswered());
}

// The AI90 note is scripted once: the test expects it the first time AI90 is switched on, and not
// when it is switched off or switched on for the third customer.
void TestEditorHostitel::ai90NoteOnce()
{
    const TestFolder slozka = VzorovaSlozka();
    ScriptedObsluha obsluha;
    obsluha.expectMessage(u"Uvádět GTIN spotřebitelské jednotky (AI90) na etiketě není doporučené "
                          u"a odběratelům může vadit. Pokud na přítomnosti AI90 v etiketě nejste "
                          u"výslovně dohodnuti s odběratelem, je lepší ho neuvádět."_s,
                          Titulek, Ikona::Vykricnik);
    HostitelEditoru hostitel(slozka.folder(), obsluha, QString());
    const QVariantMap stav = hostitel.stav();
    QVERIFY(
        hostitel.zmenOdberatele(IdOdberatele(stav, 0), u"ai90"_s, true).value(u"ai90"_s).toBool());
    QVERIFY(!hostitel.zmenOdberatele(IdOdberatele(stav, 0), u"ai90"_s, false)
                 .value(u"ai90"_s)
                 .toBool());
    QVERIFY(
        hostitel.zmenOdberatele(IdOdberatele(stav, 2), u"ai90"_s, true).value(u"ai90"_s).toBool());
    QVERIFY(obsluha.allAnswered());
}

// nastav clamps numbers into range and keeps the previous value for text that is not a number.
// Labels lie in 1 to 12 and weight in 0 to 100; the sample's 2 labels and 25 kg come back for 'x'
// and 'abc'.
void TestEditorHostitel::settingsPanel_data()
{
    QTest::addColumn<QString>("klic");
    QTest::addColumn<QVariant>("hodnota");
    QTest::addColumn<QVariant>("vysledek");

    // clang-format off
    QTest::newRow("labels 12")              << "etiketNaPaletu" << QVariant(u"12"_s)  << QVariant(u"12"_s);
    QTest::newRow("labels 13 becomes 12")   << "etiketNaPaletu" << QVariant(u"13"_s)  << QVariant(u"12"_s);
    QTest::newRow("labels 0 becomes 1")     << "etiketNaPaletu" << QVariant(u"0"_s)   << QVariant(u"1"_s);
    // A fractional label count stays as typed; only the range is enforced.
    QTest::newRow("labels fraction kept")   << "etiketNaPaletu" << QVariant(u"2,5"_s) << QVariant(u"2,5"_s);
    QTest::newRow("labels no number")       << "etiketNaPaletu" << QVariant(u"x"_s)   << QVariant(u"2"_s);
    QTest::newRow("weight 100")             << "hmotnostPalety" << QVariant(u"100"_s) << QVariant(u"100"_s);
    QTest::newRow("weight 150 becomes 100") << "hmotnostPalety" << QVariant(u"150"_s) << QVariant(u"100"_s);
    QTest::newRow("weight -1 becomes 0")    << "hmotnostPalety" << QVariant(u"-1"_s)  << QVariant(u"0"_s);
    QTest::newRow("weight no number")       << "hmotnostPalety" << QVariant(u"abc"_s) << QVariant(u"25"_s);
    QTest::newRow("weight decimal comma")   << "hmotnostPalety" << QVariant(u"22,5"_s) << QVariant(u"22,5"_s);
    QTest::newRow("batch format")           << "formatSarze"    << QVariant(u"DMRRRR"_s) << QVariant(u"DMRRRR"_s);
    QTest::newRow("default type")           << "vychoziTyp"     << QVariant(4)       << QVariant(4);
    // Default type 0 is refused and the sample's 2 is kept.
    QTest::newRow("default type 0 refused") << "vychoziTyp"     << QVariant(0)       << QVariant(2);
    QTest::newRow("printer question")       << "ptatSeNaTiskarnu" << QVariant(false) << QVariant(false);
    // clang-format on
}

// The value nastav settles on must be returned under hodnota and also be in the next full state.
void TestEditorHostitel::settingsPanel()
{
    QFETCH(QString, klic);
    QFETCH(QVariant, hodnota);
    QFETCH(QVariant, vysledek);
    const TestFolder slozka = VzorovaSlozka();
    ScriptedObsluha obsluha;
    HostitelEditoru hostitel(slozka.folder(), obsluha, QString());
    QCOMPARE(hostitel.nastav(klic, hodnota).value(u"hodnota"_s), vysledek);
    QCOMPARE(hostitel.stav().value(u"nastaveni"_s).toMap().value(klic), vysledek);
}

// One save after a name change: the ulozeno signal fires once, the changes count as saved, a
// backup now exists, and the files are rewritten in the program's format.
void TestEditorHostitel::saveWritesSealedFiles()
{
    const TestFolder slozka = VzorovaSlozka();
    ScriptedObsluha obsluha;
    HostitelEditoru hostitel(slozka.folder(), obsluha, QString());
    QSignalSpy ulozeno(&hostitel, &HostitelEditoru::ulozeno);
    const int id = IdVyrobku(hostitel.stav(), 0);
    hostitel.zmenVyrobek(id, u"nazev"_s, u"Eidam 45%"_s);
    const QVariantMap vysledek = hostitel.uloz();

    QCOMPARE(ulozeno.size(), 1);
    QVERIFY(hostitel.kontrolaZmen());
    QCOMPARE(vysledek.value(u"zaloha"_s).toBool(), true);
    QCOMPARE(hostitel.stav().value(u"zaloha"_s).toBool(), true);
    const QStringList texty = TextyZprav(vysledek);
    // Three messages come back: a heading naming where the save went, a line on the product that
    // will not be available, and one more that is not checked here.
    QCOMPARE(texty.size(), 3);
    QVERIFY2(texty[0].startsWith(u"Uložení v "_s) &&
                 texty[0].endsWith(u" proběhlo v pořádku s následujícími výhradami:"_s),
             qPrintable(texty[0]));
    QCOMPARE(texty[1], u"Výrobek „Chybný sýr“ nebude dostupný, protože "_s);

    // Files are compared as text decoded from code page 1250. Group order B, A stays, as do the
    // excluded row's '*!' and '0?' marks and the trailing heterogeneous-unit line, and the first
    // row carries the new name.
    QCOMPARE(ZCp1250(slozka.readBytes(u"vyrobky.txt"_s)),
             u"B\tA\tEAN spotřeb.j.\tEAN obchod.j.\tBrutto\tDní\tPočet\tNázev\r\n"
             u"x\tx\t8594001234561\t18594001234568\t1,5\t0180\t40\tEidam 45%\r\n"
             u".\tx\t\t18594001000019\t12\tx21\t1\t(en)Gouda\r\n"
             u"*!.\t.\t\t18594001000019\t0\t0?\t1\tChybný sýr\r\n"
             u"x\t.\t\t08594001000029\t0\t00\t60\tSýr vážený\r\n"
             u".\t.\t85940017\t28594001000023\t0,25\tx0\t1000\t[sk] Bryndza\r\n"
             u"Heterogenní nestandardní jednotka"_s);
    QCOMPARE(ZCp1250(slozka.readBytes(u"odberatele.txt"_s)),
             u"A\tcs\t\tMlékárna Praha\r\nB\ten\tAI90\tCheese Ltd\r\n\t\t\tVelkoobchod Žatec"_s);
    const QString prepinace = ZCp1250(slozka.readBytes(u"prepinace.txt"_s));
    // Only the start of the settings file is fixed; anything after the printer word is left
    // unchecked.
    QVERIFY(prepinace.startsWith(
        u"(bez významu)\r\nRRMMDD\r\n25\r\n2\r\n20\r\n2\r\n(bez významu)\r\ncs\r\ntiskárna "_s));
    QVERIFY(DatabazeNeporusena(slozka.folder()));
    // After a save with changes, no dialog.txt is left under Uloziste, while the save without
    // changes below leaves one.
    QVERIFY(!QFileInfo::exists(slozka.path(u"Uloziste/dialog.txt"_s)));
    // Afterwards the normal loader must open the folder without showing anything.
    QVERIFY(StartBezOtazek(slozka));
    QVERIFY(obsluha.allAnswered());
}

// Existing files keep the case of their names, and the missing settings file is created as
// Prepinace.txt.
void TestEditorHostitel::saveKeepsTheNamesInTheFolder()
{
    TestFolder slozka;
    slozka.writeBytes(u"VYROBKY.TXT"_s, VzorovySoubor(u"vyrobky.txt"_s));
    slozka.writeBytes(u"odberatele.txt"_s, VzorovySoubor(u"odberatele.txt"_s));
    // no settings file at all: it is made under the editor's name
    ScriptedObsluha obsluha;
    HostitelEditoru hostitel(slozka.folder(), obsluha, QString());
    hostitel.nastav(u"formatSarze"_s, u"DDMMRR"_s);
    hostitel.uloz();
    QStringList soubory = QDir(slozka.root()).entryList(QDir::Files);
    soubory.sort();
    // QStringList::sort is case-sensitive, so capitals sort first. The list holds exactly three
    // files, so no second product file appears beside VYROBKY.TXT.
    QCOMPARE(soubory, (QStringList{u"Prepinace.txt"_s, u"VYROBKY.TXT"_s, u"odberatele.txt"_s}));
    QVERIFY(DatabazeNeporusena(slozka.folder()));
}

// Saving with nothing changed reports one message of type ok, emits no signal and leaves the
// product file's bytes as they were.
void TestEditorHostitel::saveWithoutChanges()
{
    const TestFolder slozka = VzorovaSlozka();
    const QByteArray pred = slozka.readBytes(u"vyrobky.txt"_s);
    ScriptedObsluha obsluha;
    HostitelEditoru hostitel(slozka.folder(), obsluha, QString());
    QSignalSpy ulozeno(&hostitel, &HostitelEditoru::ulozeno);
    const QVariantMap vysledek = hostitel.uloz();
    QCOMPARE(TextyZprav(vysledek), QStringList{u"Nebyly provedeny žádné změny."_s});
    QCOMPARE(vysledek.value(u"zpravy"_s).toList().at(0).toMap().value(u"typ"_s).toString(),
             u"ok"_s);
    QCOMPARE(ulozeno.size(), 0);
    QCOMPARE(slozka.readBytes(u"vyrobky.txt"_s), pred);
    QVERIFY(QFileInfo::exists(slozka.path(u"Uloziste/dialog.txt"_s)));
}

// Every write is made to fail with ENOSPC through the file-operation hook. The save must report
// this to the operator and in its result, and leave every database file byte for byte as it was.
void TestEditorHostitel::saveThatFailsChangesNothing()
{
    const TestFolder slozka = VzorovaSlozka();
    QStringList pred;
    // The snapshots are base64 strings, so one QStringList comparison covers the raw bytes of each
    // file.
    for (const QString& s : SouboryVzoroveDatabaze())
        pred << QString::fromLatin1(slozka.readBytes(s).toBase64());
    AutomatickaObsluha obsluha;
    HostitelEditoru hostitel(slozka.folder(), obsluha, QString());
    QSignalSpy ulozeno(&hostitel, &HostitelEditoru::ulozeno);
    hostitel.zmenVyrobek(IdVyrobku(hostitel.stav(), 0), u"nazev"_s, u"Jiný"_s);

    // The hook returns an errno for each file event: ENOSPC for writes, and 0 to let other
    // operations through.
    NastavHlidaceOperaci(
        [](const UdalostSouboru& u) { return u.operace == OperaceSouboru::Zapis ? ENOSPC : 0; });
    const QVariantMap vysledek = hostitel.uloz();
    // The hook is cleared at once, so the reads below run without it.
    NastavHlidaceOperaci({});

    // AutomatickaObsluha keeps the messages it was shown, so the failure dialog can be checked
    // afterwards: one Stop message under the editor's title.
    QCOMPARE(obsluha.zpravy().size(), 1);
    QVERIFY(obsluha.zpravy()[0].text.startsWith(
        u"Databázi se nepodařilo uložit, soubory zůstaly beze změny."_s));
    QCOMPARE(obsluha.zpravy()[0].titulek, Titulek);
    QCOMPARE(obsluha.zpravy()[0].ikona, Ikona::Stop);
    const QVariantList zpravy = vysledek.value(u"zpravy"_s).toList();
    QCOMPARE(zpravy.size(), 1);
    QCOMPARE(zpravy[0].toMap().value(u"typ"_s).toString(), u"chyba"_s);
    QVERIFY(zpravy[0].toMap().value(u"text"_s).toString().startsWith(
        u"Databáze nebyla uložena, soubory zůstaly beze změny: "_s));
    QCOMPARE(ulozeno.size(), 0);
    // The edit still counts as unsaved and no backup is reported.
    QVERIFY(!hostitel.kontrolaZmen());
    QCOMPARE(vysledek.value(u"zaloha"_s).toBool(), false);
    QStringList po;
    for (const QString& s : SouboryVzoroveDatabaze())
        po << QString::fromLatin1(slozka.readBytes(s).toBase64());
    QCOMPARE(po, pred);
}

// Unsaved state follows the content, not the history: bringing a value back to what the files hold
// clears it.
void TestEditorHostitel::changeAndBackAgainIsNoChange()
{
    const TestFolder slozka = VzorovaSlozka();
    ScriptedObsluha obsluha;
    HostitelEditoru hostitel(slozka.folder(), obsluha, QString());
    const int id = IdVyrobku(hostitel.stav(), 0);
    hostitel.zmenVyrobek(id, u"brutto"_s, u"1,6"_s);
    QVERIFY(!hostitel.kontrolaZmen());
    // '1.5' normalises to '1,5', the sample's value, so the product equals the file again.
    hostitel.zmenVyrobek(id, u"brutto"_s, u"1.5"_s);
    QVERIFY(hostitel.kontrolaZmen());
    hostitel.zmenSkupinuVyrobku(id, 1, false);
    QVERIFY(!hostitel.kontrolaZmen());
    hostitel.zmenSkupinuVyrobku(id, 1, true);
    QVERIFY(hostitel.kontrolaZmen());
    // The sample asks for the printer, so turning the question off is a real change.
    hostitel.nastav(u"ptatSeNaTiskarnu"_s, false);
    QVERIFY(!hostitel.kontrolaZmen());
}

// Backup files are written under Zaloha with capitalised names. nactiZeZalohy replaces the whole
// model with them and returns the new state.
void TestEditorHostitel::backupLoad()
{
    const TestFolder slozka = VzorovaSlozka();
    slozka.write(u"Zaloha/Vyrobky.txt"_s,
                 u"A\tEAN spotřeb.j.\tEAN obchod.j.\tBrutto\tDní\tPočet\tNázev\r\n"
                 u"x\t\t18594001000019\t1\t0180\t1\tZe zálohy"_s);
    slozka.write(u"Zaloha/Odberatele.txt"_s, u"\tcs\t\tZáložní odběratel"_s);
    slozka.write(u"Zaloha/Prepinace.txt"_s,
                 u"(bez významu)\r\nRRMMDD\r\n20\r\n4\r\n20\r\n2\r\n(bez významu)\r\ncs\r\n"_s);
    ScriptedObsluha obsluha;
    HostitelEditoru hostitel(slozka.folder(), obsluha, QString());
    const int stareId = IdVyrobku(hostitel.stav(), 0);
    const QVariantMap stav = hostitel.nactiZeZalohy();
    QCOMPARE(Seznam(stav, u"vyrobky"_s).size(), 1);
    QCOMPARE(Seznam(stav, u"vyrobky"_s).at(0).toMap().value(u"nazev"_s).toString(), u"Ze zálohy"_s);
    // Ids keep growing, so the loaded product's id is above the old first product's.
    QVERIFY(IdVyrobku(stav, 0) > stareId);
    QCOMPARE(Seznam(stav, u"odberatele"_s).at(0).toMap().value(u"nazev"_s).toString(),
             u"Záložní odběratel"_s);
    // the loaded backup is unsaved until it is saved
    QVERIFY(!hostitel.kontrolaZmen());
    // The save goes to the folder's own vyrobky.txt, and the saved folder then starts without
    // anything being shown.
    hostitel.uloz();
    QVERIFY(hostitel.kontrolaZmen());
    QVERIFY(ZCp1250(slozka.readBytes(u"vyrobky.txt"_s)).contains(u"Ze zálohy"_s));
    QVERIFY(StartBezOtazek(slozka));
    QVERIFY(obsluha.allAnswered());
}

// The question before loading a backup comes only with unsaved changes. Storno returns an empty
// map and keeps the edit, Ok loads the backup, and a second load of the same backup asks nothing.
void TestEditorHostitel::backupLoadAsksOnlyForUnsavedWork()
{
    const TestFolder slozka = VzorovaSlozka();
    for (const QString& s : {u"vyrobky.txt"_s, u"odberatele.txt"_s, u"prepinace.txt"_s})
        slozka.writeBytes(u"Zaloha/"_s + s, VzorovySoubor(s));
    ScriptedObsluha obsluha;
    HostitelEditoru hostitel(slozka.folder(), obsluha, QString());
    const int id = IdVyrobku(hostitel.stav(), 0);
    hostitel.zmenVyrobek(id, u"nazev"_s, u"Rozpracovaný"_s);
    obsluha
        .expectMessage(u"Načtením zálohy ztratíte neuložené změny. Pokračovat?"_s, Titulek,
                       Ikona::Otaznik, Tlacitka::OkStorno)
        .answer(Tlacitko::Storno);
    QVERIFY(hostitel.nactiZeZalohy().isEmpty());
    QCOMPARE(hostitel.model().vyrobek(id)->nazev, u"Rozpracovaný"_s);
    obsluha
        .expectMessage(u"Načtením zálohy ztratíte neuložené změny. Pokračovat?"_s, Titulek,
                       Ikona::Otaznik, Tlacitka::OkStorno)
        .answer(Tlacitko::Ok);
    QVERIFY(!hostitel.nactiZeZalohy().isEmpty());
    // equal to the backup just loaded: no question
    QVERIFY(!hostitel.nactiZeZalohy().isEmpty());
    QVERIFY(obsluha.allAnswered());
    // the backup equals the database: loading it is no change
    QVERIFY(hostitel.kontrolaZmen());
}

// pridejSkupinu asks whether to put every product into the new group. Storno adds nothing, Ano
// adds C with every product in it, and Ne adds D with no product in it.
void TestEditorHostitel::groupCommands()
{
    const TestFolder slozka = VzorovaSlozka();
    ScriptedObsluha obsluha;
    HostitelEditoru hostitel(slozka.folder(), obsluha, QString());
    const QString otazka = u"Přejete si do nové skupiny rovnou zařadit i všechny výrobky?"_s;
    obsluha.expectMessage(otazka, u"Přidání nové skupiny"_s, Ikona::Otaznik, Tlacitka::AnoNeStorno)
        .answer(Tlacitko::Storno);
    QVERIFY(hostitel.pridejSkupinu().isEmpty());
    QVERIFY(hostitel.kontrolaZmen());
    obsluha.expectMessage(otazka, u"Přidání nové skupiny"_s, Ikona::Otaznik, Tlacitka::AnoNeStorno)
        .answer(Tlacitko::Ano);
    QVariantMap stav = hostitel.pridejSkupinu().value(u"stav"_s).toMap();
    QCOMPARE(stav.value(u"skupiny"_s).toStringList(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    // The second product is in A but not in B, and after Ano it is in C as well.
    QCOMPARE(Seznam(stav, u"vyrobky"_s).at(1).toMap().value(u"skupiny"_s).toList(),
             (QVariantList{true, false, true}));
    obsluha.expectMessage(otazka, u"Přidání nové skupiny"_s, Ikona::Otaznik, Tlacitka::AnoNeStorno)
        .answer(Tlacitko::Ne);
    stav = hostitel.pridejSkupinu().value(u"stav"_s).toMap();
    QCOMPARE(Seznam(stav, u"vyrobky"_s).at(1).toMap().value(u"skupiny"_s).toList(),
             (QVariantList{true, false, true, false}));
    // customers use A and B: C and D go
    stav = hostitel.odstranNepouzivaneSkupiny();
    QCOMPARE(stav.value(u"skupiny"_s).toStringList(), (QStringList{u"A"_s, u"B"_s}));
    // Removing C and D brings the groups back to the files' state, so nothing counts as changed.
    QVERIFY(hostitel.kontrolaZmen());
    QVERIFY(obsluha.allAnswered());
}

// Twenty-six groups is the most the host allows: the 27th is refused with a message and the count
// stays 26.
void TestEditorHostitel::twentySeventhGroupRefused()
{
    const TestFolder slozka = VzorovaSlozka();
    ScriptedObsluha obsluha;
    HostitelEditoru hostitel(slozka.folder(), obsluha, QString());
    // i runs from 2 to 25, 24 steps on top of the sample's two groups, and goes straight to the
    // model so no question is asked.
    for (int i = 2; i < 26; ++i)
        hostitel.model().PridejSkupinu(false);
    QCOMPARE(hostitel.stav().value(u"skupiny"_s).toStringList().size(), 26);
    obsluha.expectMessage(u"Skupin nemůže být víc než 26."_s, Titulek, Ikona::Vykricnik);
    QVERIFY(hostitel.pridejSkupinu().isEmpty());
    QCOMPARE(hostitel.stav().value(u"skupiny"_s).toStringList().size(), 26);
    QVERIFY(obsluha.allAnswered());
}

// Search trims the term. Blank input returns an empty map without a message; no match shows a
// message with the trimmed term.
void TestEditorHostitel::searchWithoutMatch()
{
    const TestFolder slozka = VzorovaSlozka();
    ScriptedObsluha obsluha;
    HostitelEditoru hostitel(slozka.folder(), obsluha, QString());
    QVERIFY(hostitel.hledej(u"   "_s).isEmpty());
    obsluha.expectMessage(u"Žádný výrobek ani odběratel neobsahuje „Ementál“."_s, Titulek,
                          Ikona::Vykricnik);
    QVERIFY(hostitel.hledej(u" Ementál "_s).isEmpty());
    // Matching ignores case: 'praha' finds 'Mlékárna Praha' of the first customer at offset 9,
    // after eight letters and a blank, with length 5.
    const QVariantMap nalez = hostitel.hledej(u"praha"_s);
    QCOMPARE(nalez.value(u"id"_s).toInt(), IdOdberatele(hostitel.stav(), 0));
    QCOMPARE(nalez.value(u"pole"_s).toString(), u"nazev"_s);
    QCOMPARE(nalez.value(u"od"_s).toInt(), 9);
    QCOMPARE(nalez.value(u"delka"_s).toInt(), 5);
    QVERIFY(obsluha.allAnswered());
}

// Order commands return the new state, and each record keeps its id through moves, copies and
// deletions.
void TestEditorHostitel::commandsKeepIds()
{
    const TestFolder slozka = VzorovaSlozka();
    ScriptedObsluha obsluha;
    HostitelEditoru hostitel(slozka.folder(), obsluha, QString());
    const QVariantMap stav = hostitel.stav();
    const int prvni = IdVyrobku(stav, 0), druhy = IdVyrobku(stav, 1);
    // Moving the second product up swaps the first two.
    QVariantMap po = hostitel.posun({druhy}, true);
    QCOMPARE(IdVyrobku(po, 0), druhy);
    QCOMPARE(IdVyrobku(po, 1), prvni);
    // The copy gets a fresh id and takes the original's place at index 1, pushing the original to
    // index 2.
    po = hostitel.zduplikuj({prvni});
    const int kopie = IdVyrobku(po, 1);
    QVERIFY(kopie != prvni && kopie != druhy);
    QCOMPARE(IdVyrobku(po, 2), prvni);
    // Deleting the copy leaves the five sample products.
    po = hostitel.smaz({kopie});
    QCOMPARE(Seznam(po, u"vyrobky"_s).size(), 5);
    // pridejOdberatele returns the state and the new customer's id under novy; the new customer is
    // the last one.
    QVariantMap novy = hostitel.pridejOdberatele();
    QCOMPARE(Seznam(novy.value(u"stav"_s).toMap(), u"odberatele"_s).last().toMap().value(u"id"_s),
             novy.value(u"novy"_s));
    QVERIFY(novy.value(u"novy"_s).toInt() > kopie);
    // vlozOdvozeny puts the derived product right after the one given, here after prvni at index
    // 1.
    novy = hostitel.vlozOdvozeny(prvni, {});
    QCOMPARE(IdVyrobku(novy.value(u"stav"_s).toMap(), 2), novy.value(u"novy"_s).toInt());
    novy = hostitel.pridejVyrobek({});
    QCOMPARE(Seznam(novy.value(u"stav"_s).toMap(), u"vyrobky"_s).last().toMap().value(u"id"_s),
             novy.value(u"novy"_s));
    // Commands on a deleted id return empty maps.
    QVERIFY(hostitel.vlozOdvozeny(kopie, {}).isEmpty());
    QVERIFY(hostitel.zmenVyrobek(kopie, u"nazev"_s, u"X"_s).isEmpty());
}

// No backup at first, so the flag is false. After a settings backup is written and its time set
// one day back, a new host reports one.
void TestEditorHostitel::backupButtonAtStart()
{
    const TestFolder slozka = VzorovaSlozka();
    {
        ScriptedObsluha obsluha;
        HostitelEditoru hostitel(slozka.folder(), obsluha, QString());
        QCOMPARE(hostitel.stav().value(u"zaloha"_s).toBool(), false);
    }
    slozka.writeBytes(u"Zaloha/Prepinace.txt"_s, VzorovySoubor(u"prepinace.txt"_s));
    QFile zaloha(slozka.path(u"Zaloha/Prepinace.txt"_s));
    QVERIFY(zaloha.open(QIODevice::ReadWrite));
    QVERIFY(zaloha.setFileTime(QDateTime::currentDateTime().addDays(-1),
                               QFileDevice::FileModificationTime));
    zaloha.close();
    ScriptedObsluha obsluha;
    HostitelEditoru hostitel(slozka.folder(), obsluha, QString());
    QCOMPARE(hostitel.stav().value(u"zaloha"_s).toBool(), true);
}

// Each row types one value into the first product, saves, and then checks the saved line and what
// a new host shows for the product.
void TestEditorHostitel::typedValuesAsSaved_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("radek"); // the first product's line as saved
    QTest::addColumn<QString>("dni");   // the day count shown when the editor is opened again

    // clang-format off
    QTest::newRow("weight with a point")
        << "brutto" << "2.5"  << "x\tx\t8594001234561\t18594001234568\t2,5\t0180\t40\tEidam 30%" << "180";
    QTest::newRow("weight blank: weighed")
        << "brutto" << ""     << "x\tx\t8594001234561\t18594001234568\t0\t0180\t40\tEidam 30%" << "180";
    // A thirteen-digit trade GTIN is written to the file padded with a leading 0 to fourteen
    // digits.
    QTest::newRow("13-digit trade GTIN padded")
        << "eanOJ"  << "8594001234561" << "x\tx\t8594001234561\t08594001234561\t1,5\t0180\t40\tEidam 30%" << "180";
    // Zero days is an error: the row is saved with '*!' and '0?', and reading it back shows '?'
    // with the same error keys.
    QTest::newRow("zero days: excluded, kept as best before")
        << "trvanlivost" << "0" << "*!x\tx\t8594001234561\t18594001234568\t1,5\t0?\t40\tEidam 30%" << "?";
    // The kind becomes the first character of the days cell: v gives '00', b gives 'x0' and s
    // gives 'x180', while the sample's kind writes '0180'.
    QTest::newRow("production date")
        << "druh" << "v"      << "x\tx\t8594001234561\t18594001234568\t1,5\t00\t40\tEidam 30%" << "0";
    QTest::newRow("packing date")
        << "druh" << "b"      << "x\tx\t8594001234561\t18594001234568\t1,5\tx0\t40\tEidam 30%" << "0";
    QTest::newRow("use by")
        << "druh" << "s"      << "x\tx\t8594001234561\t18594001234568\t1,5\tx180\t40\tEidam 30%" << "180";
    // A typed star also writes the '*!' marker, and the star stays in the name.
    QTest::newRow("star excludes")
        << "nazev" << "*Eidam" << "*!x\tx\t8594001234561\t18594001234568\t1,5\t0180\t40\t*Eidam" << "180";
    // clang-format on
}

void TestEditorHostitel::typedValuesAsSaved()
{
    QFETCH(QString, pole);
    QFETCH(QString, text);
    QFETCH(QString, radek);
    QFETCH(QString, dni);
    const TestFolder slozka = VzorovaSlozka();
    AutomatickaObsluha obsluha;
    QVariantMap pred;
    {
        HostitelEditoru hostitel(slozka.folder(), obsluha, QString());
        // The first host lives in its own block, so it is destroyed before the folder is opened
        // again.
        pred = hostitel.zmenVyrobek(IdVyrobku(hostitel.stav(), 0), pole, text);
        hostitel.uloz();
    }
    // value(1) is the first product line after the header, or empty if the file has no such line.
    QCOMPARE(ZCp1250(slozka.readBytes(u"vyrobky.txt"_s)).split(u"\r\n"_s).value(1), radek);
    // the editor opened again shows the product as it was left, an error still an error; a
    // day count of zeros comes back as "?", which the file holds in its place
    HostitelEditoru znovu(slozka.folder(), obsluha, QString());
    QVariantMap po = Seznam(znovu.stav(), u"vyrobky"_s).at(0).toMap();
    QCOMPARE(po.value(u"trvanlivost"_s).toString(), dni);
    QCOMPARE(po.value(u"chyby"_s).toMap().keys(), pred.value(u"chyby"_s).toMap().keys());
    // Ids differ between the two hosts, and days and error keys were checked above, so every other
    // field must match.
    for (const QString& klic : {u"id"_s, u"trvanlivost"_s, u"chyby"_s}) {
        pred.remove(klic);
        po.remove(klic);
    }
    QCOMPARE(po, pred);
    QVERIFY(znovu.kontrolaZmen());
}

// At start, groups of a semicolon file that no customer uses are dropped, here C, and this does
// not count as a change.
void TestEditorHostitel::semicolonFileLosesUnusedGroupsAtStart()
{
    const TestFolder slozka = VzorovaSlozka();
    slozka.write(u"vyrobky.txt"_s, u"C;B;A;EAN spotřeb.j.;EAN obchod.j.;Brutto;Dní;Počet;Název\r\n"
                                   u"x;x;.;;18594001000019;1;0180;1;Eidam"_s);
    ScriptedObsluha obsluha;
    HostitelEditoru hostitel(slozka.folder(), obsluha, QString());
    // the customers use A and B
    QCOMPARE(hostitel.stav().value(u"skupiny"_s).toStringList(), (QStringList{u"A"_s, u"B"_s}));
    // Row 'x;x;.' under C, B, A means in C and B but not in A; with C gone, the flags in order A,
    // B are false, true.
    QCOMPARE(Seznam(hostitel.stav(), u"vyrobky"_s).at(0).toMap().value(u"skupiny"_s).toList(),
             (QVariantList{false, true}));
    QVERIFY(hostitel.kontrolaZmen());
}

// After conversion to JSON, a message without a link has a null odkaz, while the child of the
// error message links to the third product's days field.
void TestEditorHostitel::reportLinksReachThePageAsNull()
{
    const TestFolder slozka = VzorovaSlozka();
    AutomatickaObsluha obsluha;
    HostitelEditoru hostitel(slozka.folder(), obsluha, QString());
    hostitel.zmenVyrobek(IdVyrobku(hostitel.stav(), 0), u"nazev"_s, u"Jiný"_s);
    // The save result goes through QJsonValue as QVariant maps convert to JSON, so invalid
    // QVariant links become null.
    const QJsonObject json = QJsonValue::fromVariant(hostitel.uloz()).toObject();
    const QJsonArray zpravy = json.value(u"zpravy"_s).toArray();
    QVERIFY(zpravy.at(0).toObject().value(u"odkaz"_s).isNull());
    const QJsonObject chyba = zpravy.at(1).toObject();
    QCOMPARE(chyba.value(u"typ"_s).toString(), u"chyba"_s);
    const QJsonObject odkaz =
        chyba.value(u"podrizene"_s).toArray().at(0).toObject().value(u"odkaz"_s).toObject();
    QCOMPARE(odkaz.value(u"id"_s).toInt(), IdVyrobku(hostitel.stav(), 2));
    QCOMPARE(odkaz.value(u"pole"_s).toString(), u"trvanlivost"_s);
}

QTEST_GUILESS_MAIN(TestEditorHostitel)
#include "tst_editorhostitel.moc"
