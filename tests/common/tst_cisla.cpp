/*
 * Checks the number readers of Cisla.h against tables of texts and expected values. CisloZTextu is
 * checked as a float, JeCislo as a yes or no, CeleCislo within bounds with rounding, and
 * CisloNaZacatku in its three shapes, compared bit for bit. The last test builds every text of up
 * to five characters over a small alphabet. It checks each shape against a reference reader
 * defined here and names the first text on which the two differ.
 */
#include "common/Cisla.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <limits>

namespace {

// The two leading-number readers CisloNaZacatku took the place of, as the oracle that its
// shapes Tecka and Cislice read every text as they did, to the bit.
double SectenePoCislicich(QStringView text)
{
    // Only a space and a tab count as blanks; a line feed ends the number, which is what the
    // tables expect of Tecka but not of TeckaNeboCarka.
    const auto mezera = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype i = 0;
    while (i < text.size() && mezera(text[i]))
        ++i;
    // One sign is read, and only after leading blanks; in "--5" the second sign is no digit and
    // ends the reading at zero.
    double znamenko = 1;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        znamenko = text[i] == u'-' ? -1 : 1;
        ++i;
    }
    // rad is 0 while the whole part is read, and after the first point it holds the weight of the
    // next fractional digit. A second point fails the rad == 0 test and ends the number. For
    // "2.35", hodnota becomes 2, then 2 + 0.1×3, then adds rad×5, with rad divided by 10 after
    // each step. That sum is the 2.3499999999999996 the table expects of Tecka.
    double hodnota = 0;
    double rad = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        // Blanks inside the number are skipped, so " 1 2.5" reads as 12.5.
        if (mezera(c))
            continue;
        if (c == u'.' && rad == 0) {
            rad = 0.1;
        } else if (c >= u'0' && c <= u'9') {
            if (rad == 0) {
                hodnota = hodnota * 10 + (c.unicode() - u'0');
            } else {
                hodnota += rad * (c.unicode() - u'0');
                rad /= 10;
            }
        } else {
            break;
        }
    }
    // The sign multiplies last, so "-0" gives negative zero, which Tecka must keep to the bit.
    return znamenko * hodnota;
}

// Reads leading digits only, with no blanks, sign or point, so " 7" and "-5" both give 0.
qint64 UvodniCislice(QStringView text)
{
    qint64 hodnota = 0;
    for (qsizetype i = 0; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        hodnota = hodnota * 10 + (text[i].unicode() - u'0');
    return hodnota;
}

} // namespace

class TestCisla : public QObject {
    Q_OBJECT

private slots:
    void readsNumbersFromText_data();
    void readsNumbersFromText();
    void tellsNumbers_data();
    void tellsNumbers();
    void wholeNumbersInRange_data();
    void wholeNumbersInRange();
    void leadingNumbersByShape_data();
    void leadingNumbersByShape();
    void shapesReadAsTheReadersTheyReplaced();
};

void TestCisla::readsNumbersFromText_data()
{
    // The expected value is a float, so each row checks the reading in single precision.
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");

    // clang-format off
    QTest::newRow("decimal point") << "2.5" << 2.5f;
    QTest::newRow("decimal comma") << "2,5" << 2.5f;
    QTest::newRow("leading blank and unit") << " 2,5 kg" << 2.5f;
    QTest::newRow("blanks between digits") << "1 000" << 1000.0f;
    QTest::newRow("leading zeros") << "0180" << 180.0f;
    QTest::newRow("comma first") << ",5" << 0.5f;
    QTest::newRow("count with a word") << "12ks" << 12.0f;
    QTest::newRow("plus sign") << "+3" << 3.0f;
    QTest::newRow("negative keeps its fraction") << "-2,5" << -2.5f;
    // Only the first separator is a decimal one; the comma after "1.2" ends the number.
    QTest::newRow("second separator ends the number") << "1.2,3" << 1.2f;
    QTest::newRow("sixteen digits") << "1234567890123456" << 1234567890123456.0f;
    QTest::newRow("long with a fraction") << "12345678901234567,5" << 12345678901234567.5f;
    QTest::newRow("long fraction") << "0,0000000000000000012" << 1.2e-18f;
    QTest::newRow("many leading zeros") << "0000000000000000000000001,5" << 1.5f;
    QTest::newRow("no digits") << "abc" << 0.0f;
    QTest::newRow("empty") << "" << 0.0f;
    // A second sign or any mark before the first digit yields 0, not an error.
    QTest::newRow("two signs") << "--5" << 0.0f;
    QTest::newRow("mark before the number") << "x21" << 0.0f;
    // A 1 followed by forty zeros, 1e40, exceeds the float maximum of about 3.4e38, so the row
    // expects infinity.
    QTest::newRow("beyond single precision") << QString(u'1' + QString(40, u'0')) << std::numeric_limits<float>::infinity();
    QTest::newRow("negative beyond single precision") << QString(QStringLiteral("-1") + QString(400, u'0')) << -std::numeric_limits<float>::infinity();
    // With four hundred zeros after the comma, the 1 lies far below the smallest float, so the
    // reading is zero.
    QTest::newRow("too small to tell from zero") << QString(QStringLiteral("0,") + QString(400, u'0') + u'1') << 0.0f;
    // clang-format on
}

void TestCisla::readsNumbersFromText()
{
    QFETCH(QString, text);
    QFETCH(float, value);
    QCOMPARE(CisloZTextu(text), value);
}

void TestCisla::tellsNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");

    // clang-format off
    QTest::newRow("digits") << "12" << true;
    QTest::newRow("decimal comma") << "1,5" << true;
    QTest::newRow("decimal point") << "1.5" << true;
    QTest::newRow("blanks around") << " 7 " << true;
    QTest::newRow("negative") << "-3" << true;
    QTest::newRow("separator last") << "5." << true;
    QTest::newRow("separator first") << ",5" << true;
    QTest::newRow("GTIN") << "18594001234568" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank") << "  " << false;
    // Unlike CisloZTextu, which reads a number from the start of the text, JeCislo requires the
    // whole text to be a number. A second separator, a unit, an inner blank or an exponent each
    // makes it false.
    QTest::newRow("two commas") << "1,5,0" << false;
    QTest::newRow("point and comma") << "1.5,0" << false;
    QTest::newRow("unit") << "1,5kg" << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("separator alone") << "," << false;
    QTest::newRow("sign alone") << "-" << false;
    QTest::newRow("blank inside") << "1 000" << false;
    QTest::newRow("exponent") << "1e3" << false;
    QTest::newRow("question mark of the editor") << "?" << false;
    // clang-format on
}

void TestCisla::tellsNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, number);
    QCOMPARE(JeCislo(text), number);
}

void TestCisla::wholeNumbersInRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("od");
    QTest::addColumn<qint64>("do_");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("value");

    // clang-format off
    QTest::newRow("whole") << "4" << 0LL << 255LL << true << 4LL;
    // A half goes to the even neighbour: 2.5 to 2 and 3.5 to 4.
    QTest::newRow("half rounds to even, down") << "2,5" << 0LL << 255LL << true << 2LL;
    QTest::newRow("half rounds to even, up") << "3,5" << 0LL << 255LL << true << 4LL;
    QTest::newRow("upper bound") << "255" << 0LL << 255LL << true << 255LL;
    // A value outside od to do_ gives no value rather than a clamped one; the value column is then
    // unused.
    QTest::newRow("above") << "256" << 0LL << 255LL << false << 0LL;
    QTest::newRow("below") << "-1" << 0LL << 255LL << false << 0LL;
    QTest::newRow("no number") << "4 ks" << 0LL << 255LL << false << 0LL;
    // 3000000000 lies above the 2147483647 passed as do_, so it is refused, though a qint64 holds
    // it.
    QTest::newRow("beyond 32 bits") << "3000000000" << -2147483648LL << 2147483647LL << false << 0LL;
    QTest::newRow("32-bit maximum") << "2147483647" << -2147483648LL << 2147483647LL << true << 2147483647LL;
    // clang-format on
}

void TestCisla::wholeNumbersInRange()
{
    QFETCH(QString, text);
    QFETCH(qint64, od);
    QFETCH(qint64, do_);
    QFETCH(bool, valid);
    QFETCH(qint64, value);
    const std::optional<qint64> cislo = CeleCislo(text, od, do_);
    QCOMPARE(cislo.has_value(), valid);
    // The value is compared only when one is expected, since an empty optional has none to
    // dereference.
    if (valid)
        QCOMPARE(*cislo, value);
}

void TestCisla::leadingNumbersByShape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tvar");
    QTest::addColumn<double>("value");

    // The data column is an int, so each shape is passed as int and cast back in
    // leadingNumbersByShape.
    const int cislice = static_cast<int>(TvarCisla::Cislice);
    const int tecka = static_cast<int>(TvarCisla::Tecka);
    const int teckaNeboCarka = static_cast<int>(TvarCisla::TeckaNeboCarka);
    // clang-format off
    QTest::newRow("digits: a blank ends them") << "12 3" << cislice << 12.0;
    QTest::newRow("digits: no sign") << "-5" << cislice << 0.0;
    QTest::newRow("digits: no decimals") << "12.5" << cislice << 12.0;
    QTest::newRow("digits: no leading blank") << " 7" << cislice << 0.0;
    // Fourteen digits are far below 2^53, so the double holds the value exactly.
    QTest::newRow("digits: fourteen") << "85912345678901" << cislice << 85912345678901.0;
    QTest::newRow("point: blanks between digits") << " 1 2.5" << tecka << 12.5;
    QTest::newRow("point: a comma ends it") << "1,5" << tecka << 1.0;
    QTest::newRow("point: a line feed ends it") << "1\n2" << tecka << 1.0;
    QTest::newRow("point: sign after blanks") << " -3" << tecka << -3.0;
    // Summing digit by digit lands one bit below 2.35; TeckaNeboCarka gives the correctly rounded
    // value two rows below.
    QTest::newRow("point: summed digit by digit") << "2.35" << tecka << 2.3499999999999996;
    // -0.0 and 0.0 are equal as doubles, so only the bit comparison tells this row from the one
    // that expects no negative zero.
    QTest::newRow("point: negative zero") << "-0" << tecka << -0.0;
    QTest::newRow("point or comma: a line feed is a blank") << "1\n2" << teckaNeboCarka << 12.0;
    QTest::newRow("point or comma: correctly rounded") << "2.35" << teckaNeboCarka << 2.35;
    QTest::newRow("point or comma: no negative zero") << "-0" << teckaNeboCarka << 0.0;
    QTest::newRow("point or comma: comma") << "-2,5 kg" << teckaNeboCarka << -2.5;
    // clang-format on
}

void TestCisla::leadingNumbersByShape()
{
    QFETCH(QString, text);
    QFETCH(int, tvar);
    QFETCH(double, value);
    const double cislo = CisloNaZacatku(text, static_cast<TvarCisla>(tvar));
    // To the bit: a negative zero and the last bit of a summed fraction count.
    QCOMPARE(std::bit_cast<quint64>(cislo), std::bit_cast<quint64>(value));
}

void TestCisla::shapesReadAsTheReadersTheyReplaced()
{
    // Every text of up to five characters of digits, separators, signs, blanks and a letter.
    const QString znaky = QStringLiteral("0159.,-+ \t\na");
    // The list grows length by length: od to konec is the slice of texts of length delka, and each
    // of them is extended by all twelve characters. That gives 1 + 12 + 144 + 1728 + 20736 +
    // 248832 texts in all.
    QList<QString> texty = {QString()};
    for (qsizetype od = 0, delka = 0; delka < 5; ++delka) {
        // konec is taken before appending, so the inner loop extends only texts of the previous
        // length, never those it has just added.
        const qsizetype konec = texty.size();
        for (qsizetype i = od; i < konec; ++i) {
            for (const QChar z : znaky)
                texty.append(texty[i] + z);
        }
        od = konec;
    }
    // Each shape has its own reference: Tecka the reader above, Cislice the leading digits as a
    // double, TeckaNeboCarka PresneCisloZTextu. QFAIL stops at the first text that differs.
    for (const QString& text : std::as_const(texty)) {
        const double tecka = CisloNaZacatku(text, TvarCisla::Tecka);
        if (std::bit_cast<quint64>(tecka) != std::bit_cast<quint64>(SectenePoCislicich(text)))
            QFAIL(qPrintable(QStringLiteral("Tecka reads differently: \"%1\"").arg(text)));
        const double cislice = CisloNaZacatku(text, TvarCisla::Cislice);
        if (std::bit_cast<quint64>(cislice) !=
            std::bit_cast<quint64>(static_cast<double>(UvodniCislice(text))))
            QFAIL(qPrintable(QStringLiteral("Cislice reads differently: \"%1\"").arg(text)));
        const double presne = CisloNaZacatku(text, TvarCisla::TeckaNeboCarka);
        if (std::bit_cast<quint64>(presne) != std::bit_cast<quint64>(PresneCisloZTextu(text)))
            QFAIL(qPrintable(QStringLiteral("TeckaNeboCarka reads differently: \"%1\"").arg(text)));
    }
}

// No application object is made; the tests need only strings.
QTEST_APPLESS_MAIN(TestCisla)
#include "tst_cisla.moc"
