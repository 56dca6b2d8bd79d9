/*
 * Tests saving and restoring the form's last state. Vyplnit fills a form as an operator would and
 * takes Minule() with window geometry added. UlozMinule writes that state, or a test writes an
 * altered file directly. NactiMinule then reads it into a fresh Stojan through ObnovaFormulare.
 * The form part of the state is compared with Minule(), while window position and state arrive
 * separately in obnova. Altered files show that reading stops at the first bad line and keeps what
 * came before it, and that a missing file leaves the start defaults.
 */
#include "database/Minule.h"
#include "ui/FormularUlohy.h"

#include "FormularFixture.h"
#include "TestFolder.h"

#include <QTest>

using namespace formular;
using namespace Qt::StringLiterals;

namespace {

// UlozMinule and the direct writes must agree on this path for NactiMinule to find the file.
// Uloziste must exist before UlozMinule writes, hence the mkdir in roundTrip.
const QString Dialog = u"Uloziste/dialog.txt"_s;

// These fields include the derived ones, the OJ count and the three dates, so comparing them
// checks the handlers as well as the stored values.
const QList<Pole> TextovaPole = {
    Pole::PocetLJ,           Pole::Sarze,       Pole::PosunVyroby,
    Pole::Objednavka,        Pole::PosunDodani, Pole::DodaciList,
    Pole::PosunTrvanlivosti, Pole::DatumVyroby, Pole::DatumTrvanlivosti,
    Pole::DatumDodani,       Pole::PocetOJ};

// The form the operator leaves: Beta's English Cheddar (4 per pallet, packing date), 2,5 LJ,
// delivery in 3 days, packed yesterday, the window maximised.
StavMinule Vyplnit(Stojan& s)
{
    s.Vyber(Beta, u"[en] Cheddar"_s);
    s.Napis(Pole::Objednavka, u"OBJ 7"_s);
    s.Napis(Pole::DodaciList, u"DL 5"_s);
    s.Napis(Pole::Sarze, u"B-12"_s);
    s.Napis(Pole::PocetLJ, u"2,5"_s);
    s.Napis(Pole::PosunDodani, u"3"_s);
    s.Napis(Pole::PosunVyroby, u"-1"_s);
    // Leaving the last field first lets it normalise before the state is taken.
    s.f->Fokus(Pole::SeznamVyrobku);
    StavMinule stav = s.f->Minule();
    stav.vlevo = 1200;
    stav.nahore = 900;
    stav.sirka = 14400;
    stav.vyska = 10800;
    stav.stavOkna = 2;
    return stav;
}

// The form's own Minule() reports the window fields as 0, so the saved state is zeroed the same
// way before comparing.
StavMinule Formularova(StavMinule stav)
{
    stav.vlevo = stav.nahore = stav.sirka = stav.vyska = stav.stavOkna = 0;
    return stav;
}

} // namespace

// Registering the type lets addColumn<StavMinule> and QFETCH carry it.
Q_DECLARE_METATYPE(StavMinule)

class TestFormularMinule : public QObject {
    Q_OBJECT

private slots:
    void roundTrip();
    void twelveLines();
    void stopsAtTheFirstBadLine_data();
    void stopsAtTheFirstBadLine();
    void withoutFile();
};

void TestFormularMinule::roundTrip()
{
    TestFolder dir;
    dir.mkdir(u"Uloziste"_s);
    Stojan a;
    const StavMinule stav = Vyplnit(a);
    QCOMPARE(stav.odberatel, Beta);
    // Cheddar is index 1 because Gouda is first in Beta's list.
    QCOMPARE(stav.vyrobek, 1);
    QCOMPARE(stav.pocetLJ, u"2,5"_s);
    QCOMPARE(stav.sarze, u"B-12"_s);
    QVERIFY(UlozMinule(dir.folder(), stav));

    Stojan b;
    ObnovaFormulare obnova(*b.f);
    NactiMinule(dir.folder(), b.obsluha, obnova);
    QVERIFY(b.obsluha.allAnswered());
    QCOMPARE(b.f->Minule(), Formularova(stav));
    // Restoring went through the handlers: the OJ count, the dates and the durability row
    // follow as they did for the operator.
    for (const Pole p : TextovaPole)
        QVERIFY2(b.T(p) == a.T(p), qPrintable(Jmeno(p) + u": "_s + b.T(p)));
    // 2,5 LJ at 4 per pallet gives 10 OJ.
    QCOMPARE(b.T(Pole::PocetOJ), u"10"_s);
    // An offset of -1 from 5 December gives 4 December.
    QCOMPARE(b.T(Pole::DatumVyroby), u"04.12.2026"_s);
    QCOMPARE(b.f->popisek(Popisek::Vyroba).text, u"Datum balení:"_s);
    QVERIFY(!b.f->popisek(Popisek::ZastupceObjednavky).viditelny);
    QVERIFY(!b.f->popisek(Popisek::ZastupceDodacihoListu).viditelny);
    QCOMPARE(obnova.poloha, (ObnovaFormulare::PolohaOkna{1200, 900, 14400, 10800}));
    QCOMPARE(obnova.stavOkna, 2);
    QVERIFY(!b.f->ponechatHodnoty());
}

void TestFormularMinule::twelveLines()
{
    Stojan a;
    const StavMinule stav = Vyplnit(a);
    TestFolder dir;
    dir.write(Dialog, TextMinule(stav).split(u"\r\n"_s).first(12).join(u"\r\n"_s));

    Stojan b;
    ObnovaFormulare obnova(*b.f);
    NactiMinule(dir.folder(), b.obsluha, obnova);
    StavMinule ocekavany = Formularova(stav);
    ocekavany.sarze = u"261205"_s; // the batch the start made stays
    QCOMPARE(b.f->Minule(), ocekavany);
    QCOMPARE(b.T(Pole::PocetOJ), u"10"_s);
    QCOMPARE(obnova.poloha, (ObnovaFormulare::PolohaOkna{1200, 900, 14400, 10800}));
    QCOMPARE(obnova.stavOkna, 2);
}

void TestFormularMinule::stopsAtTheFirstBadLine_data()
{
    QTest::addColumn<int>("radek");
    QTest::addColumn<QString>("text");
    QTest::addColumn<StavMinule>("formular"); // the form afterwards
    QTest::addColumn<QString>("pocetOJ");
    QTest::addColumn<bool>("poloha");
    QTest::addColumn<bool>("stav");

    // A fresh form: Alfa, product 0 (Eidam), 1 LJ, both offsets 0, and the start batch.
    StavMinule start;
    start.odberatel = Alfa;
    start.vyrobek = 0;
    start.pocetLJ = u"1"_s;
    start.dodani = u"0"_s;
    start.vyroba = u"0"_s;
    start.sarze = u"261205"_s;
    // clang-format off
    QTest::newRow("unreadable customer: the start's choices stay") << 0 << u"x"_s << start << u"40"_s << false << false;

    // Beta chosen: Eidam is not hers, so her first product, Gouda, with fresh values; the order
    // and delivery note restored; then the restore stops and Beta's own choice keeps Gouda.
    StavMinule beta = start;
    beta.odberatel = Beta;
    beta.objednavka = u"OBJ 7"_s;
    beta.dodaciList = u"DL 5"_s;
    QTest::newRow("product beyond the list") << 3 << u"9"_s << beta << u"30"_s << false << false;

    // -1 is the file's word for no product chosen: none is, and the rest is restored.
    StavMinule bezVyrobku = beta;
    bezVyrobku.vyrobek = -1;
    bezVyrobku.pocetLJ = u"2,5"_s;
    bezVyrobku.dodani = u"3"_s;
    bezVyrobku.vyroba = u"-1"_s;
    bezVyrobku.sarze = u"B-12"_s;
    QTest::newRow("no product chosen") << 3 << u"-1"_s << bezVyrobku << u"30"_s << true << true;

    StavMinule obnoveno = beta;
    obnoveno.vyrobek = 1;
    obnoveno.pocetLJ = u"2,5"_s;
    obnoveno.dodani = u"3"_s;
    obnoveno.vyroba = u"-1"_s;
    QTest::newRow("window width not a number: what was restored stays") << 9 << u"široko"_s << obnoveno << u"10"_s << false << false;
    QTest::newRow("window state 7") << 11 << u"7"_s << obnoveno << u"10"_s << true << false;
    QTest::newRow("empty batch is not restored") << 12 << QString() << obnoveno << u"10"_s << true << true;
    // clang-format on
}

void TestFormularMinule::stopsAtTheFirstBadLine()
{
    QFETCH(int, radek);
    QFETCH(QString, text);
    QFETCH(StavMinule, formular);
    QFETCH(QString, pocetOJ);
    QFETCH(bool, poloha);
    QFETCH(bool, stav);
    Stojan a;
    // TextMinule's lines are split on CRLF, and one line chosen by its index is replaced.
    QStringList radky = TextMinule(Vyplnit(a)).split(u"\r\n"_s);
    radky[radek] = text;
    TestFolder dir;
    dir.write(Dialog, radky.join(u"\r\n"_s));

    Stojan b;
    ObnovaFormulare obnova(*b.f);
    NactiMinule(dir.folder(), b.obsluha, obnova);
    QVERIFY(b.obsluha.allAnswered());
    QCOMPARE(b.f->Minule(), formular);
    QCOMPARE(b.T(Pole::PocetOJ), pocetOJ);
    QCOMPARE(obnova.poloha.has_value(), poloha);
    QCOMPARE(obnova.stavOkna.has_value(), stav);
}

void TestFormularMinule::withoutFile()
{
    TestFolder dir;
    Stojan b;
    ObnovaFormulare obnova(*b.f);
    NactiMinule(dir.folder(), b.obsluha, obnova);
    // With no file, the start defaults stay: Alfa, Eidam, 1 LJ giving 40 OJ, and no window
    // position or state.
    QCOMPARE(b.f->vybranyOdberatel(), Alfa);
    QCOMPARE(b.f->Udaje().textVyrobku, u"Eidam"_s);
    QCOMPARE(b.T(Pole::PocetLJ), u"1"_s);
    QCOMPARE(b.T(Pole::PocetOJ), u"40"_s);
    QVERIFY(!obnova.poloha);
    QVERIFY(!obnova.stavOkna);
}

QTEST_GUILESS_MAIN(TestFormularMinule)
#include "tst_formular_minule.moc"
