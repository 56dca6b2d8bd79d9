// The editor's save: the files it writes, byte for byte, and the report the operator reads.

#include "editor/CteniEditoru.h"
#include "editor/ModelEditoru.h"
#include "editor/UlozeniEditoru.h"

#include <QTest>

namespace {
using namespace Qt::StringLiterals;

// Header row of the product file: two group columns (B and A) come before the seven product
// fields. Product rows follow it, each starting with CRLF, and empty or "." group cells stand for
// not ticked.
const QString Zahlavi = u"B\tA\tEAN spotřeb.j.\tEAN obchod.j.\tBrutto\tDní\tPočet\tNázev"_s;
// Settings text used by every product and customer case. Its eight lines end in CRLF, which is the
// shape the settingsFile cases expect a save to write.
const QString Prepinace =
    u"(bez významu)\r\nRRMMDD\r\n25\r\n2\r\n20\r\n2\r\n(bez významu)\r\ncs\r\n"_s;
// Every expected product file ends with this line after the last product, even when there are no
// products (see "no products").
const QString Konec = u"\r\nHeterogenní nestandardní jednotka"_s;

// The texts a save writes of the files read from these texts (with ids given by the model).
TextyUlozeni Uloz(const QString& vyrobky, const QString& odberatele,
                  const QString& prepinace = Prepinace)
{
    // The database passes through the model before the save because the model gives products and
    // customers their ids. reportLinks relies on those ids to tie each link to its row.
    const ModelEditoru model(CtiDatabaziEditoru(vyrobky, odberatele, prepinace));
    return TextyKUlozeni(model.databaze());
}

// Turns each message into its full text with CelyText, so the report cases compare plain strings
// instead of message structure.
QStringList Texty(const QList<ZpravaEditoru>& zpravy)
{
    QStringList texty;
    for (const ZpravaEditoru& z : zpravy)
        texty << CelyText(z);
    return texty;
}

} // namespace

class TestEditorUlozeni : public QObject {
    Q_OBJECT

private slots:
    void productFile_data();
    void productFile();
    void customerFile_data();
    void customerFile();
    void settingsFile_data();
    void settingsFile();
    void report_data();
    void report();
    void reportLinks();
    void reportFrame();
    void joinedText_data();
    void joinedText();
};

// Each row pairs the product text that is read with the exact text the save is expected to write.
void TestEditorUlozeni::productFile_data()
{
    QTest::addColumn<QString>("cteno");
    QTest::addColumn<QString>("zapsano");

    // clang-format off
    QTest::newRow("valid product unchanged")
        << Zahlavi + u"\r\nx\t.\t8594001234561\t18594001234568\t1,5\t0180\t40\tEidam"_s
        << Zahlavi + u"\r\nx\t.\t8594001234561\t18594001234568\t1,5\t0180\t40\tEidam"_s + Konec;
    // A 13-digit trade GTIN is written padded with a leading zero to 14 digits, and the weight 0.5
    // is written as 0,5.
    QTest::newRow("13-digit trade GTIN padded, point weight with a comma")
        << Zahlavi + u"\r\nx\tx\t\t8594001000029\t0.5\t0180\t60\tMáslo"_s
        << Zahlavi + u"\r\nx\tx\t\t08594001000029\t0,5\t0180\t60\tMáslo"_s + Konec;
    // A consumer GTIN of all zeros is written as an empty cell, and the weight .25 gains its
    // leading zero as 0,25.
    QTest::newRow("weight from its separator, zeros of the consumer GTIN")
        << Zahlavi + u"\r\nx\tx\t00000000\t08594001000029\t.25\t0180\t60\tMáslo"_s
        << Zahlavi + u"\r\nx\tx\t\t08594001000029\t0,25\t0180\t60\tMáslo"_s + Konec;
    // Each of the date forms x21, x0 and 00 is written back as read.
    QTest::newRow("kinds of date")
        << Zahlavi + u"\r\n.\t.\t\t18594001000019\t12\tx21\t1\tGouda"
                     u"\r\n.\t.\t\t18594001000019\t12\tx0\t1\tBryndza"
                     u"\r\n.\t.\t\t18594001000019\t12\t00\t1\tSýr"_s
        << Zahlavi + u"\r\n.\t.\t\t18594001000019\t12\tx21\t1\tGouda"
                     u"\r\n.\t.\t\t18594001000019\t12\tx0\t1\tBryndza"
                     u"\r\n.\t.\t\t18594001000019\t12\t00\t1\tSýr"_s + Konec;
    // The trade GTIN ends in 9 where its check digit should be 8, so the row is written with "*!"
    // in front of its first group cell.
    QTest::newRow("wrong check digit excluded")
        << Zahlavi + u"\r\nx\t.\t\t18594001234569\t1,5\t0180\t40\tEidam"_s
        << Zahlavi + u"\r\n*!x\t.\t\t18594001234569\t1,5\t0180\t40\tEidam"_s + Konec;
    // A row already marked "*!" is written unchanged, although its check digit is still wrong.
    QTest::newRow("excluded product stays excluded")
        << Zahlavi + u"\r\n*!x\t.\t\t18594001234569\t1,5\t0180\t40\tEidam"_s
        << Zahlavi + u"\r\n*!x\t.\t\t18594001234569\t1,5\t0180\t40\tEidam"_s + Konec;
    // A leading star in the first group cell is written as "*!" there and as a star at the start
    // of the name: "Eidam" becomes "*Eidam".
    QTest::newRow("star in the name excludes")
        << Zahlavi + u"\r\n*x\t.\t\t18594001234568\t1,5\t0180\t40\tEidam"_s
        << Zahlavi + u"\r\n*!x\t.\t\t18594001234568\t1,5\t0180\t40\t*Eidam"_s + Konec;
    // The date x000 is written shortened to x0.
    QTest::newRow("zeros of x000 read as a packing date")
        << Zahlavi + u"\r\nx\t.\t\t18594001234568\t1,5\tx000\t40\tEidam"_s
        << Zahlavi + u"\r\nx\t.\t\t18594001234568\t1,5\tx0\t40\tEidam"_s + Konec;
    // A day count of x? keeps the row's "*!" mark.
    QTest::newRow("day count ? stays excluded")
        << Zahlavi + u"\r\n*!x\t.\t\t18594001234568\t1,5\tx?\t40\tEidam"_s
        << Zahlavi + u"\r\n*!x\t.\t\t18594001234568\t1,5\tx?\t40\tEidam"_s + Konec;
    // Semicolon-separated input with a single group column A is written with tabs, and the header
    // and columns are kept.
    QTest::newRow("semicolons written with tabs")
        << u"A;EAN spotřeb.j.;EAN obchod.j.;Brutto;Dní;Počet;Název\r\nx;;18594001000019;1,5;0180;40;Eidam"_s
        << u"A\tEAN spotřeb.j.\tEAN obchod.j.\tBrutto\tDní\tPočet\tNázev\r\nx\t\t18594001000019\t1,5\t0180\t40\tEidam"_s + Konec;
    // A file without a header gets the full header with three group columns C, B and A. The three
    // empty leading cells are written ticked as "x".
    QTest::newRow("no header: three groups, all ticked")
        << u"\t18594001000019\t1\t0180\t1\tEidam"_s
        << u"C\tB\tA\tEAN spotřeb.j.\tEAN obchod.j.\tBrutto\tDní\tPočet\tNázev\r\nx\tx\tx\t\t18594001000019\t1\t0180\t1\tEidam"_s + Konec;
    // A header with no rows is written as the header plus Konec.
    QTest::newRow("no products")
        << Zahlavi << Zahlavi + Konec;
    // clang-format on
}

// Customers are empty here, so only the product text of the save is compared.
void TestEditorUlozeni::productFile()
{
    QFETCH(QString, cteno);
    QFETCH(QString, zapsano);
    QCOMPARE(Uloz(cteno, QString()).vyrobky, zapsano);
}

// Customer rows have four tab-separated cells, with the name last.
void TestEditorUlozeni::customerFile_data()
{
    QTest::addColumn<QString>("cteno");
    QTest::addColumn<QString>("zapsano");

    // clang-format off
    QTest::newRow("four cells unchanged")
        << u"A\tcs\t\tMlékárna Praha\r\nB\ten\tAI90\tCheese Ltd"_s
        << u"A\tcs\t\tMlékárna Praha\r\nB\ten\tAI90\tCheese Ltd"_s;
    // The code "xx" in the second cell is written back unchanged.
    QTest::newRow("old type xx kept")
        << u"\txx\tAI90\tStarý odběratel"_s << u"\txx\tAI90\tStarý odběratel"_s;
    // The alias "German" is written as de, but "fr" is written as an empty cell.
    QTest::newRow("aliases written as codes")
        << u"\tGerman\t\tNěmec\r\n\tfr\t\tFrancouz"_s << u"\tde\t\tNěmec\r\n\t\t\tFrancouz"_s;
    // A line with one cell is read as the name only. A line with two cells is read as the group
    // and the name, and both are padded to four cells.
    QTest::newRow("short lines in four cells")
        << u"Jen název\r\nA\tSe skupinou"_s << u"\t\t\tJen název\r\nA\t\t\tSe skupinou"_s;
    // A row with an empty name is dropped, leaving no empty line between its neighbours.
    QTest::newRow("a customer without a name dropped")
        << u"\tcs\t\tPrvní\r\n\tcs\t\t\r\n\tcs\t\tTřetí"_s << u"\tcs\t\tPrvní\r\n\tcs\t\tTřetí"_s;
    // When the first row is the one dropped, the output starts directly with the next row.
    QTest::newRow("the first without a name: no blank first line")
        << u"\tcs\t\t\r\n\tcs\t\tDruhý"_s << u"\tcs\t\tDruhý"_s;
    // A 40-character name is written cut to its first 32 characters.
    QTest::newRow("name cut to 32")
        << u"\tcs\t\t"_s + QString(40, u'a') << u"\tcs\t\t"_s + QString(32, u'a');
    // Empty customer text is written back as empty text.
    QTest::newRow("no customers") << QString() << QString();
    // clang-format on
}

void TestEditorUlozeni::customerFile()
{
    QFETCH(QString, cteno);
    QFETCH(QString, zapsano);
    // The products are the bare header, so only the customer text is compared.
    QCOMPARE(Uloz(Zahlavi, cteno).odberatele, zapsano);
}

// Each row pairs a settings text that is read with the text written. In the first case the spaces
// trailing the ninth line are dropped.
void TestEditorUlozeni::settingsFile_data()
{
    QTest::addColumn<QString>("cteno");
    QTest::addColumn<QString>("zapsano");

    // clang-format off
    QTest::newRow("unchanged, seal taken off")
        << u"(bez významu)\r\nRRMMDD\r\n25\r\n2\r\n20\r\n2\r\n(bez významu)\r\ncs\r\ntiskárna       "_s
        << u"(bez významu)\r\nRRMMDD\r\n25\r\n2\r\n20\r\n2\r\n(bez významu)\r\ncs\r\ntiskárna"_s;
    // "neomezene" on the fifth line is written as 20; the other lines keep their values.
    QTest::newRow("neomezene written as 20")
        << u"(bez významu)\r\nDDMMRR\r\n12,5\r\n4\r\nneomezene\r\n0\r\n(bez významu)\r\nen\r\n"_s
        << u"(bez významu)\r\nDDMMRR\r\n12,5\r\n4\r\n20\r\n0\r\n(bez významu)\r\nen\r\n"_s;
    // A seven-line file gets an eighth line "xx" ending in CRLF, and 0 on the fifth line is
    // written as 20.
    QTest::newRow("0 units written as 20, seven lines: old type")
        << u"(bez významu)\r\n\r\n25\r\n1\r\n0\r\n1\r\n(bez významu)"_s
        << u"(bez významu)\r\n\r\n25\r\n1\r\n20\r\n1\r\n(bez významu)\r\nxx\r\n"_s;
    // Language "pol" is written as pl, and the ninth line "tiskarny" as "tiskárna".
    QTest::newRow("printer question in another spelling")
        << u"(bez významu)\r\nRRMMDD\r\n25\r\n2\r\n15\r\n2\r\n(bez významu)\r\npol\r\ntiskarny"_s
        << u"(bez významu)\r\nRRMMDD\r\n25\r\n2\r\n15\r\n2\r\n(bez významu)\r\npl\r\ntiskárna"_s;
    // clang-format on
}

// The products are the bare header and the customers are empty, so only the settings text is
// compared.
void TestEditorUlozeni::settingsFile()
{
    QFETCH(QString, cteno);
    QFETCH(QString, zapsano);
    QCOMPARE(Uloz(Zahlavi, QString(), cteno).prepinace, zapsano);
}

// Each row gives products, customers and the report texts expected from the save's reservations.
void TestEditorUlozeni::report_data()
{
    QTest::addColumn<QString>("vyrobky");
    QTest::addColumn<QString>("odberatele");
    QTest::addColumn<QStringList>("zpravy");

    // Middle fields of a product whose trade GTIN has a correct check digit. radky prefixes each
    // name with group cells "x" and ".", and puts its rows after the header.
    const QString eidam = u"\t\t18594001234568\t1,5\t0180\t40\t"_s;
    const auto radky = [&](const QStringList& nazvy) {
        QString text = Zahlavi;
        for (const QString& n : nazvy)
            text += u"\r\nx\t."_s + eidam + n;
        return text;
    };
    // clang-format off
    QTest::newRow("nothing to report") << radky({u"Eidam"_s, u"Gouda"_s}) << u"\tcs\t\tCoop"_s
        << QStringList();
    // All faults of one product go into a single message, in field order. The consumer GTIN has 12
    // digits, the trade GTIN has a wrong check digit, brutto is -1, the count is 0, and the day
    // count 03654 is over ten years.
    QTest::newRow("errors in the order of the fields")
        << Zahlavi + u"\r\nx\t.\t859400123456\t18594001234569\t-1\t03654\t0\tEidam"_s << QString()
        << QStringList{u"Výrobek „Eidam“ nebude dostupný, protože [GTIN spotřebitelské jednotky] "
                       u"musí mít 8 nebo 13 číslic, u [GTINu obchodní jednotky] nepasuje kontrolní "
                       u"číslice (měla by být 8), [brutto] musí být větší nebo rovno nule, [počet "
                       u"obchodních jednotek] na plnou paletu musí být větší než nula a [doba "
                       u"trvanlivosti] nesmí být delší než deset let."_s};
    QTest::newRow("one error")
        << Zahlavi + u"\r\nx\t.\t\t18594001234569\t1\t0180\t1\tEidam"_s << QString()
        << QStringList{u"Výrobek „Eidam“ nebude dostupný, protože u [GTINu obchodní jednotky] "
                       u"nepasuje kontrolní číslice (měla by být 8)."_s};
    QTest::newRow("excluded by a star")
        << radky({u"*Eidam"_s}) << QString()
        << QStringList{u"Výrobek „Eidam“ je úmyslně vyřazený hvězdičkou na začátku [názvu]."_s};
    // Names are compared ignoring case, so "Eidam" and "EIDAM" clash. The message quotes the first
    // spelling, and "Gouda" between them is not part of the clash.
    QTest::newRow("two names differing in case")
        << radky({u"Eidam"_s, u"Gouda"_s, u"EIDAM"_s}) << QString()
        << QStringList{u"Dva výrobky mají shodný název „Eidam“: [první] a [druhý]."_s};
    QTest::newRow("three equal names")
        << radky({u"Eidam"_s, u"Eidam"_s, u"Eidam"_s}) << QString()
        << QStringList{u"Tři výrobky mají shodný název „Eidam“: [první], [druhý] a [třetí]."_s};
    // The wording follows the count: two, three and four use one form, and five takes the
    // genitive.
    QTest::newRow("five equal names")
        << radky(QStringList(5, u"Eidam"_s)) << QString()
        << QStringList{u"Pět výrobků má shodný název „Eidam“: [první], [druhý], [třetí], "
                       u"[čtvrtý] a [pátý]."_s};
    // From eleven on, the count and the link labels are written as numerals.
    QTest::newRow("eleven equal names")
        << radky(QStringList(11, u"Eidam"_s)) << QString()
        << QStringList{u"Celkem 11 výrobků shodný název „Eidam“: [1], [2], [3], [4], [5], [6], "
                       u"[7], [8], [9], [10] a [11]."_s};
    // A product excluded by a star is reported only as excluded and is not counted in a name
    // clash.
    QTest::newRow("an excluded one is no duplicate")
        << radky({u"Eidam"_s, u"*Eidam"_s}) << QString()
        << QStringList{u"Výrobek „Eidam“ je úmyslně vyřazený hvězdičkou na začátku [názvu]."_s};
    QTest::newRow("a customer without a name")
        << radky({}) << u"\tcs\t\tCoop\r\n\tcs\t\t"_s
        << QStringList{u"Odběratel na 2. řádku bude odstraněn, protože mu chybí [název]."_s};
    // Customer names are compared exactly, so "coop" does not clash with "Coop".
    QTest::newRow("customers compared exactly")
        << radky({}) << u"\tcs\t\tCoop\r\n\ten\t\tcoop\r\n\tde\t\tCoop"_s
        << QStringList{u"Dva odběratelé mají shodný název „Coop“: [první] a [druhý]."_s};
    QTest::newRow("four customers")
        << radky({}) << u"\tcs\t\tA\r\n\tcs\t\tA\r\n\tcs\t\tA\r\n\tcs\t\tA"_s
        << QStringList{u"Čtyři odběratelé mají shodný název „A“: [první], [druhý], [třetí] a "
                       u"[čtvrtý]."_s};
    // Product messages come before customer messages, and within each group exclusions and errors
    // come before clashes.
    QTest::newRow("products first, then customers")
        << radky({u"*X"_s, u"Y"_s, u"y"_s}) << u"\tcs\t\t\r\n\tcs\t\tC\r\n\tcs\t\tC"_s
        << QStringList{u"Výrobek „X“ je úmyslně vyřazený hvězdičkou na začátku [názvu]."_s,
                       u"Dva výrobky mají shodný název „Y“: [první] a [druhý]."_s,
                       u"Odběratel na 1. řádku bude odstraněn, protože mu chybí [název]."_s,
                       u"Dva odběratelé mají shodný název „C“: [první] a [druhý]."_s};
    // clang-format on
}

void TestEditorUlozeni::report()
{
    QFETCH(QString, vyrobky);
    QFETCH(QString, odberatele);
    QFETCH(QStringList, zpravy);
    // Only the reservations of the save are compared, as full texts.
    QCOMPARE(Texty(Uloz(vyrobky, odberatele).vyhrady), zpravy);
}

// Three products (Eidam, an empty name, eidam) and one customer with an empty name. Each message
// must link to the row and field it names.
void TestEditorUlozeni::reportLinks()
{
    const ModelEditoru model(
        CtiDatabaziEditoru(Zahlavi + u"\r\nx\t.\t\t18594001234568\t1\t0180\t1\tEidam"
                                     u"\r\nx\t.\t\t18594001234568\t1\t0180\t1\t"
                                     u"\r\nx\t.\t\t18594001234568\t1\t0180\t1\teidam"_s,
                           u"\tcs\t\t"_s, Prepinace));
    const DatabazeEditoru& db = model.databaze();
    const QList<ZpravaEditoru> z = TextyKUlozeni(db).vyhrady;
    // The messages are the empty product name, the Eidam/eidam clash and the nameless customer.
    QCOMPARE(z.size(), 3);
    QCOMPARE(z[0].typ, ZpravaEditoru::Typ::Chyba);
    QCOMPARE(z[0].podrizene, (QList<CastZpravy>{{u"[název] nesmí být prázdný"_s,
                                                 Odkaz{db.vyrobky[1].id, u"nazev"_s}}}));
    QCOMPARE(z[1].typ, ZpravaEditoru::Typ::Varovani);
    // The clash is a warning, not an error, and its two links skip the empty row: rows 0 and 2.
    QCOMPARE(z[1].podrizene,
             (QList<CastZpravy>{{u"[první]"_s, Odkaz{db.vyrobky[0].id, u"nazev"_s}},
                                {u"[druhý]"_s, Odkaz{db.vyrobky[2].id, u"nazev"_s}}}));
    QCOMPARE(z[2].typ, ZpravaEditoru::Typ::Chyba);
    // The customer message carries its link on the message itself, not on a part.
    QCOMPARE(z[2].odkaz, (Odkaz{db.odberatele[0].id, u"nazev"_s}));
}

// ZpravyUlozeni frames the reservations. The time is written as 07:05:09 from the QTime (7, 5, 9).
void TestEditorUlozeni::reportFrame()
{
    const QTime cas(7, 5, 9);
    // With no reservations, the report is a success line followed by a line about the backup.
    const QStringList bez = Texty(ZpravyUlozeni(cas, {}));
    QCOMPARE(bez,
             (QStringList{u"Uložení v 07:05:09 proběhlo v pořádku, nebyly zjistěny nedostatky."_s,
                          u"K záložní databázi používané před posledním zavřením Vardeku se "
                          u"můžete vrátit tlačítkem „Načíst ze zálohy“."_s}));
    const ZpravaEditoru vyhrada{ZpravaEditoru::Typ::Varovani, u"X"_s, std::nullopt, {}};
    const QList<ZpravaEditoru> s = ZpravyUlozeni(cas, {vyhrada});
    // With one reservation, the report is a heading, the reservation unchanged, and a closing Ok
    // message.
    QCOMPARE(s.size(), 3);
    QCOMPARE(s[0].text, u"Uložení v 07:05:09 proběhlo v pořádku s následujícími výhradami:"_s);
    QCOMPARE(s[1], vyhrada);
    QCOMPARE(s[2].typ, ZpravaEditoru::Typ::Ok);
}

// CelyText appends the parts to the text. No part leaves the text as it is. One part ends with a
// full stop. The last two parts are joined by " a ", and earlier parts by ", ".
void TestEditorUlozeni::joinedText_data()
{
    QTest::addColumn<QStringList>("casti");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("no parts: the text alone") << QStringList()               << "Začátek: ";
    QTest::newRow("one part")                 << QStringList{"a"}            << "Začátek: a.";
    QTest::newRow("two parts")                << QStringList{"a", "b"}       << "Začátek: a a b.";
    QTest::newRow("three parts")              << QStringList{"a", "b", "c"}  << "Začátek: a, b a c.";
    // clang-format on
}

void TestEditorUlozeni::joinedText()
{
    QFETCH(QStringList, casti);
    QFETCH(QString, text);
    // The message has no link and no parts until the loop appends each part without a link.
    ZpravaEditoru z{ZpravaEditoru::Typ::Ok, u"Začátek: "_s, std::nullopt, {}};
    for (const QString& c : casti)
        z.podrizene.append({c, std::nullopt});
    QCOMPARE(CelyText(z), text);
}

QTEST_GUILESS_MAIN(TestEditorUlozeni)
#include "tst_editorulozeni.moc"
