/*
 * Exercises the GS1 rule checks on whole labels. KontrolaSymbolu judges one barcode's element
 * strings against its data string, KontrolaEtikety judges how AIs combine across the label's
 * barcodes, and ZpravaGs1 turns a breach into the refusal text. Each rule gets a passing row and a
 * failing row, built by changing one element of the program's own three-barcode label. A second
 * test checks that the barcodes the program builds encode to the expected data string and printed
 * text and pass their own check.
 */
#include "label/Gs1.h"
#include "label/PravidlaGs1.h"

#include <QTest>

namespace {

using Etiketa = QList<SymbolGs1>;

const QString gtin = QStringLiteral("08594001234561");
const QString sscc = QStringLiteral("385912345600000420");
// A logistic label as the program makes it: C1a, C1b and C2.
const SymbolGs1 c1a{{"02", gtin}, {"37", "40"}, {"3302", "050500"}};
const SymbolGs1 c1b{{"15", "270203"}, {"10", "A12"}};
const SymbolGs1 c2{{"00", sscc}, {"90", "08594001234561"}};

// The label with one element string of a barcode replaced (or, past its end, added).
Etiketa S(int symbol, int prvek, const PrvekGs1& novy)
{
    Etiketa e{c1a, c1b, c2};
    SymbolGs1& s = e[symbol];
    // An index past the symbol's end appends, so a row can add an AI the label does not normally
    // carry.
    if (prvek < s.size())
        s[prvek] = novy;
    else
        s.append(novy);
    return e;
}

// The first rule the label breaks, its barcodes' data strings as the program writes them,
// except that the first barcode may carry a data string of the row's own.
std::optional<PoruseniGs1> Kontrola(const Etiketa& etiketa, const QString& data)
{
    for (qsizetype i = 0; i < etiketa.size(); ++i) {
        // Only the first barcode's data string can be overridden; the others are encoded from
        // their elements.
        const QString d = i == 0 && !data.isEmpty() ? data : DataSymbolu(etiketa[i]);
        if (auto p = KontrolaSymbolu(etiketa[i], d))
            return p;
    }
    // Per-barcode breaches are reported first, in barcode order, and the label-wide rules run only
    // once every barcode passes.
    return KontrolaEtikety(etiketa);
}

} // namespace

// Lets the list of symbols serve as a QTest data column.
Q_DECLARE_METATYPE(Etiketa)

class TestPravidlaGs1 : public QObject {
    Q_OBJECT

private slots:
    void everyRuleOnce_data();
    void everyRuleOnce();
    void dataStringsOfTheProgramsBarcodes_data();
    void dataStringsOfTheProgramsBarcodes();
};

void TestPravidlaGs1::everyRuleOnce_data()
{
    QTest::addColumn<Etiketa>("label");
    QTest::addColumn<QString>("data"); // the first barcode's data string; empty: as built
    QTest::addColumn<QString>("ai");   // the AI the refusal names; empty: the label is valid
    QTest::addColumn<QString>("rule");

    // clang-format off
    const auto ok = [](const char* jmeno, const Etiketa& e, const QString& data = {}) {
        QTest::addRow("valid: %s", jmeno) << e << data << QString() << QString();
    };
    const auto chyba = [](const char* jmeno, const Etiketa& e, const QString& ai,
                          const QString& pravidlo, const QString& data = {}) {
        QTest::addRow("invalid: %s", jmeno) << e << data << ai << pravidlo;
    };

    ok("the program's label", {c1a, c1b, c2});
    // Index 2 lies past C1b's two elements, so AI 21 is appended rather than replacing one.
    chyba("an AI the labels do not use", S(1, 2, {"21", "123"}), "21", "aplikační identifikátor, který etikety nepoužívají");

    ok("a batch of one character", S(1, 1, {"10", "7"}));
    chyba("a value missing", S(1, 1, {"10", ""}), "10", "hodnota chybí");

    ok("a count of digits", S(0, 1, {"37", "05"}));
    // The letter O in 4O looks like a zero, yet a count may hold digits only.
    chyba("a letter in a count", S(0, 1, {"37", "4O"}), "37", "hodnota smí obsahovat jen číslice");

    ok("a batch with every special character of set 82", S(1, 1, {"10", "!\"%&'()*+,-./:;<=>?_"}));
    chyba("a batch with a Czech letter", S(1, 1, {"10", "Š12"}), "10", "znak „Š“ nepatří do znakové sady 82");
    ok("AI 90 of letters and digits", S(2, 1, {"90", "Zakaznik-12/B"}));
    chyba("AI 90 with a space", S(2, 1, {"90", "85 94"}), "90", "znak „ “ nepatří do znakové sady 82");

    ok("GTIN of 14 digits", S(0, 0, {"02", "00000096385074"}));
    // An EAN-13 must be padded to 14 digits before it goes under AI 02; the unpadded value is
    // refused for its length.
    chyba("GTIN of 13 digits", S(0, 0, {"02", "8594001234561"}), "02", "hodnota musí mít právě 14 číslic, má 13");
    chyba("SSCC of 17 digits", S(2, 0, {"00", "38591234560000042"}), "00", "hodnota musí mít právě 18 číslic, má 17");
    ok("net weight of six digits", Etiketa{{{"02", gtin}, {"37", "40"}, {"3102", "000001"}}, c1b, c2});
    chyba("gross weight of five digits", S(0, 2, {"3302", "50500"}), "3302", "hodnota musí mít právě 6 číslic, má 5");
    chyba("net weight of seven digits", Etiketa{{{"02", gtin}, {"37", "40"}, {"3102", "1234567"}}, c1b, c2}, "3102", "hodnota musí mít právě 6 číslic, má 7");

    ok("a count of eight digits", S(0, 1, {"37", "12345678"}));
    chyba("a count of nine digits", S(0, 1, {"37", "123456789"}), "37", "hodnota smí mít nejvýše 8 číslic, má 9");
    ok("a batch of 20 characters", S(1, 1, {"10", "ABCDEFGHIJ0123456789"}));
    chyba("a batch of 21 characters", S(1, 1, {"10", "ABCDEFGHIJ0123456789X"}), "10", "hodnota smí mít nejvýše 20 znaků, má 21");
    ok("AI 90 of 26 characters, the symbol then full", S(2, 1, {"90", QString(26, u'A')}));
    chyba("AI 90 of 31 characters", S(2, 1, {"90", QString(31, u'A')}), "90", "hodnota smí mít nejvýše 30 znaků, má 31");

    chyba("SSCC check digit", S(2, 0, {"00", "385912345600000421"}), "00", "chybná kontrolní číslice");
    ok("GTIN-14 with an indicator digit", S(0, 0, {"02", "18594001234568"}));
    chyba("GTIN check digit in AI 02", S(0, 0, {"02", "18594001234567"}), "02", "chybná kontrolní číslice");
    ok("AI 01 on a pallet of one trade unit", Etiketa{{{"01", gtin}, {"3302", "050500"}}, c1b, c2});
    chyba("GTIN check digit in AI 01", Etiketa{{{"01", "08594001234562"}, {"3302", "050500"}}, c1b, c2}, "01", "chybná kontrolní číslice");

    // Day 00 is accepted in a YYMMDD value; any other day has to exist in its month, leap years
    // included.
    ok("day 00: the end of the month", S(1, 0, {"15", "270200"}));
    ok("29 February of a leap year", S(1, 0, {"17", "280229"}));
    ok("31 December", S(1, 0, {"11", "271231"}));
    chyba("29 February of a common year", S(1, 0, {"17", "270229"}), "17", "„270229“ není platné datum RRMMDD");
    chyba("31 April", S(1, 0, {"13", "270431"}), "13", "„270431“ není platné datum RRMMDD");
    chyba("month 13", S(1, 0, {"15", "271303"}), "15", "„271303“ není platné datum RRMMDD");
    chyba("month 00", S(1, 0, {"11", "270003"}), "11", "„270003“ není platné datum RRMMDD");

    // Data strings mark FNC1 as "--", and the row's own string is used only for the first barcode,
    // C1a.
    ok("FNC1 after the count", {c1a, c1b, c2}, "02085940012345613740--3302050500");
    chyba("no FNC1 after the count", {c1a, c1b, c2}, "37", "za hodnotou proměnné délky chybí oddělovač FNC1", "020859400123456137403302050500");
    // The data string carries a GTIN whose digits differ from the element's, so the barcode does
    // not hold the value it was built from.
    chyba("a data string with another GTIN", {c1a, c1b, c2}, "02", "čárový kód nenese hodnotu, ze které byl sestaven", "02085940012345623740--3302050500");
    // Characters left over after the last element are reported against that element, AI 3302.
    chyba("a data string longer than its element strings", {c1a, c1b, c2}, "3302", "čárový kód nese za posledním údajem ještě „99“", "02085940012345613740--330205050099");

    // The 27-character AI 90 brings C2 to 2 + 18 + 2 + 27 = 49 data characters, and the refusal
    // names the barcode's first AI, 00. With 26 characters the total is 48, which still passes.
    chyba("49 data characters in one barcode", S(2, 1, {"90", QString(27, u'A')}), "00", "čárový kód by nesl 49 datových znaků, smí nejvýše 48");

    // A repeated SSCC is allowed while both values agree; only differing values break the rule.
    ok("the same SSCC twice", {c1a, c1b, c2, SymbolGs1{{"00", sscc}}});
    chyba("two different SSCCs", {c1a, c1b, c2, SymbolGs1{{"00", "385912345600000437"}}}, "00", "je na etiketě dvakrát s různými hodnotami");

    // AI 02 needs a count, AI 01 excludes both AI 02 and a count, and a count needs the SSCC and
    // AI 02. A net weight needs a GTIN, and a gross weight needs the SSCC or AI 01.
    chyba("AI 02 without a count", Etiketa{{{"02", gtin}, {"3302", "050500"}}, c1b, c2}, "02", "vyžaduje na etiketě také AI (37)");
    chyba("AI 02 beside AI 01", {c1a, c1b, c2, SymbolGs1{{"01", "18594001234568"}}}, "02", "nesmí být na etiketě spolu s AI (01)");
    chyba("AI 01 beside a count", Etiketa{{{"01", gtin}, {"37", "40"}, {"3302", "050500"}}, c1b, c2}, "01", "nesmí být na etiketě spolu s AI (37)");
    chyba("a count without the SSCC", {c1a, c1b}, "37", "vyžaduje na etiketě také AI (00) a AI (02)");
    ok("a net weight with AI 02", Etiketa{{{"02", gtin}, {"37", "40"}, {"3102", "001250"}}, c2});
    chyba("a net weight without a GTIN", Etiketa{{{"3102", "001250"}}, c2}, "3102", "vyžaduje na etiketě také AI (01) nebo AI (02)");
    ok("a gross weight with the SSCC alone", Etiketa{{{"3302", "050500"}}, c2});
    chyba("a gross weight without SSCC or GTIN", Etiketa{{{"3302", "050500"}}}, "3302", "vyžaduje na etiketě také AI (00) nebo AI (01)");
    // Each batch and date AI gets a valid row beside AI 01 and a failing row beside the SSCC
    // alone. AI 10 takes a batch value; the others take a six-digit date.
    for (const char* ai : {"10", "11", "13", "15", "17"}) {
        const QString hodnota = QString::fromLatin1(ai) == QStringLiteral("10")
                                    ? QStringLiteral("A12")
                                    : QStringLiteral("270203");
        const Etiketa bez{SymbolGs1{{ai, hodnota}}, c2};
        QTest::addRow("valid: AI %s with AI 01", ai) << Etiketa{SymbolGs1{{"01", gtin}, {"3302", "050500"}}, SymbolGs1{{ai, hodnota}}, c2} << QString() << QString() << QString();
        QTest::addRow("invalid: AI %s without a GTIN", ai) << bez << QString() << QString::fromLatin1(ai) << QStringLiteral("vyžaduje na etiketě také AI (01) nebo AI (02)");
    }
    // clang-format on
}

void TestPravidlaGs1::everyRuleOnce()
{
    QFETCH(Etiketa, label);
    QFETCH(QString, data);
    QFETCH(QString, ai);
    QFETCH(QString, rule);
    const std::optional<PoruseniGs1> poruseni = Kontrola(label, data);
    if (rule.isEmpty()) {
        QVERIFY2(!poruseni,
                 qPrintable(poruseni ? poruseni->ai + u' ' + poruseni->pravidlo : QString()));
        return;
    }
    QVERIFY(poruseni);
    QCOMPARE(poruseni->ai, ai);
    QCOMPARE(poruseni->pravidlo, rule);
    // The refusal wraps the AI and the rule in a fixed sentence that names the unit number and its
    // SSCC, here unit 2.
    QCOMPARE(ZpravaGs1(2, sscc, *poruseni),
             QStringLiteral("Etikety nelze připravit: logistická jednotka 2 (SSCC "
                            "385912345600000420) by nesla údaj AI (") +
                 ai + QStringLiteral(") v rozporu s pravidly GS1 – ") + rule + u'.');
}

void TestPravidlaGs1::dataStringsOfTheProgramsBarcodes_data()
{
    QTest::addColumn<SymbolGs1>("symbol");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("text"); // as printed under the barcode

    // clang-format off
    QTest::newRow("C1a: FNC1 after the count only") << SymbolC1a("8594001234561", false, 5, AiHmotnosti::Hruba3302, "008500") << "02085940012345613705--3302008500" << "(02)08594001234561(37)05(3302)008500";
    // A pallet of one trade unit has no count, and its fixed-length elements need no FNC1.
    QTest::newRow("C1a of a pallet of one trade unit: no FNC1") << SymbolC1a("96385074", true, 1, AiHmotnosti::Cista3102, "001250") << "01000000963850743102001250" << "(01)00000096385074(3102)001250";
    // A variable-length batch placed last needs no FNC1, because nothing follows it.
    QTest::newRow("C1b: the batch last, no FNC1") << SymbolC1b(AiData::MinimalniTrvanlivost15, QDate(2028, 2, 29), "L-7") << "1528022910L-7" << "(15)280229(10)L-7";
    QTest::newRow("C2 with AI 90 last") << SymbolC2("385912345600000420", true, "96385074") << "00385912345600000420" "9096385074" << "(00)385912345600000420(90)96385074";
    // clang-format on
}

void TestPravidlaGs1::dataStringsOfTheProgramsBarcodes()
{
    QFETCH(SymbolGs1, symbol);
    QFETCH(QString, data);
    QFETCH(QString, text);
    QCOMPARE(DataSymbolu(symbol), data);
    QCOMPARE(TextSymbolu(symbol), text);
    // Each barcode the program builds must pass its own rules with the data string it encodes to.
    QCOMPARE(KontrolaSymbolu(symbol, data), std::nullopt);
}

QTEST_APPLESS_MAIN(TestPravidlaGs1)
#include "tst_pravidlags1.moc"
