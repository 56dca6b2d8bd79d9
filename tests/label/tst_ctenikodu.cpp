/*
 * Checks OverBitmapu and OverBitmapy, which read the program's barcode bitmaps back and compare
 * each with the data string it was written for. The single-bitmap test expects no rule for
 * faithful bitmaps and an exact Czech rule text for each kind of fault. The job test builds runs
 * of C2 bitmaps, encodes chosen ones from the next unit's SSCC, and expects the lowest faulty
 * index, reported with the same rule the single check gives.
 */
#include "label/Bitmapa.h"
#include "label/Code128.h"
#include "label/CteniKodu.h"
#include "label/Gs1.h"

#include <QTest>

namespace {

// Encodes a data string as GS1-128 and draws it as a bitmap file, the same path the program's
// labels take.
QByteArray Bitmapa(const QString& data)
{
    return BitmapaKodu(ZakodujGs1128(data));
}

// A bitmap of the program's form whose row is all white: no bars at all.
QByteArray BilaBitmapa()
{
    return BitmapaBmp(QByteArray(120, '0'));
}

} // namespace

class TestCteniKodu : public QObject {
    Q_OBJECT

private slots:
    void aBitmapReadsAsItsDataOrIsRefused_data();
    void aBitmapReadsAsItsDataOrIsRefused();
    void theFirstFaultOfAJobsBitmapsIsFound_data();
    void theFirstFaultOfAJobsBitmapsIsFound();
};

void TestCteniKodu::aBitmapReadsAsItsDataOrIsRefused_data()
{
    QTest::addColumn<QByteArray>("bitmap");
    QTest::addColumn<QString>("data"); // the data string the bitmap was written for
    QTest::addColumn<QString>("rule"); // empty: it reads right

    const QString c1a = QStringLiteral("02085940012345613740--3302050500");
    // clang-format off
    QTest::newRow("C1a with FNC1 after the count") << Bitmapa(c1a) << c1a << QString();
    const QString c2 = QStringLiteral("00385912345600000420") + QStringLiteral("9096385074");
    QTest::newRow("C2 with AI 90") << Bitmapa(c2) << c2 << QString();
    const QString c1b = QStringLiteral("1528022910!\"%&'()*+,-./:;<=>?_");
    QTest::newRow("C1b with every special character of a batch") << Bitmapa(c1b) << c1b << QString();

    QTest::newRow("another unit's SSCC") << Bitmapa(QStringLiteral("00385912345600000437")) << QStringLiteral("00385912345600000420") << QStringLiteral("čtečka čte čárový kód jako „00385912345600000437“ místo " "„00385912345600000420“");
    // The rule text quotes the expected data with its "--" shown as <FNC1>. A bitmap lacking the
    // separator after the variable-length count is therefore told apart from a valid one even
    // though the digits agree.
    QTest::newRow("the separator missing after the count") << Bitmapa(QStringLiteral("020859400123456137403302050500")) << c1a << QStringLiteral("čtečka čte čárový kód jako „020859400123456137403302050500“ místo " "„02085940012345613740<FNC1>3302050500“");
    // The bitmap is well formed but has no bars, so the refusal has to come from the reading, not
    // from the header checks.
    QTest::newRow("no bars") << BilaBitmapa() << c1a << QStringLiteral("čtečka v bitmapě nenašla čárový kód");
    // Keeping 80 bytes leaves the fixed header whole, but the row it points to lies beyond the
    // file's end.
    QTest::newRow("cut short") << Bitmapa(c1a).left(80) << c1a << QStringLiteral("bitmapa je kratší, než udává její hlavička");
    QTest::newRow("not a bitmap") << QByteArray("GIF89a") << c1a << QStringLiteral("soubor není 24bitová bitmapa");
    // clang-format on
}

void TestCteniKodu::aBitmapReadsAsItsDataOrIsRefused()
{
    QFETCH(QByteArray, bitmap);
    QFETCH(QString, data);
    QFETCH(QString, rule);
    QCOMPARE(OverBitmapu(bitmap, data).value_or(QString()), rule);
}

void TestCteniKodu::theFirstFaultOfAJobsBitmapsIsFound_data()
{
    QTest::addColumn<int>("count");      // bitmaps of the job: C2 of units 1, 2, …
    QTest::addColumn<QList<int>>("bad"); // those written with the next unit's SSCC
    QTest::addColumn<int>("first");      // the fault reported; -1: none

    // clang-format off
    QTest::newRow("a thousand units, all right") << 1000 << QList<int>{} << -1;
    QTest::newRow("the first bitmap") << 1000 << QList<int>{0} << 0;
    QTest::newRow("the last bitmap") << 1000 << QList<int>{999} << 999;
    // The faults are listed out of order, so the expected 301 shows that the lowest index is
    // reported, not the first one listed.
    QTest::newRow("two faults: the earlier") << 1000 << QList<int>{700, 301} << 301;
    QTest::newRow("one bitmap, wrong") << 1 << QList<int>{0} << 0;
    // clang-format on
}

void TestCteniKodu::theFirstFaultOfAJobsBitmapsIsFound()
{
    QFETCH(int, count);
    QFETCH(QList<int>, bad);
    QFETCH(int, first);
    QList<BitmapaKOvereni> bitmapy;
    for (int i = 0; i < count; ++i) {
        const QString data = DataC2(*Sscc(1 + i), true, QStringLiteral("8594001234561"));
        // A bad bitmap carries the SSCC of serial 2 + i while its data expects serial 1 + i:
        // neighbouring units mixed up.
        const QString zapsano =
            bad.contains(i) ? DataC2(*Sscc(2 + i), true, QStringLiteral("8594001234561")) : data;
        bitmapy.append({Bitmapa(zapsano), data});
    }
    const std::optional<ChybaBitmapy> chyba = OverBitmapy(bitmapy);
    QCOMPARE(chyba ? int(chyba->index) : -1, first);
    if (chyba) {
        // The job's report must match the single-bitmap rule exactly, and value() requires
        // OverBitmapu to refuse that same bitmap.
        QCOMPARE(chyba->pravidlo, OverBitmapu(bitmapy[first].bmp, bitmapy[first].data).value());
    }
}

QTEST_APPLESS_MAIN(TestCteniKodu)
#include "tst_ctenikodu.moc"
