// The support log as support reads it: the lines a label job, a crossing out and a refused
// password leave, its rotation at the size limit, and a log that cannot be written, which
// must change nothing else.
#include "common/Protokol.h"

#include "Evidence.h"
#include "FakeProhlizec.h"
#include "Konfigurace.h"
#include "Okno.h"
#include "ScriptedObsluha.h"
#include "TestFolder.h"
#include "VzorovaDatabaze.h"
#include "common/ObsluhaSProtokolem.h"
#include "label/Gs1.h"
#include "register/Skrtani.h"
#include "ui/HlavniOkno.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString Log = QStringLiteral("Uloziste/vardek.log");
const QString StaryLog = QStringLiteral("Uloziste/vardek.log.1");
const QDateTime ted(QDate(2026, 12, 5), QTime(10, 30));

// The events of the log, in order, without their times; every line must carry a time.
QStringList Udalosti(const TestFolder& slozka, const QString& soubor = Log)
{
    QStringList udalosti;
    const QByteArray obsah = slozka.readBytes(soubor);
    if (obsah.isEmpty())
        return udalosti;
    if (!obsah.endsWith('\n')) {
        QTest::qFail("the log does not end with a whole line", __FILE__, __LINE__);
        return udalosti;
    }
    for (const QByteArray& radek : obsah.chopped(1).split('\n')) {
        const QString text = QString::fromUtf8(radek);
        if (!QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                 .isValid() ||
            text.mid(19, 1) != QStringLiteral(" ")) {
            QTest::qFail(qPrintable(QStringLiteral("a line without its time: ") + text), __FILE__,
                         __LINE__);
            return udalosti;
        }
        udalosti << text.mid(20);
    }
    return udalosti;
}

// The main window of a folder, its operator's errors going to the log as in the program.
struct Beh {
    explicit Beh(const TestFolder& slozka)
        : obsluha(skript), okno(
                               slozka.folder(), obsluha, web, {}, [] { return ted; }, QString())
    {
    }
    FakeProhlizec web;
    ScriptedObsluha skript;
    ObsluhaSProtokolem obsluha;
    HlavniOkno okno;

    // Prepares two units of the product, prints them and answers the confirmation.
    void DveJednotky()
    {
        const auto& seznam = okno.formular().seznamVyrobku();
        for (int i = 0; i < seznam.size(); ++i) {
            if (seznam[i].text == QStringLiteral("Eidam 30% plátky 100 g"))
                QVERIFY(okno.formular().VyberVyrobek(i));
        }
        okno.formular().ZmenaTextu(Pole::PocetLJ, QStringLiteral("2"));
        okno.formular().ZmenaTextu(Pole::Objednavka, QStringLiteral("OBJ-77"));
        okno.PripravitNeboTisknout();
        QCOMPARE(okno.nahled().stav(), StavNahledu::Nahled);
    }
};

enum class Konec { Potvrzeno, Nepotvrzeno, Storno, TiskZrusen };

// The line a prepared job of the two Eidam units on serials 41 and 42 leaves, and its units.
const QString Jednotky =
    QStringLiteral("2 LJ, SSCC ") + SsccSerialu(41) + QStringLiteral(" až ") + SsccSerialu(42);

// Writes a line as a user without the rights of root would, in a child process; its exit code
// says whether Zaloguj reported the line written.
bool ZalogujJakoNekdoJiny(const TestFolder& slozka)
{
    const pid_t dite = ::fork();
    if (dite == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        ZacniProtokol(slozka.folder());
        ::_exit(Zaloguj(QStringLiteral("Zkouška")) ? 0 : 1);
    }
    int stav = 0;
    ::waitpid(dite, &stav, 0);
    return WIFEXITED(stav) && WEXITSTATUS(stav) == 0;
}

} // namespace

Q_DECLARE_METATYPE(Konec)

class TestProtokol : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { UkonciProtokol(); }

    void lineIsOneTimedUtf8Line_data();
    void lineIsOneTimedUtf8Line();
    void nothingIsLoggedBeforeTheLogStarts();
    void labelJobLeavesItsLines_data();
    void labelJobLeavesItsLines();
    void crossingOutAndRefusedPasswords_data();
    void crossingOutAndRefusedPasswords();
    void damagedRegisterCheckAndRepair();
    void rotatesAtTheLimitKeepingOneOldLog_data();
    void rotatesAtTheLimitKeepingOneOldLog();
    void unwritableLogIsSkippedAndTheJobGoesOn_data();
    void unwritableLogIsSkippedAndTheJobGoesOn();
    void unwritableForAnOrdinaryUser();
};

void TestProtokol::lineIsOneTimedUtf8Line_data()
{
    QTest::addColumn<QString>("udalost");
    QTest::addColumn<QByteArray>("radek");

    const QString cas = QStringLiteral("2026-12-05 10:30:00 ");
    // clang-format off
    QTest::newRow("Czech text")        << QStringLiteral("Zaevidováno: 2 LJ, odběratel „Coop Tábor“")
                                       << (cas + QStringLiteral("Zaevidováno: 2 LJ, odběratel „Coop Tábor“\n")).toUtf8();
    QTest::newRow("message of lines")  << QStringLiteral("Chyba!: Soubor chybí.\r\nNevíte-li, jak\r\n")
                                       << (cas + QStringLiteral("Chyba!: Soubor chybí. | Nevíte-li, jak\n")).toUtf8();
    QTest::newRow("tabs and spaces")   << QStringLiteral("  a\tb \n\n c  ")
                                       << (cas + QStringLiteral("a | b | c\n")).toUtf8();
    // clang-format on
}

void TestProtokol::lineIsOneTimedUtf8Line()
{
    QFETCH(QString, udalost);
    QFETCH(QByteArray, radek);
    QCOMPARE(RadekProtokolu(ted, udalost), radek);
}

void TestProtokol::nothingIsLoggedBeforeTheLogStarts()
{
    const TestFolder slozka = InstalaceSDemem(3);
    QVERIFY(!Zaloguj(QStringLiteral("nikam")));
    ZacniProtokol(slozka.folder());
    QVERIFY(Zaloguj(QStringLiteral("sem")));
    UkonciProtokol();
    QVERIFY(!Zaloguj(QStringLiteral("nikam")));
    QCOMPARE(Udalosti(slozka), QStringList{QStringLiteral("sem")});
}

void TestProtokol::labelJobLeavesItsLines_data()
{
    QTest::addColumn<Konec>("konec");
    QTest::addColumn<QStringList>("poPripravene"); // the events after the prepared job

    const QString vytisteno =
        QStringLiteral("Etikety vytištěny na tiskárně vardek (úloha 1): ") + Jednotky;
    // clang-format off
    QTest::newRow("printed and confirmed") << Konec::Potvrzeno << QStringList{
        vytisteno, QStringLiteral("Tisk potvrzen: ") + Jednotky,
        QStringLiteral("Kontrola evidence: v pořádku"), QStringLiteral("Zaevidováno: ") + Jednotky};
    QTest::newRow("printed, not confirmed") << Konec::Nepotvrzeno << QStringList{
        vytisteno, QStringLiteral("Tisk nepotvrzen, etikety zůstávají v náhledu: ") + Jednotky};
    QTest::newRow("cancelled in the preview") << Konec::Storno << QStringList{
        QStringLiteral("Etikety zrušeny (Storno), SSCC zůstávají volná: ") + Jednotky};
    QTest::newRow("print dialog cancelled") << Konec::TiskZrusen << QStringList{
        QStringLiteral("Tisk etiket zrušen v tiskovém dialogu: ") + Jednotky};
    // clang-format on
}

void TestProtokol::labelJobLeavesItsLines()
{
    QFETCH(Konec, konec);
    QFETCH(QStringList, poPripravene);

    const TestFolder slozka = InstalaceSDemem(40);
    ZacniProtokol(slozka.folder());
    Beh beh(slozka);
    beh.okno.Nacti();
    beh.DveJednotky();
    switch (konec) {
    case Konec::Potvrzeno:
    case Konec::Nepotvrzeno:
        beh.okno.PripravitNeboTisknout();
        beh.skript
            .expectMessage(OtazkaPotvrzeni(4), QStringLiteral("Důležitý dotaz!"), Ikona::Otaznik,
                           Tlacitka::AnoNe)
            .answer(konec == Konec::Potvrzeno ? Tlacitko::Ano : Tlacitko::Ne);
        beh.okno.PotvrdTisk();
        break;
    case Konec::Storno:
        beh.okno.Storno();
        break;
    case Konec::TiskZrusen:
        beh.web.nastavVysledekTisku({VysledekTiskuStranky::Stav::Zruseno, {}, 0, {}});
        beh.okno.PripravitNeboTisknout();
        break;
    }
    QVERIFY(beh.skript.allAnswered());
    QCOMPARE(beh.okno.poradoveCislo(), konec == Konec::Potvrzeno ? 43 : 41);

    const QStringList ocekavane =
        QStringList{QStringLiteral("Kontrola evidence: v pořádku"),
                    QStringLiteral("Etikety připraveny: odběratel „%1“, výrobek „Eidam 30% "
                                   "plátky 100 g“, počet OJ 80, šarže 261205, objednávka OBJ-77, ")
                            .arg(beh.okno.databaze().odberatele.first().nazev) +
                        Jednotky} +
        poPripravene;
    QCOMPARE(Udalosti(slozka), ocekavane);
}

void TestProtokol::crossingOutAndRefusedPasswords_data()
{
    QTest::addColumn<QStringList>("odpovedi"); // typed into the password prompt, in turn
    QTest::addColumn<bool>("vyskrtnuto");
    QTest::addColumn<QStringList>("udalosti");

    const QString heslo = HesloEvidenceText();
    const QString spatne = QStringLiteral("zelenyklic");
    const QString odmitnuto = QStringLiteral("Heslo k evidenci: nesprávné heslo odmítnuto");
    const QString chyba = QStringLiteral("Chyba: Chyba: Nesprávné heslo!");
    const QString vyskrtnuta = QStringLiteral("Vyškrtnuta logistická jednotka SSCC ") +
                               SsccSerialu(7) + QStringLiteral(" (Evidence\\evidence.html)");
    const QString kontrola = QStringLiteral("Kontrola evidence: v pořádku");
    // clang-format off
    QTest::newRow("right password")         << QStringList{heslo} << true
                                            << QStringList{kontrola, vyskrtnuta};
    QTest::newRow("wrong, then right")      << QStringList{spatne, heslo} << true
                                            << QStringList{odmitnuto, chyba, kontrola, vyskrtnuta};
    QTest::newRow("wrong, then given up")   << QStringList{spatne, QString()} << false
                                            << QStringList{odmitnuto, chyba,
                                                   QStringLiteral("Heslo k evidenci: nezadáno, zadání zrušeno")};
    // clang-format on
}

void TestProtokol::crossingOutAndRefusedPasswords()
{
    QFETCH(QStringList, odpovedi);
    QFETCH(bool, vyskrtnuto);
    QFETCH(QStringList, udalosti);

    const TestFolder slozka = Instalace(25);
    ZacniProtokol(slozka.folder());
    Okno okno(slozka);
    ObsluhaSProtokolem obsluha(okno.obsluha);
    for (qsizetype i = 0; i < odpovedi.size(); ++i) {
        OcekavejHeslo(okno.obsluha, QStringLiteral("Škrtání v evidenci je chráněno heslem."), false)
            .answer(odpovedi[i]);
        if (i + 1 < odpovedi.size())
            okno.obsluha
                .expectMessage(QStringLiteral("Nesprávné heslo!"), QStringLiteral("Chyba"),
                               Ikona::Stop, Tlacitka::ZnovuStorno)
                .answer(Tlacitko::Znovu);
    }
    bool odemceno = false;
    QCOMPARE(Vyskrtnout({slozka.folder(), obsluha, QString(), odemceno, 26}, SsccSerialu(7)),
             vyskrtnuto);
    QVERIFY(okno.obsluha.allAnswered());
    QCOMPARE(Udalosti(slozka), udalosti);
    // Neither a wrong password nor the right one is ever written down.
    const QByteArray log = slozka.readBytes(Log);
    QVERIFY(!log.contains("zelenyklic"));
    QVERIFY(!log.contains(konfigurace::HesloKEvidenci));
}

void TestProtokol::damagedRegisterCheckAndRepair()
{
    // A register page changed by hand: the check finds the broken seal, the password lets it
    // repair the page from its backup, and the check after the repair finds it whole.
    const TestFolder slozka = Instalace(25);
    slozka.writeBytes(QStringLiteral("Evidence/evidence.html"),
                      slozka.readBytes(QStringLiteral("Evidence/evidence.html")) + ' ');
    ZacniProtokol(slozka.folder());
    Okno okno(slozka);
    OcekavejHeslo(okno.obsluha, Zasah, true).answer(HesloEvidenceText());
    okno.evidence.KontrolaPriStartu();
    QVERIFY(okno.obsluha.allAnswered());
    QCOMPARE(Udalosti(slozka),
             (QStringList{QStringLiteral("Kontrola evidence: porušená pečeť evidence"),
                          QStringLiteral("Oprava evidence: porušená evidence obnovena ze zálohy"),
                          QStringLiteral("Kontrola evidence: v pořádku")}));
}

void TestProtokol::rotatesAtTheLimitKeepingOneOldLog_data()
{
    QTest::addColumn<qint64>("limit");

    // clang-format off
    QTest::newRow("several lines a log") << qint64(200);
    QTest::newRow("one line a log")      << qint64(40);
    QTest::newRow("lines over the limit") << qint64(10);
    // clang-format on
}

void TestProtokol::rotatesAtTheLimitKeepingOneOldLog()
{
    QFETCH(qint64, limit);

    const TestFolder slozka = InstalaceSDemem(0);
    ZacniProtokol(slozka.folder(), limit);
    QStringList zapsane;
    for (int i = 1; i <= 40; ++i) {
        zapsane << QStringLiteral("Událost číslo %1").arg(i);
        QVERIFY(Zaloguj(zapsane.last()));
        const qint64 delka = QFileInfo(slozka.path(Log)).size();
        // A line alone may be longer than the limit; the log never grows past it with two.
        QVERIFY2(delka <= qMax(limit, RadekProtokolu(ted, zapsane.last()).size()),
                 qPrintable(QString::number(delka)));
    }
    QVERIFY(QFile::exists(slozka.path(StaryLog)));
    const QStringList stare = Udalosti(slozka, StaryLog);
    const QStringList nove = Udalosti(slozka);
    QVERIFY(!nove.isEmpty());
    QVERIFY(!stare.isEmpty());
    // The old log and the log hold the newest lines, in order and without a gap.
    QCOMPARE(stare + nove, zapsane.mid(zapsane.size() - stare.size() - nove.size()));
    QVERIFY(QFileInfo(slozka.path(StaryLog)).size() <=
            qMax(limit, RadekProtokolu(ted, zapsane.last()).size()));
}

void TestProtokol::unwritableLogIsSkippedAndTheJobGoesOn_data()
{
    QTest::addColumn<QString>("misto");

    // What stands where the log should be: a folder (it cannot be opened as a file even by
    // root), and a pipe nobody reads (writing into it would wait forever).
    // clang-format off
    QTest::newRow("a folder") << QStringLiteral("slozka");
    QTest::newRow("a pipe")   << QStringLiteral("roura");
    // clang-format on
}

void TestProtokol::unwritableLogIsSkippedAndTheJobGoesOn()
{
    QFETCH(QString, misto);

    const TestFolder slozka = InstalaceSDemem(40);
    if (misto == QStringLiteral("slozka"))
        slozka.mkdir(Log);
    else
        QCOMPARE(::mkfifo(QFile::encodeName(slozka.path(Log)).constData(), 0644), 0);
    ZacniProtokol(slozka.folder());
    QVERIFY(!Zaloguj(QStringLiteral("Zkouška")));

    // A whole job goes through as if the log had been written.
    Beh beh(slozka);
    beh.okno.Nacti();
    beh.DveJednotky();
    beh.okno.PripravitNeboTisknout();
    beh.skript
        .expectMessage(OtazkaPotvrzeni(4), QStringLiteral("Důležitý dotaz!"), Ikona::Otaznik,
                       Tlacitka::AnoNe)
        .answer(Tlacitko::Ano);
    beh.okno.PotvrdTisk();
    QVERIFY(beh.skript.allAnswered());
    QCOMPARE(beh.okno.poradoveCislo(), 43);
    QVERIFY(!QFile::exists(slozka.path(StaryLog)));
}

void TestProtokol::unwritableForAnOrdinaryUser()
{
    // The program folder belongs to another user and its Uloziste may not be written: the
    // line is dropped, and reported so.
    if (::geteuid() != 0)
        QSKIP("needs root to act as another user");
    const TestFolder slozka = InstalaceSDemem(0);
    QVERIFY(::chmod(QFile::encodeName(slozka.root()).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(slozka.path(QStringLiteral("Uloziste"))).constData(), 0755) ==
            0);
    QVERIFY(!ZalogujJakoNekdoJiny(slozka));
    QVERIFY(!QFile::exists(slozka.path(Log)));
    // The same user may write once the folder lets it: the child itself works.
    QVERIFY(::chmod(QFile::encodeName(slozka.path(QStringLiteral("Uloziste"))).constData(), 0777) ==
            0);
    QVERIFY(ZalogujJakoNekdoJiny(slozka));
    QCOMPARE(Udalosti(slozka), QStringList{QStringLiteral("Zkouška")});
}

QTEST_GUILESS_MAIN(TestProtokol)
#include "tst_protokol.moc"
