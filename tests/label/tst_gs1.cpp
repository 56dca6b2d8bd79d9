/*
 * Pins down the GS1 helpers the label code rests on: the mod-10 check digit, its verification at
 * any length, digit filtering, padding to GTIN-14 and to even length, SSCC assembly from a serial,
 * six-digit weights, and the C1a, C1b, C2 and C3 data strings. Every test is data driven. Each row
 * names an edge case and gives the exact expected output, and an empty expectation stands for no
 * value where a helper returns std::optional.
 */
#include "label/Gs1.h"

#include <QTest>

class TestGs1 : public QObject {
    Q_OBJECT

private slots:
    void checkDigit_data();
    void checkDigit();
    void verifiesCodesOfAnyLength_data();
    void verifiesCodesOfAnyLength();
    void digitsOnly_data();
    void digitsOnly();
    void gtinOf14Digits_data();
    void gtinOf14Digits();
    void evenLengthForm_data();
    void evenLengthForm();
    void ssccOfASerial_data();
    void ssccOfASerial();
    void sixDigitWeight_data();
    void sixDigitWeight();
    void dataStrings_data();
    void dataStrings();
};

void TestGs1::checkDigit_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("check");
    // clang-format off
    QTest::newRow("first SSCC of prefix 859, company 000000") << "38590000000000001" << 6;
    QTest::newRow("serial 10") << "38590000000000010" << 8;
    QTest::newRow("GS1's SSCC example") << "10614141123456789" << 7;
    QTest::newRow("sum a multiple of ten gives 0, not 10") << "00000000000000000" << 0;
    // Seventeen digits put the leading 1 at a weight-3 place: the sum is 3, and 10 − 3 gives 7.
    QTest::newRow("weighted sum 3") << "10000000000000000" << 7;
    // From the right, 5 × 3 + 5 × 1 = 20, already a multiple of ten, so the check digit is 0.
    QTest::newRow("weighted sum 20") << "00000000000000055" << 0;
    // clang-format on
}

void TestGs1::checkDigit()
{
    QFETCH(QString, digits);
    QFETCH(int, check);
    QCOMPARE(KontrolniCislice(digits), check);
}

void TestGs1::verifiesCodesOfAnyLength_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    // clang-format off
    QTest::newRow("EAN-13 4006381333931") << "4006381333931" << true;
    QTest::newRow("EAN-13 5901234123457") << "5901234123457" << true;
    QTest::newRow("EAN-13 wrong last digit") << "5901234123458" << false;
    // Weights run from the right end, so an even-length code needs no padding to line its digits
    // up with those of a GTIN-14.
    QTest::newRow("EAN-8 96385074 (even length, not padded)") << "96385074" << true;
    QTest::newRow("EAN-8 wrong") << "96385075" << false;
    QTest::newRow("UPC-A 036000291452") << "036000291452" << true;
    QTest::newRow("GTIN-14 10614141000415") << "10614141000415" << true;
    QTest::newRow("GTIN-14 wrong") << "10614141000416" << false;
    QTest::newRow("SSCC 106141411234567897") << "106141411234567897" << true;
    QTest::newRow("13 digits read as GTIN-14 with a leading 0") << "8594001234561" << true;
    // With only the check digit present the weighted sum is 0, whose check digit is 0.
    QTest::newRow("a lone 0: nothing to check, check digit 0") << "0" << true;
    // With no digits at all there is no check digit to compare, so the empty code is refused.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("letter as the check digit") << "590123412345A" << false;
    // Each kind of position (check digit, weight 3, weight 1, first of an even or odd length) gets
    // one non-digit, so a digit test applied at only some places fails a row.
    QTest::newRow("letter at a weight-3 place") << "59012341234A7" << false;
    QTest::newRow("blank at a weight-1 place") << "5901234 23457" << false;
    // '/' is the character just below '0', the edge a lower-bound digit test must reject.
    QTest::newRow("character below 0 first of an even length") << "/0614141000415" << false;
    QTest::newRow("character below 0 first of an odd length") << "/901234123457" << false;
    // clang-format on
}

void TestGs1::verifiesCodesOfAnyLength()
{
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QCOMPARE(OverKontrolniCislici(code), valid);
}

void TestGs1::digitsOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digits");
    // clang-format off
    QTest::newRow("separator dropped") << "0208594001234561370 5--3102001250" << "020859400123456137053102001250";
    QTest::newRow("batch letters dropped") << "1726120510A12" << "172612051012";
    QTest::newRow("nothing but letters") << "abc" << "";
    // Only 0–9 are kept: letters and the superscript two, a numeric character outside 0–9, are
    // dropped.
    QTest::newRow("Czech digits-like letters are not digits") << "Šarže ²" << "";
    // clang-format on
}

void TestGs1::digitsOnly()
{
    QFETCH(QString, text);
    QFETCH(QString, digits);
    QCOMPARE(bezBlbych(text), digits);
}

void TestGs1::gtinOf14Digits_data()
{
    QTest::addColumn<QString>("stored"); // as the loader keeps it: without leading zeros
    QTest::addColumn<QString>("gtin14");
    // clang-format off
    QTest::newRow("GTIN-8") << "96385074" << "00000096385074";
    // The stored value has lost both leading zeros of its GTIN-12. Across the rows, every stored
    // length from 8 to 14 comes out as 14 digits, padded on the left.
    QTest::newRow("GTIN-12 with a leading zero, stored without it") << "12345678905" << "00012345678905";
    QTest::newRow("GTIN-12") << "614141000036" << "00614141000036";
    QTest::newRow("GTIN-13") << "8594001234561" << "08594001234561";
    QTest::newRow("GTIN-14 with an indicator digit") << "18594001234568" << "18594001234568";
    // clang-format on
}

void TestGs1::gtinOf14Digits()
{
    QFETCH(QString, stored);
    QFETCH(QString, gtin14);
    QCOMPARE(Gtin14(stored), gtin14);
    // Left zeros add nothing to the weighted sum, so the padded code must still pass its check
    // digit.
    QVERIFY(OverKontrolniCislici(gtin14));
}

void TestGs1::evenLengthForm_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("even");
    // clang-format off
    QTest::newRow("count 5") << "5" << "05";
    QTest::newRow("count 12") << "12" << "12";
    // Only odd-length values made of digits gain a single leading zero. 120 becomes 0120, while a
    // value with a letter, such as A12, stays as it is.
    QTest::newRow("count 120") << "120" << "0120";
    QTest::newRow("EAN-13 becomes GTIN-14") << "8594001234561" << "08594001234561";
    QTest::newRow("GTIN-14 unchanged") << "18594001234568" << "18594001234568";
    QTest::newRow("batch of digits 123") << "123" << "0123";
    QTest::newRow("batch A12 unpadded") << "A12" << "A12";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void TestGs1::evenLengthForm()
{
    QFETCH(QString, value);
    QFETCH(QString, even);
    QCOMPARE(SudaDelka(value), even);
}

void TestGs1::ssccOfASerial_data()
{
    QTest::addColumn<qint64>("serial");
    QTest::addColumn<QString>("serialDigits"); // empty: no SSCC
    // clang-format off
    QTest::newRow("first serial") << qint64(1) << "0000001";
    QTest::newRow("last usable serial") << qint64(1000000) << "1000000";
    QTest::newRow("serial 0 still fits") << qint64(0) << "0000000";
    QTest::newRow("widest serial") << qint64(9999999) << "9999999";
    // Serials outside 0 to 9999999 do not fit seven digits and yield no SSCC at all.
    QTest::newRow("eight digits do not fit") << qint64(10000000) << "";
    QTest::newRow("negative serial") << qint64(-1) << "";
    // clang-format on
}

void TestGs1::ssccOfASerial()
{
    QFETCH(qint64, serial);
    QFETCH(QString, serialDigits);
    const std::optional<QString> sscc = Sscc(serial);
    if (serialDigits.isEmpty()) {
        QVERIFY(!sscc.has_value());
        return;
    }
    QVERIFY(sscc.has_value());
    QCOMPARE(sscc->size(), 18);
    QCOMPARE(sscc->left(10), QStringLiteral("3859") + CisloFirmy());
    QCOMPARE(sscc->mid(10, 7), serialDigits);
    QVERIFY(OverKontrolniCislici(*sscc));
}

void TestGs1::sixDigitWeight_data()
{
    QTest::addColumn<double>("kg");
    QTest::addColumn<QString>("digits"); // empty: no AI value
    // clang-format off
    QTest::newRow("12.5 kg") << 12.5 << "001250";
    // The weight is given in hundredths of a kilogram over six digits. In binary floating point,
    // 0.29 × 100 comes out just under 29, so the expected 000029 needs rounding, not truncation.
    QTest::newRow("0.29 kg, not 000028") << 0.29 << "000029";
    QTest::newRow("zero") << 0.0 << "000000";
    QTest::newRow("heaviest") << 9999.99 << "999999";
    // 10000 kg is 1000000 hundredths, seven digits, so no value is given; 9999.99 kg is the
    // largest weight that fits.
    QTest::newRow("10000 kg needs seven digits") << 10000.0 << "";
    QTest::newRow("negative") << -1.0 << "";
    // clang-format on
}

void TestGs1::sixDigitWeight()
{
    QFETCH(double, kg);
    QFETCH(QString, digits);
    QCOMPARE(Hmotnost6(kg).value_or(QString()), digits);
}

void TestGs1::dataStrings_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("expected");

    const QString ean13 = QStringLiteral("8594001234561");
    const QString gtin14 = QStringLiteral("18594001234568");
    const QDate date(2026, 12, 5);
    const QString sscc = QStringLiteral("385912345600000017");

    // clang-format off
    QTest::newRow("C1a 02 with count 5 and net weight") << DataC1a(ean13, false, 5, AiHmotnosti::Cista3102, "001250") << "02085940012345613705--3102001250";
    QTest::newRow("C1a count 120 padded, gross weight") << DataC1a(gtin14, false, 120, AiHmotnosti::Hruba3302, "045000") << "0218594001234568370120--3302045000";
    // With the flag set, the GTIN goes under AI 01, and AI 37 and its separator are left out.
    QTest::newRow("C1a 01 for a pallet of one trade unit: no AI 37") << DataC1a(ean13, true, 1, AiHmotnosti::Cista3102, "012000") << "01085940012345613102012000";
    QTest::newRow("C1a 02 with a GTIN-8 has 14 digits") << DataC1a("96385074", false, 40, AiHmotnosti::Hruba3302, "045000") << "0200000096385074" "3740--3302045000";
    QTest::newRow("C1a 02 with a GTIN-12 stored without its leading zeros") << DataC1a("12345678905", false, 40, AiHmotnosti::Hruba3302, "045000") << "0200012345678905" "3740--3302045000";
    QTest::newRow("C1a 01 with a GTIN-12 has 14 digits") << DataC1a("614141000036", true, 1, AiHmotnosti::Cista3102, "012000") << "0100614141000036" "3102012000";
    // C1b is the date AI with its six YYMMDD digits, then AI 10 with the batch padded as SudaDelka
    // pads it. An empty batch leaves AI 10 out entirely.
    QTest::newRow("C1b production date, digits batch padded") << DataC1b(AiData::Vyroba11, date, "123") << "1126120510" "0123";
    QTest::newRow("C1b packing date, letter batch unpadded") << DataC1b(AiData::Baleni13, date, "A12") << "1326120510A12";
    QTest::newRow("C1b best before, no batch") << DataC1b(AiData::MinimalniTrvanlivost15, date, "") << "15261205";
    QTest::newRow("C1b use by, even digits batch") << DataC1b(AiData::Spotrebujte17, QDate(2027, 1, 31), "4711") << "1727013110" "4711";
    // AI 90 carries the EAN in even-length form, so an EAN-13 gains a leading zero while an EAN-8
    // stays eight digits.
    QTest::newRow("C2 with AI 90") << DataC2(sscc, true, ean13) << "00385912345600000017" "9008594001234561";
    QTest::newRow("C2 without AI 90") << DataC2(sscc, false, ean13) << "00385912345600000017";
    QTest::newRow("C2 AI 90 with an EAN-8 stays 8 digits") << DataC2(sscc, true, "96385074") << "00385912345600000017" "9096385074";
    QTest::newRow("C3") << DataC3(sscc) << "00385912345600000017";
    // clang-format on
}

void TestGs1::dataStrings()
{
    QFETCH(QString, data);
    QFETCH(QString, expected);
    QCOMPARE(data, expected);
}

QTEST_APPLESS_MAIN(TestGs1)
#include "tst_gs1.moc"
