/*
 * Runs the label print job Tisk end to end against the sample records. Each test builds a Beh: a
 * fresh folder with Uloziste/Kody, a ScriptedObsluha that must see exactly the scripted messages
 * and prompts in order and gives the scripted answers, the sample database and first serial 41.
 * The job always runs on one fixed day. Results are read back through the job's ending (Hotovo,
 * Odmitnuto or Preruseno), the number of logistic units, the register rows split into cells, the
 * label page HTML with the text under each barcode, the bitmaps, which the decoder must scan as
 * their data, and proTisk.html. Refusals must leave a planted bitmap untouched and write no print
 * page.
 */
#include "label/Tisk.h"

#include "Dekoder.h"
#include "ScriptedObsluha.h"
#include "TestDatabaze.h"
#include "TestFolder.h"
#include "VzorovaDatabaze.h"
#include "common/Jazyky.h"
#include "common/Text1250.h"
#include "database/SouborVyrobku.h"
#include "label/Gs1.h"
#include "label/Sablona.h"
#include "label/TiskovaStranka.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace {

// Every expected date digit string below is counted from this day; for example, 180 days on gives
// the AI 15 value 270603.
const QDate dnes(2026, 12, 5);

using namespace VzorovyVyrobek;
using namespace VzorovyOdberatel;
// The customers as these tests use them: of the old label type, and Czech without AI 90.
constexpr int Stary = Jednota;
constexpr int CoopBezAi90 = Albert;

// Builds a default form of Eidam for Coop with batch A12, production today and delivery in 2 days,
// all given as typed text; tests then override single fields. The product text is copied from the
// sample product.
UdajeFormulare Formular(int vyrobek = Eidam, int odberatel = Coop)
{
    UdajeFormulare f;
    f.vyrobek = vyrobek;
    f.odberatel = odberatel;
    f.textVyrobku = VzoroveZaznamy().vyrobky[vyrobek].nazev;
    f.sarze = QStringLiteral("A12");
    f.objednavka = QStringLiteral("OBJ-7");
    f.dodaciList = QStringLiteral("DL 15");
    f.dnyDodani = QStringLiteral("2");
    f.dnyVyroby = QStringLiteral("0");
    f.popisekData = QStringLiteral("Datum výroby:");
    return f;
}

// One job run with its own folder, operator script and copy of the sample database; tests change
// db, poradi or the script before calling Spust.
struct Beh {
    TestFolder slozka;
    ScriptedObsluha obsluha;
    Databaze db = VzoroveZaznamy();
    // The serial given to the job's first SSCC, so Sscc(41) is the first unit's SSCC in the
    // expectations.
    qint32 poradi = 41;

    // Uloziste/Kody must exist before the job writes bitmaps into it.
    Beh() { slozka.mkdir(QStringLiteral("Uloziste/Kody")); }
    VysledekTisku Spust(const UdajeFormulare& f, int obchodniJednotky)
    {
        // A fresh KontextTisku is built for each call, so a second Spust on the same Beh sees
        // whatever the first left in db, the folder and poradi.
        const ProgramFolder folder = slozka.folder();
        return Tisk(KontextTisku{folder, obsluha, db, poradi, dnes}, f, obchodniJednotky);
    }
    QStringList Kody() const
    {
        // Returns the file names in QDir's default name order, which everyBarcodeOfTheJobScans
        // matches with a sorted list.
        return QDir(slozka.path(QStringLiteral("Uloziste/Kody"))).entryList(QDir::Files);
    }
};

// The eleven cells of a register row.
QStringList Bunky(const QString& radek)
{
    // Drops the leading "<tr><td>" and splits on "<td>". The count stays at eleven only while no
    // cell text holds a raw "<td>", which operatorTextsCannotShiftRegisterCells checks.
    return radek.mid(QStringLiteral("<tr><td>").size()).split(QStringLiteral("<td>"));
}

// The text printed under each barcode of the label pages, in page order, entities read back.
QStringList TextyPodKody(const QString& stranky)
{
    // Only images whose names under Kody/ are digits alone count as barcodes; the capture is the
    // text up to the next tag.
    static const QRegularExpression kod(
        QStringLiteral("<img src=\"Kody/[0-9]+\\.bmp\"[^>]*>([^<]*)"));
    QStringList texty;
    for (const QRegularExpressionMatch& m : kod.globalMatch(stranky)) {
        texty << m.captured(1)
                     .trimmed()
                     .replace(QStringLiteral("&#37;"), QStringLiteral("%"))
                     .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                     .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                     .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    }
    return texty;
}

} // namespace

class TestTisk : public QObject {
    Q_OBJECT

private slots:
    void realProductRecordsThroughTheJob_data();
    void realProductRecordsThroughTheJob();
    void unitsAgainstTheGs1RulesAreRefused_data();
    void unitsAgainstTheGs1RulesAreRefused();
    void refusesBeforeWritingAnything_data();
    void refusesBeforeWritingAnything();
    void acceptsTheEdgesOfTheRules_data();
    void acceptsTheEdgesOfTheRules();
    void unreadableDateAbortsTheJob();
    void splitsIntoPalletsAndAsksAboutTheLastBoard();
    void thePalletBoardQuestionIsAnsweredOnlyByYesOrNo();
    void asksTheNetWeightOfEveryUnit();
    void grossWeightAboveTheLimitAbortsTheJob();
    void heterogeneousUnitsCountThrough();
    void copiesAndPageBreaks_data();
    void copiesAndPageBreaks();
    void anUnconfirmedJobOffersTheSameSerials();
    void operatorTextsCannotShiftRegisterCells();
    void everyBarcodeOfTheJobScans();
    void labelPagesMatchTheirGoldenFiles_data();
    void labelPagesMatchTheirGoldenFiles();
    void ai90AndHiddenCells_data();
    void ai90AndHiddenCells();
};

void TestTisk::realProductRecordsThroughTheJob_data()
{
    QTest::addColumn<QString>("cells"); // the product's cells in vyrobky.txt
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QString>("netWeight"); // typed by the operator; empty: a gross weight
    QTest::addColumn<QString>("refusal");   // the loader's message; empty: the product loads
    QTest::addColumn<QStringList>("data");  // C1a, C1b and C2 as the barcodes carry them
    QTest::addColumn<QStringList>("texts"); // the texts under them

    // Made today, 5 December 2026, for Coop Tábor (AI 90); one full pallet of 40 at 12 kg and a
    // 25 kg pallet board, or of one trade unit at 500 kg.
    const QString sscc = *Sscc(41);
    // clang-format off
    const auto radek = [&](const char* jmeno, const QString& bunky, const QString& sarze,
                           const QString& c1a, const QString& text1a, const QString& c1b,
                           const QString& text1b, const QString& ean90,
                           const QString& hmotnost = {}) {
        // C2 is AI 00 with the SSCC, followed by AI 90 and the consumer EAN only when ean90 is
        // given; the text form puts each AI in parentheses.
        const QString c2 = QStringLiteral("00") + sscc +
                           (ean90.isEmpty() ? QString() : QStringLiteral("90") + ean90);
        const QString text2 = QStringLiteral("(00)") + sscc +
                              (ean90.isEmpty() ? QString() : QStringLiteral("(90)") + ean90);
        // Accepted rows have an empty refusal column, which makes the test go on to run the job.
        QTest::newRow(jmeno) << bunky << sarze << hmotnost << QString() << QStringList{c1a, c1b, c2} << QStringList{text1a, text1b, text2};
    };
    // The cell "0180" gives AI 15 with the day 180 days on (270603), followed by the batch as AI
    // 10.
    const QString c1b = QStringLiteral("1527060310A12");
    const QString text1b = QStringLiteral("(15)270603(10)A12");

    // The 8 digits are zero-filled to 14 for AI 02. The gross weight is 40 × 12 kg + 25 kg for the
    // board = 505 kg, written as 3302 050500 with two decimals, and "--" follows the count 40.
    radek("GTIN-8", "\t96385074\t12\t0180\t40\tSýr", "A12", "0200000096385074" "3740--3302050500", "(02)00000096385074(37)40(3302)050500", c1b, text1b, QString());
    // An 8-digit consumer EAN goes into AI 90 as it stands, while the 13-digit one in the GTIN-13
    // row gets a leading zero to reach 14 digits.
    radek("GTIN-12", "96385074\t614141000036\t12\t0180\t40\tSýr", "A12", "0200614141000036" "3740--3302050500", "(02)00614141000036(37)40(3302)050500", c1b, text1b, "96385074");
    radek("GTIN-12 stored with leading zeros", "\t00614141000036\t12\t0180\t40\tSýr", "A12", "0200614141000036" "3740--3302050500", "(02)00614141000036(37)40(3302)050500", c1b, text1b, QString());
    radek("GTIN-12 of a leading zero", "\t012345678905\t12\t0180\t40\tSýr", "A12", "0200012345678905" "3740--3302050500", "(02)00012345678905(37)40(3302)050500", c1b, text1b, QString());
    radek("GTIN-13 with a consumer GTIN-13", "8594001234561\t8594001234561\t12\t0180\t40\tSýr", "A12", "0208594001234561" "3740--3302050500", "(02)08594001234561(37)40(3302)050500", c1b, text1b, "08594001234561");
    radek("GTIN-14 with an indicator digit", "\t18594001234568\t12\t0180\t40\tSýr", "A12", "0218594001234568" "3740--3302050500", "(02)18594001234568(37)40(3302)050500", c1b, text1b, QString());
    // With one trade unit a pallet the data uses AI 01 instead of 02 and no AI 37 count; the
    // weight is 500 + 25 = 525 kg, or 052500.
    radek("GTIN-8 on a pallet of one trade unit", "\t96385074\t500\t0180\t1\tDort", "A12", "0100000096385074" "3302052500", "(01)00000096385074(3302)052500", c1b, text1b, QString());
    radek("a batch with every special character GS1 allows", "\t18594001234568\t12\t0180\t40\tSýr", "!\"%&'()*+,-./:;<=>?_", "0218594001234568" "3740--3302050500", "(02)18594001234568(37)40(3302)050500", "1527060310!\"%&'()*+,-./:;<=>?_", "(15)270603(10)!\"%&'()*+,-./:;<=>?_", QString());
    // A numeric batch of odd length gets a leading zero, so "123" travels as "0123".
    radek("a batch of digits in its even-length form", "\t18594001234568\t12\t0180\t40\tSýr", "123", "0218594001234568" "3740--3302050500", "(02)18594001234568(37)40(3302)050500", "15270603100123", "(15)270603(10)0123", QString());
    // The cell "057" gives AI 15 with the day 57 days on, 270131.
    radek("best before on a month's last day", "\t18594001234568\t12\t057\t40\tSýr", "", "0218594001234568" "3740--3302050500", "(02)18594001234568(37)40(3302)050500", "15270131", "(15)270131", QString());
    // The cell "x451" gives AI 17 with the day 451 days on, 280229.
    radek("use by on a leap day", "\t18594001234568\t12\tx451\t40\tSýr", "", "0218594001234568" "3740--3302050500", "(02)18594001234568(37)40(3302)050500", "17280229", "(17)280229", QString());
    // The cell "x0" gives AI 13 with today, 261205.
    radek("packing date", "\t18594001234568\t12\tx0\t40\tSýr", "", "0218594001234568" "3740--3302050500", "(02)18594001234568(37)40(3302)050500", "13261205", "(13)261205", QString());
    // 49.375 kg × 40 = 1975 kg, plus the 25 kg board, is 2000 kg, written as 200000.
    radek("the heaviest gross weight", "\t18594001234568\t49,375\t00\t40\tSýr", "", "0218594001234568" "3740--3302200000", "(02)18594001234568(37)40(3302)200000", "11261205", "(11)261205", QString());
    // A gross cell of 0 makes the job prompt for the net weight: "2000" typed gives 3102 200000,
    // and "0,01" in the next row gives 000001.
    radek("the heaviest net weight", "\t18594001234568\t0\t00\t40\tSýr", "", "0218594001234568" "3740--3102200000", "(02)18594001234568(37)40(3102)200000", "11261205", "(11)261205", QString(), "2000");
    radek("the lightest net weight", "\t18594001234568\t0\t00\t40\tSýr", "", "0218594001234568" "3740--3102000001", "(02)18594001234568(37)40(3102)000001", "11261205", "(11)261205", QString(), "0,01");

    const auto odmitnuty = [](const char* jmeno, const QString& bunky, const QString& zprava) {
        QTest::newRow(jmeno) << bunky << QString() << QString() << zprava << QStringList() << QStringList();
    };
    odmitnuty("an all-zero GTIN", "\t00000000000000\t12\t0180\t40\tSýr", "EAN obchodní jednotky u „Sýr“ nesmí obsahovat samé nuly.");
    odmitnuty("a GTIN-12 without its leading zero", "\t12345678905\t12\t0180\t40\tSýr", "EAN obchodní jednotky u „Sýr“ musí mít 8, 12, 13 nebo 14 číslic.");
    // clang-format on
}

void TestTisk::realProductRecordsThroughTheJob()
{
    QFETCH(QString, cells);
    QFETCH(QString, batch);
    QFETCH(QString, netWeight);
    QFETCH(QString, refusal);
    QFETCH(QStringList, data);
    QFETCH(QStringList, texts);
    const NacteneVyrobky nactene = CtiVyrobky(
        QStringLiteral("EAN spotřeb.j.\tEAN obchod.j.\tBrutto\tDní\tPočet\tNázev\r\n") + cells);
    QCOMPARE(nactene.chyba, refusal);
    if (!refusal.isEmpty())
        return;

    Beh beh;
    // The loaded product replaces Eidam in the sample database, so the form's other values stay as
    // in Formular.
    beh.db.vyrobky[Eidam] = nactene.vyrobky.first();
    UdajeFormulare f = Formular(Eidam, Coop);
    f.textVyrobku = beh.db.vyrobky[Eidam].nazev;
    f.sarze = batch;
    if (!netWeight.isEmpty()) {
        // The net-weight prompt is scripted only for rows that supply a typed weight; a
        // gross-weight row must run without it.
        beh.obsluha
            .expectPrompt(QStringLiteral("Zadejte čistou hmotnost logistické jednotky:"),
                          QStringLiteral("Hmotnost"), RezimDotazu::ProstyDotaz, false)
            .answer(netWeight);
    }
    // Asking for exactly the product's pocet units makes one full pallet, hence pocetLJ 1.
    const VysledekTisku v = beh.Spust(f, beh.db.vyrobky[Eidam].pocet);
    QCOMPARE(v.konec, VysledekTisku::Konec::Hotovo);
    QCOMPARE(v.pocetLJ, 1);
    QVERIFY(beh.obsluha.allAnswered());

    QCOMPARE(TextyPodKody(v.stranky), texts);
    for (const QString& d : data) {
        // Each barcode's data must have a bitmap linked from the pages, and that bitmap must scan
        // back with "--" read as GS.
        const QString jmeno = bezBlbych(d) + QStringLiteral(".bmp");
        QVERIFY2(v.stranky.contains(QStringLiteral("Kody/") + jmeno), qPrintable(jmeno));
        const Precteno p =
            PrectiBmp(beh.slozka.readBytes(QStringLiteral("Uloziste/Kody/") + jmeno));
        QVERIFY2(p.ok, qPrintable(p.chyba));
        QCOMPARE(p.symbologie, QStringLiteral("]C1"));
        QCOMPARE(p.text, QString(d).replace(QStringLiteral("--"), QString(QChar(0x1D))));
    }
}

void TestTisk::unitsAgainstTheGs1RulesAreRefused_data()
{
    QTest::addColumn<QString>("tradeGtin"); // of Eidam, as a record that did not come through
                                            // the loader may hold it
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QString>("message");

    // Each message in this test opens by naming unit 1 and its SSCC, numbered from poradi 41.
    const QString zacatek =
        QStringLiteral("Etikety nelze připravit: logistická jednotka 1 (SSCC ") + *Sscc(41) +
        QStringLiteral(") by nesla údaj ");
    // clang-format off
    QTest::newRow("a batch of 21 characters") << "18594001234568" << "ABCDEFGHIJ0123456789X" << zacatek + QStringLiteral("AI (10) v rozporu s pravidly GS1 – hodnota smí mít nejvýše " "20 znaků, má 21.");
    // The last digit of 18594001234567 differs from the valid 18594001234568 used elsewhere.
    QTest::newRow("a GTIN with a wrong check digit") << "18594001234567" << "A12" << zacatek + QStringLiteral("AI (02) v rozporu s pravidly GS1 – chybná kontrolní " "číslice.");
    QTest::newRow("a GTIN of 15 digits") << "123456789012343" << "A12" << zacatek + QStringLiteral("AI (02) v rozporu s pravidly GS1 – hodnota musí mít právě " "14 číslic, má 15.");
    // clang-format on
}

void TestTisk::unitsAgainstTheGs1RulesAreRefused()
{
    QFETCH(QString, tradeGtin);
    QFETCH(QString, batch);
    QFETCH(QString, message);
    Beh beh;
    beh.slozka.writeBytes(QStringLiteral("Uloziste/Kody/stary.bmp"), "x");
    // Writing the GTIN straight into the record skips CtiVyrobky, so only the job's own GS1 check
    // can catch it.
    beh.db.vyrobky[Eidam].eanOJ = tradeGtin;
    UdajeFormulare f = Formular();
    f.sarze = batch;
    beh.obsluha.expectMessage(message, QStringLiteral("Chyba"), Ikona::Stop);
    const VysledekTisku v = beh.Spust(f, 40);
    // A GS1 rule failure ends as Preruseno, unlike the form refusals, which end as Odmitnuto.
    QCOMPARE(v.konec, VysledekTisku::Konec::Preruseno);
    QVERIFY(beh.obsluha.allAnswered());
    // Nothing written: the last job's bitmap is still there, and no print page.
    QCOMPARE(beh.Kody(), QStringList{QStringLiteral("stary.bmp")});
    QVERIFY(!QFileInfo::exists(beh.slozka.path(QStringLiteral("Uloziste/proTisk.html"))));
}

void TestTisk::refusesBeforeWritingAnything_data()
{
    // Names the form field that value goes into; "vyroba+dodani" also sets delivery to 30 days,
    // and "poradi" sets the first serial.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("icon");

    const int stop = int(Ikona::Stop);
    // clang-format off
    QTest::newRow("batch with two hyphens") << "sarze" << "A--1" << 80 << "Chybná šarže - nesmí obsahovat dvě pomlčky vedle sebe." << "Chyba" << stop;
    QTest::newRow("batch with a Czech letter") << "sarze" << "Š12" << 80 << "Chybná šarže - znak „Š“ nelze použít. Šarže smí obsahovat jen písmena bez " "diakritiky, číslice a znaky ! \" % & ' ( ) * + , - . / : ; < = > ? _ (bez mezer)." << "Chyba" << stop;
    QTest::newRow("batch with a space") << "sarze" << "A 12" << 80 << "Chybná šarže - znak „ “ nelze použít. Šarže smí obsahovat jen písmena bez " "diakritiky, číslice a znaky ! \" % & ' ( ) * + , - . / : ; < = > ? _ (bez mezer)." << "Chyba" << stop;
    QTest::newRow("production date of 1999") << "vyroba" << "1.12.1999" << 80 << "Použijte správný datumový formát." << "Chyba" << stop;
    QTest::newRow("production date of 2030") << "vyroba" << "1.1.30" << 80 << "Použijte správný datumový formát." << "Chyba" << stop;
    QTest::newRow("delivery date of 2031") << "dodani" << "1.1.2031" << 80 << "Použijte správný datumový formát." << "Chyba" << stop;
    // An offset of -10000 days puts production decades back.
    QTest::newRow("production offset into the last century") << "vyroba" << "-10000" << 80 << "Datum výroby je nevěrohodně staré." << "Chyba" << stop;
    QTest::newRow("delivery in 61 days") << "dodani" << "61" << 80 << "Datum dodání může být maximálně dva měsíce po dnešním datu." << "Chyba" << stop;
    // Production 3 days on comes after the default delivery in 2 days.
    QTest::newRow("production after delivery") << "vyroba" << "3" << 80 << "Datum výroby nesmí následovat po datu dodání." << "Chyba" << stop;
    // Using Maslo with the "Datum balení:" date label makes the production offset count as the
    // packing date.
    QTest::newRow("packing after delivery") << "baleni" << "3" << 80 << "Datum balení nesmí následovat po datu dodání." << "Chyba" << stop;
    // With delivery in 30 days, a production date 8 days ahead breaks only the one-week rule; this
    // message has the caption Vardek.
    QTest::newRow("production 8 days ahead") << "vyroba+dodani" << "8" << 80 << "Chybné datum výroby. Etikety lze tisknout maximálně týden před datem výroby." << "Vardek" << stop;
    // At 40 units a pallet, 801 units need 21 pallets. This is the only row with the Vykricnik
    // icon and the only one that sets fokusNaPocet.
    QTest::newRow("801 units at 40 a pallet, at most 20 pallets") << "" << "" << 801 << "Najednou lze vytvořit maximálně 20 logistických jednotek." << "Vardek" << int(Ikona::Vykricnik);
    // Starting at 1000000, 80 units need serials 1000000 and 1000001, and the second is out of
    // range.
    QTest::newRow("serials beyond 1000000") << "poradi" << "1000000" << 80 << "Sériová čísla SSCC této zakázky by byla mimo povolený rozsah 1 až 1000000. Etikety " "nelze připravit." << "Chyba" << stop;
    // clang-format on
}

void TestTisk::refusesBeforeWritingAnything()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(int, units);
    QFETCH(QString, message);
    QFETCH(QString, caption);
    QFETCH(int, icon);

    Beh beh;
    UdajeFormulare f = Formular(field == "baleni" ? Maslo : Eidam);
    if (field == "sarze")
        f.sarze = value;
    if (field == "vyroba" || field == "vyroba+dodani" || field == "baleni")
        f.dnyVyroby = value;
    if (field == "dodani")
        f.dnyDodani = value;
    if (field == "vyroba+dodani")
        f.dnyDodani = QStringLiteral("30");
    if (field == "baleni")
        f.popisekData = QStringLiteral("Datum balení:");
    if (field == "poradi")
        beh.poradi = value.toInt();
    beh.slozka.writeBytes(QStringLiteral("Uloziste/Kody/stary.bmp"), "x");

    beh.obsluha.expectMessage(message, caption, Ikona(icon));
    const VysledekTisku v = beh.Spust(f, units);
    QCOMPARE(v.konec, VysledekTisku::Konec::Odmitnuto);
    // Only the too-many-units refusal puts focus on the unit count.
    QCOMPARE(v.fokusNaPocet, units == 801);
    QVERIFY(beh.obsluha.allAnswered());
    // Expects the planted file to be the only one left.
    QCOMPARE(beh.Kody(), QStringList{QStringLiteral("stary.bmp")}); // nothing deleted or written
    QVERIFY(!QFile::exists(beh.slozka.path(QStringLiteral("Uloziste/proTisk.html"))));
}

void TestTisk::acceptsTheEdgesOfTheRules_data()
{
    QTest::addColumn<QString>("production");
    QTest::addColumn<QString>("delivery");
    QTest::addColumn<int>("units");
    // clang-format off
    QTest::newRow("delivery in 60 days") << "0" << "60" << 40;
    // These rows sit just inside each limit: delivery 60 days on, production 7 days ahead, and 20
    // full pallets.
    QTest::newRow("production 7 days ahead") << "7" << "30" << 40;
    QTest::newRow("800 units, 20 pallets") << "0" << "0" << 800;
    // Negative offsets are accepted when production still does not follow delivery.
    QTest::newRow("negative delivery offset, production before it") << "-5" << "-3" << 40;
    QTest::newRow("dates typed as dates") << "3.12.2026" << "24.12.2026" << 40;
    // clang-format on
}

void TestTisk::acceptsTheEdgesOfTheRules()
{
    QFETCH(QString, production);
    QFETCH(QString, delivery);
    QFETCH(int, units);
    Beh beh;
    UdajeFormulare f = Formular();
    f.dnyVyroby = production;
    f.dnyDodani = delivery;
    const VysledekTisku v = beh.Spust(f, units);
    QCOMPARE(v.konec, VysledekTisku::Konec::Hotovo);
    // Every row uses a multiple of 40, so units / 40 is the exact pallet count.
    QCOMPARE(v.pocetLJ, units / 40);
    QVERIFY(beh.obsluha.allAnswered());
}

void TestTisk::unreadableDateAbortsTheJob()
{
    Beh beh;
    UdajeFormulare f = Formular();
    f.dnyVyroby = QStringLiteral("zítra");
    beh.obsluha.expectMessage(QStringLiteral("Chybně vložené údaje."), QStringLiteral("Chyba"),
                              Ikona::Stop);
    // Text that cannot be read as a date or an offset aborts the job, a different ending from the
    // format refusal.
    QCOMPARE(beh.Spust(f, 40).konec, VysledekTisku::Konec::Preruseno);
    QVERIFY(beh.obsluha.allAnswered());
}

void TestTisk::splitsIntoPalletsAndAsksAboutTheLastBoard()
{
    Beh beh;
    beh.obsluha
        .expectMessage(QStringLiteral("Bude poslední neúplná paletová logistická jednotka s "
                                      "počtem obchodních jednotek 15 přepravována na paletové "
                                      "podložce?"),
                       QStringLiteral("Dotaz"), Ikona::Otaznik, Tlacitka::AnoNe)
        .answer(Tlacitko::Ne);
    // 95 units = 40 + 40 + 15. The partial last pallet brings up the board question, answered No
    // here.
    const VysledekTisku v = beh.Spust(Formular(), 95);
    QCOMPARE(v.konec, VysledekTisku::Konec::Hotovo);
    QCOMPARE(v.pocetLJ, 3);
    QStringList pocty, vahy, serie;
    for (const QString& radek : v.radkyEvidence) {
        const QStringList b = Bunky(radek);
        QCOMPARE(b.size(), 11);
        // The seven characters from index 10 of the SSCC cell hold the serial, counted on from
        // poradi 41.
        serie << b[0].mid(10, 7);
        pocty << b[8];
        vahy << b[10];
    }
    QCOMPARE(serie, (QStringList{"0000041", "0000042", "0000043"}));
    QCOMPARE(pocty, (QStringList{"40", "40", "15"}));
    QCOMPARE(vahy, (QStringList{"505", "505", "180"})); // 40 × 12 + 25; 15 × 12 without board
    QVERIFY(beh.obsluha.allAnswered());

    Beh plne; // 80 units fill two pallets: no question
    QCOMPARE(plne.Spust(Formular(), 80).pocetLJ, 2);
    QVERIFY(plne.obsluha.allAnswered());
}

void TestTisk::thePalletBoardQuestionIsAnsweredOnlyByYesOrNo()
{
    Beh beh;
    const QString otazka = QStringLiteral("Bude poslední neúplná paletová logistická jednotka s "
                                          "počtem obchodních jednotek 15 přepravována na paletové "
                                          "podložce?");
    // A box closed without Yes or No gives no answer: the question comes again.
    beh.obsluha.expectMessage(otazka, QStringLiteral("Dotaz"), Ikona::Otaznik, Tlacitka::AnoNe)
        .answer(Tlacitko::Storno);
    beh.obsluha.expectMessage(otazka, QStringLiteral("Dotaz"), Ikona::Otaznik, Tlacitka::AnoNe)
        .answer(Tlacitko::Ano);
    const VysledekTisku v = beh.Spust(Formular(), 95);
    QCOMPARE(v.pocetLJ, 3);
    QCOMPARE(Bunky(v.radkyEvidence.last())[10], QStringLiteral("205")); // 15 × 12 + the board
    QVERIFY(beh.obsluha.allAnswered());
}

void TestTisk::asksTheNetWeightOfEveryUnit()
{
    Beh beh;
    const QString otazka = QStringLiteral("Zadejte čistou hmotnost logistické jednotky:");
    const QString titulek = QStringLiteral("Hmotnost");
    // A weight of 2500 is refused with a message and the same unit is asked again, so the first
    // unit gets 2000.
    beh.obsluha.expectPrompt(otazka, titulek, RezimDotazu::ProstyDotaz, false)
        .answer(QStringLiteral("2500"));
    beh.obsluha.expectMessage(QStringLiteral("Příliš vysoká hmotnost."), QStringLiteral("Vardek"),
                              Ikona::Zadna);
    beh.obsluha.expectPrompt(otazka, titulek, RezimDotazu::ProstyDotaz, false)
        .answer(QStringLiteral("2000"));
    beh.obsluha.expectPrompt(otazka, titulek, RezimDotazu::ProstyDotaz, false)
        .answer(QStringLiteral("12,345"));
    beh.obsluha.expectPrompt(otazka, titulek, RezimDotazu::ProstyDotaz, false)
        .answer(QString()); // cancelled
    UdajeFormulare f = Formular(Sunka);
    f.dnyVyroby = QStringLiteral("0");
    f.dnyDodani = QStringLiteral("1");
    const VysledekTisku v = beh.Spust(f, 25); // 10, 10, 5: no pallet-board question
    QCOMPARE(v.konec, VysledekTisku::Konec::Hotovo);
    QStringList vahy;
    for (const QString& radek : v.radkyEvidence)
        vahy << Bunky(radek)[10];
    QCOMPARE(vahy, (QStringList{"2000", "12,34", "0"})); // 12.345 rounds half to even
    // The cancelled third unit's zero weight reaches its barcode as 3102 000000.
    QVERIFY(v.stranky.contains(QStringLiteral("(3102)000000")));
    QVERIFY(beh.obsluha.allAnswered());
}

void TestTisk::grossWeightAboveTheLimitAbortsTheJob()
{
    Beh beh;
    beh.db.vyrobky[Eidam].brutto = 60; // 40 × 60 kg
    // 2400 kg before the board is above the 2000 kg that the heaviest-weight rows still accept, so
    // the job aborts.
    beh.obsluha.expectMessage(QStringLiteral("Vynásobením hmotnosti výrobků a jejich počtem "
                                             "vychází příliš vysoká hmotnost palety."),
                              QStringLiteral("Vardek"), Ikona::Stop);
    QCOMPARE(beh.Spust(Formular(), 40).konec, VysledekTisku::Konec::Preruseno);
    QVERIFY(beh.obsluha.allAnswered());
}

void TestTisk::heterogeneousUnitsCountThrough()
{
    Beh beh;
    UdajeFormulare f = Formular(Smesna);
    f.dnyVyroby = QStringLiteral("nesmysl"); // the production field is not read
    const VysledekTisku v = beh.Spust(f, 5);
    QCOMPARE(v.konec, VysledekTisku::Konec::Hotovo);
    // For this product each unit becomes its own logistic unit, labelled "1 / 5" to "5 / 5".
    QCOMPARE(v.pocetLJ, 5);
    for (int i = 1; i <= 5; ++i)
        QVERIFY(v.stranky.contains(QStringLiteral("%1 / 5").arg(i)));
    for (const QString& radek : v.radkyEvidence) {
        // The last seven cells, 4 to 10, all hold "-".
        QVERIFY(radek.endsWith(QStringLiteral("<td>-<td>-<td>-<td>-<td>-<td>-<td>-")));
        QCOMPARE(Bunky(radek).size(), 11);
        // Cell 1 joins the customer name and the order number with a space.
        QCOMPARE(Bunky(radek)[1], QStringLiteral("Coop Tábor OBJ-7"));
    }
    QVERIFY(beh.obsluha.allAnswered());
}

void TestTisk::copiesAndPageBreaks_data()
{
    QTest::addColumn<int>("labelsPerPallet");
    QTest::addColumn<int>("pages");
    // clang-format off
    QTest::newRow("one label") << 1 << 3;
    QTest::newRow("none set prints one") << 0 << 3;
    QTest::newRow("two labels") << 2 << 6;
    QTest::newRow("three print four") << 3 << 12;
    QTest::newRow("four labels") << 4 << 12;
    // clang-format on
}

void TestTisk::copiesAndPageBreaks()
{
    QFETCH(int, labelsPerPallet);
    QFETCH(int, pages);
    Beh beh;
    beh.db.nastaveni.etiketNaPaletu = static_cast<quint8>(labelsPerPallet);
    const VysledekTisku v = beh.Spust(Formular(), 120);
    QCOMPARE(v.pocetLJ, 3);
    // The first pallet's C2 image, with AI 90 and the consumer EAN in even length, appears once
    // per copy, that is pages / 3 times.
    QCOMPARE(v.stranky.count(QStringLiteral("<img src=\"Kody/%1.bmp\"")
                                 .arg(bezBlbych(DataC3(*Sscc(41)) + QStringLiteral("90") +
                                                SudaDelka("8594001234561")))),
             pages / 3);
    // Page breaks come only between pages, so there are pages − 1 of them and the file does not
    // end with one.
    QCOMPARE(v.stranky.count(QStringLiteral("page-break-after:always")), pages - 1);
    const QByteArray stranka = beh.slozka.readBytes(QStringLiteral("Uloziste/proTisk.html"));
    // The stored page, decoded by ZCp1250, must equal TextTiskoveStranky applied to the returned
    // pages.
    QCOMPARE(ZCp1250(stranka), TextTiskoveStranky(v.stranky));
    QVERIFY(!stranka.endsWith("page-break-after:always\">"));
}

void TestTisk::anUnconfirmedJobOffersTheSameSerials()
{
    Beh beh;
    const VysledekTisku prvni = beh.Spust(Formular(), 40);
    const VysledekTisku druha = beh.Spust(Formular(), 40);
    // Two runs on the same Beh with no confirmation in between both start at serial 41.
    QCOMPARE(Bunky(druha.radkyEvidence[0])[0], Bunky(prvni.radkyEvidence[0])[0]);
    QCOMPARE(Bunky(prvni.radkyEvidence[0])[0], *Sscc(41));
}

void TestTisk::operatorTextsCannotShiftRegisterCells()
{
    Beh beh;
    beh.db.odberatele[Coop].nazev = QStringLiteral("A&B <b>");
    beh.db.vyrobky[Eidam].nazev = QStringLiteral("Eidam %P% <td>");
    UdajeFormulare f = Formular();
    f.objednavka = QStringLiteral("<td>7");
    f.dodaciList = QStringLiteral("x<td>y");
    f.sarze = QStringLiteral("<&>");
    const VysledekTisku v = beh.Spust(f, 40);
    QCOMPARE(v.konec, VysledekTisku::Konec::Hotovo);
    const QStringList b = Bunky(v.radkyEvidence[0]);
    QCOMPARE(b.size(), 11);
    // The customer name and the order share one cell, with &, < and > escaped, so the "<td>" in
    // the order does not split it.
    QCOMPARE(b[1], QStringLiteral("A&amp;B &lt;b&gt; &lt;td&gt;7"));
    QCOMPARE(b[2], QStringLiteral("x&lt;td&gt;y"));
    QCOMPARE(b[5], QStringLiteral("Eidam %P% &lt;td&gt;"));
    QCOMPARE(b[9], QStringLiteral("&lt;&amp;&gt;"));
    // On the label pages % is also escaped as &#37;, so "%P%" in a product name is never left as a
    // %...% placeholder.
    QVERIFY(v.stranky.contains(QStringLiteral("Eidam &#37;P&#37; &lt;td&gt;")));
    QVERIFY(!v.stranky.contains(QStringLiteral("<td>7")));
}

void TestTisk::everyBarcodeOfTheJobScans()
{
    Beh beh;
    // A bitmap of an earlier job, with an upper-case extension, must be gone once the job has run.
    beh.slozka.writeBytes(QStringLiteral("Uloziste/Kody/stara-zakazka.BMP"), "x");
    beh.obsluha
        .expectMessage(QStringLiteral("Bude poslední neúplná paletová logistická jednotka s "
                                      "počtem obchodních jednotek 5 přepravována na paletové "
                                      "podložce?"),
                       QStringLiteral("Dotaz"), Ikona::Otaznik, Tlacitka::AnoNe)
        .answer(Tlacitko::Ano);
    // 45 = 40 + 5 units; with the board chosen, the last pallet weighs 5 × 12 + 25 = 85 kg, or
    // 008500.
    const VysledekTisku v = beh.Spust(Formular(), 45);
    QCOMPARE(v.pocetLJ, 2);
    const QString c1b = QStringLiteral("15270203") + QStringLiteral("10A12"); // +60 days
    const QStringList ocekavane = {
        QStringLiteral("02185940012345683740--3302050500"),
        QStringLiteral("02185940012345683705--3302008500"),
        c1b,
        DataC2(*Sscc(41), true, "8594001234561"),
        DataC2(*Sscc(42), true, "8594001234561"),
    };
    // The folder holds this job's bitmaps and nothing of the one before.
    QStringList jmena;
    // The folder must hold seven files: two C1a, the shared C1b, two C2 and two C3, sorted to
    // match Kody().
    for (const QString& data : ocekavane + QStringList{DataC3(*Sscc(41)), DataC3(*Sscc(42))})
        jmena << bezBlbych(data) + QStringLiteral(".bmp");
    jmena.sort();
    QCOMPARE(beh.Kody(), jmena);
    // The C3 bitmaps count towards the file list but are not scanned here.
    for (const QString& data : ocekavane) {
        const QString jmeno = bezBlbych(data) + QStringLiteral(".bmp");
        QVERIFY2(v.stranky.contains(QStringLiteral("Kody/") + jmeno), qPrintable(jmeno));
        const Precteno p =
            PrectiBmp(beh.slozka.readBytes(QStringLiteral("Uloziste/Kody/") + jmeno));
        QVERIFY2(p.ok, qPrintable(p.chyba));
        QCOMPARE(p.text, QString(data).replace(QStringLiteral("--"), QString(QChar(0x1D))));
    }
}

void TestTisk::labelPagesMatchTheirGoldenFiles_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("customer");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("golden");
    // clang-format off
    QTest::newRow("product label in Czech") << int(Eidam) << int(Coop) << 40 << "vyrobek-cs.html";
    QTest::newRow("product label in English, the product's own language") << int(EidamAnglicky) << int(Coop) << 40 << "vyrobek-en.html";
    QTest::newRow("mixed unit in English") << int(Smesna) << int(Tesco) << 2 << "smesna-en.html";
    QTest::newRow("old product template") << int(Eidam) << int(Stary) << 40 << "stary-vyrobek.html";
    QTest::newRow("old heterogeneous template") << int(Smesna) << int(Stary) << 2 << "stary-smesna.html";
    // clang-format on
}

void TestTisk::labelPagesMatchTheirGoldenFiles()
{
    QFETCH(int, product);
    QFETCH(int, customer);
    QFETCH(int, units);
    QFETCH(QString, golden);
    Beh beh;
    const VysledekTisku v = beh.Spust(Formular(product, customer), units);
    QCOMPARE(v.konec, VysledekTisku::Konec::Hotovo);

    static const QRegularExpression zastupce(QStringLiteral("%[A-Za-z0-9+-]+%"));
    // No %...% placeholder may remain in the pages; a failure shows the first one left.
    QVERIFY2(!zastupce.match(v.stranky).hasMatch(),
             qPrintable(zastupce.match(v.stranky).captured()));

    // VARDEK_REGENERATE_GOLDEN=1 rewrites the files; review the diff in git.
    const QString cesta = testData(QStringLiteral("golden/") + golden);
    // After rewriting, the test skips, so a regenerated run compares nothing.
    if (qEnvironmentVariableIsSet("VARDEK_REGENERATE_GOLDEN")) {
        QDir().mkpath(QFileInfo(cesta).absolutePath());
        QFile soubor(cesta);
        QVERIFY(soubor.open(QIODevice::WriteOnly));
        soubor.write(v.stranky.toUtf8());
        QSKIP("golden file rewritten");
    }
    QFile soubor(cesta);
    QVERIFY2(soubor.open(QIODevice::ReadOnly), qPrintable(cesta));
    // The whole page text must match the stored UTF-8 file exactly.
    QCOMPARE(v.stranky, QString::fromUtf8(soubor.readAll()));
}

void TestTisk::ai90AndHiddenCells_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("customer");
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QString>("c2");      // the C2 data of the first unit
    QTest::addColumn<QStringList>("has"); // texts the page must hold
    QTest::addColumn<QStringList>("lacks");

    const QString sscc = *Sscc(41);
    // clang-format off
    QTest::newRow("AI 90 for a customer who wants it") << int(Eidam) << int(Coop) << "A12" << DataC2(sscc, true, "8594001234561") << QStringList{QStringLiteral("(00)%1(90)08594001234561").arg(sscc)} << QStringList{};
    QTest::newRow("no AI 90 for a customer who does not") << int(Eidam) << int(CoopBezAi90) << "A12" << DataC3(sscc) << QStringList{} << QStringList{"(90)"};
    QTest::newRow("no AI 90 without a consumer EAN") << int(Dort) << int(Coop) << "A12" << DataC3(sscc) << QStringList{} << QStringList{"(90)"};
    // This row's data tag makes the test switch CoopBezAi90 to the old type before the run.
    QTest::newRow("old type always carries AI 90") << int(Eidam) << int(CoopBezAi90) << "A12" << DataC2(sscc, true, "8594001234561") << QStringList{} << QStringList{};
    // An empty batch keeps its cell in the layout but hides it, and leaves AI 10 out of the data.
    QTest::newRow("empty batch: hidden cell, no AI 10") << int(Eidam) << int(Coop) << "" << DataC2(sscc, true, "8594001234561") << QStringList{"vertical-align:top;visibility:hidden\"><b>Šarže:"} << QStringList{"(10)"};
    // Dort has one trade unit a pallet and no consumer EAN: the data uses AI 01, the count cell is
    // hidden, the batch "7" travels as "07", and (37) and (02) are absent.
    QTest::newRow("one trade unit a pallet: AI 01, hidden count") << int(Dort) << int(Coop) << "7" << DataC3(sscc) << QStringList{"(01)08594001234608(3302)", "vertical-align:top;visibility:hidden\"><b>Počet obchod. j.:", "GTIN standardní LJ:", "(10)07"} << QStringList{"(37)", "(02)"};
    // clang-format on
}

void TestTisk::ai90AndHiddenCells()
{
    QFETCH(int, product);
    QFETCH(int, customer);
    QFETCH(QString, batch);
    QFETCH(QString, c2);
    QFETCH(QStringList, has);
    QFETCH(QStringList, lacks);
    Beh beh;
    if (QTest::currentDataTag() == QByteArray("old type always carries AI 90"))
        beh.db.odberatele[CoopBezAi90].typ = IndexJazyka::StaryTyp;
    UdajeFormulare f = Formular(product, customer);
    f.sarze = batch;
    // Asking for the product's pocet units always makes exactly one full pallet.
    const VysledekTisku v = beh.Spust(f, beh.db.vyrobky[product].pocet);
    QCOMPARE(v.konec, VysledekTisku::Konec::Hotovo);
    // The first unit's C2 bitmap, named from the expected data, must be linked from the pages.
    QVERIFY2(v.stranky.contains(QStringLiteral("Kody/") + bezBlbych(c2) + QStringLiteral(".bmp")),
             qPrintable(c2));
    for (const QString& text : has)
        QVERIFY2(v.stranky.contains(text), qPrintable(text));
    for (const QString& text : lacks)
        QVERIFY2(!v.stranky.contains(text), qPrintable(text));
}

QTEST_APPLESS_MAIN(TestTisk)
#include "tst_tisk.moc"
