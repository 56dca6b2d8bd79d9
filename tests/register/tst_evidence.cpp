// Entering confirmed units into the register, rotating full pages into the archive, showing the
// register and the status panel of the blank page.

#include "Evidence.h"
#include "Okno.h"

#include "common/Soubory.h"
#include "common/Text1250.h"
#include "label/Poradi.h"
#include "register/Archiv.h"
#include "register/Kontrola.h"
#include "register/SoucetEvidence.h"
#include "register/StavEvidence.h"
#include "register/StrankaEvidence.h"

#include <QTest>
#include <QUrl>

namespace {

const QString E = QStringLiteral("Evidence/evidence.html");
const QString A = QStringLiteral("Evidence/archiv.html");

// The question after printing, with the number of labels named in it.
ScriptedObsluha::Ocekavani& OcekavejOtazku(ScriptedObsluha& obsluha, int etiket)
{
    // The count is spliced into the fixed text, which is asked with a question icon and Yes/No
    // buttons.
    return obsluha.expectMessage(
        QStringLiteral("Byly všechny logistické etikety v počtu ") + QString::number(etiket) +
            QStringLiteral(" vytištěny správně?\r\nOdpovíte-li Ano, "
                           "bude logistická jednotka začleněna do "
                           "evidence!"),
        QStringLiteral("Důležitý dotaz!"), Ikona::Otaznik, Tlacitka::AnoNe);
}

// Both copies carry their seals and the backup holds the same register.
void OverZapecetenouAZalohovanou(const TestFolder& slozka)
{
    // Both copies must carry valid seals. Beyond that, the backup's current page and index must
    // match the originals byte for byte, and the current page must match in time as well.
    QVERIFY(EvidenceNeporusena(slozka.folder()));
    QVERIFY(EvidenceNeporusena(slozka.folder(), true));
    QCOMPARE(slozka.readBytes(QStringLiteral("Zaloha/evidence.html")), slozka.readBytes(E));
    QCOMPARE(slozka.readBytes(QStringLiteral("Zaloha/archiv.html")), slozka.readBytes(A));
    QCOMPARE(CasSouboru(slozka, QStringLiteral("Zaloha/evidence.html")), CasSouboru(slozka, E));
}

// This is the index line a rotation writes for page k. The dates are fixed to RadekJednotky's
// default delivery date, so it fits only rows built with that default.
QString OdkazArchivu(qint64 k, qint64 prvni, qint64 posledni)
{
    return QStringLiteral("<a href=\"evidence-%1.html\">SSCC od %2 do %3, s daty dodání od "
                          "2026-12-07 do 2026-12-07</a><br>")
        .arg(k)
        .arg(SsccSerialu(prvni), SsccSerialu(posledni));
}

} // namespace

class TestEvidence : public QObject {
    Q_OBJECT

private slots:
    void pageFormat();
    void entersRowsWithHeaderRows();
    void questionNamesThePrintedLabels_data();
    void questionNamesThePrintedLabels();
    void answerNoLeavesEverythingAsItWas();
    void rotatesAtEveryThousand_data();
    void rotatesAtEveryThousand();
    void jobAcrossTwoThousandsAddsTwoArchivePages();
    void linkLineNamesFirstAndLastRowsInRowOrder();
    void rotationOfAPageWithoutRows();
    void missingIndexEndsWithoutRegistering();
    void showsCurrentPageAndIndexScrolledToTheirEnd_data();
    void showsCurrentPageAndIndexScrolledToTheirEnd();
    void statusPanel_data();
    void statusPanel();
    void statusTimeFormat();
    void registrationTimeIsTheIndexTime();
    void blankPageGetsInstructionPanelAndLogo();
};

void TestEvidence::pageFormat()
{
    // The head declares windows-1250, which is why the other tests read pages through ZCp1250. It
    // strikes through every cell of a .vyrazena row, and its link names the page passed in.
    QCOMPARE(HlavickaStranky(QStringLiteral("evidence-4.html")),
             QStringLiteral("<title>Evidence logistických jednotek</title><meta "
                            "charset=\"windows-1250\"><style>td,tr{font-size:8pt;font-family:"
                            "Arial}.vyrazena td{text-decoration:line-through}</style><a "
                            "href=\"evidence-4.html\">Předchozí evidence z archivu</a><table "
                            "width=\"100%\" border=\"1\" style=\"border-collapse:collapse\">"));
    // There are eleven columns, matching the four unit cells and seven product cells of a row.
    QCOMPARE(evidence::RadekZahlavi,
             QStringLiteral("<tr><th>SSCC<th>Objednávka<th>Dodací list<th>Dodání<th>Trvanlivost"
                            "<th>Výrobek<th>GTIN spotřeb. j.<th>GTIN obchodní j.<th>Ks<th>Šarže"
                            "<th>kg"));
}

void TestEvidence::entersRowsWithHeaderRows()
{
    // A register up to 18 leaves 19 as the next serial. The job of 19–21 then crosses 20, which is
    // a multiple of 20 and gets a header row.
    TestFolder slozka = Instalace(18);
    Okno okno(slozka);
    qint32 poradi = NactiPoradi(slozka.folder(), okno.obsluha);
    QCOMPARE(poradi, 19);
    const QString predtim = BezPecetu(slozka.readBytes(E));
    QVERIFY(slozka.readBytes(E).endsWith(' ')); // sealed: the rows go before the spaces

    OcekavejOtazku(okno.obsluha, 3).answer(Tlacitko::Ano);
    // The arguments are three units with one label each. poradi goes in as the first serial and
    // comes back advanced.
    QVERIFY(okno.evidence.PotvrdTisk(3, RadkyJednotek(19, 3), 1, poradi));
    QVERIFY(okno.obsluha.allAnswered());

    // 19 + 3 = 22, and the counter read back from disk agrees, so the counter follows the
    // register.
    QCOMPARE(poradi, 22);
    QCOMPARE(BezPecetu(slozka.readBytes(E)), predtim + RadekJednotky(19) + evidence::RadekZahlavi +
                                                 RadekJednotky(20) + RadekJednotky(21));
    QCOMPARE(NactiPoradi(slozka.folder(), okno.obsluha), 22);
    OverZapecetenouAZalohovanou(slozka);

    // Back to preparing, showing the register; once loaded, its last four rows light up.
    QCOMPARE(okno.nahled.stav(), StavNahledu::Priprava);
    // After registering, the register page is opened once, and only that.
    QCOMPARE(okno.web.volaniOperace(QStringLiteral("Otevri")),
             QStringList{slozka.folder().cesta(E)});
    okno.web.zapomen();
    // Simulating the finished load triggers the highlight. Four rows light up: three units plus
    // the header row between them.
    okno.nahled.StrankaNactena();
    QCOMPARE(okno.web.volaniOperace(QStringLiteral("SpustSkript")),
             QStringList{SkriptZvyrazneni(4)});
}

// The expected count is units times pages per unit, where setting 3 prints 4 pages and setting 0
// prints 1. For example, 2 × 4 = 8 and 2 × 1 = 2.
void TestEvidence::questionNamesThePrintedLabels_data()
{
    QTest::addColumn<int>("jednotek");
    QTest::addColumn<int>("etiketNaPaletu");
    QTest::addColumn<int>("etiket"); // the number the question names

    // clang-format off
    QTest::newRow("3 units, 2 labels each") << 3 << 2 << 6;
    QTest::newRow("5 units, 1 label each") << 5 << 1 << 5;
    QTest::newRow("2 units, 4 labels each") << 2 << 4 << 8;
    QTest::newRow("setting 3 prints 4 pages per unit") << 2 << 3 << 8;
    QTest::newRow("setting 0 prints one page per unit") << 2 << 0 << 2;
    // clang-format on
}

void TestEvidence::questionNamesThePrintedLabels()
{
    QFETCH(int, jednotek);
    QFETCH(int, etiketNaPaletu);
    QFETCH(int, etiket);
    // Starting from Instalace(5), the job would begin at 6. The answer No leaves the job
    // unregistered.
    TestFolder slozka = Instalace(5);
    Okno okno(slozka);
    qint32 poradi = 6;
    OcekavejOtazku(okno.obsluha, etiket).answer(Tlacitko::Ne);
    QVERIFY(!okno.evidence.PotvrdTisk(jednotek, RadkyJednotek(6, jednotek),
                                      static_cast<quint8>(etiketNaPaletu), poradi));
    QVERIFY(okno.obsluha.allAnswered());
}

void TestEvidence::answerNoLeavesEverythingAsItWas()
{
    // At 998, registering 999 and 1000 would rotate a page, so No must also undo nothing more than
    // a plain entry.
    TestFolder slozka = Instalace(998);
    Okno okno(slozka);
    // The preview is first brought to the printed state. The test then checks that No returns it
    // to a preview ready to print again.
    okno.nahled.UkazTiskovouStranku(slozka.path(QStringLiteral("Uloziste/proTisk.html")), false);
    okno.nahled.Vytiskni();
    const Snimek predtim = Snimkuj(slozka);
    qint32 poradi = 999;

    OcekavejOtazku(okno.obsluha, 2).answer(Tlacitko::Ne);
    QVERIFY(!okno.evidence.PotvrdTisk(2, RadkyJednotek(999, 2), 1, poradi));

    QVERIFY(okno.obsluha.allAnswered());
    // Neither the serial counter nor any file's bytes or times change.
    QCOMPARE(poradi, 999);
    QVERIFY(Snimkuj(slozka) == predtim); // contents and times
    // The same pages can be printed again.
    QCOMPARE(okno.nahled.stav(), StavNahledu::Nahled);
    QCOMPARE(okno.nahled.tlacitko(TlacitkoOkna::Hlavni).popisek, QStringLiteral("Vytisknout"));
    QVERIFY(okno.nahled.tlacitko(TlacitkoOkna::Hlavni).povoleno);
    QVERIFY(okno.nahled.tlacitko(TlacitkoOkna::Storno).povoleno);
    QVERIFY(okno.nahled.tlacitko(TlacitkoOkna::Priblizeni).povoleno);
}

void TestEvidence::rotatesAtEveryThousand_data()
{
    // Worked case "998 to 1002": after 997, rows 998 and 999 stay on the old page. The new page
    // then holds a header row plus 1000–1002, four highlighted rows in all.
    QTest::addColumn<int>("posledni");      // the last registered serial
    QTest::addColumn<int>("jednotek");      // units of the job
    QTest::addColumn<int>("naStareStrane"); // how many of them end on the archived page
    QTest::addColumn<int>("zvyraznit");     // rows highlighted: header + new rows on the new page

    // clang-format off
    QTest::newRow("999 + 2") << 998 << 2 << 1 << 2;
    QTest::newRow("998 to 1002") << 997 << 5 << 2 << 4;
    QTest::newRow("1000 first on its page") << 999 << 3 << 0 << 4;
    QTest::newRow("2999 + 1 into the third block") << 2998 << 2 << 1 << 2;
    // clang-format on
}

void TestEvidence::rotatesAtEveryThousand()
{
    QFETCH(int, posledni);
    QFETCH(int, jednotek);
    QFETCH(int, naStareStrane);
    QFETCH(int, zvyraznit);
    TestFolder slozka = Instalace(posledni);
    Okno okno(slozka);
    qint32 poradi = NactiPoradi(slozka.folder(), okno.obsluha);
    QCOMPARE(poradi, posledni + 1);
    // In "998 to 1002", 997 + 1 + 2 = 1000, so k = 0 and the page is evidence-0.html. In "2999 +
    // 1", 2998 + 1 + 1 = 3000, so k = 2.
    const qint64 tisic = (posledni + 1 + naStareStrane) / 1000 * 1000; // the multiple crossed
    const qint64 k = tisic / 1000 - 1;
    const QString jmeno = QStringLiteral("evidence-%1.html").arg(k);
    const QString staraStrana = BezPecetu(slozka.readBytes(E));
    const QString index = ZCp1250(slozka.readBytes(A));

    OcekavejOtazku(okno.obsluha, jednotek).answer(Tlacitko::Ano);
    QVERIFY(okno.evidence.PotvrdTisk(jednotek, RadkyJednotek(poradi, jednotek), 1, poradi));
    QVERIFY(okno.obsluha.allAnswered());
    QCOMPARE(poradi, posledni + 1 + jednotek);

    // The old page with the rows before the multiple, without a seal, is the archive page.
    QString archivovana = staraStrana;
    // The archived page is the old text plus its remaining rows, with a header row before each
    // serial divisible by 20. It is read raw, because archive pages are stored without a seal.
    for (int i = 0; i < naStareStrane; ++i)
        archivovana += ((posledni + 1 + i) % 20 == 0 ? evidence::RadekZahlavi : QString()) +
                       RadekJednotky(posledni + 1 + i);
    QCOMPARE(ZCp1250(slozka.readBytes(QStringLiteral("Evidence/") + jmeno)), archivovana);
    // Serial 0 is never used, so the first block's link starts at 1 and every later block at tisic
    // − 1000.
    const qint64 prvni = (tisic == 1000) ? 1 : tisic - 1000;
    QCOMPARE(ZCp1250(slozka.readBytes(A)), index + OdkazArchivu(k, prvni, tisic - 1));

    // The new page: its head links to the archived one, then a header row and the rest.
    QString nova = HlavickaStranky(jmeno) + evidence::RadekZahlavi;
    for (int s = tisic; s < posledni + 1 + jednotek; ++s)
        nova += (s % 20 == 0 && s != tisic ? evidence::RadekZahlavi : QString()) + RadekJednotky(s);
    QCOMPARE(BezPecetu(slozka.readBytes(E)), nova);

    // The archive page's backup is a copy with its time; the whole register is sealed.
    QCOMPARE(slozka.readBytes(QStringLiteral("Zaloha/") + jmeno),
             slozka.readBytes(QStringLiteral("Evidence/") + jmeno));
    QCOMPARE(CasSouboru(slozka, QStringLiteral("Zaloha/") + jmeno),
             CasSouboru(slozka, QStringLiteral("Evidence/") + jmeno));
    OverZapecetenouAZalohovanou(slozka);
    QCOMPARE(NactiPoradi(slozka.folder(), okno.obsluha), posledni + 1 + jednotek);

    // The recorded calls are cleared so that only what follows the load is compared.
    okno.web.zapomen();
    okno.nahled.StrankaNactena();
    QCOMPARE(okno.web.volaniOperace(QStringLiteral("SpustSkript")),
             QStringList{SkriptZvyrazneni(zvyraznit)});
}

void TestEvidence::jobAcrossTwoThousandsAddsTwoArchivePages()
{
    // The rows 995–2004 cross both 1000 and 2000. The index starts empty, so it ends up holding
    // exactly the two new link lines: page 0 for 995–999 and page 1 for 1000–1999.
    const ZapisDoEvidence zapis = ZapisRadky(HlavickaStranky(QStringLiteral("archiv.html")),
                                             QString(), RadkyJednotek(995, 1010), 995);
    QCOMPARE(zapis.archivni.size(), 2);
    QCOMPARE(zapis.archivni[0].k, 0);
    QCOMPARE(zapis.archivni[1].k, 1);
    QCOMPARE(zapis.index, OdkazArchivu(0, 995, 999) + OdkazArchivu(1, 1000, 1999));
    // The new page links to evidence-1.html and begins with a single header row, then serial 2000.
    QVERIFY(zapis.stranka.startsWith(HlavickaStranky(QStringLiteral("evidence-1.html")) +
                                     evidence::RadekZahlavi + RadekJednotky(2000)));
    QCOMPARE(zapis.zvyraznitRadku, 1 + 5); // one header row (not two at 2000), then 2000–2004
}

void TestEvidence::linkLineNamesFirstAndLastRowsInRowOrder()
{
    // A crossed-out first and last row are still the ones named, and the dates are those of
    // the first and the last row even when an earlier row was delivered later.
    QString prvni = RadekJednotky(1, QStringLiteral("2026-12-09"));
    prvni.insert(3, evidence::ZnackaVyrazeni);
    QString posledni = RadekJednotky(3, QStringLiteral("2026-12-01"));
    posledni.insert(3, evidence::ZnackaVyrazeni);
    const QString stranka = HlavickaStranky(QStringLiteral("archiv.html")) +
                            evidence::RadekZahlavi + prvni +
                            RadekJednotky(2, QStringLiteral("2027-01-15")) + posledni;
    // The first row delivered 2026-12-09 and the last 2026-12-01, while the middle row is from
    // 2027. The line still names the first and last dates, both crossed out.
    QCOMPARE(RadekArchivu(QStringLiteral("evidence-7.html"), stranka),
             QStringLiteral("<a href=\"evidence-7.html\">SSCC od %1 do %2, s daty dodání od "
                            "2026-12-09 do 2026-12-01</a><br>")
                 .arg(SsccSerialu(1), SsccSerialu(3)));
}

void TestEvidence::rotationOfAPageWithoutRows()
{
    // A page replaced by hand with an empty one: the page is still archived under its number,
    // so the chain and the seal's scan of archive pages stay whole; its line names nothing.
    const ZapisDoEvidence zapis = ZapisRadky(HlavickaStranky(QStringLiteral("archiv.html")),
                                             QString(), RadkyJednotek(3000, 1), 3000);
    QCOMPARE(zapis.archivni.size(), 1);
    QCOMPARE(zapis.archivni[0].k, 2);
    QCOMPARE(zapis.index, QStringLiteral("<a href=\"evidence-2.html\">SSCC od - do -, s daty "
                                         "dodání od - do -</a><br>"));
}

void TestEvidence::missingIndexEndsWithoutRegistering()
{
    TestFolder slozka = Instalace(30);
    // The index is removed from the folder and from the backup, so no intact copy remains.
    QVERIFY(QFile::remove(slozka.path(A)));
    QVERIFY(QFile::remove(slozka.path(QStringLiteral("Zaloha/archiv.html"))));
    Okno okno(slozka);
    qint32 poradi = 31;
    OcekavejOtazku(okno.obsluha, 1).answer(Tlacitko::Ano);
    // Both copies lost their index: the check asks for the password and reseals the register
    // as it stands; the entry then misses the index and ends the program.
    OcekavejHeslo(okno.obsluha, Zasah, true).answer(HesloEvidenceText());
    OcekavejPrezapecetenou(okno.obsluha);
    okno.obsluha.expectMessage(QStringLiteral("Soubor ") +
                                   QDir::toNativeSeparators(slozka.folder().cesta(A)) +
                                   QStringLiteral(" nebyl nalezen.") + KontaktniVeta(),
                               QStringLiteral("Kritická chyba"), Ikona::Stop);
    // The entry throws KonecProgramu. The unchanged poradi and the counter read from disk (31)
    // both show that nothing was registered.
    QVERIFY_THROWS_EXCEPTION(KonecProgramu,
                             okno.evidence.PotvrdTisk(1, RadkyJednotek(31, 1), 1, poradi));
    QVERIFY(okno.obsluha.allAnswered());
    QCOMPARE(poradi, 31);
    QCOMPARE(NactiPoradi(slozka.folder(), okno.obsluha), 31);
}

void TestEvidence::showsCurrentPageAndIndexScrolledToTheirEnd_data()
{
    QTest::addColumn<bool>("archiv");
    QTest::addColumn<QString>("soubor");
    // clang-format off
    QTest::newRow("Aktuální") << false << E;
    QTest::newRow("Archiv") << true << A;
    // clang-format on
}

void TestEvidence::showsCurrentPageAndIndexScrolledToTheirEnd()
{
    QFETCH(bool, archiv);
    QFETCH(QString, soubor);
    // Instalace(0) has no unit rows, so scrolling to the end is still issued on a page without
    // rows.
    TestFolder slozka = Instalace(0); // no unit rows: still shown scrolled to its end
    Okno okno(slozka);
    if (archiv)
        okno.evidence.Archiv();
    else
        okno.evidence.Aktualni();
    okno.nahled.StrankaNactena();
    // The page is opened and focused, then scrolled with the offsets 0 and 30000.
    const QList<FakeProhlizec::Volani> ocekavano = {
        {QStringLiteral("Otevri"), {slozka.folder().cesta(soubor)}},
        {QStringLiteral("Zaostri"), {}},
        {QStringLiteral("Posun"), {QStringLiteral("0"), QStringLiteral("30000")}},
    };
    QCOMPARE(okno.web.volani(), ocekavano);
}

void TestEvidence::statusPanel_data()
{
    QTest::addColumn<bool>("sArchivem");
    // Worked case: 3600 s older turns the 17:45:00 database time into 16:45:00 in the backup line.
    // A backup of the same time (0) adds no line, and a missing one (-1) adds none either.
    QTest::addColumn<int>("zaloha"); // seconds the settings backup is older; -1: no backup
    QTest::addColumn<QString>("text");

    const QString evidence =
        QStringLiteral("<p>Poslední LJ (tj. logistická jednotka) byla zaevidována 5. 12. 2026 v "
                       "09:07:03.");
    const QString databaze =
        QStringLiteral("<p>Databáze byla naposledy upravena 6. 1. 2027 v 17:45:00.");
    // clang-format off
    QTest::newRow("registration and database") << true << 0 << evidence + databaze;
    QTest::newRow("no index: begins with the database") << false << 0 << databaze;
    QTest::newRow("no settings backup") << true << -1 << evidence + databaze;
    QTest::newRow("settings backup of another time") << true << 3600 << evidence + databaze + QStringLiteral("<br>K záložní databázi upravené 6. 1. 2027 v 16:45:00 se lze " "vrátit v editoru.");
    // clang-format on
}

void TestEvidence::statusPanel()
{
    QFETCH(bool, sArchivem);
    QFETCH(int, zaloha);
    QFETCH(QString, text);
    TestFolder slozka = Instalace(3);
    const QDateTime databaze(QDate(2027, 1, 6), QTime(17, 45));
    // The index's time is shown as the time of the last registration. With the index removed, the
    // panel starts with the database line.
    NastavCas(slozka, A, QDateTime(QDate(2026, 12, 5), QTime(9, 7, 3)));
    NastavCas(slozka, QStringLiteral("prepinace.txt"), databaze);
    if (zaloha < 0)
        QVERIFY(QFile::remove(slozka.path(QStringLiteral("Zaloha/Prepinace.txt"))));
    else
        NastavCas(slozka, QStringLiteral("Zaloha/Prepinace.txt"), databaze.addSecs(-zaloha));
    if (!sArchivem)
        QVERIFY(QFile::remove(slozka.path(A)));
    Okno okno(slozka);
    // The text is empty until StavEvidence builds it. Afterwards TextStavu returns that same text.
    QCOMPARE(okno.evidence.TextStavu(), QString());
    QCOMPARE(okno.evidence.StavEvidence(), text);
    QCOMPARE(okno.evidence.TextStavu(), text);
}

void TestEvidence::statusTimeFormat()
{
    // Day and month are not padded, while hours, minutes and seconds are: 5. 12. 2026 v 09:07:03.
    QCOMPARE(CasStavu(QDateTime(QDate(2026, 12, 5), QTime(9, 7, 3))),
             QStringLiteral("5. 12. 2026 v 09:07:03"));
    QCOMPARE(CasStavu(QDateTime(QDate(2027, 10, 31), QTime(23, 59, 59))),
             QStringLiteral("31. 10. 2027 v 23:59:59"));
}

void TestEvidence::registrationTimeIsTheIndexTime()
{
    TestFolder slozka = Instalace(10);
    // Changing only the time leaves the content sealed. Vypocet is called again and must still
    // succeed.
    NastavCas(slozka, A, QDateTime(QDate(2026, 12, 5), QTime(9, 7, 3)));
    QVERIFY(Vypocet(slozka.folder()).stav ==
            VysledekZapisu::Stav::Provedeno); // the index is sealed with its content, not its time
    Okno okno(slozka);
    qint32 poradi = 11;
    OcekavejOtazku(okno.obsluha, 1).answer(Tlacitko::Ano);
    // This moment is taken one second before the registration, giving slack for the file time.
    const QDateTime pred = QDateTime::currentDateTime().addSecs(-1);
    QVERIFY(okno.evidence.PotvrdTisk(1, RadkyJednotek(11, 1), 1, poradi));
    // The panel was rebuilt by the registration and names its time.
    const QDateTime zapsano = QFileInfo(slozka.path(A)).lastModified();
    QVERIFY(zapsano >= pred);
    QVERIFY(okno.evidence.TextStavu().startsWith(
        QStringLiteral("<p>Poslední LJ (tj. logistická jednotka) byla zaevidována ") +
        CasStavu(zapsano) + u'.'));
}

void TestEvidence::blankPageGetsInstructionPanelAndLogo()
{
    TestFolder slozka = Instalace(3);
    Okno okno(slozka);
    // The status text is built first, because the blank page's panel ends with it.
    okno.evidence.StavEvidence();
    okno.web.OtevriText(PrazdnaStranka);
    okno.web.zapomen();
    // A title arriving on the blank page makes the control write the instruction panel with the
    // status text, set the logo as the body background and then show the page, in that order.
    okno.evidence.TitulekZmenen(QStringLiteral("Výchozí nic"), 4);
    const QString logo =
        QUrl::fromLocalFile(slozka.path(QStringLiteral("Uloziste/logo.jpg"))).toString();
    const QList<FakeProhlizec::Volani> ocekavano = {
        {QStringLiteral("Zapis"),
         {QStringLiteral("<meta http-equiv=\"MSThemeCompatible\" content=\"yes\"><style>a{color:"
                         "blue}a:hover{color:navy}p{margin: 0 0 0.5em 0}body{background:window "
                         "no-repeat 95% 95%;padding:0;margin:16px}</style><body "
                         "style=\"overflow:auto;font:12pt 'Trebuchet MS'\"><p>Vyplňte údaje a "
                         "stiskněte tlačítko „Připravit etikety“.") +
          okno.evidence.TextStavu()}},
        {QStringLiteral("NastavStylTela"),
         {QStringLiteral("background-image"),
          QStringLiteral("url('") + logo + QStringLiteral("')")}},
        {QStringLiteral("Zobraz"), {QStringLiteral("ano")}},
    };
    QCOMPARE(okno.web.volani(), ocekavano);
}

QTEST_GUILESS_MAIN(TestEvidence)
#include "tst_evidence.moc"
