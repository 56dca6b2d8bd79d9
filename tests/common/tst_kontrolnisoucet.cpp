/*
 * Checks the checksum of KontrolniSoucet.h and the seals of Pecet.h. The checksum is taken over
 * Windows-1250 codes and reduced modulo 1069. A running sum fed in pieces must equal the sum of
 * the whole text. A seal is a run of spaces whose count is read back, by two readers that differ
 * over leading spaces. Writing a seal again must restore the sealed text.
 */
#include "common/KontrolniSoucet.h"
#include "common/Pecet.h"
#include "common/Text1250.h"

#include <QTest>

class TestKontrolniSoucet : public QObject {
    Q_OBJECT

private slots:
    void checkValues_data();
    void checkValues();
    void piecesSumAsOneText();
    void seals_data();
    void seals();
};

void TestKontrolniSoucet::checkValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    // clang-format off
    QTest::newRow("empty") << "" << 1;
    // The sum starts at 1 and weighs each character by its position plus one: 1 + 194 + 294 + 396
    // = 885.
    QTest::newRow("abc: 1 + 97×2 + 98×3 + 99×4") << "abc" << 885;
    QTest::newRow("weights come round after six") << "aaaaaaa" << 94;
    QTest::newRow("reduced modulo 1069") << "zzzzzzzzzzzz" << 849;
    // Š and ž are summed as their Windows-1250 codes, so the expected value holds only for that
    // encoding.
    QTest::newRow("Windows-1250 codes, not Unicode") << "Šarže" << 282;
    QTest::newRow("line ends count") << "Příliš žluťoučký kůň\r\n" << 412;
    // clang-format on
}

void TestKontrolniSoucet::checkValues()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(KontrolniSoucet(text), value);
}

void TestKontrolniSoucet::piecesSumAsOneText()
{
    // The loader sums three files without joining them: every split must give the whole's value.
    const QString text = QStringLiteral("Eidam 30%\tx21\r\nŽatec\tAI90 ");
    const int cely = KontrolniSoucet(text);
    // Splits at every position, both empty ends included. The first piece goes in as Windows-1250
    // bytes and the second as text, so both kinds of input must add up alike.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        PrubeznySoucet soucet;
        soucet.pridej(DoCp1250(text.left(i)));
        soucet.pridej(QStringView(text).sliced(i));
        QCOMPARE(soucet.hodnota(), cely);
    }
}

void TestKontrolniSoucet::seals_data()
{
    QTest::addColumn<QString>("sealed");
    QTest::addColumn<QString>("withoutBoth"); // the settings file's reading
    QTest::addColumn<int>("sealBoth");
    QTest::addColumn<QString>("withoutTrailing"); // the register page's reading
    QTest::addColumn<int>("sealTrailing");

    // clang-format off
    QTest::newRow("no seal") << "a\r\nb" << "a\r\nb" << 0 << "a\r\nb" << 0;
    QTest::newRow("trailing spaces") << "a\r\nb   " << "a\r\nb" << 3 << "a\r\nb" << 3;
    // OrezMezery strips leading spaces and counts them into the seal. BezKoncovychMezer keeps them
    // in the text and counts only the trailing one.
    QTest::newRow("spaces at the start count for settings") << "  a\r\nb " << "a\r\nb" << 3 << "  a\r\nb" << 1;
    QTest::newRow("a line end stops the seal") << "a\r\n  " << "a\r\n" << 2 << "a\r\n" << 2;
    QTest::newRow("tabs are no seal") << "a\t" << "a\t" << 0 << "a\t" << 0;
    QTest::newRow("only spaces") << "    " << "" << 4 << "" << 4;
    // clang-format on
}

void TestKontrolniSoucet::seals()
{
    QFETCH(QString, sealed);
    QFETCH(QString, withoutBoth);
    QFETCH(int, sealBoth);
    QFETCH(QString, withoutTrailing);
    QFETCH(int, sealTrailing);

    const Odpecetene oba = OrezMezery(sealed);
    QCOMPARE(oba.text.toString(), withoutBoth);
    QCOMPARE(oba.pecet, sealBoth);
    const Odpecetene konec = BezKoncovychMezer(sealed);
    QCOMPARE(konec.text.toString(), withoutTrailing);
    QCOMPARE(konec.pecet, sealTrailing);
    // Rebuilding from the trailing reading must give back the sealed text exactly, leading spaces
    // included.
    QCOMPARE(Zapecetene(withoutTrailing, sealTrailing), sealed);
}

QTEST_APPLESS_MAIN(TestKontrolniSoucet)
#include "tst_kontrolnisoucet.moc"
