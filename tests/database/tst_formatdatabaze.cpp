/*
 * Checks the text helpers of the database format against each other: collapsing doubled CR LF
 * pairs, splitting lines and cells, and the shared block that hands out texts. Each data-driven
 * slot pairs a _data function, which adds rows of input and expected output, with a test that
 * fetches one row per run. The one-pass and step-by-step forms are compared with the plain
 * splitting functions, so any change to one must keep it matching the others. The last slot builds
 * texts inside one block and checks that they outlive it and behave as separate strings.
 */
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
    void cellsAsSplitting_data();
    void cellsAsSplitting();
    void sharedBlock();
};

// Read together, the rows expect each doubled CR LF to be replaced by one, in non-overlapping
// steps from the left, and then one CR LF at the very end to be dropped.
void TestFormatDatabaze::doubledLineEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");

    // clang-format off
    QTest::newRow("nothing to do") << "a\r\nb" << "a\r\nb";
    QTest::newRow("line end at the end") << "a\r\nb\r\n" << "a\r\nb";
    QTest::newRow("two line ends become one") << "a\r\n\r\nb" << "a\r\nb";
    // Three pairs: the first two collapse into one and the third is left alone, so two remain.
    QTest::newRow("three become two") << "a\r\n\r\n\r\nb" << "a\r\n\r\nb";
    QTest::newRow("four become two") << "a\r\n\r\n\r\n\r\nb" << "a\r\n\r\nb";
    QTest::newRow("two at the end: both go") << "a\r\n\r\n" << "a";
    // Collapsing leaves two pairs, then the final one is dropped, so one stays.
    QTest::newRow("three at the end: one stays") << "a\r\n\r\n\r\n" << "a\r\n";
    // A lone LF is never touched, however many there are.
    QTest::newRow("a lone LF is no line end") << "a\n\nb\n" << "a\n\nb\n";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("only a line end") << "\r\n" << "";
    QTest::newRow("starts with a line end") << "\r\na\r\nb" << "\r\na\r\nb";
    QTest::newRow("starts with two line ends") << "\r\n\r\na" << "\r\na";
    // The lone CR is not part of any pair, so only the two pairs after it collapse.
    QTest::newRow("CR before a line end") << "a\r\r\n\r\nb" << "a\r\r\nb";
    QTest::newRow("CR at the end") << "a\r\nb\r" << "a\r\nb\r";
    // clang-format on
}

void TestFormatDatabaze::doubledLineEnds()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(UpravRadky(text), result);

    // The one-pass form gives the same text and the lines of splitting it.
    const UpraveneRadky upravene = UpravARozdel(text);
    // The view and Text() must both give the collapsed text.
    QCOMPARE(upravene.text.toString(), result);
    QCOMPARE(upravene.Text(), result);
    QStringList radky;
    for (const QStringView r : upravene.radky)
        radky.append(r.toString());
    // The lines must equal a separate split of the expected text, so the one-pass form cannot
    // drift from RozdelRadky.
    QCOMPARE(radky, RozdelRadky(result));
}

// The separator is chosen from the first line: TAB if it has one, otherwise semicolon, and the
// other character then stays inside cells.
void TestFormatDatabaze::cells_data()
{
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("cells");

    // clang-format off
    QTest::newRow("TAB") << "A\tEAN s" << "x\t\t1;2" << QStringList{u"x"_s, QString(), u"1;2"_s};
    QTest::newRow("semicolon when the first line has no TAB") << "A;EAN s" << "x;;1\t2" << QStringList{u"x"_s, QString(), u"1\t2"_s};
    // An empty line still yields one empty cell, not none.
    QTest::newRow("empty line is one empty cell") << "A\tB" << "" << QStringList{QString()};
    // A trailing separator gives a trailing empty cell.
    QTest::newRow("separator at the end") << "A\tB" << "x\t" << QStringList{u"x"_s, QString()};
    // clang-format on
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
    // clang-format off
    QTest::newRow("empty") << "";
    QTest::newRow("one line") << "abc";
    QTest::newRow("line end at the end") << "a\r\n";
    QTest::newRow("blank lines") << "\r\na\r\n\r\nb\r\n\r\n";
    QTest::newRow("lone CR and LF stay inside") << "a\rb\nc\r\nd";
    // clang-format on
}

void TestFormatDatabaze::linesAsSplitting()
{
    QFETCH(QString, text);
    QStringList radky;
    // The loop has no step of its own: DalsiRadek must move the position, and past the size after
    // the last line, or the loop never ends. Running while the position equals the size yields a
    // final empty line after a trailing line end, which must match RozdelRadky.
    for (qsizetype pozice = 0; pozice <= text.size();)
        radky.append(DalsiRadek(text, pozice).toString());
    QCOMPARE(radky, RozdelRadky(text));
}

void TestFormatDatabaze::cellsAsSplitting_data()
{
    // Long lines are searched several characters at a time: separators at every position of
    // such a run, next to each other, first and last must all be found.
    QTest::addColumn<QString>("line");
    // clang-format off
    QTest::newRow("exactly eight, no separator") << "01234567";
    // The TAB sits at index 7, last in the first run of eight.
    QTest::newRow("separator last in a run of eight") << "0123456\t89";
    // The TAB sits at index 8, first in the second run.
    QTest::newRow("separator first of the second run") << "01234567\t9abcdef";
    // A line of only TABs crosses the run of eight more than once and must give one more empty
    // cell than it has TABs.
    QTest::newRow("all separators") << "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
    QTest::newRow("product line") << "x\t.\t.\tx\t8594001000007\t18594001000004\t1,5\tx12\t40\t(en)Eidam 0";
    QTest::newRow("separators across runs and a tail") << "ab\tcdefghi\tjklmnopq\t\trs\tt";
    // clang-format on
}

void TestFormatDatabaze::cellsAsSplitting()
{
    QFETCH(QString, line);
    QStringList bunky;
    for (const QStringView b : RozdelBunky(line, u'\t'))
        bunky.append(b.toString());
    // QString::split with the same character is the reference, with every empty cell it keeps.
    QCOMPARE(bunky, line.split(u'\t'));
}

void TestFormatDatabaze::sharedBlock()
{
    QString nazev, polozka, druhy, vlastni;
    {
        BlokTextu blok(23); // "Eidam", "Eidam (CZ)" and "Gouda", each with its end
        nazev = blok.Kus({u"Eidam"});
        // A piece may be a text the same block handed out before.
        polozka = blok.Kus({nazev, u" (", u"CZ", u")"});
        druhy = blok.Kus({u"Gouda"});
        vlastni = blok.Kus({u"does not fit"}); // the block is full: a copy of its own
        // An empty request must still give an empty text once the block is full.
        QCOMPARE(blok.Kus({u""}), u""_s);
    }
    // The texts outlive the block, each ends where a C string would, and each is its own text.
    QCOMPARE(nazev, u"Eidam"_s);
    QCOMPARE(polozka, u"Eidam (CZ)"_s);
    QCOMPARE(druhy, u"Gouda"_s);
    QCOMPARE(vlastni, u"does not fit"_s);
    QCOMPARE(nazev.utf16()[nazev.size()], u'\0');
    QCOMPARE(polozka.utf16()[polozka.size()], u'\0');
    // Appending to one text and overwriting a character of another must leave every other text as
    // it was.
    nazev.append(u" uzený");
    polozka[0] = u'X';
    QCOMPARE(nazev, u"Eidam uzený"_s);
    QCOMPARE(polozka, u"Xidam (CZ)"_s);
    QCOMPARE(druhy, u"Gouda"_s);
}

// No application object is created, as the tests show no window.
QTEST_APPLESS_MAIN(TestFormatDatabaze)
#include "tst_formatdatabaze.moc"
