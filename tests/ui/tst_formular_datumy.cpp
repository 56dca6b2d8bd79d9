/*
 * Tests the job form's date handling with today as 5 December 2026. The first slots check free
 * functions: reading typed dates, day offsets between dates, batch text from a format, and the
 * words for an offset. The rest drive a form through the Stojan fixture. Napis types into a field,
 * Fokus moves focus away (which is what normalises the field left behind), and T reads a field's
 * text. The midnight slot moves the fixture's clock s.ted and calls TikCasu to show dates rolling
 * while offsets stay.
 */
#include "common/Datumy.h"
#include "ui/FormularUlohy.h"
#include "ui/PoleFormulare.h"

#include "FormularFixture.h"

#include <QTest>

using namespace formular;
using namespace Qt::StringLiterals;

// The three date rows of the job form on 5 December 2026: day offsets beside dates, the words
// of the offsets, the production and durability rows linked by the shelf life, and midnight.
class TestFormularDatumy : public QObject {
    Q_OBJECT

private slots:
    void readingDates_data();
    void readingDates();
    void offsetOfADate_data();
    void offsetOfADate();
    void batchFormat_data();
    void batchFormat();
    void words_data();
    void words();
    void offsetTypedShowsDateAndWords();
    void dateTypedSetsOffset_data();
    void dateTypedSetsOffset();
    void offsetNormalisedOnLeaving_data();
    void offsetNormalisedOnLeaving();
    void shelfLifeLink_data();
    void shelfLifeLink();
    void midnight();
};

void TestFormularDatumy::readingDates_data()
{
    // jeDatum is JeDatum's answer and datum is DatumZTextu's result. The 99999 row is the only one
    // where they disagree: the text has the shape of a date, but no QDate exists for it.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("jeDatum");
    QTest::addColumn<QDate>("datum"); // invalid: the reading fails

    // clang-format off
    QTest::newRow("two-digit year") << u"5.12.26"_s << true << QDate(2026, 12, 5);
    QTest::newRow("four-digit year") << u"24.12.2026"_s << true << QDate(2026, 12, 24);
    // Day 31 is not checked against the month's length. February 2026 has 28 days, so 31 runs 3
    // days past 28 February and lands on 3 March.
    QTest::newRow("day beyond the month runs on") << u"31.2.26"_s << true << QDate(2026, 3, 3);
    // With no year given, the year comes from the dnes passed to DatumZTextu, here 2026.
    QTest::newRow("day and month: this year") << u"1.1"_s << true << QDate(2026, 1, 1);
    QTest::newRow("blanks after the points") << u"5. 12. 2026"_s << true << QDate(2026, 12, 5);
    QTest::newRow("a trailing point: this year's") << u"24.12."_s << true << QDate(2026, 12, 24);
    QTest::newRow("a trailing point after the year") << u"24.12.26."_s << true << QDate(2026, 12, 24);
    QTest::newRow("a year no calendar has: a date that cannot be read") << u"1.1.99999"_s << true << QDate();
    // Month 13, day 32 and day 0 are refused outright, while 31.2 runs on. The rows thus require
    // only day 1 to 31 and month 1 to 12.
    QTest::newRow("month 13") << u"1.13.26"_s << false << QDate();
    QTest::newRow("day 32") << u"32.1.26"_s << false << QDate();
    QTest::newRow("day 0") << u"0.1"_s << false << QDate();
    QTest::newRow("one part") << u"24"_s << false << QDate();
    QTest::newRow("four parts") << u"1.2.3.4"_s << false << QDate();
    // Slashes are accepted as separators in the same day, month, year order as points.
    QTest::newRow("day, month, year with slashes") << u"6/12/2026"_s << true << QDate(2026, 12, 6);
    QTest::newRow("words") << u"zítra"_s << false << QDate();
    // clang-format on
}

void TestFormularDatumy::readingDates()
{
    QFETCH(QString, text);
    QFETCH(bool, jeDatum);
    QFETCH(QDate, datum);
    const QDate dnes(2026, 12, 5);
    QCOMPARE(JeDatum(text), jeDatum);
    const std::optional<QDate> precteno = DatumZTextu(text, dnes);
    // value_or turns a failed read (nullopt) into an invalid QDate, so one column covers both
    // outcomes.
    QCOMPARE(precteno.value_or(QDate()), datum);
}

void TestFormularDatumy::offsetOfADate_data()
{
    QTest::addColumn<QDateTime>("ted");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<qint64>("posun");

    // Offsets count calendar days and ignore the time of day. At 23:59:59 tomorrow is still 1, and
    // at 00:00:01 yesterday is still -1.
    const QDate dnes(2026, 12, 5);
    // clang-format off
    QTest::newRow("today in the morning") << QDateTime(dnes, QTime(10, 30)) << dnes << qint64(0);
    QTest::newRow("today at midnight") << QDateTime(dnes, QTime(0, 0)) << dnes << qint64(0);
    QTest::newRow("tomorrow late in the evening") << QDateTime(dnes, QTime(23, 59, 59)) << dnes.addDays(1) << qint64(1);
    QTest::newRow("yesterday") << QDateTime(dnes, QTime(0, 0, 1)) << dnes.addDays(-1) << qint64(-1);
    // 24 minus 5 gives 19.
    QTest::newRow("24 December") << QDateTime(dnes, QTime(10, 30)) << QDate(2026, 12, 24) << qint64(19);
    // A day whose length in hours differs from 24 still counts as one day.
    QTest::newRow("day of a clock change") << QDateTime(QDate(2026, 10, 25), QTime(0, 30)) << QDate(2026, 10, 26) << qint64(1);
    // clang-format on
}

void TestFormularDatumy::offsetOfADate()
{
    QFETCH(QDateTime, ted);
    QFETCH(QDate, datum);
    QFETCH(qint64, posun);
    QCOMPARE(PosunDnu(datum, ted), posun);
}

void TestFormularDatumy::batchFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("sarze");

    // clang-format off
    QTest::newRow("year, month, day") << u"yyMMDD"_s << u"261205"_s;
    QTest::newRow("day, month, year") << u"DDMMyy"_s << u"051226"_s;
    QTest::newRow("month, day, year") << u"MMDDyy"_s << u"120526"_s;
    // Single D and M drop the leading zero and yyyy gives four digits: 5, 12 and 2026 make
    // 5122026.
    QTest::newRow("short day and month, long year") << u"DMyyyy"_s << u"5122026"_s;
    // Characters that are not a token are copied as they stand.
    QTest::newRow("other characters as they are") << u"L-yyMMDD"_s << u"L-261205"_s;
    QTest::newRow("empty format") << QString() << QString();
    // clang-format on
}

void TestFormularDatumy::batchFormat()
{
    QFETCH(QString, format);
    QFETCH(QString, sarze);
    QCOMPARE(TextSarze(format, QDate(2026, 12, 5)), sarze);
}

void TestFormularDatumy::words_data()
{
    QTest::addColumn<QString>("posun");
    QTest::addColumn<QString>("slova");

    // clang-format off
    QTest::newRow("-1") << u"-1"_s << u"před 1 dnem"_s;
    QTest::newRow("0") << u"0"_s << u"za 0 dní"_s;
    QTest::newRow("1") << u"1"_s << u"za 1 den"_s;
    QTest::newRow("2") << u"2"_s << u"za 2 dny"_s;
    QTest::newRow("3") << u"3"_s << u"za 3 dny"_s;
    QTest::newRow("4") << u"4"_s << u"za 4 dny"_s;
    QTest::newRow("5") << u"5"_s << u"za 5 dní"_s;
    QTest::newRow("12") << u"12"_s << u"za 12 dní"_s;
    QTest::newRow("-3") << u"-3"_s << u"před 3 dny"_s;
    QTest::newRow("-5") << u"-5"_s << u"před 5 dny"_s;
    // An empty offset reads as 0.
    QTest::newRow("empty") << QString() << u"za 0 dní"_s;
    // A fraction typed with a decimal comma is kept as typed in the words and takes dny.
    QTest::newRow("fraction while typing") << u"2,5"_s << u"za 2,5 dny"_s;
    // clang-format on
}

void TestFormularDatumy::words()
{
    QFETCH(QString, posun);
    QFETCH(QString, slova);
    QCOMPARE(NapisTextove(posun), slova);
}

void TestFormularDatumy::offsetTypedShowsDateAndWords()
{
    Stojan s;
    // The date follows at once while typing: 5 December plus 2 gives 07.12.2026, written
    // dd.MM.yyyy.
    s.Napis(Pole::PosunVyroby, u"2"_s);
    QCOMPARE(s.T(Pole::DatumVyroby), u"07.12.2026"_s);
    // Index 1 is the production row and index 0 the delivery row, as the PosunDodani check at the
    // end shows.
    QVERIFY(!s.f->slova(1).viditelne); // the number itself shows while typing
    s.f->Fokus(Pole::SeznamVyrobku);
    QVERIFY(s.f->slova(1).viditelne);
    // SlovaPosunu holds prefix, number and suffix separately.
    QCOMPARE(s.f->slova(1).slova, (SlovaPosunu{u"za "_s, u"2"_s, u" dny"_s}));
    s.Napis(Pole::PosunDodani, u"-1"_s);
    QCOMPARE(s.T(Pole::DatumDodani), u"04.12.2026"_s);
    // Leaving for no field at all also shows the words.
    s.f->Fokus(Pole::Zadne);
    QCOMPARE(s.f->slova(0).slova, (SlovaPosunu{u"před "_s, u"1"_s, u" dnem"_s}));
}

void TestFormularDatumy::dateTypedSetsOffset_data()
{
    QTest::addColumn<Pole>("pole");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Pole>("posunPole");
    QTest::addColumn<QString>("posun");
    QTest::addColumn<QString>("poOdchodu"); // the date field once left

    // clang-format off
    QTest::newRow("24.12.26 is 19 days on") << Pole::DatumVyroby << u"24.12.26"_s << Pole::PosunVyroby << u"19"_s << u"24.12.2026"_s;
    // From 3 March to 3 December is 275 days, and 2 more reach 5 December, so 3 March is -277.
    QTest::newRow("31.2.26 runs into March") << Pole::DatumVyroby << u"31.2.26"_s << Pole::PosunVyroby << u"-277"_s << u"03.03.2026"_s;
    // 5 December is day 339 of 2026 and 1 January is day 1, so the offset is -338.
    QTest::newRow("1.1 is this year's, late in the year negative") << Pole::DatumTrvanlivosti << u"1.1"_s << Pole::PosunTrvanlivosti << u"-338"_s << u"01.01.2026"_s;
    QTest::newRow("24.12. with the point typed after the month") << Pole::DatumVyroby << u"24.12."_s << Pole::PosunVyroby << u"19"_s << u"24.12.2026"_s;
    QTest::newRow("delivery tomorrow") << Pole::DatumDodani << u"6.12.2026"_s << Pole::PosunDodani << u"1"_s << u"06.12.2026"_s;
    QTest::newRow("blanks after the points") << Pole::DatumDodani << u"8. 12. 2026"_s << Pole::PosunDodani << u"3"_s << u"08.12.2026"_s;
    // An incomplete or refused date leaves the offset at 0, and on leaving the field shows today's
    // date again.
    QTest::newRow("half a date changes nothing") << Pole::DatumVyroby << u"24."_s << Pole::PosunVyroby << u"0"_s << u"05.12.2026"_s;
    QTest::newRow("no date changes nothing") << Pole::DatumDodani << u"32.1.26"_s << Pole::PosunDodani << u"0"_s << u"05.12.2026"_s;
    // clang-format on
}

void TestFormularDatumy::dateTypedSetsOffset()
{
    QFETCH(Pole, pole);
    QFETCH(QString, text);
    QFETCH(Pole, posunPole);
    QFETCH(QString, posun);
    QFETCH(QString, poOdchodu);
    Stojan s;
    s.Napis(pole, text);
    // znacka is up while the field holds the operator's raw text. It is down after leaving, once
    // the date is rewritten as dd.MM.yyyy.
    QVERIFY(s.f->pole(pole).znacka);
    QCOMPARE(s.T(pole), text); // read as it stands while the operator types
    QCOMPARE(s.T(posunPole), posun);
    // Moving focus to the product list is what leaves the date field and triggers the rewrite.
    s.f->Fokus(Pole::SeznamVyrobku);
    QVERIFY(!s.f->pole(pole).znacka);
    QCOMPARE(s.T(pole), poOdchodu);
    QCOMPARE(s.T(posunPole), posun);
}

void TestFormularDatumy::offsetNormalisedOnLeaving_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("posun");
    QTest::addColumn<QString>("datum");

    // clang-format off
    QTest::newRow("3,7 is 3") << u"3,7"_s << u"3"_s << u"08.12.2026"_s;
    QTest::newRow("-2,5 is -3") << u"-2,5"_s << u"-3"_s << u"02.12.2026"_s;
    // A date typed into an offset field is read as a date and turned into its offset: 24 December
    // is 19.
    QTest::newRow("a date typed into the offset") << u"24.12"_s << u"19"_s << u"24.12.2026"_s;
    QTest::newRow("a date with a trailing point") << u"24.12."_s << u"19"_s << u"24.12.2026"_s;
    QTest::newRow("a full date") << u"1.12.2026"_s << u"-4"_s << u"01.12.2026"_s;
    QTest::newRow("no number is today") << u"abc"_s << u"0"_s << u"05.12.2026"_s;
    QTest::newRow("empty is today") << QString() << u"0"_s << u"05.12.2026"_s;
    // Text shaped like a date but with no QDate is left untouched in the offset field, and the
    // date stays today.
    QTest::newRow("a date no calendar has stays as typed") << u"1.1.99999"_s << u"1.1.99999"_s << u"05.12.2026"_s;
    // clang-format on
}

void TestFormularDatumy::offsetNormalisedOnLeaving()
{
    QFETCH(QString, text);
    QFETCH(QString, posun);
    QFETCH(QString, datum);
    Stojan s;
    s.Napis(Pole::PosunVyroby, text);
    // The date is checked before leaving to show that typed text already takes effect.
    QCOMPARE(s.T(Pole::DatumVyroby), datum);
    s.f->Fokus(Pole::SeznamVyrobku);
    QCOMPARE(s.T(Pole::PosunVyroby), posun);
    QCOMPARE(s.T(Pole::DatumVyroby), datum);
}

void TestFormularDatumy::shelfLifeLink_data()
{
    QTest::addColumn<Pole>("pole");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("vyroba");      // PosunVyroby
    QTest::addColumn<QString>("datumVyroby"); // DatumVyroby
    QTest::addColumn<QString>("trvanlivost"); // PosunTrvanlivosti
    // Nothing moves focus in this test, so the field typed into keeps its raw text, as the date
    // columns of the last two rows show.
    QTest::addColumn<QString>("datumTrvanlivosti");

    // clang-format off
    // Eidam keeps 10 days.
    QTest::newRow("production offset moves durability") << Pole::PosunVyroby << u"2"_s << u"2"_s << u"07.12.2026"_s << u"12"_s << u"17.12.2026"_s;
    // Durability 20 minus the 10 days puts production at 10, which gives 15 December.
    QTest::newRow("durability offset moves production") << Pole::PosunTrvanlivosti << u"20"_s << u"10"_s << u"15.12.2026"_s << u"20"_s << u"25.12.2026"_s;
    QTest::newRow("durability date moves production") << Pole::DatumTrvanlivosti << u"25.12.26"_s << u"10"_s << u"15.12.2026"_s << u"20"_s << u"25.12.26"_s;
    // 1 December is -4. Durability is -4+10 = 6, which gives 11 December.
    QTest::newRow("production date moves durability") << Pole::DatumVyroby << u"1.12.26"_s << u"-4"_s << u"1.12.26"_s << u"6"_s << u"11.12.2026"_s;
    // clang-format on
}

void TestFormularDatumy::shelfLifeLink()
{
    QFETCH(Pole, pole);
    QFETCH(QString, text);
    QFETCH(QString, vyroba);
    QFETCH(QString, datumVyroby);
    QFETCH(QString, trvanlivost);
    QFETCH(QString, datumTrvanlivosti);
    Stojan s;
    s.Napis(pole, text);
    QCOMPARE(s.T(Pole::PosunVyroby), vyroba);
    QCOMPARE(s.T(Pole::DatumVyroby), datumVyroby);
    QCOMPARE(s.T(Pole::PosunTrvanlivosti), trvanlivost);
    QCOMPARE(s.T(Pole::DatumTrvanlivosti), datumTrvanlivosti);
    QCOMPARE(s.f->Udaje().dnyVyroby, vyroba); // the label job reads the production offset
}

void TestFormularDatumy::midnight()
{
    Stojan s;
    s.Napis(Pole::PosunDodani, u"1"_s);
    s.Napis(Pole::PosunVyroby, u"-2"_s);
    // Durability here is -2 plus Eidam's 10 days, which is 8, so 13 December.
    s.f->Fokus(Pole::SeznamVyrobku);
    QCOMPARE(s.T(Pole::DatumDodani), u"06.12.2026"_s);
    QCOMPARE(s.T(Pole::DatumVyroby), u"03.12.2026"_s);
    QCOMPARE(s.T(Pole::DatumTrvanlivosti), u"13.12.2026"_s);

    // At 23:59:30 it is still 5 December: no date moves and the daily stamp stays 05122026
    // (ddMMyyyy).
    s.ted = QDateTime(QDate(2026, 12, 5), QTime(23, 59, 30));
    s.f->TikCasu();
    QCOMPARE(s.T(Pole::DatumDodani), u"06.12.2026"_s);
    QCOMPARE(s.f->denniRazitko(), u"05122026"_s);

    // After midnight the offsets stay as typed and every date is recomputed from the new today,
    // each one day later.
    s.ted = QDateTime(QDate(2026, 12, 6), QTime(0, 0, 30));
    s.f->TikCasu();
    QCOMPARE(s.f->denniRazitko(), u"06122026"_s);
    QCOMPARE(s.T(Pole::DatumDodani), u"07.12.2026"_s);
    QCOMPARE(s.T(Pole::DatumVyroby), u"04.12.2026"_s);
    QCOMPARE(s.T(Pole::DatumTrvanlivosti), u"14.12.2026"_s);
    QCOMPARE(s.T(Pole::PosunDodani), u"1"_s);
    QCOMPARE(s.T(Pole::PosunVyroby), u"-2"_s);
    QCOMPARE(s.T(Pole::PosunTrvanlivosti), u"8"_s);
    QCOMPARE(s.f->slova(0).slova, (SlovaPosunu{u"za "_s, u"1"_s, u" den"_s}));
}

// QTEST_GUILESS_MAIN builds a QCoreApplication main that runs each private slot. The class is
// declared in this .cpp, which is why its moc output is included below.
QTEST_GUILESS_MAIN(TestFormularDatumy)
#include "tst_formular_datumy.moc"
