/*
 * Checks the GS1-128 encoder and the bitmap writer from several sides. ZakodujGs1128 must produce
 * the expected symbol values and module row, and Preved must store a 24-bit BMP, one pixel high,
 * with an exact byte layout under Uloziste/Kody. Two independent checks must agree: zint must dump
 * the same row, and PrectiBmp must read every bitmap back as its data. Refusals must carry their
 * message and leave the folder empty, and the standalone tool must write the same file and print
 * the row.
 */
#include "label/Preved.h"

#include "Dekoder.h"
#include "TestFolder.h"
#include "label/Bitmapa.h"
#include "label/Gs1.h"

#include <QDir>
#include <QProcess>
#include <QTest>
#include <QtEndian>

namespace {

// What a scanner must read: the data with every "--" turned into the GS separator.
QString Gs1Obsah(QString data)
{
    return data.replace(QStringLiteral("--"), QString(QChar(0x1D)));
}

// Runs zint on the same data in bracketed-AI form and returns its single row as a string of '0'
// and '1' modules. On a timeout or a non-zero exit it returns a text starting "zint failed"
// instead, so the QCOMPARE shows zint's error rather than a row.
QString ModulyZeZintu(const QString& zintVstup)
{
    QProcess zint;
    zint.start(QStringLiteral(ZINT_EXECUTABLE),
               {"-b", "16", "--gs1", "--gs1nocheck", "--dump", "-d", zintVstup});
    if (!zint.waitForFinished(10000) || zint.exitCode() != 0)
        return QStringLiteral("zint failed: ") +
               QString::fromLocal8Bit(zint.readAllStandardError());
    // --dump prints the row as hex digits, four modules each, the last one padded with spaces
    // (zeros); the row itself ends with the last bar of the stop pattern.
    const QString hex = QString::fromLatin1(zint.readAllStandardOutput()).remove(u' ').trimmed();
    QString moduly;
    for (const QChar c : hex)
        moduly += QStringLiteral("%1").arg(QString(c).toInt(nullptr, 16), 4, 2, QLatin1Char('0'));
    // Trailing zeros can only be padding of the last hex digit, because the stop pattern ends with
    // a bar; chopping them leaves the true row length, for example 156 for an SSCC.
    while (moduly.endsWith(u'0'))
        moduly.chop(1);
    return moduly;
}

} // namespace

// Qt Test slots; each *_data slot supplies the rows for the slot of the same name.
class TestPreved : public QObject {
    Q_OBJECT

private slots:
    void symbolsOfDescribedData_data();
    void symbolsOfDescribedData();
    void bitmapFileLayout();
    void digitsOnlyRowsMatchZint_data();
    void digitsOnlyRowsMatchZint();
    void everyBitmapScansAsItsData_data();
    void everyBitmapScansAsItsData();
    void refusesDataItCannotCarry_data();
    void refusesDataItCannotCarry();
    void reportsABitmapItCannotWrite();
    void toolWritesTheSameBitmapAndPrintsTheRow();
    void toolRefusesWithAMessage();
};

void TestPreved::symbolsOfDescribedData_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("symbols"); // the symbol text: pairs, "--" FNC1, "BB" code B
    QTest::addColumn<int>("check");       // -1: not checked here
    QTest::addColumn<int>("modules");

    // clang-format off
    QTest::newRow("SSCC: ten pairs, 156 modules") << "00385912345600000017" << "00385912345600000017" << -1 << 156;
    // Start C counts 105 and FNC1 102 at weight 1, which gives 207; adding 2 × 12 for the pair at
    // position 2 gives 231, and 231 mod 103 = 25.
    QTest::newRow("single value 12: check (207 + 2*12) mod 103 = 25") << "12" << "12" << 25 << 57;
    QTest::newRow("count then FNC1 inside the data") << "02085940012345613705--3102001250" << "02085940012345613705--3102001250" << -1 << 11 * (16 + 3) + 13;
    QTest::newRow("digits batch 0123 stays in code C") << "11261205100123" << "11261205100123" << -1 << 11 * (7 + 3) + 13;
    // In code B a character's value is its ASCII code minus 32, so 'A' is 33, '1' is 17 and '2' is
    // 18; five pairs, the switch BB and three characters make nine data symbols.
    QTest::newRow("batch A12 switches at the pair with A") << "1726120510A12" << "1726120510BB331718" << -1 << 11 * (9 + 3) + 13;
    QTest::newRow("batch 12A: odd last letter still switches") << "172612051012A" << "172612051012BB33" << -1 << 11 * (8 + 3) + 13;
    // Once in code B, the digits 1234 stay there as 17 18 19 20 rather than becoming the code C
    // pairs 12 and 34.
    QTest::newRow("no switch back to code C") << "10AB1234" << "10BB333417181920" << -1 << 11 * (8 + 3) + 13;
    QTest::newRow("odd digits: last digit in code B") << "123" << "12BB19" << -1 << 11 * (3 + 3) + 13;
    // Under the same minus-32 rule, '-' gives 13 and a space gives 00.
    QTest::newRow("hyphen and space in code B") << "10A-1 " << "10BB33131700" << -1 << 11 * (6 + 3) + 13;
    // clang-format on
}

void TestPreved::symbolsOfDescribedData()
{
    QFETCH(QString, data);
    QFETCH(QString, symbols);
    QFETCH(int, check);
    QFETCH(int, modules);
    const KodGs1128 kod = ZakodujGs1128(data);
    QVERIFY(kod.platny());
    QCOMPARE(kod.symbolovyText(), symbols);
    // Whatever switches come in between, the values must open with Start C and FNC1 and end with
    // Stop.
    QCOMPARE(kod.hodnoty.first(), code128::StartC);
    QCOMPARE(kod.hodnoty.at(1), code128::Fnc1);
    QCOMPARE(kod.hodnoty.last(), code128::Stop);
    // Only rows with a known check value test it; the width and the module prefix and suffix are
    // checked for every row.
    if (check >= 0)
        QCOMPARE(kod.kontrolniSymbol(), check);
    QCOMPARE(kod.sirka(), modules);
    QCOMPARE(kod.moduly().size(), modules);
    QCOMPARE(BitmapaKodu(kod), BitmapaBmp(kod.moduly())); // symbol by symbol = module by module
    QVERIFY(kod.moduly().startsWith("11010011100"
                                    "11110101110")); // Start C, FNC1
    QVERIFY(kod.moduly().endsWith("1100011101011")); // Stop
}

void TestPreved::bitmapFileLayout()
{
    TestFolder dir;
    dir.mkdir(QStringLiteral("Uloziste/Kody"));
    const QString data = QStringLiteral("00385912345600000017");
    const VysledekPrevodu vysledek = Preved(dir.folder(), data);
    QVERIFY2(vysledek.ok(), qPrintable(vysledek.popis));
    QCOMPARE(vysledek.sirka, 156);
    QCOMPARE(vysledek.soubor, QStringLiteral("00385912345600000017.bmp"));

    const QByteArray bmp = dir.readBytes(QStringLiteral("Uloziste/Kody/00385912345600000017.bmp"));
    // 526 bytes = the 54-byte header + 156 pixels × 3 bytes + 4 padding bytes.
    QCOMPARE(bmp.size(), 526);
    const auto* b = reinterpret_cast<const uchar*>(bmp.constData());
    QCOMPARE(bmp.left(2), QByteArray("BM"));
    // These are little-endian 32-bit header fields at their offsets: file size 526, reserved 0,
    // pixel offset 54, info header size 40, width 156, height 1, compression 0, image size 472
    // (468 + 4 padding), 2835 pixels per metre both ways, and zero palette counts.
    const QList<QPair<int, quint32>> pole32 = {{2, 526},   {6, 0},     {10, 54}, {14, 40},
                                               {18, 156},  {22, 1},    {30, 0},  {34, 472},
                                               {38, 2835}, {42, 2835}, {46, 0},  {50, 0}};
    for (const auto& [offset, hodnota] : pole32)
        QCOMPARE(qFromLittleEndian<quint32>(b + offset), hodnota);
    // One plane at 24 bits per pixel, so each module is one three-byte pixel.
    QCOMPARE(qFromLittleEndian<quint16>(b + 26), quint16(1));
    QCOMPARE(qFromLittleEndian<quint16>(b + 28), quint16(24));

    const QByteArray moduly = ZakodujGs1128(data).moduly();
    for (int x = 0; x < 156; ++x) {
        // A bar module is three zero bytes (black) and a space is three 0xff bytes (white), laid
        // out left to right from offset 54.
        const char barva = moduly[x] == '1' ? '\x00' : '\xff';
        QCOMPARE(bmp.mid(54 + 3 * x, 3), QByteArray(3, barva));
    }
    QCOMPARE(bmp.right(4), QByteArray(4, '\0')); // 468 is a multiple of four: four zero bytes

    // Other row lengths get 1 to 3 padding bytes.
    for (int n = 1; n <= 4; ++n) {
        const QByteArray m(n, '1');
        QCOMPARE(BitmapaBmp(m).size(), 54 + 3 * n + (4 - (3 * n) % 4));
    }
}

void TestPreved::digitsOnlyRowsMatchZint_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("zintInput");
    // clang-format off
    QTest::newRow("C3 SSCC") << "00385912345600000017" << "[00]385912345600000017";
    QTest::newRow("C2 SSCC with AI 90") << "00385912345600000017" "9008594001234561" << "[00]385912345600000017[90]08594001234561";
    // The "--" in the data stands where zint, given the bracketed AIs, itself puts FNC1 after the
    // variable-length count of AI 37; both rows must match module for module.
    QTest::newRow("C1a 02, count 05, net weight") << "02085940012345613705--3102001250" << "[02]08594001234561[37]05[3102]001250";
    QTest::newRow("C1a 02, count 0120, gross weight") << "0218594001234568370120--3302045000" << "[02]18594001234568[37]0120[3302]045000";
    QTest::newRow("C1a 01 without count") << "01085940012345613102012000" << "[01]08594001234561[3102]012000";
    QTest::newRow("C1b production date, batch 0123") << "11261205100123" << "[11]261205[10]0123";
    QTest::newRow("C1b best before without batch") << "15261205" << "[15]261205";
    QTest::newRow("C1b use by, batch 4711") << "17270131104711" << "[17]270131[10]4711";
    // clang-format on
}

void TestPreved::digitsOnlyRowsMatchZint()
{
    QFETCH(QString, data);
    QFETCH(QString, zintInput);
    QCOMPARE(QString::fromLatin1(ZakodujGs1128(data).moduly()), ModulyZeZintu(zintInput));
}

void TestPreved::everyBitmapScansAsItsData_data()
{
    QTest::addColumn<QString>("data");
    // Sscc(1) and Sscc(gs1::MaximalniPoradi) give the SSCCs of the first and the last serial, the
    // two ends the rows below scan.
    const QString sscc = *Sscc(1);
    const QString ean = QStringLiteral("8594001234561");
    const QDate datum(2026, 12, 5);
    // clang-format off
    QTest::newRow("C1a with count") << DataC1a(ean, false, 40, AiHmotnosti::Cista3102, "048000");
    QTest::newRow("C1a with count 5") << DataC1a(ean, false, 5, AiHmotnosti::Hruba3302, "000750");
    QTest::newRow("C1a pallet of one") << DataC1a(ean, true, 1, AiHmotnosti::Cista3102, "012000");
    QTest::newRow("C1b digits batch") << DataC1b(AiData::Vyroba11, datum, "123");
    QTest::newRow("C1b batch A12") << DataC1b(AiData::MinimalniTrvanlivost15, datum, "A12");
    QTest::newRow("C1b batch 12A") << DataC1b(AiData::Spotrebujte17, datum, "12A");
    // The punctuation in this batch forces code B symbols, which the decoder must map back
    // character for character.
    QTest::newRow("C1b batch with punctuation") << DataC1b(AiData::Baleni13, datum, "L-7/26.b");
    // With an empty batch the data ends after the date, with no AI 10.
    QTest::newRow("C1b no batch") << DataC1b(AiData::Baleni13, datum, "");
    QTest::newRow("C2 with AI 90") << DataC2(sscc, true, ean);
    QTest::newRow("C2 with AI 90 of an EAN-8") << DataC2(sscc, true, "96385074");
    QTest::newRow("C3 first serial") << DataC3(sscc);
    QTest::newRow("C3 last serial") << DataC3(*Sscc(gs1::MaximalniPoradi));
    // clang-format on
}

void TestPreved::everyBitmapScansAsItsData()
{
    QFETCH(QString, data);
    TestFolder dir;
    dir.mkdir(QStringLiteral("Uloziste/Kody"));
    const VysledekPrevodu vysledek = Preved(dir.folder(), data);
    QVERIFY2(vysledek.ok(), qPrintable(vysledek.popis));

    const Precteno precteno =
        PrectiBmp(dir.readBytes(QStringLiteral("Uloziste/Kody/") + vysledek.soubor));
    QVERIFY2(precteno.ok, qPrintable(precteno.chyba));
    QCOMPARE(precteno.symbologie, QStringLiteral("]C1")); // GS1-128: FNC1 in first position
    // The decoder reports FNC1 separators as GS characters, so the comparison is with
    // Gs1Obsah(data) and not with the raw data.
    QCOMPARE(precteno.text, Gs1Obsah(data));
}

void TestPreved::refusesDataItCannotCarry_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("Czech letter in a batch") << "1126120510Šarže" << "Znak „Š“ na 11. místě nelze zakódovat do čárového kódu GS1-128 (povoleny jsou " "jen znaky ASCII bez diakritiky).";
    QTest::newRow("tab") << "1126120510A\tB" << "Znak „\t“ na 12. místě nelze zakódovat do čárového kódu GS1-128 " "(povoleny jsou jen znaky ASCII bez diakritiky).";
    QTest::newRow("DEL") << "10A\x7f" << "Znak „\x7f“ na 4. místě nelze zakódovat do čárového kódu GS1-128 " "(povoleny jsou jen znaky ASCII bez diakritiky).";
    // Here the separator at character 5 follows the code B characters "A1", and Preved must refuse
    // it rather than encode it as FNC1.
    QTest::newRow("separator after code B would read as two hyphens") << "10A1--3102001250" << "Oddělovač „--“ na 5. místě nelze zakódovat jako FNC1; musí následovat číselnou " "hodnotu sudé délky.";
    // Five digits precede the separator at character 6, so it does not follow an even-length
    // numeric run and is refused.
    QTest::newRow("separator after an odd count") << "37123--3102001250" << "Oddělovač „--“ na 6. místě nelze zakódovat jako FNC1; musí následovat číselnou " "hodnotu sudé délky.";
    QTest::newRow("empty") << "" << "Data čárového kódu jsou prázdná.";
    QTest::newRow("no AI first") << "A1234" << "Data čárového kódu musí začínat dvěma číslicemi aplikačního identifikátoru.";
    // clang-format on
}

void TestPreved::refusesDataItCannotCarry()
{
    QFETCH(QString, data);
    QFETCH(QString, message);
    TestFolder dir;
    dir.mkdir(QStringLiteral("Uloziste/Kody"));
    const VysledekPrevodu vysledek = Preved(dir.folder(), data);
    QCOMPARE(vysledek.chyba, VysledekPrevodu::Chyba::NelzeZakodovat);
    QCOMPARE(vysledek.popis, message);
    // A refused conversion leaves no file at all in Uloziste/Kody.
    QCOMPARE(QDir(dir.path(QStringLiteral("Uloziste/Kody"))).entryList(QDir::Files), QStringList());
}

void TestPreved::reportsABitmapItCannotWrite()
{
    TestFolder dir; // no Uloziste\Kody
    const VysledekPrevodu vysledek = Preved(dir.folder(), QStringLiteral("00385912345600000017"));
    // A missing folder gives NelzeZapsat, distinct from NelzeZakodovat, and popis must carry some
    // explanation.
    QCOMPARE(vysledek.chyba, VysledekPrevodu::Chyba::NelzeZapsat);
    QVERIFY(!vysledek.popis.isEmpty());
}

void TestPreved::toolWritesTheSameBitmapAndPrintsTheRow()
{
    TestFolder dir;
    dir.mkdir(QStringLiteral("Uloziste/Kody"));
    dir.mkdir(QStringLiteral("tool"));
    const QString data = QStringLiteral("02085940012345613705--3102001250");
    QVERIFY(Preved(dir.folder(), data).ok());

    QProcess tool;
    // The tool takes the data and an output folder; its path, like zint's, comes from a macro
    // defined at build time.
    tool.start(QStringLiteral(VARDEK_BARCODE_TOOL), {data, dir.path(QStringLiteral("tool"))});
    QVERIFY(tool.waitForFinished(10000));
    QCOMPARE(tool.exitCode(), 0);
    // Standard output must be exactly the module row followed by one newline.
    QCOMPARE(tool.readAllStandardOutput(), ZakodujGs1128(data).moduly() + '\n');
    // Both writers name the file bezBlbych(data) + ".bmp", and the two files must be byte for byte
    // the same.
    const QString soubor = bezBlbych(data) + QStringLiteral(".bmp");
    QCOMPARE(dir.readBytes(QStringLiteral("tool/") + soubor),
             dir.readBytes(QStringLiteral("Uloziste/Kody/") + soubor));
}

void TestPreved::toolRefusesWithAMessage()
{
    TestFolder dir;
    QProcess tool;
    tool.setWorkingDirectory(dir.root());
    // Given no folder and a character that cannot be encoded, the tool must exit with 1, print
    // nothing on stdout, quote the character in „“ on stderr and create no file in its working
    // directory.
    tool.start(QStringLiteral(VARDEK_BARCODE_TOOL), {QStringLiteral("10ÁB")});
    QVERIFY(tool.waitForFinished(10000));
    QCOMPARE(tool.exitCode(), 1);
    QVERIFY(tool.readAllStandardOutput().isEmpty());
    QVERIFY(QString::fromLocal8Bit(tool.readAllStandardError()).contains(QStringLiteral("„Á“")));
    QCOMPARE(QDir(dir.root()).entryList(QDir::Files), QStringList());
}

QTEST_APPLESS_MAIN(TestPreved)
#include "tst_preved.moc"
