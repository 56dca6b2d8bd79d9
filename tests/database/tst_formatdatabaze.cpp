#include "database/FormatDatabaze.h"

#include "common/Text1250.h"

#include <QTest>

namespace {
using namespace Qt::StringLiterals;
} // namespace

class TestFormatDatabaze : public QObject {
    Q_OBJECT

private slots:
    void doubledLineEnds_data();
    void doubledLineEnds();
    void cells_data();
    void cells();
    void linesAsSplitting_data();
    void linesAsSplitting();
};

void TestFormatDatabaze::doubledLineEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");

    QTest::newRow("nothing to do") << "a\r\nb"
                                   << "a\r\nb";
    QTest::newRow("line end at the end") << "a\r\nb\r\n"
                                         << "a\r\nb";
    QTest::newRow("two line ends become one") << "a\r\n\r\nb"
                                              << "a\r\nb";
    QTest::newRow("three become two") << "a\r\n\r\n\r\nb"
                                      << "a\r\n\r\nb";
    QTest::newRow("four become two") << "a\r\n\r\n\r\n\r\nb"
                                     << "a\r\n\r\nb";
    QTest::newRow("two at the end: both go") << "a\r\n\r\n"
                                             << "a";
    QTest::newRow("three at the end: one stays") << "a\r\n\r\n\r\n"
                                                 << "a\r\n";
    QTest::newRow("a lone LF is no line end") << "a\n\nb\n"
                                              << "a\n\nb\n";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("only a line end") << "\r\n"
                                     << "";
    QTest::newRow("starts with a line end") << "\r\na\r\nb"
                                            << "\r\na\r\nb";
    QTest::newRow("starts with two line ends") << "\r\n\r\na"
                                               << "\r\na";
    QTest::newRow("CR before a line end") << "a\r\r\n\r\nb"
                                          << "a\r\r\nb";
    QTest::newRow("CR at the end") << "a\r\nb\r"
                                   << "a\r\nb\r";
}

void TestFormatDatabaze::doubledLineEnds()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(UpravRadky(text), result);

    // The one-pass form gives the same text and the lines of splitting it.
    const UpraveneRadky upravene = UpravARozdel(text);
    QCOMPARE(upravene.text.toString(), result);
    QCOMPARE(upravene.Text(), result);
    QStringList radky;
    for (const QStringView r : upravene.radky)
        radky.append(r.toString());
    QCOMPARE(radky, RozdelRadky(result));
}

void TestFormatDatabaze::cells_data()
{
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("cells");

    QTest::newRow("TAB") << "A\tEAN s"
                         << "x\t\t1;2" << QStringList{u"x"_s, QString(), u"1;2"_s};
    QTest::newRow("semicolon when the first line has no TAB")
        << "A;EAN s"
        << "x;;1\t2" << QStringList{u"x"_s, QString(), u"1\t2"_s};
    QTest::newRow("empty line is one empty cell") << "A\tB"
                                                  << "" << QStringList{QString()};
    QTest::newRow("separator at the end") << "A\tB"
                                          << "x\t" << QStringList{u"x"_s, QString()};
}

void TestFormatDatabaze::cells()
{
    QFETCH(QString, firstLine);
    QFETCH(QString, line);
    QFETCH(QStringList, cells);
    QStringList bunky;
    for (const QStringView b : RozdelBunky(line, OddelovacBunek(firstLine)))
        bunky.append(b.toString());
    QCOMPARE(bunky, cells);
}

void TestFormatDatabaze::linesAsSplitting_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("one line") << "abc";
    QTest::newRow("line end at the end") << "a\r\n";
    QTest::newRow("blank lines") << "\r\na\r\n\r\nb\r\n\r\n";
    QTest::newRow("lone CR and LF stay inside") << "a\rb\nc\r\nd";
}

void TestFormatDatabaze::linesAsSplitting()
{
    QFETCH(QString, text);
    QStringList radky;
    for (qsizetype pozice = 0; pozice <= text.size();)
        radky.append(DalsiRadek(text, pozice).toString());
    QCOMPARE(radky, RozdelRadky(text));
}

QTEST_APPLESS_MAIN(TestFormatDatabaze)
#include "tst_formatdatabaze.moc"
