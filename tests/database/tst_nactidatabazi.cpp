/*
 * Checks NactiDatabazi, which reads the products, customers and settings files of a folder into a
 * Databaze. The tests use a fixture folder and variants written over it. Each test writes the file
 * under test, runs the loader with a scripted operator holding every expected message box, and
 * compares the result, the messages and the files left behind. A fatal problem is expected to show
 * one stop box with the contact sentence and then throw KonecProgramu. Helpers build expected
 * records and texts so rows stay short, and a subclass of the scripted operator puts a removed
 * file back during retries.
 */
#include "database/NactiDatabazi.h"

#include "common/Jazyky.h"
#include "common/Text1250.h"

#include "ScriptedObsluha.h"
#include "TestFolder.h"

#include <QTest>

#include <limits>

// Registers the records with the meta-type system so QFETCH can carry them in data rows.
Q_DECLARE_METATYPE(Vyrobek)
Q_DECLARE_METATYPE(Odberatel)
Q_DECLARE_METATYPE(Nastaveni)

namespace {

using namespace Qt::StringLiterals;

// The fixture's header: two groups, B shown second and A first by the editor.
const QString Hlavicka = u"B\tA\tEAN spotřeb.j.\tEAN obchod.j.\tBrutto\tDní\tPočet\tNázev"_s;
// A valid product line for the fixture's header.
const QString Eidam = u"x\tx\t8594001234561\t18594001234568\t1,5\t0180\t40\tEidam"_s;

// Fatal messages end with the contact sentence after a CR LF.
QString SKontaktem(const QString& zprava)
{
    return zprava + u"\r\n"_s + KontaktniVeta();
}

// The number counts lines from the first one after the header, comment lines included, as the rows
// show.
QString ChybaFormatu(int n)
{
    return u"Chybný formát souboru vyrobky.txt ("_s + QString::number(n) +
           u". výrobek), možné příčiny:\r\n • Použití mezer místo tabulátoru.\r\n"
           u" • Nadbytečné odřádkování.\r\n • Odřádkování za posledním výrobkem."_s;
}

QString Prepinace(const QStringList& radky)
{
    return SpojRadky(radky);
}

// Nine settings lines: index 1 batch format, 2 pallet weight, 3 labels, 4 units, 5 decimals, 7
// default language and 8 printer question. Indices 0 and 6 hold a placeholder that no test
// changes. Messages number lines from one, so index 3 is the fourth line.
const QStringList BeznePrepinace = {
    u"(bez významu)"_s, u"RRMMDD"_s, u"25"_s,      u"2"_s, u"20"_s, u"2"_s,
    u"(bez významu)"_s, u"cs"_s,     u"tiskárna"_s};

// The two 16-bit fields are narrowed with static_cast, so rows must keep them in range.
Vyrobek Produkt(const QString& nazev, const QString& eanSJ, const QString& eanOJ, float brutto,
                int trvanlivost, bool spotrebujte, int pocet, const QString& skupiny, int jazyk)
{
    Vyrobek v;
    v.nazev = nazev;
    v.eanSJ = eanSJ;
    v.eanOJ = eanOJ;
    v.brutto = brutto;
    v.trvanlivost = static_cast<qint16>(trvanlivost);
    v.spotrebujte = spotrebujte;
    v.pocet = static_cast<qint16>(pocet);
    v.skupiny = skupiny;
    v.jazyk = jazyk;
    return v;
}

// The mixed unit has weight 1, shelf life and count 1 and no own language (-1). skupiny is two
// TABs followed by TAB, name, TAB for each flagged group: here B and A give "\t\t" + "\tB\t" +
// "\tA\t".
Vyrobek Heterogenni(const QString& skupiny = u"\t\t\tB\t\tA\t"_s)
{
    Vyrobek v = Produkt(NazevHeterogenni, {}, {}, 1.0f, 1, false, 1, skupiny, -1);
    v.heterogenni = true;
    return v;
}

Odberatel Zakaznik(const QString& skupina, int typ, bool ai90, const QString& nazev)
{
    return Odberatel{skupina, typ, ai90, nazev};
}

// Names only, in load order, so rows can state which products were read.
QStringList Nazvy(const QList<Vyrobek>& vyrobky)
{
    QStringList nazvy;
    for (const Vyrobek& v : vyrobky)
        nazvy.append(v.nazev);
    return nazvy;
}

// A message box answered by putting the missing file back before Retry is pressed.
class VraticiObsluha : public ScriptedObsluha {
public:
    // Keeps a reference to the folder, which must outlive this object, as the test's local folder
    // does.
    VraticiObsluha(const TestFolder& slozka, QString soubor, QByteArray obsah)
        : m_slozka(slozka), m_soubor(std::move(soubor)), m_obsah(std::move(obsah))
    {
    }
    // Answers from the script first, then on the second Retry writes the file back, so the load
    // that retries after it finds the file.
    Tlacitko Zprava(const QString& text, const QString& titulek, Ikona ikona,
                    Tlacitka tlacitka) override
    {
        const Tlacitko t = ScriptedObsluha::Zprava(text, titulek, ikona, tlacitka);
        // Thanks to &&, the counter grows only on Retry; other answers never count.
        if (t == Tlacitko::Znovu && ++m_pokusu == 2)
            m_slozka.writeBytes(m_soubor, m_obsah);
        return t;
    }

private:
    const TestFolder& m_slozka;
    QString m_soubor;
    QByteArray m_obsah;
    int m_pokusu = 0;
};

} // namespace

class TestNactiDatabazi : public QObject {
    Q_OBJECT

private slots:
    void loadsTheDatabase();
    void rejectsBadProduct_data();
    void rejectsBadProduct();
    void acceptsProduct_data();
    void acceptsProduct();
    void lineEnds_data();
    void lineEnds();
    void semicolonsAndFilesWithoutHeader_data();
    void semicolonsAndFilesWithoutHeader();
    void headerNeedsEANs();
    void readsAtMost500Products_data();
    void readsAtMost500Products();
    void missingFileRetryThenCancel_data();
    void missingFileRetryThenCancel();
    void missingFileBackOnRetry();
    void shortCustomerLinesAreExpanded_data();
    void shortCustomerLinesAreExpanded();
    void blankCustomerLinesKeepIndices();
    void customerLanguagesAndAi90_data();
    void customerLanguagesAndAi90();
    void rejectsBadCustomer_data();
    void rejectsBadCustomer();
    void readsSettings_data();
    void readsSettings();
    void rejectsBadSettings_data();
    void rejectsBadSettings();
};

void TestNactiDatabazi::loadsTheDatabase()
{
    TestFolder dir = fixtureFolder(u"databaze"_s);
    // Bytes before loading, so the test can show afterwards that nothing was rewritten.
    const QByteArray vyrobky = dir.readBytes(u"vyrobky.txt"_s);
    const QByteArray odberatele = dir.readBytes(u"odberatele.txt"_s);
    const QByteArray prepinace = dir.readBytes(u"prepinace.txt"_s);

    ScriptedObsluha obsluha; // the seal matches: no question at all
    const Databaze db = NactiDatabazi(dir.folder(), obsluha, false);
    QVERIFY(obsluha.allAnswered());
    // The operator must not only use all scripted steps but show nothing at all.
    QCOMPARE(obsluha.messages().size() + obsluha.prompts().size(), 0);

    // Groups come in header column order, B before A.
    QCOMPARE(db.skupiny, (QStringList{u"B"_s, u"A"_s}));
    // The first product has both groups flagged. A product without a consumer GTIN has an empty
    // one, and -1 means no own language. The mixed unit is part of the fixture and comes last.
    const QList<Vyrobek> ocekavane = {
        Produkt(u"Eidam 30%"_s, u"8594001234561"_s, u"18594001234568"_s, 1.5f, 180, false, 40,
                u"\t\t\tB\t\tA\t"_s, -1),
        Produkt(u"Gouda"_s, {}, u"18594001000019"_s, 12.0f, 21, true, 1, u"\t\t\tA\t"_s,
                IndexJazyka::Anglicky),
        Produkt(u"Sýr vážený"_s, {}, u"8594001000029"_s, 0.0f, 0, false, 60, u"\t\t\tB\t"_s, -1),
        Produkt(u"Bryndza"_s, u"85940017"_s, u"28594001000023"_s, 0.25f, 0, true, 1000, u"\t\t"_s,
                IndexJazyka::Slovensky),
        Heterogenni(),
    };
    QCOMPARE(db.vyrobky.size(), ocekavane.size());
    // Products are compared one by one, so a failure names its index.
    for (qsizetype i = 0; i < ocekavane.size(); ++i)
        QCOMPARE(db.vyrobky[i], ocekavane[i]);

    QCOMPARE(db.odberatele, (QList<Odberatel>{
                                Zakaznik(u"A"_s, IndexJazyka::Cesky, false, u"Mlékárna Praha"_s),
                                Zakaznik(u"B"_s, IndexJazyka::Anglicky, true, u"Cheese Ltd"_s),
                                Zakaznik({}, IndexJazyka::Cesky, false, u"Velkoobchod Žatec"_s),
                            }));
    // Each list entry shows the name with its language in brackets and keeps the index into
    // odberatele.
    QCOMPARE(db.seznamOdberatelu, (QList<PolozkaOdberatele>{
                                      {u"Mlékárna Praha (česky)"_s, 0},
                                      {u"Cheese Ltd (anglicky)"_s, 1},
                                      {u"Velkoobchod Žatec (česky)"_s, 2},
                                  }));

    Nastaveni n;
    n.formatSarze = u"yyMMDD"_s;
    n.hmotnostPalety = 25;
    n.etiketNaPaletu = 2;
    n.maxJednotek = 20;
    n.desetinnaMista = 2;
    n.vychoziJazyk = IndexJazyka::Cesky;
    n.ptatSeNaTiskarnu = true;
    QCOMPARE(db.nastaveni, n);

    // An unchanged database writes nothing and keeps the last dialog.
    QCOMPARE(dir.readBytes(u"vyrobky.txt"_s), vyrobky);
    QCOMPARE(dir.readBytes(u"odberatele.txt"_s), odberatele);
    QCOMPARE(dir.readBytes(u"prepinace.txt"_s), prepinace);
    // The last dialog file is kept as well.
    QVERIFY(QFileInfo::exists(dir.path(u"Uloziste/dialog.txt"_s)));
}

void TestNactiDatabazi::rejectsBadProduct_data()
{
    QTest::addColumn<QString>("lines");   // the product lines after the fixture's header
    QTest::addColumn<QString>("message"); // the fatal message without the contact sentence

    // Flags the first group but not the second; any cell other than exactly x leaves a group
    // unflagged.
    const auto radek = [](const QString& eanSJ, const QString& eanOJ, const QString& brutto,
                          const QString& dni, const QString& pocet, const QString& nazev) {
        return u"x\t.\t"_s + eanSJ + u'\t' + eanOJ + u'\t' + brutto + u'\t' + dni + u'\t' + pocet +
               u'\t' + nazev;
    };
    const QString sj = u"8594001234561"_s;
    const QString oj = u"18594001234568"_s;

    // clang-format off
    QTest::newRow("five data cells") << u"x\tx\t8594001234561\t18594001234568\t1,5\t0180\tEidam"_s << ChybaFormatu(1);
    // Seven data cells are accepted, but eight are not.
    QTest::newRow("eight data cells") << u"x\tx\t8594001234561\t18594001234568\t1,5\t0180\t40\tEidam\tnavíc\tnavíc"_s << ChybaFormatu(1);
    // Without separators the whole line is one cell.
    QTest::newRow("spaces instead of tabs") << u"x x 8594001234561 18594001234568 1,5 0180 40 Eidam"_s << ChybaFormatu(1);
    // The comment line counts, so the broken line is number 3.
    QTest::newRow("comment lines count in the number") << u"*poznámka\r\n"_s + Eidam + u"\r\nx\tx\t1\t2"_s << ChybaFormatu(3);
    QTest::newRow("consumer GTIN check digit") << radek(u"8594001234562"_s, oj, u"1,5"_s, u"0180"_s, u"40"_s, u"Eidam"_s) << u"Špatný EAN spotřebitelské jednotky u „Eidam“."_s;
    QTest::newRow("consumer GTIN with a letter") << radek(u"85940O1234561"_s, oj, u"1,5"_s, u"0180"_s, u"40"_s, u"Eidam"_s) << u"Špatný EAN spotřebitelské jednotky u „Eidam“."_s;
    QTest::newRow("consumer GTIN with a comma") << radek(u"859400123456,1"_s, oj, u"1,5"_s, u"0180"_s, u"40"_s, u"Eidam"_s) << u"Špatný EAN spotřebitelské jednotky u „Eidam“."_s;
    // The consumer GTIN fails first although the weight is also bad, so the checks run in column
    // order.
    QTest::newRow("consumer GTIN checked before the weight") << radek(u"8594001234562"_s, oj, u"?"_s, u"0180"_s, u"40"_s, u"Eidam"_s) << u"Špatný EAN spotřebitelské jednotky u „Eidam“."_s;
    // The trade GTIN may not be empty, unlike the consumer one.
    QTest::newRow("empty trade GTIN") << radek(sj, {}, u"1,5"_s, u"0180"_s, u"40"_s, u"Eidam"_s) << u"Špatný EAN obchodní jednotky u „Eidam“."_s;
    QTest::newRow("trade GTIN of 13 digits, wrong check digit") << radek(sj, u"8594001234562"_s, u"1,5"_s, u"0180"_s, u"40"_s, u"Eidam"_s) << u"Špatný EAN obchodní jednotky u „Eidam“."_s;
    QTest::newRow("trade GTIN with a sign") << radek(sj, u"+18594001234568"_s, u"1,5"_s, u"0180"_s, u"40"_s, u"Eidam"_s) << u"Špatný EAN obchodní jednotky u „Eidam“."_s;
    QTest::newRow("trade GTIN of fourteen zeros") << radek(sj, u"00000000000000"_s, u"1,5"_s, u"0180"_s, u"40"_s, u"Eidam"_s) << u"EAN obchodní jednotky u „Eidam“ nesmí obsahovat samé nuly."_s;
    // Length is checked before the all-zero rule: 13 and 14 zeros have valid lengths and get the
    // zero message, while a single zero gets the length message.
    QTest::newRow("trade GTIN of thirteen zeros") << radek(sj, u"0000000000000"_s, u"1,5"_s, u"0180"_s, u"40"_s, u"Eidam"_s) << u"EAN obchodní jednotky u „Eidam“ nesmí obsahovat samé nuly."_s;
    QTest::newRow("trade GTIN of one zero") << radek(sj, u"0"_s, u"1,5"_s, u"0180"_s, u"40"_s, u"Eidam"_s) << u"EAN obchodní jednotky u „Eidam“ musí mít 8, 12, 13 nebo 14 číslic."_s;
    QTest::newRow("trade GTIN of 10 digits with a right check digit") << radek(sj, u"1234567895"_s, u"1,5"_s, u"0180"_s, u"40"_s, u"Eidam"_s) << u"EAN obchodní jednotky u „Eidam“ musí mít 8, 12, 13 nebo 14 číslic."_s;
    // Only lengths 8, 12, 13 and 14 pass, even with a right check digit, and 11 typed digits are
    // not padded.
    QTest::newRow("GTIN-12 written without its leading zero") << radek(sj, u"12345678905"_s, u"1,5"_s, u"0180"_s, u"40"_s, u"Eidam"_s) << u"EAN obchodní jednotky u „Eidam“ musí mít 8, 12, 13 nebo 14 číslic."_s;
    QTest::newRow("trade GTIN of 15 digits with a right check digit") << radek(sj, u"123456789012343"_s, u"1,5"_s, u"0180"_s, u"40"_s, u"Eidam"_s) << u"EAN obchodní jednotky u „Eidam“ musí mít 8, 12, 13 nebo 14 číslic."_s;
    QTest::newRow("weight with a unit") << radek(sj, oj, u"1,5kg"_s, u"0180"_s, u"40"_s, u"Eidam"_s) << u"Chybná hmotnost obchodní jednotky u „Eidam“."_s;
    QTest::newRow("empty weight") << radek(sj, oj, {}, u"0180"_s, u"40"_s, u"Eidam"_s) << u"Chybná hmotnost obchodní jednotky u „Eidam“."_s;
    // The first character picks the kind, 0 for shelf life and x for use-by; 3653 days is the most
    // either accepts.
    QTest::newRow("shelf life 3654") << radek(sj, oj, u"1,5"_s, u"03654"_s, u"40"_s, u"Eidam"_s) << u"Chybná doba trvanlivosti u „Eidam“."_s;
    QTest::newRow("use by 3654") << radek(sj, oj, u"1,5"_s, u"x3654"_s, u"40"_s, u"Eidam"_s) << u"Chybná doba trvanlivosti u „Eidam“."_s;
    QTest::newRow("shelf life of the editor's excluded product") << radek(sj, oj, u"1,5"_s, u"0?"_s, u"40"_s, u"Eidam"_s) << u"Chybná doba trvanlivosti u „Eidam“."_s;
    QTest::newRow("count with a unit") << radek(sj, oj, u"1,5"_s, u"0180"_s, u"40 ks"_s, u"Eidam"_s) << u"Chybný počet obchodních jednotek na plnou paletu u „Eidam“."_s;
    // 33 characters is one too many; 32 pass.
    QTest::newRow("name of 33 characters") << radek(sj, oj, u"1,5"_s, u"0180"_s, u"40"_s, QString(33, u'ř')) << u"Příliš dlouhý název výrobku „"_s + QString(33, u'ř') + u"“."_s;
    // The language prefix and the blanks after it are cut before the name goes into the message.
    QTest::newRow("messages name the product without its language prefix") << radek(sj, oj, u"1,5kg"_s, u"0180"_s, u"40"_s, u"[de]  Emmentaler"_s) << u"Chybná hmotnost obchodní jednotky u „Emmentaler“."_s;
    // Loading stops at the second product, so the broken third one is never reported.
    QTest::newRow("the first bad product stops the load") << Eidam + u"\r\n"_s + radek(sj, oj, u"1,5"_s, u"0180"_s, u"x"_s, u"Gouda"_s) + u"\r\n"_s + radek(sj, oj, u"?"_s, u"0180"_s, u"40"_s, u"Edam"_s) << u"Chybný počet obchodních jednotek na plnou paletu u „Gouda“."_s;

    // Numbers that are numbers but do not fit the record are refused, never wrapped.
    QTest::newRow("count beyond 16 bits") << radek(sj, oj, u"1,5"_s, u"0180"_s, u"32768"_s, u"Eidam"_s) << u"Počet obchodních jednotek na plnou paletu u „Eidam“ je mimo povolený rozsah."_s;
    // 32767,5 rounds half to even, to 32768, which is out of range.
    QTest::newRow("count that rounds beyond 16 bits") << radek(sj, oj, u"1,5"_s, u"0180"_s, u"32767,5"_s, u"Eidam"_s) << u"Počet obchodních jednotek na plnou paletu u „Eidam“ je mimo povolený rozsah."_s;
    QTest::newRow("negative count beyond 16 bits") << radek(sj, oj, u"1,5"_s, u"0180"_s, u"-32769"_s, u"Eidam"_s) << u"Počet obchodních jednotek na plnou paletu u „Eidam“ je mimo povolený rozsah."_s;
    // -40000 is a number but lies below the 16-bit minimum.
    QTest::newRow("shelf life beyond 16 bits") << radek(sj, oj, u"1,5"_s, u"-40000"_s, u"40"_s, u"Eidam"_s) << u"Doba trvanlivosti u „Eidam“ je mimo povolený rozsah."_s;
    // 1 followed by 39 zeros lies beyond the largest float, which is about 3.4e38.
    QTest::newRow("weight beyond single precision") << radek(sj, oj, u'1' + QString(39, u'0'), u"0180"_s, u"40"_s, u"Eidam"_s) << u"Hmotnost obchodní jednotky u „Eidam“ je mimo povolený rozsah."_s;
    // clang-format on
}

void TestNactiDatabazi::rejectsBadProduct()
{
    QFETCH(QString, lines);
    QFETCH(QString, message);
    TestFolder dir = fixtureFolder(u"databaze"_s);
    // Only the product lines change; the header is the fixture's.
    dir.write(u"vyrobky.txt"_s, Hlavicka + u"\r\n"_s + lines);
    const QByteArray prepinace = dir.readBytes(u"prepinace.txt"_s);

    ScriptedObsluha obsluha;
    obsluha.expectMessage(SKontaktem(message), u"Chyba!"_s, Ikona::Stop);
    // The loader reports through the operator, then throws KonecProgramu instead of returning.
    QVERIFY_THROWS_EXCEPTION(KonecProgramu, NactiDatabazi(dir.folder(), obsluha, false));
    QVERIFY(obsluha.allAnswered());
    QCOMPARE(dir.readBytes(u"prepinace.txt"_s), prepinace); // nothing resealed
}

void TestNactiDatabazi::acceptsProduct_data()
{
    QTest::addColumn<QString>("line"); // one product line after the fixture's header
    QTest::addColumn<Vyrobek>("product");

    // clang-format off
    QTest::newRow("13-digit trade GTIN checked with a leading zero") << u"x\t.\t\t8594001000029\t2\t0180\t40\tEidam"_s << Produkt(u"Eidam"_s, {}, u"8594001000029"_s, 2, 180, false, 40, u"\t\t\tB\t"_s, -1);
    QTest::newRow("GTIN-8 trade unit") << u"x\t.\t\t96385074\t2\t0180\t40\tEidam"_s << Produkt(u"Eidam"_s, {}, u"96385074"_s, 2, 180, false, 40, u"\t\t\tB\t"_s, -1);
    QTest::newRow("GTIN-12 trade unit") << u"x\t.\t\t614141000036\t2\t0180\t40\tEidam"_s << Produkt(u"Eidam"_s, {}, u"614141000036"_s, 2, 180, false, 40, u"\t\t\tB\t"_s, -1);
    // Written as 14 digits it is accepted and stored without its leading zeros, as 11 digits,
    // although 11 typed digits are rejected.
    QTest::newRow("GTIN-12 with a leading zero, padded to 14 digits") << u"x\t.\t\t00012345678905\t2\t0180\t40\tEidam"_s << Produkt(u"Eidam"_s, {}, u"12345678905"_s, 2, 180, false, 40, u"\t\t\tB\t"_s, -1);
    // Thirteen zeros as the consumer GTIN mean none, and a point also works as the decimal mark.
    QTest::newRow("consumer GTIN of thirteen zeros is none") << u".\tx\t0000000000000\t18594001234568\t1.5\t0180\t40\tEidam"_s << Produkt(u"Eidam"_s, {}, u"18594001234568"_s, 1.5f, 180, false, 40, u"\t\t\tA\t"_s, -1);
    QTest::newRow("shelf life 3653") << u"x\tx\t8594001234561\t18594001234568\t1,5\t03653\t40\tEidam"_s << Produkt(u"Eidam"_s, u"8594001234561"_s, u"18594001234568"_s, 1.5f, 3653, false, 40, u"\t\t\tB\t\tA\t"_s, -1);
    // The 32-character limit applies after the prefix is cut.
    QTest::newRow("32 characters after a language prefix") << u".\t.\t\t18594001234568\t1,5\tx21\t40\t(en)"_s + QString(32, u'Ž') << Produkt(QString(32, u'Ž'), {}, u"18594001234568"_s, 1.5f, 21, true, 40, u"\t\t"_s, IndexJazyka::Anglicky);
    QTest::newRow("dashes around an alias") << u".\t.\t\t18594001234568\t1,5\t0180\t40\t-cz- Eidam"_s << Produkt(u"Eidam"_s, {}, u"18594001234568"_s, 1.5f, 180, false, 40, u"\t\t"_s, IndexJazyka::Cesky);
    QTest::newRow("unknown language: no own language, prefix still removed") << u".\t.\t\t18594001234568\t1,5\t0180\t40\t(hu)Trappista"_s << Produkt(u"Trappista"_s, {}, u"18594001234568"_s, 1.5f, 180, false, 40, u"\t\t"_s, -1);
    QTest::newRow("no prefix without the closing mark") << u".\t.\t\t18594001234568\t1,5\t0180\t40\t(en Eidam"_s << Produkt(u"(en Eidam"_s, {}, u"18594001234568"_s, 1.5f, 180, false, 40, u"\t\t"_s, -1);
    QTest::newRow("a seventh data cell is ignored") << u"x\t.\t\t18594001234568\t1,5\t0180\t40\tEidam\tpoznámka"_s << Produkt(u"Eidam"_s, {}, u"18594001234568"_s, 1.5f, 180, false, 40, u"\t\t\tB\t"_s, -1);
    // Only an exact x flags a group: "X" and " x" do not.
    QTest::newRow("a group flag is exactly x") << u"X\t x\t\t18594001234568\t1,5\t0180\t40\tEidam"_s << Produkt(u"Eidam"_s, {}, u"18594001234568"_s, 1.5f, 180, false, 40, u"\t\t"_s, -1);
    // 2,5 rounds half to even, to 2.
    QTest::newRow("counts round half to even") << u".\t.\t\t18594001234568\t1,5\t0180\t2,5\tEidam"_s << Produkt(u"Eidam"_s, {}, u"18594001234568"_s, 1.5f, 180, false, 2, u"\t\t"_s, -1);
    QTest::newRow("packing date") << u".\t.\t\t18594001234568\t1,5\tx0\t40\tEidam"_s << Produkt(u"Eidam"_s, {}, u"18594001234568"_s, 1.5f, 0, true, 40, u"\t\t"_s, -1);
    // A mixed unit's name in the first cell makes the line the mixed unit, whatever cells follow.
    QTest::newRow("heterogeneous unit under an older name") << u"Směsná logistická jednotka"_s << Heterogenni();
    QTest::newRow("heterogeneous unit with more cells") << u"Směsná transportní jednotka\tcokoli"_s << Heterogenni();
    // clang-format on
}

void TestNactiDatabazi::acceptsProduct()
{
    QFETCH(QString, line);
    QFETCH(Vyrobek, product);
    TestFolder dir = fixtureFolder(u"databaze"_s);
    dir.write(u"vyrobky.txt"_s, Hlavicka + u"\r\n"_s + line);

    ScriptedObsluha obsluha;
    const Databaze db = NactiDatabazi(dir.folder(), obsluha, true);
    QVERIFY(obsluha.allAnswered());
    // One written line gives exactly one product; nothing is added.
    QCOMPARE(db.vyrobky.size(), 1);
    QCOMPARE(db.vyrobky.first(), product);
}

void TestNactiDatabazi::lineEnds_data()
{
    QTest::addColumn<QString>("body");      // everything after the header's line end
    QTest::addColumn<QStringList>("names"); // the products read
    QTest::addColumn<QString>("message");   // or the fatal message

    const QString gouda = u".\tx\t\t18594001000019\t12\tx21\t1\tGouda"_s;
    // clang-format off
    QTest::newRow("line end after the last product") << Eidam + u"\r\n"_s + gouda + u"\r\n"_s << QStringList{u"Eidam"_s, u"Gouda"_s} << QString();
    QTest::newRow("one blank line after the last product") << Eidam + u"\r\n"_s + gouda + u"\r\n\r\n"_s << QStringList{u"Eidam"_s, u"Gouda"_s} << QString();
    // A last line of spaces is dropped.
    QTest::newRow("a last line of spaces") << Eidam + u"\r\n   "_s << QStringList{u"Eidam"_s} << QString();
    // Two CR LF pairs collapse into one, so no blank line is left between the products.
    QTest::newRow("one blank line between products") << Eidam + u"\r\n\r\n"_s + gouda << QStringList{u"Eidam"_s, u"Gouda"_s} << QString();
    // Three pairs collapse into two, which leaves one blank line; it is read as product 2 and
    // fails.
    QTest::newRow("two blank lines between products") << Eidam + u"\r\n\r\n\r\n"_s + gouda << QStringList() << ChybaFormatu(2);
    // Three pairs at the end collapse into two, the last is dropped, and the one left merely ends
    // the last line.
    QTest::newRow("two blank lines after the last product") << Eidam + u"\r\n\r\n\r\n"_s << QStringList{u"Eidam"_s} << QString();
    // Five pairs collapse into three, and after the last is dropped a blank line remains as
    // product 2.
    QTest::newRow("four blank lines after the last product") << Eidam + u"\r\n\r\n\r\n\r\n\r\n"_s << QStringList() << ChybaFormatu(2);
    QTest::newRow("header only") << QString() << QStringList() << QString();
    // A line of spaces between products is read as a product and fails, unlike spaces at the end.
    QTest::newRow("a line of spaces between products") << Eidam + u"\r\n  \r\n"_s + gouda << QStringList() << ChybaFormatu(2);
    // A line starting with *! is an excluded product and *---- is a comment; neither gives a
    // product.
    QTest::newRow("excluded and comment lines") << u"*!"_s + Eidam + u"\r\n*----\r\n"_s + gouda << QStringList{u"Gouda"_s} << QString();
    // clang-format on
}

void TestNactiDatabazi::lineEnds()
{
    QFETCH(QString, body);
    QFETCH(QStringList, names);
    QFETCH(QString, message);
    TestFolder dir = fixtureFolder(u"databaze"_s);
    dir.write(u"vyrobky.txt"_s, Hlavicka + u"\r\n"_s + body);

    ScriptedObsluha obsluha;
    // An empty message selects the success branch.
    if (message.isEmpty()) {
        QCOMPARE(Nazvy(NactiDatabazi(dir.folder(), obsluha, true).vyrobky), names);
    } else {
        obsluha.expectMessage(SKontaktem(message), u"Chyba!"_s, Ikona::Stop);
        QVERIFY_THROWS_EXCEPTION(KonecProgramu, NactiDatabazi(dir.folder(), obsluha, true));
    }
    QVERIFY(obsluha.allAnswered());
}

void TestNactiDatabazi::semicolonsAndFilesWithoutHeader_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("productGroups");

    // clang-format off
    QTest::newRow("semicolons") << u"B;A;EAN spotřeb.j.;EAN obchod.j.;Brutto;Dní;Počet;Název\r\n" u"x;x;8594001234561;18594001234568;1,5;0180;40;Eidam\r\n" u".;x;;18594001000019;12;x21;1;Gouda\r\n" u"Heterogenní nestandardní jednotka"_s << QStringList{u"B"_s, u"A"_s} << QStringList{u"\t\t\tB\t\tA\t"_s, u"\t\t\tA\t"_s, u"\t\t\tB\t\tA\t"_s};
    // A TAB in the first line makes TAB the separator, so the semicolon stays in the name.
    QTest::newRow("a TAB in the first line keeps semicolons inside cells") << u"A\tEAN s\tEAN o\tBrutto\tDní\tPočet\tNázev\r\n" u"x\t\t18594001234568\t1,5\t0180\t40\tEidam; 30 %\r\n"_s << QStringList{u"A"_s} << QStringList{u"\t\t\tA\t"_s};
    // A first line without the EAN titles is no header. Every line is then a product, and without
    // groups each has only the two leading TABs.
    QTest::newRow("no header: every line a product without groups") << u"8594001234561\t18594001234568\t1,5\t0180\t40\tEidam\r\n" u"\t18594001000019\t12\tx21\t1\tGouda\r\n" u"Heterogenní nestandardní jednotka"_s << QStringList() << QStringList{u"\t\t"_s, u"\t\t"_s, u"\t\t"_s};
    // clang-format on
}

void TestNactiDatabazi::semicolonsAndFilesWithoutHeader()
{
    QFETCH(QString, file);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, productGroups);
    TestFolder dir = fixtureFolder(u"databaze"_s);
    dir.write(u"vyrobky.txt"_s, file);

    ScriptedObsluha obsluha;
    const Databaze db = NactiDatabazi(dir.folder(), obsluha, true);
    QVERIFY(obsluha.allAnswered());
    QCOMPARE(db.skupiny, groups);
    QStringList skupiny;
    for (const Vyrobek& v : db.vyrobky)
        skupiny.append(v.skupiny);
    QCOMPARE(skupiny, productGroups);
}

void TestNactiDatabazi::headerNeedsEANs()
{
    // "ean s" in another case is no header: its line is read as a product, and a broken one.
    TestFolder dir = fixtureFolder(u"databaze"_s);
    // The six cells are taken as a product whose consumer GTIN is the first title and whose name
    // is the last title.
    dir.write(u"vyrobky.txt"_s, u"ean spotřeb.j.\tEAN obchod.j.\tBrutto\tDní\tPočet\tNázev\r\n"
                                u"8594001234561\t18594001234568\t1,5\t0180\t40\tEidam"_s);
    ScriptedObsluha obsluha;
    obsluha.expectMessage(SKontaktem(u"Špatný EAN spotřebitelské jednotky u „Název“."_s),
                          u"Chyba!"_s, Ikona::Stop);
    QVERIFY_THROWS_EXCEPTION(KonecProgramu, NactiDatabazi(dir.folder(), obsluha, true));
    QVERIFY(obsluha.allAnswered());
}

void TestNactiDatabazi::readsAtMost500Products_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("lineEndAfterLast");
    QTest::addColumn<bool>("lastBroken");
    QTest::addColumn<bool>("warning");

    // clang-format off
    QTest::newRow("500 lines") << 500 << false << false << false;
    QTest::newRow("500 lines and a line end") << 500 << true << false << false;
    QTest::newRow("501 lines") << 501 << false << false << true;
    QTest::newRow("501 lines and a line end") << 501 << true << false << true;
    QTest::newRow("a broken 501st line is never read") << 501 << false << true << true;
    // clang-format on
}

void TestNactiDatabazi::readsAtMost500Products()
{
    QFETCH(int, lines);
    QFETCH(bool, lineEndAfterLast);
    QFETCH(bool, lastBroken);
    QFETCH(bool, warning);
    QStringList radky = {Hlavicka};
    // Names are numbered from 1, so the 500th product's name is known.
    for (int i = 1; i <= lines; ++i) {
        radky.append(u"x\tx\t8594001234561\t18594001234568\t1,5\t0180\t40\tVýrobek "_s +
                     QString::number(i));
    }
    // Replaces the 501st line, showing that lines past the limit are never parsed.
    if (lastBroken)
        radky.last() = u"rozbitý řádek"_s;
    TestFolder dir = fixtureFolder(u"databaze"_s);
    dir.write(u"vyrobky.txt"_s, SpojRadky(radky) + (lineEndAfterLast ? u"\r\n"_s : QString()));

    ScriptedObsluha obsluha;
    // The warning comes only when a 501st line exists; a line end after the 500th does not count.
    if (warning) {
        obsluha.expectMessage(
            u"Maximální počet výrobků je 500. Výrobky za touto hranicí budou ignorovány."_s,
            u"Vardek"_s, Ikona::Vykricnik);
    }
    const Databaze db = NactiDatabazi(dir.folder(), obsluha, true);
    QVERIFY(obsluha.allAnswered());
    QCOMPARE(db.vyrobky.size(), 500);
    QCOMPARE(db.vyrobky.last().nazev, u"Výrobek 500"_s);
}

void TestNactiDatabazi::missingFileRetryThenCancel_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("products") << "vyrobky.txt" << "Vyrobky";
    QTest::newRow("customers") << "odberatele.txt" << "Odberatele";
    QTest::newRow("settings") << "prepinace.txt" << "Prepinace";
    // clang-format on
}

namespace {

// The file name starts with a capital, the text points to the Zaloha folder under the folder root,
// and the contact sentence follows with no line break.
QString ChybiSoubor(const TestFolder& dir, const QString& jmeno)
{
    const QString slozka = dir.folder().koren();
    return u"Pravděpodobně byl smazán soubor "_s + jmeno +
           u".txt. Záložní soubory z posledního spuštění Vardeku najdete v adresáři „"_s + slozka +
           u"/Zaloha“.\r\n\r\nPokud tento soubor chybí v adresáři „"_s + slozka +
           u"“, zkopírujte jej do něj z této zálohy a stiskněte tlačítko Opakovat."_s +
           KontaktniVeta();
}

} // namespace

void TestNactiDatabazi::missingFileRetryThenCancel()
{
    QFETCH(QString, missing);
    QFETCH(QString, name);
    TestFolder dir = fixtureFolder(u"databaze"_s);
    QVERIFY(QFile::remove(dir.path(missing)));
    const QString text = ChybiSoubor(dir, name);

    ScriptedObsluha obsluha;
    // The same box appears twice: Retry checks again, the file is still missing, then Cancel ends
    // the program.
    obsluha.expectMessage(text, u"Vardek"_s, Ikona::Stop, Tlacitka::ZnovuStorno)
        .answer(Tlacitko::Znovu);
    obsluha.expectMessage(text, u"Vardek"_s, Ikona::Stop, Tlacitka::ZnovuStorno)
        .answer(Tlacitko::Storno);
    QVERIFY_THROWS_EXCEPTION(KonecProgramu, NactiDatabazi(dir.folder(), obsluha, false));
    QVERIFY(obsluha.allAnswered());
}

void TestNactiDatabazi::missingFileBackOnRetry()
{
    TestFolder dir = fixtureFolder(u"databaze"_s);
    const QByteArray odberatele = dir.readBytes(u"odberatele.txt"_s);
    QVERIFY(QFile::remove(dir.path(u"odberatele.txt"_s)));

    // The operator copies the backup back, under another spelling, before the second Retry.
    VraticiObsluha obsluha(dir, u"ODBERATELE.TXT"_s, odberatele);
    const QString text = ChybiSoubor(dir, u"Odberatele"_s);
    // The file is written back during the second box, so the load after the second Retry finds it
    // and no third box is scripted.
    obsluha.expectMessage(text, u"Vardek"_s, Ikona::Stop, Tlacitka::ZnovuStorno)
        .answer(Tlacitko::Znovu);
    obsluha.expectMessage(text, u"Vardek"_s, Ikona::Stop, Tlacitka::ZnovuStorno)
        .answer(Tlacitko::Znovu);
    const Databaze db = NactiDatabazi(dir.folder(), obsluha, false);
    QVERIFY(obsluha.allAnswered());
    // All three fixture customers are read from the restored file.
    QCOMPARE(db.odberatele.size(), 3);
}

void TestNactiDatabazi::shortCustomerLinesAreExpanded_data()
{
    QTest::addColumn<QString>("language"); // default label language, settings line 7
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("rewritten"); // the file afterwards
    QTest::addColumn<QList<Odberatel>>("customers");

    // clang-format off
    QTest::newRow("name only") << "cs" << u"Jen jméno"_s << u"\t\t\tJen jméno"_s << QList<Odberatel>{Zakaznik({}, IndexJazyka::Cesky, false, u"Jen jméno"_s)};
    // When the default language is the old label type, the AI90 cell is filled in as well.
    QTest::newRow("name only, old label type takes AI90") << "xx" << u"Jen jméno"_s << u"\t\tAI90\tJen jméno"_s << QList<Odberatel>{Zakaznik({}, IndexJazyka::StaryTyp, true, u"Jen jméno"_s)};
    QTest::newRow("group and name") << "de" << u"B\tDvě"_s << u"B\t\t\tDvě"_s << QList<Odberatel>{Zakaznik(u"B"_s, IndexJazyka::Nemecky, false, u"Dvě"_s)};
    // The AI90 cell is filled in from the default language even when the customer names its own.
    QTest::newRow("group, language and name") << "xx" << u"A\ten\tTři"_s << u"A\ten\tAI90\tTři"_s << QList<Odberatel>{Zakaznik(u"A"_s, IndexJazyka::Anglicky, true, u"Tři"_s)};
    // The rewrite also collapses line ends: three CR LF after the second customer become two, and
    // the final line end is dropped.
    QTest::newRow("mixed with full and blank lines") << "cs" << u"A\tcs\t\tPrvní\r\nDruhý\r\n\r\n\r\nB\tsk\tAI90\tTřetí\r\n"_s << u"A\tcs\t\tPrvní\r\n\t\t\tDruhý\r\n\r\nB\tsk\tAI90\tTřetí"_s << QList<Odberatel>{Zakaznik(u"A"_s, IndexJazyka::Cesky, false, u"První"_s), Zakaznik({}, IndexJazyka::Cesky, false, u"Druhý"_s), Zakaznik(u"B"_s, IndexJazyka::Slovensky, true, u"Třetí"_s)};
    // When no line is short, the file keeps every byte: blank lines, the last line end and extra
    // cells.
    QTest::newRow("full lines: the file stays as it is") << "cs" << u"\r\nA\tcs\t\tPrvní\r\n\r\n\r\nB\tsk\tAI90\tTřetí\tpoznámka\r\n"_s << u"\r\nA\tcs\t\tPrvní\r\n\r\n\r\nB\tsk\tAI90\tTřetí\tpoznámka\r\n"_s << QList<Odberatel>{Zakaznik(u"A"_s, IndexJazyka::Cesky, false, u"První"_s), Zakaznik(u"B"_s, IndexJazyka::Slovensky, true, u"Třetí"_s)};
    // clang-format on
}

void TestNactiDatabazi::shortCustomerLinesAreExpanded()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    QFETCH(QString, rewritten);
    QFETCH(QList<Odberatel>, customers);
    TestFolder dir = fixtureFolder(u"databaze"_s);
    QStringList prepinace = BeznePrepinace;
    // Index 7 is the default language line.
    prepinace[7] = language;
    dir.write(u"prepinace.txt"_s, Prepinace(prepinace));
    dir.write(u"odberatele.txt"_s, file);

    ScriptedObsluha obsluha;
    const Databaze db = NactiDatabazi(dir.folder(), obsluha, true);
    QVERIFY(obsluha.allAnswered());
    QCOMPARE(db.odberatele, customers);
    // The rewritten file is compared as Windows-1250 bytes.
    QCOMPARE(dir.readBytes(u"odberatele.txt"_s), DoCp1250(rewritten));
}

void TestNactiDatabazi::blankCustomerLinesKeepIndices()
{
    TestFolder dir = fixtureFolder(u"databaze"_s);
    dir.write(u"odberatele.txt"_s,
              u"\r\nA\tcs\t\tPrvní\r\n\r\n\r\n\t\t\tDruhý\r\n   \r\nB\ten\t\tTřetí"_s);
    ScriptedObsluha obsluha;
    const Databaze db = NactiDatabazi(dir.folder(), obsluha, true);
    QVERIFY(obsluha.allAnswered());
    // Blank and space-only lines give no customer, yet the list indices still point to the right
    // records.
    QCOMPARE(db.odberatele.size(), 3);
    QCOMPARE(db.seznamOdberatelu, (QList<PolozkaOdberatele>{
                                      {u"První (česky)"_s, 0},
                                      {u"Druhý (česky)"_s, 1},
                                      {u"Třetí (anglicky)"_s, 2},
                                  }));
    for (const PolozkaOdberatele& p : db.seznamOdberatelu)
        QVERIFY(p.text.startsWith(db.odberatele[p.index].nazev));
}

void TestNactiDatabazi::customerLanguagesAndAi90_data()
{
    QTest::addColumn<QString>("defaultLanguage");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("ai90");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("withAi90");

    // clang-format off
    QTest::newRow("empty language takes the default") << "de" << "" << "" << 3 << false;
    // Blanks and case around the alias do not matter. The AI90 cell is also free of case and
    // blanks, as " ai90 " counts.
    QTest::newRow("alias with blanks, any case") << "cs" << " EN " << "AI90" << 2 << true;
    QTest::newRow("Videz") << "cs" << "Videz" << "" << 2 << false;
    QTest::newRow("unknown language takes the default") << "pl" << "hu" << "" << 5 << false;
    QTest::newRow("old label type for the customer") << "cs" << "xx" << " ai90 " << 0 << true;
    QTest::newRow("unknown default is the old label type") << "hu" << "" << "" << 0 << false;
    // A blank inside the word means no AI90.
    QTest::newRow("AI 90 with a blank is not AI90") << "cs" << "cs" << "AI 90" << 1 << false;
    // clang-format on
}

void TestNactiDatabazi::customerLanguagesAndAi90()
{
    QFETCH(QString, defaultLanguage);
    QFETCH(QString, language);
    QFETCH(QString, ai90);
    QFETCH(int, type);
    QFETCH(bool, withAi90);
    TestFolder dir = fixtureFolder(u"databaze"_s);
    QStringList prepinace = BeznePrepinace;
    prepinace[7] = defaultLanguage;
    dir.write(u"prepinace.txt"_s, Prepinace(prepinace));
    dir.write(u"odberatele.txt"_s, u"A\t"_s + language + u'\t' + ai90 + u"\tMlékárna"_s);

    ScriptedObsluha obsluha;
    const Databaze db = NactiDatabazi(dir.folder(), obsluha, true);
    QVERIFY(obsluha.allAnswered());
    QCOMPARE(db.odberatele, (QList<Odberatel>{Zakaznik(u"A"_s, type, withAi90, u"Mlékárna"_s)}));
    // The list text puts the language name from JazykPodleIndexu in brackets.
    QCOMPARE(db.seznamOdberatelu.first().text,
             u"Mlékárna ("_s + JazykPodleIndexu(type).nazev + u')');
}

void TestNactiDatabazi::rejectsBadCustomer_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");

    const QString skupina =
        u"Jméno skupiny odběratelů (první sloupec v Odberatele.txt) nesmí být delší než 5 znaků."_s;
    const QString jmeno =
        u"Jméno odběratele (čtvrtý sloupec v Odberatele.txt) nesmí být delší než 32 znaků."_s;
    // clang-format off
    QTest::newRow("group of 6 characters") << u"ABCDEF\tcs\t\tMlékárna"_s << skupina;
    // The group's length is checked before the name's.
    QTest::newRow("group checked before the name") << u"ABCDEF\tcs\t\t"_s + QString(33, u'x') << skupina;
    // Five characters are allowed for a group.
    QTest::newRow("name of 33 characters") << u"ŽŽŽŽŽ\tcs\t\t"_s + QString(33, u'č') << jmeno;
    // A short line is still checked for the name's length.
    QTest::newRow("short line with a long name") << QString(33, u'č') << jmeno;
    // Only the second customer's name, 38 characters, is too long, and it still ends the load.
    QTest::newRow("a later customer") << u"A\tcs\t\tMlékárna\r\nB\t\tSýrárna s dlouhým jménem, spol. s r.o."_s << jmeno;
    // clang-format on
}

void TestNactiDatabazi::rejectsBadCustomer()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    TestFolder dir = fixtureFolder(u"databaze"_s);
    dir.write(u"odberatele.txt"_s, file);
    // Bytes before the load; a failed load must not rewrite the file.
    const QByteArray puvodni = dir.readBytes(u"odberatele.txt"_s);

    ScriptedObsluha obsluha;
    obsluha.expectMessage(SKontaktem(message), u"Chyba!"_s, Ikona::Stop);
    QVERIFY_THROWS_EXCEPTION(KonecProgramu, NactiDatabazi(dir.folder(), obsluha, true));
    QVERIFY(obsluha.allAnswered());
    QCOMPARE(dir.readBytes(u"odberatele.txt"_s), puvodni);
}

namespace {

// The settings of the fixture, which the rows below change one by one.
Nastaveni ZakladniNastaveni()
{
    Nastaveni n;
    n.formatSarze = u"yyMMDD"_s;
    n.hmotnostPalety = 25;
    n.etiketNaPaletu = 2;
    n.maxJednotek = 20;
    n.desetinnaMista = 2;
    n.vychoziJazyk = IndexJazyka::Cesky;
    n.ptatSeNaTiskarnu = true;
    return n;
}

} // namespace

void TestNactiDatabazi::readsSettings_data()
{
    QTest::addColumn<int>("line");      // the line changed; -1: the file is cut after 7 lines,
                                        // -2: after 8 lines
    QTest::addColumn<QString>("value"); // its new text
    QTest::addColumn<Nastaveni>("settings");

    // With only seven lines there is no printer line, so no question, and index 6 stands last, so
    // the default language is missing and the old type is used.
    Nastaveni n = ZakladniNastaveni();
    n.vychoziJazyk = IndexJazyka::StaryTyp;
    n.ptatSeNaTiskarnu = false;
    // clang-format off
    QTest::newRow("seven lines: old label type, no printer question") << -1 << "" << n;
    // With eight lines the language line is back.
    n.vychoziJazyk = IndexJazyka::Cesky;
    QTest::newRow("eight lines: no printer question") << -2 << "" << n;

    // Each row starts from the fixture settings and changes one field, so the expected record
    // differs in one place.
    const auto radek = [](const char* jmeno, int cislo, const char* hodnota, auto zmena) {
        Nastaveni upravena = ZakladniNastaveni();
        zmena(upravena);
        QTest::newRow(jmeno) << cislo << QString::fromUtf8(hodnota) << upravena;
    };
    // Every R, upper or lower case, becomes y, while other letters keep their case.
    radek("batch format: every r is a year digit", 1, "DDMMRRRR", [](Nastaveni& m) { m.formatSarze = u"DDMMyyyy"_s; });
    radek("batch format in small letters", 1, "rrmmdd", [](Nastaveni& m) { m.formatSarze = u"yymmdd"_s; });
    radek("no uniform batch format", 1, "", [](Nastaveni& m) { m.formatSarze = QString(); });
    // Text after the number is ignored and a comma is the decimal mark.
    radek("pallet weight with a comma and unit", 2, "25,5 kg", [](Nastaveni& m) { m.hmotnostPalety = 25.5f; });
    // Weights above 100 are capped at 100, even one beyond float range.
    radek("pallet weight above 100", 2, "150", [](Nastaveni& m) { m.hmotnostPalety = 100; });
    radek("pallet weight beyond single precision", 2, "1000000000000000000000000000000000000000000", [](Nastaveni& m) { m.hmotnostPalety = 100; });
    radek("no labels", 3, "0", [](Nastaveni& m) { m.etiketNaPaletu = 0; });
    radek("255 labels", 3, "255", [](Nastaveni& m) { m.etiketNaPaletu = 255; });
    radek("units up to 20", 4, "7", [](Nastaveni& m) { m.maxJednotek = 7; });
    // Units are capped at 20, unless the word neomezene, in any case, sets 100000.
    radek("more than 20 units is 20", 4, "35", [](Nastaveni& m) { m.maxJednotek = 20; });
    radek("neomezene", 4, "neomezene", [](Nastaveni& m) { m.maxJednotek = 100000; });
    radek("Neomezene in any case", 4, "NEOMEZENE", [](Nastaveni& m) { m.maxJednotek = 100000; });
    radek("one decimal", 5, "1", [](Nastaveni& m) { m.desetinnaMista = 1; });
    // Values the rows do not accept fall back to 0 instead of failing.
    radek("three decimals are none", 5, "3", [](Nastaveni& m) { m.desetinnaMista = 0; });
    radek("negative decimals are none", 5, "-1", [](Nastaveni& m) { m.desetinnaMista = 0; });
    radek("a word for decimals is none", 5, "dvě", [](Nastaveni& m) { m.desetinnaMista = 0; });
    radek("huge decimals are none", 5, "99999999999", [](Nastaveni& m) { m.desetinnaMista = 0; });
    radek("default language by alias", 7, " English ", [](Nastaveni& m) { m.vychoziJazyk = IndexJazyka::Anglicky; });
    radek("unknown default language is the old type", 7, "hu", [](Nastaveni& m) { m.vychoziJazyk = IndexJazyka::StaryTyp; });
    radek("no default language is the old type", 7, "", [](Nastaveni& m) { m.vychoziJazyk = IndexJazyka::StaryTyp; });
    // Blanks, case and diacritics do not matter for the printer word.
    radek("printer question: tiskárny", 8, " Tiskárny ", [](Nastaveni& m) { m.ptatSeNaTiskarnu = true; });
    radek("printer question: tiskarna", 8, "TISKARNA", [](Nastaveni& m) { m.ptatSeNaTiskarnu = true; });
    radek("no printer question", 8, "", [](Nastaveni& m) { m.ptatSeNaTiskarnu = false; });
    radek("another word asks nothing", 8, "ano", [](Nastaveni& m) { m.ptatSeNaTiskarnu = false; });
    // clang-format on
}

void TestNactiDatabazi::readsSettings()
{
    QFETCH(int, line);
    QFETCH(QString, value);
    QFETCH(Nastaveni, settings);
    QStringList radky = BeznePrepinace;
    // Negative line values cut the file short instead of changing a line.
    if (line == -1)
        radky = radky.first(7);
    else if (line == -2)
        radky = radky.first(8);
    else
        radky[line] = value;
    TestFolder dir = fixtureFolder(u"databaze"_s);
    dir.write(u"prepinace.txt"_s, Prepinace(radky));

    ScriptedObsluha obsluha;
    const Databaze db = NactiDatabazi(dir.folder(), obsluha, true);
    QVERIFY(obsluha.allAnswered());
    QCOMPARE(db.nastaveni, settings);
}

void TestNactiDatabazi::rejectsBadSettings_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");

    const auto s = [](int radek, const QString& hodnota) {
        QStringList radky = BeznePrepinace;
        radky[radek] = hodnota;
        return Prepinace(radky);
    };
    const QString etiket = u"Chybný počet etiket na paletu (4. řádek souboru prepinace.txt): "
                           u"povolené je celé číslo od 0 do 255."_s;
    const QString jednotek = u"Chybný maximální počet logistických jednotek (5. řádek souboru "
                             u"prepinace.txt): povolené je celé číslo nebo slovo „neomezene“."_s;
    // clang-format off
    QTest::newRow("five lines") << Prepinace(BeznePrepinace.first(5)) << u"Soubor prepinace.txt je neúplný, chybí jeho 6. řádek."_s;
    // An empty file counts as one empty line, so the second line is the first one missing.
    QTest::newRow("empty file") << QString() << u"Soubor prepinace.txt je neúplný, chybí jeho 2. řádek."_s;
    // Labels outside 0 to 255, words or an empty line are fatal, unlike decimals, which fall back
    // to 0.
    QTest::newRow("256 labels") << s(3, u"256"_s) << etiket;
    QTest::newRow("negative labels") << s(3, u"-1"_s) << etiket;
    QTest::newRow("labels in words") << s(3, u"dvě"_s) << etiket;
    QTest::newRow("no labels line") << s(3, QString()) << etiket;
    // 3000000000 lies beyond 32 bits and is refused rather than capped at 20.
    QTest::newRow("units beyond 32 bits") << s(4, u"3000000000"_s) << jednotek;
    QTest::newRow("units in words") << s(4, u"hodně"_s) << jednotek;
    QTest::newRow("no units line") << s(4, QString()) << jednotek;
    // clang-format on
}

void TestNactiDatabazi::rejectsBadSettings()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    TestFolder dir = fixtureFolder(u"databaze"_s);
    dir.write(u"prepinace.txt"_s, file);

    ScriptedObsluha obsluha;
    obsluha.expectMessage(SKontaktem(message), u"Chyba!"_s, Ikona::Stop);
    QVERIFY_THROWS_EXCEPTION(KonecProgramu, NactiDatabazi(dir.folder(), obsluha, true));
    QVERIFY(obsluha.allAnswered());
    // The file must keep exactly the bytes written before the load.
    QCOMPARE(dir.readBytes(u"prepinace.txt"_s), DoCp1250(file));
}

QTEST_APPLESS_MAIN(TestNactiDatabazi)
#include "tst_nactidatabazi.moc"
