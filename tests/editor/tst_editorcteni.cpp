// How the editor reads the three database files and the numbers of its fields.

#include "Popis.h"

#include "editor/CteniEditoru.h"
#include "editor/HodnotyEditoru.h"

#include <QTest>

namespace {
using namespace Qt::StringLiterals;

// Header of a product file with two group columns, B before A, then the six fixed columns. Rows
// under it need eight tab-separated cells: the row with seven cells in the wrong-cell-count case
// is dropped.
const QString Zahlavi = u"B\tA\tEAN spotřeb.j.\tEAN obchod.j.\tBrutto\tDní\tPočet\tNázev"_s;
} // namespace

// Data-driven tests of the readers for the products, customers and settings texts and of the
// helpers Normalizuj and HodnotaCisla; each *_data slot fills a table whose rows the matching slot
// runs one at a time.
class TestEditorCteni : public QObject {
    Q_OBJECT

private slots:
    void normaliser_data();
    void normaliser();
    void numbers_data();
    void numbers();
    void products_data();
    void products();
    void productsWithoutHeader();
    void customers_data();
    void customers();
    void settings_data();
    void settings();
    void oldTypeFlag_data();
    void oldTypeFlag();
};

// Normalizuj strips leading zeros and turns only the first point into a decimal comma, so '1.5.2'
// keeps its second point. A zero is put back before a comma that would otherwise lead, so '.5'
// becomes '0,5'.
void TestEditorCteni::normaliser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normal");

    // clang-format off
    QTest::newRow("leading zeros")          << "08594001000029" << "8594001000029";
    // All zeros strip to an empty string, which the products test relies on when a consumer GTIN
    // of thirteen zeros comes out blank.
    QTest::newRow("zeros only")             << "0000"           << "";
    QTest::newRow("decimal point")          << "1.5"            << "1,5";
    QTest::newRow("only the first point")   << "1.5.2"          << "1,5.2";
    QTest::newRow("comma kept")             << "007,25"         << "7,25";
    QTest::newRow("nothing before a comma") << ".5"             << "0,5";
    // '0,25' keeps its zero: stripping would leave ',25', and the zero before a leading comma is
    // restored.
    QTest::newRow("zero before a comma")    << "0,25"           << "0,25";
    // Placeholder letters pass through untouched; only the leading zero goes.
    QTest::newRow("letters stay")           << "0859400xxxx"    << "859400xxxx";
    QTest::newRow("empty")                  << ""               << "";
    // clang-format on
}

void TestEditorCteni::normaliser()
{
    QFETCH(QString, text);
    QFETCH(QString, normal);
    QCOMPARE(Normalizuj(text), normal);
}

// HodnotaCisla accepts a plain decimal with an optional sign, blanks around it and one separator
// of either kind. It returns no value for exponents, radix prefixes, letters, placeholders and
// mixed or repeated separators.
void TestEditorCteni::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cislo");
    QTest::addColumn<double>("hodnota");

    // clang-format off
    QTest::newRow("empty counts as 0")   << ""        << true  << 0.0;
    QTest::newRow("whole")               << "40"      << true  << 40.0;
    QTest::newRow("decimal comma")       << "1,25"    << true  << 1.25;
    QTest::newRow("decimal point")       << "1.25"    << true  << 1.25;
    QTest::newRow("leading zeros")       << "0012"    << true  << 12.0;
    QTest::newRow("negative")            << "-3"      << true  << -3.0;
    QTest::newRow("trailing point")      << "5."      << true  << 5.0;
    QTest::newRow("leading comma")       << ",5"      << true  << 0.5;
    QTest::newRow("signed fraction")     << "+.25"    << true  << 0.25;
    // A lone point or a lone sign has no digit and is refused, while '5.' and ',5', with a digit
    // on one side, are accepted.
    QTest::newRow("only a point")        << "."       << false << 0.0;
    QTest::newRow("blanks")              << " 7 "     << true  << 7.0;
    // Fourteen digits, the length of a trade GTIN, convert exactly because a double holds every
    // integer up to 2^53.
    QTest::newRow("long digits")         << "18594001234568" << true << 18594001234568.0;
    QTest::newRow("point and comma")     << "1.5,3"   << false << 0.0;
    QTest::newRow("comma, then point")   << "1,5.3"   << false << 0.0;
    // Seventy ones are still a number: a 1 followed by 69 more ones is about 1.111×10^69. QCOMPARE
    // on doubles compares fuzzily, so the rounding passes.
    QTest::newRow("seventy digits")      << QString(70, u'1') << true << 1.1111111111111111e69;
    QTest::newRow("two commas")          << "1,2,3"   << false << 0.0;
    QTest::newRow("exponent refused")    << "1e5"     << false << 0.0;
    QTest::newRow("hexadecimal refused") << "0x10"    << false << 0.0;
    QTest::newRow("binary refused")      << "0b101"   << false << 0.0;
    QTest::newRow("letters")             << "12a"     << false << 0.0;
    QTest::newRow("placeholder x")       << "8594xx"  << false << 0.0;
    QTest::newRow("only a sign")         << "-"       << false << 0.0;
    // clang-format on
}

// The value is compared only when a number is expected, because dereferencing an empty optional
// would be undefined.
void TestEditorCteni::numbers()
{
    QFETCH(QString, text);
    QFETCH(bool, cislo);
    QFETCH(double, hodnota);
    const std::optional<double> h = HodnotaCisla(text);
    QCOMPARE(h.has_value(), cislo);
    if (cislo)
        QCOMPARE(*h, hodnota);
}

// Each row gives a whole file text, the groups expected in display order and each product as Popis
// prints it: name, consumer and trade GTIN, weight, days, kind letter, count and group flags.
void TestEditorCteni::products_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("skupiny");
    QTest::addColumn<QStringList>("vyrobky");

    // Header columns B, A read back as groups A, B. So in the first row 'x' under B and '.' under
    // A print as '.x', and '0180' becomes 180 days of kind t.
    const QStringList ab{u"A"_s, u"B"_s};
    // clang-format off
    QTest::newRow("groups reversed into display order")
        << Zahlavi + u"\r\nx\t.\t8594001234561\t18594001234568\t1,5\t0180\t40\tEidam"_s
        << ab << QStringList{u"Eidam|8594001234561|18594001234568|1,5|180|t|40|.x"_s};
    // The days cell carries the kind in its first character: 'x21' gives 21 days of kind s, 'x0'
    // gives zero days of kind b, and '00' gives zero days of kind v.
    QTest::newRow("use by, packing and production dates")
        << Zahlavi + u"\r\n.\t.\t\t18594001000019\t12\tx21\t1\tGouda"
                     u"\r\n.\t.\t\t18594001000019\t12\tx0\t1\tBryndza"
                     u"\r\n.\t.\t\t18594001000019\t12\t00\t1\tSýr"_s
        << ab << QStringList{u"Gouda||18594001000019|12|21|s|1|.."_s,
                             u"Bryndza||18594001000019|12|0|b|1|.."_s,
                             u"Sýr||18594001000019|12|0|v|1|.."_s};
    // Thirteen zeros as the consumer GTIN normalise to empty, and the padded trade GTIN loses its
    // leading zero. '0.50' becomes '0,50' and the count '060' becomes '60'.
    QTest::newRow("numbers normalised, zeros-only consumer GTIN empty")
        << Zahlavi + u"\r\nx\tx\t0000000000000\t08594001000029\t0.50\t0180\t060\tMáslo"_s
        << ab << QStringList{u"Máslo||8594001000029|0,50|180|t|60|xx"_s};
    // Weight 0 stays '0'; this is the weighed-product case, not an empty cell.
    QTest::newRow("weighed product")
        << Zahlavi + u"\r\nx\tx\t\t08594001000029\t0\t0180\t60\tŠunka"_s
        << ab << QStringList{u"Šunka||8594001000029|0|180|t|60|xx"_s};
    // The '*!' prefix marks a row the editor excluded itself. It is read back as an ordinary
    // product with no star, and its '0?' days show as '?'.
    QTest::newRow("excluded by the editor: read again")
        << Zahlavi + u"\r\n*!.\t.\t\t18594001000018\t0\t0?\t1\tChybný"_s
        << ab << QStringList{u"Chybný||18594001000018|0|?|t|1|.."_s};
    // A plain '*' prefix moves onto the name as '*Starý' instead of being stripped.
    QTest::newRow("commented-out product keeps its star")
        << Zahlavi + u"\r\n*.\t.\t\t18594001000019\t1\t0180\t1\tStarý"_s
        << ab << QStringList{u"*Starý||18594001000019|1|180|t|1|.."_s};
    // The first line has no group columns, so no groups are read, and its starred copy is not
    // taken as a product.
    QTest::newRow("commented-out header dropped")
        << u"EAN spotřeb.j.\tEAN obchod.j.\tBrutto\tDní\tPočet\tNázev\r\n"
           u"*EAN spotřeb.j.\tEAN obchod.j.\tBrutto\tDní\tPočet\tNázev"_s
        << QStringList() << QStringList();
    // Starred rows whose names are length rulers for 32 characters give no product.
    QTest::newRow("rulers dropped")
        << Zahlavi + u"\r\n*.\t.\t\t1\t1\t1\t1\tnázev smí mít maximálně 32 znaků"
                     u"\r\n*.\t.\t\t1\t1\t1\t1\t12345678901234567890123456789012"
                     u"\r\n*.\t.\t\t1\t1\t1\t1\t123456789 123456789 123456789 12"_s
        << ab << QStringList();
    // A seven-cell row under an eight-column header, an empty line and the trailing
    // heterogeneous-unit line all give no product.
    QTest::newRow("wrong cell count, blank line and the heterogeneous unit dropped")
        << Zahlavi + u"\r\nx\t\t18594001000019\t1\t0180\t1\tKrátký\r\n\r\n"
                     u"Heterogenní nestandardní jednotka"_s
        << ab << QStringList();
    // Row-number and '/' columns are skipped, and 'GTIN spotřeb.j.' is accepted in place of 'EAN
    // spotřeb.j.'.
    QTest::newRow("row number and separator columns ignored")
        << u"P.č.\tA\t/\tGTIN spotřeb.j.\tEAN obchod.j.\tBrutto\tDní\tPočet\tNázev\r\n"
           u"7\tx\t/\t\t18594001000019\t1\t0180\t1\tEidam"_s
        << QStringList{u"A"_s} << QStringList{u"Eidam||18594001000019|1|180|t|1|x"_s};
    // A semicolon-separated header makes the rows split on semicolons as well.
    QTest::newRow("semicolons")
        << u"A;EAN spotřeb.j.;EAN obchod.j.;Brutto;Dní;Počet;Název\r\n"
           u"x;;18594001000019;1,5;0180;40;Eidam"_s
        << QStringList{u"A"_s} << QStringList{u"Eidam||18594001000019|1,5|180|t|40|x"_s};
    // An empty file gives the three default groups A, B and C, as a file without a header does.
    QTest::newRow("empty file")
        << QString() << QStringList{u"A"_s, u"B"_s, u"C"_s} << QStringList();
    // clang-format on
}

void TestEditorCteni::products()
{
    QFETCH(QString, text);
    QFETCH(QStringList, skupiny);
    QFETCH(QStringList, vyrobky);
    const VyrobkyEditoru v = CtiVyrobkyEditoru(text);
    QCOMPARE(v.skupiny, skupiny);
    QCOMPARE(Popisy(v.vyrobky), vyrobky);
}

// Without a header every row is a product in all three default groups. The stredniky flag records
// the separator: it is false here and true for the semicolon text below.
void TestEditorCteni::productsWithoutHeader()
{
    const VyrobkyEditoru v = CtiVyrobkyEditoru(
        u"\t18594001000019\t1\t0180\t1\tEidam\r\n\t18594001000019\t2\tx7\t3\tGouda"_s);
    QCOMPARE(v.skupiny, (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    QCOMPARE(Popisy(v.vyrobky), (QStringList{u"Eidam||18594001000019|1|180|t|1|xxx"_s,
                                             u"Gouda||18594001000019|2|7|s|3|xxx"_s}));
    QVERIFY(!v.stredniky);
    QVERIFY(CtiVyrobkyEditoru(u"A;EAN s;b;c;d;e;f"_s).stredniky);
}

// Customer lines hold group, language code, AI90 mark and name. vychoziTyp is passed in as the
// settings' default type.
void TestEditorCteni::customers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("vychoziTyp");
    QTest::addColumn<QStringList>("odberatele");

    // clang-format off
    QTest::newRow("four cells")
        << u"A\tcs\t\tMlékárna Praha\r\nB\ten\tAI90\tCheese Ltd\r\n\t\t\tVelkoobchod"_s << 2
        << QStringList{u"Mlékárna Praha|A|2|"_s, u"Cheese Ltd|B|3|AI90"_s, u"Velkoobchod||0|"_s};
    // Codes match in any case and by alias: 'ger' gives 4, 'Slovak' gives 5, and the padded ' ai90
    // ' sets AI90. 'XX' reads as type 1 and 'fr' as 0.
    QTest::newRow("aliases, any case; unknown is the default")
        << u"\tXX\t\tStarý\r\n\tger\t\tNěmec\r\n\tfr\t\tFrancouz\r\n\tSlovak\t ai90 \tSlovák"_s << 2
        << QStringList{u"Starý||1|"_s, u"Němec||4|"_s, u"Francouz||0|"_s, u"Slovák||5|AI90"_s};
    // A line of one or two cells keeps type 0; with three cells the middle one is the language,
    // and 'pl' gives 6. AI90 stays off because the default type here is 3.
    QTest::newRow("short lines, new-type default: no AI90")
        << u"Jen název\r\nA\tSe skupinou\r\nB\tpl\tS jazykem"_s << 3
        << QStringList{u"Jen název||0|"_s, u"Se skupinou|A|0|"_s, u"S jazykem|B|6|"_s};
    // With default type 1, every short line gets AI90, whatever its own type.
    QTest::newRow("short lines, old-type default: AI90")
        << u"Jen název\r\nA\tpl\tS jazykem"_s << 1
        << QStringList{u"Jen název||0|AI90"_s, u"S jazykem|A|6|AI90"_s};
    QTest::newRow("blank lines skipped")
        << u"\r\n\tcs\t\tA\r\n\r\n"_s << 2 << QStringList{u"A||2|"_s};
    // clang-format on
}

void TestEditorCteni::customers()
{
    QFETCH(QString, text);
    QFETCH(int, vychoziTyp);
    QFETCH(QStringList, odberatele);
    QCOMPARE(Popisy(CtiOdberateleEditoru(text, vychoziTyp)), odberatele);
}

// The settings text is line-based. After an unused first line come batch format, pallet weight,
// labels per pallet, maximum units, decimals, another unused line, the language code that gives
// the default type, and a printer line. The printer line turns on the question for spellings of
// 'tiskárna' but not for 'ne'.
void TestEditorCteni::settings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("popis"); // batch|weight|labels|max|decimals|type|ask

    // p prepends the unused first line, so each row lists only the lines that matter.
    const auto p = [](const QString& radky) { return u"(bez významu)\r\n"_s + radky; };
    // clang-format off
    QTest::newRow("nine lines, sealed")
        << p(u"RRMMDD\r\n25\r\n2\r\n20\r\n2\r\n(bez významu)\r\ncs\r\ntiskárna     "_s)
        << "RRMMDD|25|2|20|2|2|1";
    // 'neomezene' and 0 for maximum units both read as 20; 'en' gives type 3 and 'de' gives 4.
    QTest::newRow("neomezene reads as 20")
        << p(u"DDMMRR\r\n12,5\r\n4\r\nneomezene\r\n0\r\n(bez významu)\r\nen\r\n"_s)
        << "DDMMRR|12,5|4|20|0|3|0";
    QTest::newRow("zero units reads as 20")
        << p(u"\r\n0\r\n1\r\n0\r\n1\r\n(bez významu)\r\nde\r\n"_s) << "|0|1|20|1|4|0";
    // With only seven lines there is no language or printer line, so the type falls back to 1 and
    // the question is off.
    QTest::newRow("seven lines: old type, no printer question")
        << p(u"RRMMDD\r\n25\r\n2\r\n15\r\n2\r\n(bez významu)"_s) << "RRMMDD|25|2|15|2|1|0";
    QTest::newRow("unknown language: old type")
        << p(u"RRMMDD\r\n25\r\n2\r\n15\r\n2\r\n(bez významu)\r\nhu\r\n"_s) << "RRMMDD|25|2|15|2|1|0";
    QTest::newRow("printer question in other spellings")
        << p(u"RRMMDD\r\n25\r\n2\r\n15\r\n2\r\n(bez významu)\r\npl\r\n Tiskarny "_s)
        << "RRMMDD|25|2|15|2|6|1";
    // Units after numbers are dropped: '7.5 kg' gives '7,5' and '3 ks' gives '3'. 'sk' gives type
    // 5 and 'ne' leaves the question off.
    QTest::newRow("weight with a point, labels with a word")
        << p(u"RRMMDD\r\n7.5 kg\r\n3 ks\r\n15\r\n2\r\n(bez významu)\r\nsk\r\nne"_s)
        << "RRMMDD|7,5|3|15|2|5|0";
    // clang-format on
}

// The fields are joined in the order of the popis column comment, so one string comparison covers
// the whole result.
void TestEditorCteni::settings()
{
    QFETCH(QString, text);
    QFETCH(QString, popis);
    const NastaveniEditoru n = CtiNastaveniEditoru(text);
    QCOMPARE(QStringList({n.formatSarze, n.hmotnostPalety, n.etiketNaPaletu,
                          QString::number(n.maxJednotek), QString::number(n.desetinnaMista),
                          QString::number(n.vychoziTyp), n.ptatSeNaTiskarnu ? u"1"_s : u"0"_s})
                 .join(u'|'),
             popis);
}

// staryTyp is set when the settings' language code is unknown or any customer carries an unknown
// code; 'xx' is used for both cases.
void TestEditorCteni::oldTypeFlag_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("odberatele");
    QTest::addColumn<bool>("staryTyp");

    // clang-format off
    QTest::newRow("new types only")           << "cs" << "\ten\t\tA"     << false;
    QTest::newRow("old default")              << "xx" << "\ten\t\tA"     << true;
    QTest::newRow("an old-type customer")     << "cs" << "\tcs\t\tA\r\n\txx\t\tB" << true;
    // clang-format on
}

void TestEditorCteni::oldTypeFlag()
{
    QFETCH(QString, kod);
    QFETCH(QString, odberatele);
    QFETCH(bool, staryTyp);
    const QString prepinace =
        u"(bez významu)\r\nRRMMDD\r\n25\r\n2\r\n20\r\n2\r\n(bez významu)\r\n"_s + kod;
    // The products text is empty here, so only the customers and the settings decide the flag.
    QCOMPARE(CtiDatabaziEditoru(QString(), odberatele, prepinace).staryTyp, staryTyp);
}

QTEST_GUILESS_MAIN(TestEditorCteni)
#include "tst_editorcteni.moc"
