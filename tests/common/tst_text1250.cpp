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
    void linesSplitAndJoinAtCrLf_data();
    void linesSplitAndJoinAtCrLf();
};

void TestText1250::everyByteRoundTrips()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = ZCp1250(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(DoCp1250(text), all);
}

void TestText1250::agreesWithTheSystemConverter()
{
    iconv_t cd = iconv_open("UTF-16LE", "CP1250");
    QVERIFY(cd != reinterpret_cast<iconv_t>(-1));
    int defined = 0;
    for (int b = 0x80; b < 256; ++b) {
        char in = static_cast<char>(b);
        char16_t out = 0;
        char* pin = &in;
        char* pout = reinterpret_cast<char*>(&out);
        size_t inLeft = 1, outLeft = 2;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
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
    QTest::newRow("háčky a čárky") << QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy")
                                   << QByteArray("P\xf8\xed"
                                                 "li\x9a \x9elu\x9dou\xe8k\xfd k\xf9\xf2 "
                                                 "\xfap\xecl \xef\xe1"
                                                 "belsk\xe9 \xf3"
                                                 "dy");
    QTest::newRow("velká písmena") << QStringLiteral("ŠŤÁVA ŘEŽ ĎŮL")
                                   << QByteArray("\x8a\x8d\xc1VA \xd8"
                                                 "E\x8e \xcf\xd9L");
    QTest::newRow("uvozovky a odrážka") << QStringLiteral("„Eidam“ •")
                                        << QByteArray("\x84"
                                                      "Eidam\x93 \x95");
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
    QTest::newRow("Spanish ñ") << QStringLiteral("año") << QByteArray("a?o");
    QTest::newRow("Chinese") << QStringLiteral("a中b") << QByteArray("a?b");
    QTest::newRow("emoji, one character outside the BMP")
        << QStringLiteral("x😀y") << QByteArray("x?y");
}

void TestText1250::unknownCharactersBecomeQuestionMarks()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(DoCp1250(text), bytes);
}

void TestText1250::linesSplitAndJoinAtCrLf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty text is one empty line") << QString() << QStringList{QString()};
    QTest::newRow("two lines") << QStringLiteral("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("trailing line end gives an empty last line")
        << QStringLiteral("a\r\n") << QStringList{"a", ""};
    QTest::newRow("lone LF and CR stay inside a line")
        << QStringLiteral("a\nb\rc\r\nd") << QStringList{"a\nb\rc", "d"};
}

void TestText1250::linesSplitAndJoinAtCrLf()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(RozdelRadky(text), lines);
    QCOMPARE(SpojRadky(lines), text);
}

QTEST_APPLESS_MAIN(TestText1250)
#include "tst_text1250.moc"
