/*
 * Checks the password prompts for the database and for the register against a scripted operator.
 * Each row lists the answers typed in turn. The test turns them into an expected sequence of
 * prompts and, after every wrong non-empty answer, an error box. It then runs HesloDatabaze or
 * HesloEvidence and checks the result and that every scripted step was used, so an extra or
 * missing prompt fails the row.
 */
#include "database/Hesla.h"

#include "ScriptedObsluha.h"

#include <QTest>

namespace {
using namespace Qt::StringLiterals;
} // namespace

class TestHesla : public QObject {
    Q_OBJECT

private slots:
    void asksUntilRightOrGivenUp_data();
    void asksUntilRightOrGivenUp();
};

void TestHesla::asksUntilRightOrGivenUp_data()
{
    QTest::addColumn<bool>("evidence");       // HesloEvidence, else HesloDatabaze
    QTest::addColumn<QString>("reason");      // zprava
    QTest::addColumn<bool>("mandatory");      // povinne
    QTest::addColumn<QString>("appendix");    // dodatek (register only)
    QTest::addColumn<QString>("question");    // the prompt the operator sees
    QTest::addColumn<QStringList>("answers"); // typed answers; after each wrong one the error
                                              // box gets Retry, after the last one Cancel
    QTest::addColumn<QString>("error");       // the error box's text
    QTest::addColumn<bool>("result");

    // Exact texts the prompt and the error box must show; CR LF joins their lines.
    const QString zmena = u"Byla zjištěna změna v databázi."_s;
    const QString otazkaZmeny = zmena + u"\r\nZadejte heslo k databázi:"_s;
    const QString editor = u"Vstup do editoru je chráněný."_s;
    const QString otazkaEditoru = editor + u"\r\nZadejte heslo k databázi:"_s;
    // A mandatory password puts one more sentence before the wrong-password line of the error box.
    const QString povinnaDatabaze =
        u"Zadání hesla pro změnu databáze je za této situace povinné.\r\nNesprávné heslo!"_s;
    const QString povinnaEvidence =
        u"Zadání hesla pro úpravu evidence je za této situace povinné.\r\nNesprávné heslo!"_s;
    const QString nespravne = u"Nesprávné heslo!"_s;

    // clang-format off
    QTest::newRow("database password at once") << false << zmena << true << QString() << otazkaZmeny << QStringList{u"zlutyzamek"_s} << QString() << true;
    // An empty answer ends at once, so no error box is scripted for it.
    QTest::newRow("empty answer: false without the error box") << false << zmena << true << QString() << otazkaZmeny << QStringList{QString()} << QString() << false;
    // A trailing space makes the answer wrong: the answer is not trimmed.
    QTest::newRow("wrong, then right, with the mandatory sentence") << false << zmena << true << QString() << otazkaZmeny << QStringList{u"zlutyzamek "_s, u"zlutyzamek"_s} << povinnaDatabaze << true;
    QTest::newRow("wrong, then Cancel in the error box") << false << zmena << true << QString() << otazkaZmeny << QStringList{u"heslo"_s} << povinnaDatabaze << false;
    QTest::newRow("not mandatory: no mandatory sentence") << false << editor << false << QString() << otazkaEditoru << QStringList{u"x"_s, u"y"_s, u"zlutyzamek"_s} << nespravne << true;
    QTest::newRow("letter case counts") << false << editor << false << QString() << otazkaEditoru << QStringList{u"ZlutyZamek"_s} << nespravne << false;
    QTest::newRow("wrong, then an empty answer ends the loop") << false << editor << false << QString() << otazkaEditoru << QStringList{u"x"_s, QString()} << nespravne << false;
    // Each mode accepts only its own password.
    QTest::newRow("the register password does not open the database") << false << editor << false << QString() << otazkaEditoru << QStringList{u"oranzovyklic"_s} << nespravne << false;
    // The appendix follows the question line, and the database password counts as wrong in this
    // mode.
    QTest::newRow("register password with an appendix") << true << u"Evidence byla změněna."_s << true << u"\r\n(změna se vrátí)"_s << u"Evidence byla změněna.\r\nZadejte heslo k evidenci:\r\n(změna se vrátí)"_s << QStringList{u"zlutyzamek"_s, u"oranzovyklic"_s} << povinnaEvidence << true;
    // Without a reason the prompt is only the question line.
    QTest::newRow("register password without a reason") << true << QString() << false << QString() << u"Zadejte heslo k evidenci:"_s << QStringList{u"spatne"_s} << nespravne << false;
    // clang-format on
}

void TestHesla::asksUntilRightOrGivenUp()
{
    QFETCH(bool, evidence);
    QFETCH(QString, reason);
    QFETCH(bool, mandatory);
    QFETCH(QString, appendix);
    QFETCH(QString, question);
    QFETCH(QStringList, answers);
    QFETCH(QString, error);
    QFETCH(bool, result);

    // Only the mode's own password is right, and that decides where error boxes are scripted
    // below.
    const QString heslo = evidence ? u"oranzovyklic"_s : u"zlutyzamek"_s;
    const QString titulek = evidence ? u"Heslo k evidenci"_s : u"Heslo k databázi"_s;
    const RezimDotazu rezim = evidence ? RezimDotazu::HesloEvidence : RezimDotazu::HesloDatabaze;
    ScriptedObsluha obsluha;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        // The field always opens empty: the password is never offered.
        obsluha.expectPrompt(question, titulek, rezim, mandatory, QString()).answer(answers[i]);
        // Empty answers and the right one get no error box; after either one the function is
        // expected to stop asking.
        if (!answers[i].isEmpty() && answers[i] != heslo) {
            // Retry keeps the loop asking while more answers follow; the last wrong answer gets
            // Cancel, which must end with false.
            obsluha.expectMessage(error, u"Chyba"_s, Ikona::Stop, Tlacitka::ZnovuStorno)
                .answer(i + 1 < answers.size() ? Tlacitko::Znovu : Tlacitko::Storno);
        }
    }
    // Only the register prompt takes an appendix.
    const bool vysledek = evidence ? HesloEvidence(obsluha, reason, mandatory, appendix)
                                   : HesloDatabaze(obsluha, reason, mandatory);
    QCOMPARE(vysledek, result);
    QVERIFY(obsluha.allAnswered());
}

QTEST_APPLESS_MAIN(TestHesla)
#include "tst_hesla.moc"
