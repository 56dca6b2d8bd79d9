// Every check of the editor's fields, with the exact message the operator reads.

#include "editor/KontrolyEditoru.h"

#include <QTest>

namespace {
using namespace Qt::StringLiterals;
} // namespace

class TestEditorKontroly : public QObject {
    Q_OBJECT

private slots:
    void productFields_data();
    void productFields();
    void customerName_data();
    void customerName();
    void typedValues_data();
    void typedValues();
};

void TestEditorKontroly::productFields_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("hodnota");
    QTest::addColumn<QString>("druh");
    QTest::addColumn<QString>("chyba");

    // The expected messages put a non-breaking space between the number and the word "znak", so
    // the two are never split across lines; the rows below build it in rather than typing a plain
    // space.
    const QString nbsp(QChar(0xa0));
    // clang-format off
    QTest::newRow("name valid")              << "nazev" << "Eidam 30%"  << "t" << "";
    QTest::newRow("name empty")              << "nazev" << ""           << "t" << "[název] nesmí být prázdný";
    QTest::newRow("name 32 characters")      << "nazev" << QString(32, u'a') << "t" << "";
    // The name limit is 32 characters, so 33 is one too many; the noun then takes its singular
    // form "znak".
    QTest::newRow("name 1 too long")         << "nazev" << QString(33, u'a') << "t"
        << u"[název] je příliš dlouhý (zkraťte jej o 1"_s + nbsp + u"znak)"_s;
    // 35 characters is three over, and the counts 2 to 4 take the form "znaky".
    QTest::newRow("name 3 too long")         << "nazev" << QString(35, u'a') << "t"
        << u"[název] je příliš dlouhý (zkraťte jej o 3"_s + nbsp + u"znaky)"_s;
    // 37 characters is five over, and counts of five or more take the form "znaků".
    QTest::newRow("name 5 too long")         << "nazev" << QString(37, u'a') << "t"
        << u"[název] je příliš dlouhý (zkraťte jej o 5"_s + nbsp + u"znaků)"_s;
    // The four characters of "(en)" plus 29 letters make 33, so a language prefix counts towards
    // the 32 and gives the same one-character message.
    QTest::newRow("name with a language prefix counts it") << "nazev" << u"(en)"_s + QString(29, u'a') << "t"
        << u"[název] je příliš dlouhý (zkraťte jej o 1"_s + nbsp + u"znak)"_s;

    // An empty consumer GTIN is accepted, while an empty trade GTIN is rejected.
    QTest::newRow("consumer GTIN empty")     << "eanSJ" << ""              << "t" << "";
    QTest::newRow("consumer GTIN 13")        << "eanSJ" << "8594001234561" << "t" << "";
    QTest::newRow("consumer GTIN 8")         << "eanSJ" << "85940017"      << "t" << "";
    QTest::newRow("consumer GTIN letters")   << "eanSJ" << "859400123456x" << "t"
        << "[GTIN spotřebitelské jednotky] musí být číslo";
    QTest::newRow("consumer GTIN 12")        << "eanSJ" << "859400123456"  << "t"
        << "[GTIN spotřebitelské jednotky] musí mít 8 nebo 13 číslic";
    // The comma makes this fail on the digit count, not on "musí být číslo", even though it is 13
    // characters long.
    QTest::newRow("consumer GTIN decimal")   << "eanSJ" << "8594001,34561" << "t"
        << "[GTIN spotřebitelské jednotky] musí mít 8 nebo 13 číslic";
    // The check digit is the mod-10 sum with weights 3 and 1 taken from the right; for
    // 859400123456 the sum is 89, so the digit should be 1.
    QTest::newRow("consumer GTIN check digit") << "eanSJ" << "8594001234562" << "t"
        << "u [GTINu spotřebitelské jednotky] nepasuje kontrolní číslice (měla by být 1)";
    // For 8594001 the weighted sum is 63, which gives 7, as in the valid row 85940017.
    QTest::newRow("consumer GTIN-8 check digit") << "eanSJ" << "85940010" << "t"
        << "u [GTINu spotřebitelské jednotky] nepasuje kontrolní číslice (měla by být 7)";

    QTest::newRow("trade GTIN 14")           << "eanOJ" << "18594001234568" << "t" << "";
    QTest::newRow("trade GTIN 13")           << "eanOJ" << "8594001000029"  << "t" << "";
    QTest::newRow("trade GTIN empty")        << "eanOJ" << ""               << "t"
        << "[GTIN obchodní jednotky] musí mít 13 nebo 14 číslic";
    // These 12 characters get the number message and not the length one, so the trade GTIN is
    // checked for digits before its length.
    QTest::newRow("trade GTIN letters")      << "eanOJ" << "9859400123xx"   << "t"
        << "[GTIN obchodní jednotky] musí být číslo";
    QTest::newRow("trade GTIN 8")            << "eanOJ" << "85940017"       << "t"
        << "[GTIN obchodní jednotky] musí mít 13 nebo 14 číslic";
    // For 1859400123456 the weighted sum is 92, so the digit should be 8.
    QTest::newRow("trade GTIN check digit")  << "eanOJ" << "18594001234569" << "t"
        << "u [GTINu obchodní jednotky] nepasuje kontrolní číslice (měla by být 8)";

    // Weight takes a comma or a point as the decimal separator, treats blank as 0, and accepts 0
    // to 1000 inclusive with at most two decimals.
    QTest::newRow("weight valid")            << "brutto" << "1,25"  << "t" << "";
    QTest::newRow("weight with a point")     << "brutto" << "1.25"  << "t" << "";
    QTest::newRow("weight blank is 0")       << "brutto" << ""      << "t" << "";
    QTest::newRow("weight 1000")             << "brutto" << "1000"  << "t" << "";
    QTest::newRow("weight no number")        << "brutto" << "1,2kg" << "t" << "[brutto] jednotky musí být číslo";
    QTest::newRow("weight negative")         << "brutto" << "-1"    << "t" << "[brutto] musí být větší nebo rovno nule";
    QTest::newRow("weight above 1000")       << "brutto" << "1000,01" << "t" << "[brutto] nesmí být větší než 1000";
    QTest::newRow("weight thousandths")      << "brutto" << "1,255" << "t" << "[brutto] musí být zaokrouhleno na setiny";

    QTest::newRow("count valid")             << "pocet" << "40"   << "t" << "";
    QTest::newRow("count 1000")              << "pocet" << "1000" << "t" << "";
    QTest::newRow("count fraction")          << "pocet" << "2,5"  << "t"
        << "[počet obchodních jednotek] na plnou paletu musí být celé číslo";
    QTest::newRow("count word")              << "pocet" << "deset" << "t"
        << "[počet obchodních jednotek] na plnou paletu musí být celé číslo";
    // An empty count gets the "greater than zero" message, not the whole-number one, so blank is
    // read as 0 before the range check.
    QTest::newRow("count empty")             << "pocet" << ""     << "t"
        << "[počet obchodních jednotek] na plnou paletu musí být větší než nula";
    QTest::newRow("count 1001")              << "pocet" << "1001" << "t"
        << "[počet obchodních jednotek] na plnou paletu nesmí být větší než 1000";

    // Days must be whole and lie between 1 and 3653 inclusive.
    QTest::newRow("days valid")              << "trvanlivost" << "180"  << "t" << "";
    QTest::newRow("days 3653")               << "trvanlivost" << "3653" << "s" << "";
    QTest::newRow("best before fraction")    << "trvanlivost" << "1,5"  << "t" << "[doba trvanlivosti] musí být celé číslo";
    // The letter in druh picks the label: 't' names "doba trvanlivosti", 's' names "doba
    // spotřeby".
    QTest::newRow("use by fraction")         << "trvanlivost" << "1,5"  << "s" << "[doba spotřeby] musí být celé číslo";
    QTest::newRow("best before 0")           << "trvanlivost" << "0"    << "t" << "[doba trvanlivosti] nesmí být kratší než jeden den";
    QTest::newRow("use by empty")            << "trvanlivost" << ""     << "s" << "[doba spotřeby] nesmí být kratší než jeden den";
    QTest::newRow("best before 3654")        << "trvanlivost" << "3654" << "t" << "[doba trvanlivosti] nesmí být delší než deset let";
    // With 'v' or 'b' the days are not checked at all, so even "abc" or "0" passes.
    QTest::newRow("production date: none")   << "trvanlivost" << "abc"  << "v" << "";
    QTest::newRow("packing date: none")      << "trvanlivost" << "0"    << "b" << "";
    // clang-format on
}

// Sends each row to the check named by pole; any field not matched falls through to
// ChybaTrvanlivosti, the only check that uses druh.
void TestEditorKontroly::productFields()
{
    QFETCH(QString, pole);
    QFETCH(QString, hodnota);
    QFETCH(QString, druh);
    QFETCH(QString, chyba);
    // The one-letter druh becomes a DruhData through its character code, so druh must never be
    // empty and its letters must match that enum's values.
    const DruhData d = static_cast<DruhData>(druh[0].unicode());
    QString vysledek;
    if (pole == u"nazev")
        vysledek = ChybaNazvu(hodnota);
    else if (pole == u"eanSJ")
        vysledek = ChybaEanSJ(hodnota);
    else if (pole == u"eanOJ")
        vysledek = ChybaEanOJ(hodnota);
    else if (pole == u"brutto")
        vysledek = ChybaBrutta(hodnota);
    else if (pole == u"pocet")
        vysledek = ChybaPoctu(hodnota);
    else
        vysledek = ChybaTrvanlivosti(hodnota, d);
    // An empty expected string means the value is accepted.
    QCOMPARE(vysledek, chyba);
}

// Unlike a product name, a customer name has no 32-character limit, and 40 characters pass.
void TestEditorKontroly::customerName_data()
{
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QString>("chyba");

    // clang-format off
    QTest::newRow("named")        << "Coop"  << "";
    QTest::newRow("empty")        << ""      << "[název] nesmí být prázdný";
    // Blanks alone count as empty, so the name is trimmed before it is tested.
    QTest::newRow("blanks only")  << "   "   << "[název] nesmí být prázdný";
    QTest::newRow("long is fine") << QString(40, u'a') << "";
    // clang-format on
}

void TestEditorKontroly::customerName()
{
    QFETCH(QString, nazev);
    QFETCH(QString, chyba);
    QCOMPARE(ChybaNazvuOdberatele(nazev), chyba);
}

// Each row pairs what the operator typed with the value UpravenaHodnota stores for that field.
void TestEditorKontroly::typedValues_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hodnota");

    // clang-format off
    QTest::newRow("name trimmed")              << "nazev"  << "  Eidam 30% "   << "Eidam 30%";
    QTest::newRow("name keeps its zeros")      << "nazev"  << "007"            << "007";
    // A tab inside a name becomes a single space, and the ends are trimmed.
    QTest::newRow("tab in a name")             << "nazev"  << "Eidam\t30%"     << "Eidam 30%";
    // A point becomes the comma separator, blank becomes "0", and a leading separator gains a "0".
    QTest::newRow("weight with a point")       << "brutto" << "1.5"            << "1,5";
    QTest::newRow("weight blank becomes 0")    << "brutto" << " "              << "0";
    QTest::newRow("weight 0 stays 0")          << "brutto" << "0"              << "0";
    QTest::newRow("weight from its separator") << "brutto" << ",75"            << "0,75";
    // Leading zeros are stripped only from GTINs; a name such as "007" keeps them, and a GTIN of
    // zeros alone becomes empty.
    QTest::newRow("trade GTIN zeros")          << "eanOJ"  << " 08594001000029" << "8594001000029";
    QTest::newRow("consumer GTIN zeros only")  << "eanSJ"  << "00000000"       << "";
    // clang-format on
}

void TestEditorKontroly::typedValues()
{
    QFETCH(QString, pole);
    QFETCH(QString, text);
    QFETCH(QString, hodnota);
    QCOMPARE(UpravenaHodnota(pole, text), hodnota);
}

// Runs the tests on a QCoreApplication without widgets, since these checks are plain string
// functions.
QTEST_GUILESS_MAIN(TestEditorKontroly)
#include "tst_editorkontroly.moc"
