#include "ui/HlavniOkno.h"

#include "Evidence.h"
#include "FakeProhlizec.h"
#include "Konfigurace.h"
#include "ScriptedObsluha.h"
#include "TestFolder.h"
#include "VzorovaDatabaze.h"
#include "common/Text1250.h"
#include "label/Gs1.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

const QDateTime ted(QDate(2026, 12, 5), QTime(10, 30));

// A sealed installation whose register holds the units 1 … posledni, with the sample
// database of the demo folder (and its backup).
TestFolder Slozka(qint64 posledni)
{
    TestFolder slozka = Instalace(posledni);
    for (const QString& jmeno : {QStringLiteral("vyrobky.txt"), QStringLiteral("odberatele.txt"),
                                 QStringLiteral("prepinace.txt")})
        slozka.writeBytes(jmeno, SouborDema(jmeno));
    return slozka;
}

struct Beh {
    explicit Beh(const TestFolder& slozka)
        : okno(
              slozka.folder(), obsluha, web,
              SluzbyPlochy{[this](const QString& c) { otevreno << c; },
                           [this](const QString& c) { slozky << c; }},
              [] { return ted; }, QString())
    {
    }
    FakeProhlizec web;
    ScriptedObsluha obsluha;
    QStringList otevreno;
    QStringList slozky;
    HlavniOkno okno;

    // The product of the sample database with this name, chosen in the form.
    void VyberVyrobek(const QString& nazev)
    {
        const auto& seznam = okno.formular().seznamVyrobku();
        for (int i = 0; i < seznam.size(); ++i) {
            if (seznam[i].text == nazev) {
                QVERIFY(okno.formular().VyberVyrobek(i));
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no product ") + nazev));
    }
};

// The serials of the rows of the current register page.
QList<qint64> SerieEvidence(const TestFolder& slozka)
{
    const QStringList kusy = ZCp1250(slozka.readBytes(QStringLiteral("Evidence/evidence.html")))
                                 .split(QStringLiteral("<td>"));
    QList<qint64> serie;
    for (qsizetype i = 1; i + 10 < kusy.size(); i += 11)
        serie << kusy[i].mid(10, 7).toLongLong();
    return serie;
}

} // namespace

class TestHlavniOkno : public QObject {
    Q_OBJECT

private slots:
    void startsWithoutAQuestion();
    void startChecksTheRegisterBeforeTheDatabase();
    void printedLabelsAreRegisteredAndTheNextJobFollows();
    void droppedPreviewOffersTheSameSerials();
    void countBelowOneIsRefused();
    void keysActOnlyOnEnabledButtons();
    void theLastDialogSurvivesARestart();
};

void TestHlavniOkno::startsWithoutAQuestion()
{
    const TestFolder slozka = Slozka(40);
    Beh beh(slozka);
    beh.okno.Nacti();
    QVERIFY(beh.obsluha.allAnswered());
    QCOMPARE(beh.okno.poradoveCislo(), 41);
    QCOMPARE(beh.okno.nahled().stav(), StavNahledu::Priprava);
    QCOMPARE(beh.web.volaniOperace(QStringLiteral("OtevriText")).last(), PrazdnaStranka);
    QCOMPARE(beh.okno.formular().vybranyOdberatel(), 0);
    QCOMPARE(beh.okno.formular().pole(Pole::PosunDodani).text, QStringLiteral("0"));
    QCOMPARE(beh.okno.formular().pole(Pole::Sarze).text, QStringLiteral("261205")); // RRMMDD
    QVERIFY(beh.okno.Titulek().startsWith(QStringLiteral("Vardek ")));
    QVERIFY(beh.okno.Titulek().endsWith(QStringLiteral(" - Hlavní okno")));
}

void TestHlavniOkno::startChecksTheRegisterBeforeTheDatabase()
{
    const QString heslo = QStringLiteral("Zadejte heslo k evidenci:");
    const QString zasah = QStringLiteral("Došlo k zásahu do souborů evidence!\r\n");
    const QString zmena =
        QStringLiteral("Byla zjištěna změna v databázi.\r\nZadejte heslo k databázi:");
    {
        // The register folder gone and the settings edited by hand: the register password
        // comes first, then the database password; the register is restored.
        const TestFolder slozka = Slozka(40);
        QVERIFY(QDir(slozka.path(QStringLiteral("Evidence"))).removeRecursively());
        slozka.writeBytes(QStringLiteral("prepinace.txt"),
                          slozka.readBytes(QStringLiteral("prepinace.txt")) + ' ');
        Beh beh(slozka);
        beh.obsluha
            .expectPrompt(zasah + heslo, QStringLiteral("Heslo k evidenci"),
                          RezimDotazu::HesloEvidence, true)
            .answer(QString::fromUtf8(konfigurace::HesloKEvidenci));
        beh.obsluha
            .expectPrompt(zmena, QStringLiteral("Heslo k databázi"), RezimDotazu::HesloDatabaze,
                          true)
            .answer(QString::fromUtf8(konfigurace::HesloKDatabazi));
        beh.okno.Nacti();
        QVERIFY(beh.obsluha.allAnswered());
        QCOMPARE(beh.okno.poradoveCislo(), 41);
    }
    {
        // Refusing the register password ends the program before the database is read.
        const TestFolder slozka = Slozka(40);
        QVERIFY(QDir(slozka.path(QStringLiteral("Evidence"))).removeRecursively());
        const QByteArray prepinace = slozka.readBytes(QStringLiteral("prepinace.txt")) + ' ';
        slozka.writeBytes(QStringLiteral("prepinace.txt"), prepinace);
        Beh beh(slozka);
        beh.obsluha
            .expectPrompt(zasah + heslo, QStringLiteral("Heslo k evidenci"),
                          RezimDotazu::HesloEvidence, true)
            .answer(QString());
        QVERIFY_THROWS_EXCEPTION(KonecProgramu, beh.okno.Nacti());
        QVERIFY(beh.obsluha.allAnswered());
        QCOMPARE(slozka.readBytes(QStringLiteral("prepinace.txt")), prepinace);
    }
}

void TestHlavniOkno::printedLabelsAreRegisteredAndTheNextJobFollows()
{
    const TestFolder slozka = Slozka(40);
    Beh beh(slozka);
    beh.okno.Nacti();
    beh.VyberVyrobek(QStringLiteral("Eidam 30% plátky 100 g"));
    beh.okno.formular().ZmenaTextu(Pole::PocetLJ, QStringLiteral("2"));
    QCOMPARE(beh.okno.formular().pole(Pole::PocetOJ).text, QStringLiteral("80"));

    QSignalSpy timer1(&beh.okno, &HlavniOkno::SpustPotvrzeni);
    beh.okno.PripravitNeboTisknout();
    QCOMPARE(beh.okno.nahled().stav(), StavNahledu::Nahled);
    QCOMPARE(beh.okno.pocetLJ(), 2);
    QVERIFY(QFile::exists(slozka.path(QStringLiteral("Uloziste/proTisk.html"))));
    beh.okno.PripravitNeboTisknout(); // print
    QCOMPARE(timer1.size(), 1);

    // Two labels a pallet in the sample settings: four labels printed.
    beh.obsluha
        .expectMessage(OtazkaPotvrzeni(4), QStringLiteral("Důležitý dotaz!"), Ikona::Otaznik,
                       Tlacitka::AnoNe)
        .answer(Tlacitko::Ano);
    beh.okno.PotvrdTisk();
    QVERIFY(beh.obsluha.allAnswered());
    QCOMPARE(beh.okno.poradoveCislo(), 43);
    QCOMPARE(beh.okno.nahled().stav(), StavNahledu::Priprava);
    QCOMPARE(SerieEvidence(slozka).mid(40), (QList<qint64>{41, 42}));

    // The next job continues the serials, and so does the next start of the program.
    beh.okno.PripravitNeboTisknout();
    QCOMPARE(beh.okno.radkyEvidence().first().mid(8 + 10, 7), QStringLiteral("0000043"));
    Beh znovu(slozka);
    znovu.okno.Nacti();
    QVERIFY(znovu.obsluha.allAnswered());
    QCOMPARE(znovu.okno.poradoveCislo(), 43);
}

void TestHlavniOkno::droppedPreviewOffersTheSameSerials()
{
    const TestFolder slozka = Slozka(7);
    Beh beh(slozka);
    beh.okno.Nacti();
    beh.okno.PripravitNeboTisknout();
    QCOMPARE(beh.okno.nahled().stav(), StavNahledu::Nahled);
    const QString prvni = beh.okno.radkyEvidence().first();
    beh.okno.Storno(); // Storno
    QCOMPARE(beh.okno.nahled().stav(), StavNahledu::Priprava);
    QCOMPARE(beh.okno.poradoveCislo(), 8);
    beh.okno.PripravitNeboTisknout();
    QCOMPARE(beh.okno.radkyEvidence().first(), prvni);
    QVERIFY(prvni.startsWith(QStringLiteral("<tr><td>") + *Sscc(8)));
    QVERIFY(beh.obsluha.allAnswered());
}

void TestHlavniOkno::countBelowOneIsRefused()
{
    const TestFolder slozka = Slozka(0);
    Beh beh(slozka);
    beh.okno.Nacti();
    beh.okno.formular().ZmenaTextu(Pole::PocetLJ, QStringLiteral("0"));
    QCOMPARE(beh.okno.formular().pole(Pole::PocetOJ).text, QStringLiteral("0"));
    QSignalSpy fokus(&beh.okno, &HlavniOkno::PozadujFokus);
    beh.obsluha.expectMessage(QStringLiteral("Počet obchodních jednotek musí být větší než 0."),
                              QStringLiteral("Etiketu nejde připravit"), Ikona::Vykricnik);
    beh.okno.PripravitNeboTisknout();
    QVERIFY(beh.obsluha.allAnswered());
    QCOMPARE(fokus.size(), 1);
    QCOMPARE(fokus.first().first().value<Pole>(), Pole::PocetLJ);
    QCOMPARE(beh.okno.nahled().stav(), StavNahledu::Priprava);
}

void TestHlavniOkno::keysActOnlyOnEnabledButtons()
{
    const TestFolder slozka = Slozka(0);
    Beh beh(slozka);
    beh.okno.Nacti();
    QVERIFY(beh.okno.Klavesa(Qt::Key_F1));
    QCOMPARE(beh.otevreno, QStringList{slozka.path(QStringLiteral("Napoveda.doc"))});
    slozka.write(QStringLiteral("Napoveda/napoveda.html"), QStringLiteral("<p>"));
    beh.okno.Klavesa(Qt::Key_F1);
    QCOMPARE(beh.otevreno.last(), slozka.path(QStringLiteral("Napoveda/napoveda.html")));
    beh.okno.Klavesa(Qt::Key_F9);
    QCOMPARE(beh.otevreno.last(), QString::fromUtf8(konfigurace::WebVyrobce));
    beh.okno.Klavesa(Qt::Key_F6);
    QCOMPARE(beh.slozky, QStringList{slozka.folder().koren()});

    QVERIFY(beh.okno.Klavesa(Qt::Key_Return)); // Enter prepares
    QCOMPARE(beh.okno.nahled().stav(), StavNahledu::Nahled);
    const QString batch = beh.okno.formular().pole(Pole::Sarze).text;
    beh.okno.formular().ZmenaTextu(Pole::Sarze, QStringLiteral("X"));
    beh.okno.Klavesa(Qt::Key_F5); // the form is disabled in the preview: no new batch
    QCOMPARE(beh.okno.formular().pole(Pole::Sarze).text, QStringLiteral("X"));
    beh.okno.Klavesa(Qt::Key_Escape); // Storno
    QCOMPARE(beh.okno.nahled().stav(), StavNahledu::Priprava);
    beh.okno.Klavesa(Qt::Key_F5);
    QCOMPARE(beh.okno.formular().pole(Pole::Sarze).text, batch);
    QVERIFY(!beh.okno.Klavesa(Qt::Key_A));
    QVERIFY(beh.obsluha.allAnswered());
}

void TestHlavniOkno::theLastDialogSurvivesARestart()
{
    const TestFolder slozka = Slozka(0);
    {
        Beh beh(slozka);
        beh.okno.Nacti();
        QVERIFY(beh.okno.formular().VyberOdberatele(2));
        beh.okno.formular().ZmenaTextu(Pole::Objednavka, QStringLiteral("OBJ-9"));
        beh.okno.Ukonci({1500, 900, 12000, 9000}, 2);
    }
    QVERIFY(QFile::exists(slozka.path(QStringLiteral("Zaloha/Vyrobky.txt"))));
    QCOMPARE(slozka.readBytes(QStringLiteral("Zaloha/Prepinace.txt")),
             slozka.readBytes(QStringLiteral("prepinace.txt")));
    Beh beh(slozka);
    beh.okno.Nacti();
    QVERIFY(beh.obsluha.allAnswered());
    QCOMPARE(beh.okno.formular().vybranyOdberatel(), 2);
    QCOMPARE(beh.okno.formular().pole(Pole::Objednavka).text, QStringLiteral("OBJ-9"));
    QCOMPARE(*beh.okno.obnovenaPoloha(), (ObnovaFormulare::PolohaOkna{1500, 900, 12000, 9000}));
    QCOMPARE(*beh.okno.obnovenyStavOkna(), 2);
}

QTEST_GUILESS_MAIN(TestHlavniOkno)
#include "tst_hlavniokno.moc"
