/*
 * Checks the Windows-1250 codec, where ZCp1250 decodes and DoCp1250 and PridejCp1250 encode,
 * together with splitting and joining lines at CRLF. Decoding of the upper half is compared with
 * the C library's iconv converter, and encoding is checked against fixed Czech samples. Characters
 * outside the code page must each become one question mark. One test places a foreign character at
 * every offset of an ASCII run, which checks a block-wise encoder at each position within a block.
 */
#include "common/Text1250.h"

#include <QTest>

#include <iconv.h>

// The codec's table is checked against the C library's own Windows-1250 converter, an oracle
// written independently of ours.
class TestText1250 : public QObject {
    Q_OBJECT

private slots:
    void everyByteRoundTrips();
    void agreesWithTheSystemConverter();
    void czechTextBytes_data();
    void czechTextBytes();
    void unknownCharactersBecomeQuestionMarks_data();
    void unknownCharactersBecomeQuestionMarks();
    void otherCharacterAnywhereInALongText_data();
    void otherCharacterAnywhereInALongText();
    void appendingKeepsTheBytesBefore();
    void linesSplitAndJoinAtCrLf_data();
    void linesSplitAndJoinAtCrLf();
};

void TestText1250::everyByteRoundTrips()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    // Every one of the 256 bytes must decode to exactly one character, undefined bytes included,
    // and re-encode to the same byte.
    const QString text = ZCp1250(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(DoCp1250(text), all);
}

void TestText1250::agreesWithTheSystemConverter()
{
    // iconv_open reports failure as (iconv_t)-1, which is checked before use.
    iconv_t cd = iconv_open("UTF-16LE", "CP1250");
    QVERIFY(cd != reinterpret_cast<iconv_t>(-1));
    int defined = 0;
    // The comparison starts at 0x80, where the code page departs from ASCII.
    for (int b = 0x80; b < 256; ++b) {
        char in = static_cast<char>(b);
        char16_t out = 0;
        char* pin = &in;
        char* pout = reinterpret_cast<char*>(&out);
        size_t inLeft = 1, outLeft = 2;
        // Passing null pointers resets the conversion state, so each byte is converted on its own.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // iconv returns (size_t)-1 for a byte it cannot convert, and such a byte is skipped and
        // not counted.
        if (iconv(cd, &pin, &inLeft, &pout, &outLeft) == static_cast<size_t>(-1))
            continue; // a byte the code page leaves undefined
        ++defined;
        QCOMPARE(ZCp1250(QByteArray(1, in)).at(0).unicode(), out);
    }
    iconv_close(cd);
    QCOMPARE(defined, 123); // 128 less the five undefined bytes
}

void TestText1250::czechTextBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // clang-format off
    QTest::newRow("háčky a čárky") << QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy") << QByteArray("P\xf8\xed" "li\x9a \x9elu\x9dou\xe8k\xfd k\xf9\xf2 " "\xfap\xecl \xef\xe1" "belsk\xe9 \xf3" "dy");
    QTest::newRow("velká písmena") << QStringLiteral("ŠŤÁVA ŘEŽ ĎŮL") << QByteArray("\x8a\x8d\xc1VA \xd8" "E\x8e \xcf\xd9L");
    // The low quotation mark, the closing quotation mark and the bullet all encode to single bytes
    // of the code page.
    QTest::newRow("uvozovky a odrážka") << QStringLiteral("„Eidam“ •") << QByteArray("\x84" "Eidam\x93 \x95");
    // clang-format on
}

void TestText1250::czechTextBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(DoCp1250(text), bytes);
    QCOMPARE(ZCp1250(bytes), text);
}

void TestText1250::unknownCharactersBecomeQuestionMarks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // clang-format off
    QTest::newRow("Spanish ñ") << QStringLiteral("año") << QByteArray("a?o");
    QTest::newRow("Chinese") << QStringLiteral("a中b") << QByteArray("a?b");
    // The emoji is a surrogate pair in QString and must give one question mark, not two.
    QTest::newRow("emoji, one character outside the BMP") << QStringLiteral("x😀y") << QByteArray("x?y");
    // clang-format on
}

void TestText1250::unknownCharactersBecomeQuestionMarks()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(DoCp1250(text), bytes);
}

// Long ASCII runs are encoded in blocks: a character outside ASCII must be found in any
// position of a block, also one whose low byte alone would look like ASCII.
void TestText1250::otherCharacterAnywhereInALongText_data()
{
    QTest::addColumn<QString>("znak");
    QTest::addColumn<QByteArray>("bajty");
    // clang-format off
    QTest::newRow("š, low byte 0x61") << QStringLiteral("š") << QByteArray("\x9a");
    QTest::newRow("Ž") << QStringLiteral("Ž") << QByteArray("\x8e");
    // U+0080 has no byte in this code page, so it encodes as a question mark.
    QTest::newRow("U+0080") << QString(QChar(0x80)) << QByteArray("?");
    QTest::newRow("no-break space") << QString(QChar(0xA0)) << QByteArray("\xa0");
    // The character's low byte alone equals ASCII A, so an encoder that tested only low bytes
    // would pass it through wrongly.
    QTest::newRow("U+4E41, low byte 0x41") << QString(QChar(0x4E41)) << QByteArray("?");
    QTest::newRow("emoji") << QStringLiteral("😀") << QByteArray("?");
    // clang-format on
}

void TestText1250::otherCharacterAnywhereInALongText()
{
    QFETCH(QString, znak);
    QFETCH(QByteArray, bajty);
    const QString ascii = QStringLiteral("<td>Eidam 30%</td><tr>0123456789abcdefghij");
    // i runs up to the full length, so the character is also placed after the whole ASCII run, and
    // a second copy always closes the text.
    for (qsizetype i = 0; i <= ascii.size(); ++i) {
        const QString text = ascii.left(i) + znak + ascii.mid(i) + znak;
        const QByteArray ocekavane =
            ascii.left(i).toLatin1() + bajty + ascii.mid(i).toLatin1() + bajty;
        QCOMPARE(DoCp1250(text), ocekavane);
    }
}

void TestText1250::appendingKeepsTheBytesBefore()
{
    QByteArray bytes("hlava ");
    // PridejCp1250 appends to the given bytes, and the text is longer than one block.
    PridejCp1250(bytes, u"stránka, která je delší než jeden blok");
    QCOMPARE(bytes, QByteArray("hlava ") + DoCp1250(QStringLiteral("stránka, která je delší než "
                                                                   "jeden blok")));
    // The first 12 bytes show the old prefix kept and á encoded as a single byte.
    QCOMPARE(bytes.left(12), QByteArray("hlava str\xe1nk"));
}

void TestText1250::linesSplitAndJoinAtCrLf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // clang-format off
    QTest::newRow("empty text is one empty line") << QString() << QStringList{QString()};
    QTest::newRow("two lines") << QStringLiteral("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("trailing line end gives an empty last line") << QStringLiteral("a\r\n") << QStringList{"a", ""};
    // A lone LF or a lone CR does not split the line; only CRLF does.
    QTest::newRow("lone LF and CR stay inside a line") << QStringLiteral("a\nb\rc\r\nd") << QStringList{"a\nb\rc", "d"};
    // clang-format on
}

void TestText1250::linesSplitAndJoinAtCrLf()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(RozdelRadky(text), lines);
    QCOMPARE(SpojRadky(lines), text);
}

// QTEST_APPLESS_MAIN runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestText1250)
#include "tst_text1250.moc"
