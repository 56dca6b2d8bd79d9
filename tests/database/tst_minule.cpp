/*
 * Checks that the last dialog state is written to Uloziste/dialog.txt as thirteen lines and
 * restored into a form. A recording form appends one entry per call, so each test compares the
 * order of calls with an expected list. Restoring stops at the first line it cannot use and then
 * asks the form to make its own choice. The fixture folder supplies a known file, whose bytes also
 * serve as the expected output of writing, and a scripted operator with no steps checks that
 * restoring asks nothing.
 */
#include "database/Minule.h"

#include "common/Text1250.h"

#include "ScriptedObsluha.h"
#include "TestFolder.h"

#include <QFileInfo>
#include <QTest>

namespace {

using namespace Qt::StringLiterals;

// Path relative to the folder root; writing needs the Uloziste folder to exist, as the last test
// shows.
const QString Dialog = u"Uloziste/dialog.txt"_s;

// A job form with three customers and, for every customer, two products (-1 chooses none).
// It writes down what restoring does to it, in order.
class Formular : public FormularMinule {
public:
    // Every call made on the form, in order; tests compare the list whole.
    QStringList zaznam;

    // Only indices 0 to 2 are accepted; false tells the restorer that the choice failed.
    bool VyberOdberatele(int pozice) override
    {
        if (pozice < 0 || pozice >= 3)
            return false;
        zaznam.append(u"odberatel "_s + QString::number(pozice));
        return true;
    }
    // -1 means no product and is accepted; -2 and below, or 2 and above, fail.
    bool VyberVyrobek(int pozice) override
    {
        if (pozice < -1 || pozice >= 2)
            return false;
        zaznam.append(u"vyrobek "_s + QString::number(pozice));
        return true;
    }
    // The setters only record and cannot fail, so they never stop restoring themselves.
    void NastavObjednavku(const QString& t) override { zaznam.append(u"Text4 "_s + t); }
    void NastavDodaciList(const QString& t) override { zaznam.append(u"Text6 "_s + t); }
    void NastavPocetLJ(const QString& t) override { zaznam.append(u"Text1 "_s + t); }
    void NastavDodani(const QString& t) override { zaznam.append(u"Text5 "_s + t); }
    void NastavVyrobu(const QString& t) override { zaznam.append(u"Text3 "_s + t); }
    void NastavPolohuOkna(int x, int y, int w, int h) override
    {
        zaznam.append(u"okno %1 %2 %3 %4"_s.arg(x).arg(y).arg(w).arg(h));
    }
    void NastavStavOkna(int stav) override { zaznam.append(u"stav "_s + QString::number(stav)); }
    void NastavSarzi(const QString& t) override { zaznam.append(u"Text2 "_s + t); }
    // Called when restoring gives up, or when there is nothing to restore.
    void ObnovVyber() override { zaznam.append(u"vlastni vyber"_s); }
};

// The fixture's file and what restoring it does.
const QStringList RadkyFixture = {u"2"_s,     u"OBJ-2024/17"_s, u"DL 5"_s,    u"1"_s,   u"2,5"_s,
                                  u"1"_s,     u"-3"_s,          u"1200"_s,    u"900"_s, u"14400"_s,
                                  u"10800"_s, u"2"_s,           u"Šarže 24"_s};
// Ten entries for thirteen lines, because the four window position lines arrive in one call.
const QStringList CelyZaznam = {
    u"odberatel 2"_s, u"Text4 OBJ-2024/17"_s, u"Text6 DL 5"_s, u"vyrobek 1"_s,
    u"Text1 2,5"_s,   u"Text5 1"_s,           u"Text3 -3"_s,   u"okno 1200 900 14400 10800"_s,
    u"stav 2"_s,      u"Text2 Šarže 24"_s};

} // namespace

class TestMinule : public QObject {
    Q_OBJECT

private slots:
    void restoresTheLastDialog();
    void writesTheThirteenLines();
    void withoutFileTheFormChoosesItself();
    void stopsAtTheFirstBadLine_data();
    void stopsAtTheFirstBadLine();
    void failedWriteIsReported();
};

void TestMinule::restoresTheLastDialog()
{
    TestFolder dir = fixtureFolder(u"databaze"_s);
    ScriptedObsluha obsluha;
    Formular formular;
    NactiMinule(dir.folder(), obsluha, formular);
    // All thirteen lines restore in file order, and the form's own choice is never called.
    QCOMPARE(formular.zaznam, CelyZaznam);
    QVERIFY(obsluha.allAnswered());
}

void TestMinule::writesTheThirteenLines()
{
    TestFolder dir = fixtureFolder(u"databaze"_s);
    // The fixture bytes are kept before the file is removed, so writing has to recreate them byte
    // for byte.
    const QByteArray fixture = dir.readBytes(Dialog);
    QVERIFY(QFile::remove(dir.path(Dialog)));

    StavMinule stav;
    stav.odberatel = 2;
    stav.objednavka = u"OBJ-2024/17"_s;
    stav.dodaciList = u"DL 5"_s;
    stav.vyrobek = 1;
    stav.pocetLJ = u"2,5"_s;
    stav.dodani = u"1"_s;
    stav.vyroba = u"-3"_s;
    stav.vlevo = 1200;
    stav.nahore = 900;
    stav.sirka = 14400;
    stav.vyska = 10800;
    stav.stavOkna = 2;
    stav.sarze = u"Šarže 24"_s;
    QVERIFY(UlozMinule(dir.folder(), stav));
    QCOMPARE(dir.readBytes(Dialog), fixture); // Windows-1250, CR LF, no line end at the end

    // And back: what was written is what the form gets.
    ScriptedObsluha obsluha;
    Formular formular;
    // Reading what was just written must give the same calls as reading the fixture.
    NactiMinule(dir.folder(), obsluha, formular);
    QCOMPARE(formular.zaznam, CelyZaznam);
}

void TestMinule::withoutFileTheFormChoosesItself()
{
    TestFolder dir;
    ScriptedObsluha obsluha;
    Formular formular;
    NactiMinule(dir.folder(), obsluha, formular);
    // Without a file the only call is the form's own choice.
    QCOMPARE(formular.zaznam, QStringList{u"vlastni vyber"_s});
    QVERIFY(obsluha.allAnswered());
}

void TestMinule::stopsAtTheFirstBadLine_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("restored"); // what the form went through, in order

    // Copies the fixture lines with one replaced, so each row breaks exactly one value.
    const auto s = [](int radek, const QString& hodnota) {
        QStringList radky = RadkyFixture;
        radky[radek] = hodnota;
        return radky;
    };
    const QString vlastni = u"vlastni vyber"_s;

    // clang-format off
    QTest::newRow("twelve lines: the batch stays empty") << RadkyFixture.first(12) << CelyZaznam.first(9) + QStringList{vlastni};
    // An empty batch line is not passed to the form, yet it causes no fallback either.
    QTest::newRow("empty batch is not restored") << s(12, QString()) << CelyZaznam.first(9);
    // -1 is read as the first customer, index 0, and everything after it restores.
    QTest::newRow("customer -1 chooses the first") << s(0, u"-1"_s) << QStringList{u"odberatel 0"_s} + CelyZaznam.sliced(1);
    // The form rejects index 3, so nothing at all is restored before the fallback.
    QTest::newRow("customer beyond the list") << s(0, u"3"_s) << QStringList{vlastni};
    QTest::newRow("unreadable customer") << s(0, u"dva"_s) << QStringList{vlastni};
    QTest::newRow("empty file") << QStringList{QString()} << QStringList{vlastni};
    // The first three entries were set before the product failed.
    QTest::newRow("product beyond the list") << s(3, u"2"_s) << CelyZaznam.first(3) + QStringList{vlastni};
    QStringList bezVyrobku = CelyZaznam;
    bezVyrobku[3] = u"vyrobek -1"_s;
    QTest::newRow("no product chosen: the rest is restored") << s(3, u"-1"_s) << bezVyrobku;
    QTest::newRow("product -2") << s(3, u"-2"_s) << CelyZaznam.first(3) + QStringList{vlastni};
    QTest::newRow("unreadable product") << s(3, QString()) << CelyZaznam.first(3) + QStringList{vlastni};
    QTest::newRow("only the customer line") << RadkyFixture.first(1) << QStringList{u"odberatel 2"_s, vlastni};
    // A bad height stops restoring before the window call, so none of the four position lines is
    // applied.
    QTest::newRow("unreadable window height") << s(10, u"10800px"_s) << CelyZaznam.first(7) + QStringList{vlastni};
    // State 3 is refused after the window position was already set.
    QTest::newRow("window state 3") << s(11, u"3"_s) << CelyZaznam.first(8) + QStringList{vlastni};
    // A value beyond 32 bits is refused rather than truncated.
    QTest::newRow("window position beyond 32 bits") << s(7, u"99999999999"_s) << CelyZaznam.first(7) + QStringList{vlastni};
    QTest::newRow("a fourteenth line is ignored") << RadkyFixture + QStringList{u"x"_s} << CelyZaznam;
    // clang-format on
}

void TestMinule::stopsAtTheFirstBadLine()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, restored);
    TestFolder dir;
    dir.write(Dialog, SpojRadky(lines));
    ScriptedObsluha obsluha;
    Formular formular;
    NactiMinule(dir.folder(), obsluha, formular);
    QCOMPARE(formular.zaznam, restored);
    QVERIFY(obsluha.allAnswered());
}

void TestMinule::failedWriteIsReported()
{
    TestFolder dir;
    QVERIFY(!UlozMinule(dir.folder(), StavMinule{})); // no folder Uloziste
    // A failed write leaves no file behind.
    QVERIFY(!QFileInfo::exists(dir.path(Dialog)));
}

QTEST_APPLESS_MAIN(TestMinule)
#include "tst_minule.moc"
