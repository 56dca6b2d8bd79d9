#include "label/Tisk.h"

#include "CupsFixture.h"
#include "Konfigurace.h"
#include "PdfKody.h"
#include "ScriptedObsluha.h"
#include "TestDatabaze.h"
#include "TestFolder.h"
#include "VzorovaDatabaze.h"
#include "app/ui/ProhlizecWebEngine.h"
#include "common/Jazyky.h"
#include "label/Code128.h"
#include "label/Gs1.h"
#include "label/TiskovaStranka.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <numeric>

// A warehouse's check of whole label jobs: the job composes the labels as the prepare button
// starts it, the preview shows the print page, printing sends it without a dialog to a real
// CUPS queue, and what the queue received is read back as a scanner and a person read the
// paper: one A5 page per label copy, every barcode decoding to the element strings of its
// unit in order, nothing but the label's own print on the page, and nothing so close to the
// paper's edge that a printer could lose it.

namespace {

constexpr int Limit = 30000;

const QDate dnes(2026, 12, 5);
constexpr qint32 PrvniPoradi = 41;

// A printer cannot print the outermost millimetres of a sheet.
constexpr double Okraj = 4.0;
constexpr double SirkaA5 = 148.0;
constexpr double VyskaA5 = 210.0;

// The smallest GS1-128 symbol a logistic label may carry: the module width X, the bar height
// and the quiet zone before and after the bars, in modules.
constexpr double NejmensiModul = 0.495;
constexpr double NejmensiVyska = 31.75;
constexpr double NejmensiKlid = 10;
// A symbol of more modules than this does not fit the frame on A5 with the smallest module and
// its quiet zones (a long alphanumeric batch makes one); it prints as wide as the frame allows
// with the quiet zones kept.
constexpr int NejvicModuluPlneSirky = 250;
constexpr double SirkaDlouhehoKodu = 123.0;

using namespace VzorovyVyrobek;
using namespace VzorovyOdberatel;

// The SSCC of the k-th unit of the job, from 0.
QString SsccJednotky(int k)
{
    return Sscc(PrvniPoradi + k).value();
}

// C2 of the k-th unit: the SSCC, and AI 90 with the consumer-unit EAN when given.
QString C2Jednotky(int k, const QString& eanSJ = {})
{
    return QStringLiteral("00") + SsccJednotky(k) +
           (eanSJ.isEmpty() ? QString() : QStringLiteral("90") + eanSJ);
}

// Keeps the printout for a look when VARDEK_ETIKETY_PDF names a folder.
void UschovejPdf(const QString& soubor)
{
    const QString slozka = qEnvironmentVariable("VARDEK_ETIKETY_PDF");
    if (slozka.isEmpty())
        return;
    QDir().mkpath(slozka);
    static const QRegularExpression jinyZnak(QStringLiteral("[^A-Za-z0-9]+"));
    const QString cil = slozka + u'/' +
                        QString::fromLatin1(QTest::currentDataTag()).replace(jinyZnak, "-") +
                        QStringLiteral(".pdf");
    QFile::remove(cil);
    QFile::copy(soubor, cil);
}

// The bars and spaces of a symbol of that data, in modules, from the start bar to the end of the
// stop pattern.
QList<int> PrvkyVModulech(const QString& data)
{
    const QByteArray moduly = ZakodujGs1128(data).moduly();
    QList<int> prvky;
    for (qsizetype i = 0; i < moduly.size(); ++i) {
        if (i > 0 && moduly[i] == moduly[i - 1])
            ++prvky.last();
        else
            prvky << 1;
    }
    return prvky;
}

// A job of the sample database as the prepare button composes it, written as the print page
// of the folder; no question is asked of the operator.
void SlozUlohu(const ProgramFolder& program, int vyrobek, int odberatel, const QString& sarze,
               int obchodniJednotky)
{
    Databaze db = VzoroveZaznamy();
    db.nastaveni.etiketNaPaletu = 1;
    UdajeFormulare f;
    f.vyrobek = vyrobek;
    f.odberatel = odberatel;
    f.textVyrobku = db.vyrobky[vyrobek].nazev;
    f.pocetOJ = QString::number(obchodniJednotky);
    f.sarze = sarze;
    f.objednavka = QStringLiteral("OBJ-7");
    f.dodaciList = QStringLiteral("DL 15");
    f.dnyDodani = QStringLiteral("2");
    f.dnyVyroby = QStringLiteral("0");
    f.popisekData = QStringLiteral("Datum výroby:");
    ScriptedObsluha obsluha;
    const VysledekTisku vysledek =
        Tisk(KontextTisku{program, obsluha, db, PrvniPoradi, dnes}, f, obchodniJednotky);
    QCOMPARE(vysledek.konec, VysledekTisku::Konec::Hotovo);
    QVERIFY(obsluha.allAnswered());
}

} // namespace

class TestEtikety : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void printedLabelsScanAsTheirUnits_data();
    void printedLabelsScanAsTheirUnits();

    void barcodesLieOnThePrinterDots_data();
    void barcodesLieOnThePrinterDots();
    void savedPdfIsWhatPrintingSends();
};

void TestEtikety::initTestCase()
{
    QVERIFY2(cups_test::PouzijTiskarnu(),
             "needs the print system of tests/cups/cupsd-test.sh (CTest fixture \"cups\")");
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
}

void TestEtikety::cleanup()
{
    cups_test::ZrusUlohy();
}

void TestEtikety::printedLabelsScanAsTheirUnits_data()
{
    QTest::addColumn<int>("vyrobek");
    QTest::addColumn<int>("odberatel");
    QTest::addColumn<QString>("objednavka");
    QTest::addColumn<QString>("dodaciList");
    QTest::addColumn<QString>("sarze");
    QTest::addColumn<int>("obchodniJednotky");
    QTest::addColumn<int>("etiketNaPaletu");
    QTest::addColumn<int>("kopii");               // label pages per unit
    QTest::addColumn<QString>("dotazPaleta");     // count named by the pallet-board question
    QTest::addColumn<bool>("naPodlozce");         // the operator's answer to it
    QTest::addColumn<QStringList>("hmotnosti");   // net weights the operator types, one a unit
    QTest::addColumn<QString>("zahlavi");         // the text every page begins with
    QTest::addColumn<QList<QStringList>>("kody"); // each unit's element strings, top to bottom
    QTest::addColumn<double>("modul");            // the narrowest module the symbols may have

    const QString obj = QStringLiteral("OBJ-7");
    const QString dl = QStringLiteral("DL 15");
    const QString a12 = QStringLiteral("A12");
    const QString eidam40 = QStringLiteral("02185940012345683740--3302050500"); // 40 × 12 + 25
    const QString trvanlivost = QStringLiteral("1527020310A12"); // best before +60 days, batch
    const QString ai90 = QStringLiteral("08594001234561");

    // clang-format off
    QTest::newRow("Czech product label, AI 90, last pallet without a board") << int(Eidam) << int(Coop) << obj << dl << a12 << 95 << 1 << 1 << "15" << false << QStringList{} << "Coop Tábor Objednávka: OBJ-7 Dodací list: DL 15" << QList<QStringList>{{eidam40, trvanlivost, C2Jednotky(0, ai90)}, {eidam40, trvanlivost, C2Jednotky(1, ai90)}, {"02185940012345683715--3302018000", trvanlivost, C2Jednotky(2, ai90)}} << NejmensiModul; // 15 × 12
    QTest::newRow("English product label, two labels a pallet") << int(EidamAnglicky) << int(Tesco) << obj << dl << a12 << 120 << 2 << 2 << "" << false << QStringList{} << "Tesco UK Purchase order: OBJ-7 Delivery note: DL 15" << QList<QStringList>{{eidam40, trvanlivost, C2Jednotky(0)}, {eidam40, trvanlivost, C2Jednotky(1)}, {eidam40, trvanlivost, C2Jednotky(2)}} << NejmensiModul;
    QTest::newRow("Czech net-weight label, use by") << int(Sunka) << int(Albert) << obj << dl << a12 << 25 << 1 << 1 << "" << false << QStringList{"412,5", "398", "201,75"} << "Albert Objednávka: OBJ-7 Dodací list: DL 15" << QList<QStringList>{{"02085940012345853710--3102041250", "1726122610A12", C2Jednotky(0)}, {"02085940012345853710--3102039800", "1726122610A12", C2Jednotky(1)}, {"02085940012345853705--3102020175", "1726122610A12", C2Jednotky(2)}} << NejmensiModul;
    QTest::newRow("one trade unit a pallet, production date, two labels a pallet") << int(Dort) << int(Coop) << obj << dl << a12 << 3 << 2 << 2 << "" << false << QStringList{} << "Coop Tábor Objednávka: OBJ-7 Dodací list: DL 15" << QList<QStringList>{{"01085940012346083302027500", "1126120510A12", C2Jednotky(0)}, {"01085940012346083302027500", "1126120510A12", C2Jednotky(1)}, {"01085940012346083302027500", "1126120510A12", C2Jednotky(2)}} << NejmensiModul;
    QTest::newRow("longest customer, product, order, delivery note and batch") << int(EidamPlatky) << int(Druzstvo) << "ZAK-2026-00001234567" << "DL-2026-000000012345" << "L2026-12-05/AB" << 120 << 1 << 1 << "" << false << QStringList{} << "Zemědělské družstvo Vysočina a.s Objednávka: ZAK-2026-00001234567 Dodací list: " "DL-2026-000000012345" << QList<QStringList>{{eidam40, "1527020310L2026-12-05/AB", C2Jednotky(0, ai90)}, {eidam40, "1527020310L2026-12-05/AB", C2Jednotky(1, ai90)}, {eidam40, "1527020310L2026-12-05/AB", C2Jednotky(2, ai90)}} << NejmensiModul;
    QTest::newRow("mixed unit in Czech") << int(Smesna) << int(Coop) << obj << dl << a12 << 3 << 1 << 1 << "" << false << QStringList{} << "Coop Tábor Objednávka: OBJ-7 Dodací list: DL 15" << QList<QStringList>{{C2Jednotky(0)}, {C2Jednotky(1)}, {C2Jednotky(2)}} << NejmensiModul;
    QTest::newRow("old label type, last pallet on a board") << int(Eidam) << int(Jednota) << obj << dl << a12 << 100 << 1 << 1 << "20" << true << QStringList{} << "Dodací list: DL 15 Objednávka: OBJ-7 Dodavatel:" << QList<QStringList>{{eidam40, trvanlivost, C2Jednotky(0, ai90)}, {eidam40, trvanlivost, C2Jednotky(1, ai90)}, {"02185940012345683720--3302026500", trvanlivost, C2Jednotky(2, ai90)}} << NejmensiModul; // + board
    QTest::newRow("old label type, longest batch") << int(Eidam) << int(Jednota) << obj << dl << "L2026-12-05/AB" << 120 << 1 << 1 << "" << false << QStringList{} << "Dodací list: DL 15 Objednávka: OBJ-7 Dodavatel:" << QList<QStringList>{{eidam40, "1527020310L2026-12-05/AB", C2Jednotky(0, ai90)}, {eidam40, "1527020310L2026-12-05/AB", C2Jednotky(1, ai90)}, {eidam40, "1527020310L2026-12-05/AB", C2Jednotky(2, ai90)}} << NejmensiModul;
    QTest::newRow("old label type, mixed unit, two labels a pallet") << int(Smesna) << int(Jednota) << obj << dl << a12 << 3 << 2 << 2 << "" << false << QStringList{} << "Heterogenní nestandardní jednotka Dodavatel:" << QList<QStringList>{{C2Jednotky(0)}, {C2Jednotky(1)}, {C2Jednotky(2)}} << NejmensiModul;
    // clang-format on
}

void TestEtikety::printedLabelsScanAsTheirUnits()
{
    QFETCH(int, vyrobek);
    QFETCH(int, odberatel);
    QFETCH(QString, objednavka);
    QFETCH(QString, dodaciList);
    QFETCH(QString, sarze);
    QFETCH(int, obchodniJednotky);
    QFETCH(int, etiketNaPaletu);
    QFETCH(int, kopii);
    QFETCH(QString, dotazPaleta);
    QFETCH(bool, naPodlozce);
    QFETCH(QStringList, hmotnosti);
    QFETCH(QString, zahlavi);
    QFETCH(QList<QStringList>, kody);
    QFETCH(double, modul);

    // A program folder with the logo the labels show.
    TestFolder slozka;
    slozka.mkdir(QStringLiteral("Uloziste/Kody"));
    QVERIFY(
        QFile::copy(QStringLiteral(VARDEK_LOGO), slozka.path(QStringLiteral("Uloziste/logo.jpg"))));
    const ProgramFolder program = slozka.folder();

    Databaze db = VzoroveZaznamy();
    db.nastaveni.etiketNaPaletu = static_cast<quint8>(etiketNaPaletu);
    UdajeFormulare f;
    f.vyrobek = vyrobek;
    f.odberatel = odberatel;
    f.textVyrobku = db.vyrobky[vyrobek].nazev;
    f.pocetOJ = QString::number(obchodniJednotky);
    f.sarze = sarze;
    f.objednavka = objednavka;
    f.dodaciList = dodaciList;
    f.dnyDodani = QStringLiteral("2");
    f.dnyVyroby = QStringLiteral("0");
    f.popisekData = QStringLiteral("Datum výroby:");

    ScriptedObsluha obsluha;
    if (!dotazPaleta.isEmpty())
        obsluha
            .expectMessage(QStringLiteral("Bude poslední neúplná paletová logistická jednotka s "
                                          "počtem obchodních jednotek %1 přepravována na "
                                          "paletové podložce?")
                               .arg(dotazPaleta),
                           QStringLiteral("Dotaz"), Ikona::Otaznik, Tlacitka::AnoNe)
            .answer(naPodlozce ? Tlacitko::Ano : Tlacitko::Ne);
    for (const QString& hmotnost : hmotnosti)
        obsluha
            .expectPrompt(QStringLiteral("Zadejte čistou hmotnost logistické jednotky:"),
                          QStringLiteral("Hmotnost"), RezimDotazu::ProstyDotaz, false)
            .answer(hmotnost);

    // The prepare button: the job composes the labels and writes the print page.
    const VysledekTisku vysledek =
        Tisk(KontextTisku{program, obsluha, db, PrvniPoradi, dnes}, f, obchodniJednotky);
    QCOMPARE(vysledek.konec, VysledekTisku::Konec::Hotovo);
    QCOMPARE(vysledek.pocetLJ, kody.size());
    QVERIFY(obsluha.allAnswered());

    // The preview shows the print page; the print button sends it to the default printer.
    ProhlizecWebEngine prohlizec(obsluha);
    QSignalSpy nacteno(&prohlizec, &Prohlizec::NacteniDokonceno);
    prohlizec.Otevri(program.cesta(CestaTiskoveStranky));
    QVERIFY(nacteno.wait(Limit));
    QCOMPARE(prohlizec.Titulek(), QStringLiteral("Etiketa vygenerovaná Vardekem"));
    const qsizetype zpravPredTiskem = obsluha.messages().size();
    const VysledekTiskuStranky tisk = prohlizec.Vytiskni(false);
    QCOMPARE(tisk.stav, VysledekTiskuStranky::Stav::Odeslano);
    QCOMPARE(tisk.tiskarna, cups_test::Fronta);
    QCOMPARE(obsluha.messages().size(), zpravPredTiskem);

    const std::optional<QByteArray> pdf = cups_test::Uloha(tisk.uloha);
    QVERIFY2(pdf, "the queue received no job");
    slozka.writeBytes(QStringLiteral("vytisk.pdf"), *pdf);
    const QString soubor = slozka.path(QStringLiteral("vytisk.pdf"));
    UschovejPdf(soubor);

    // One A5 page for every copy of every unit's label.
    const qsizetype stran = kody.size() * kopii;
    const PopisPdf popis = PopisDokumentu(soubor);
    QVERIFY2(popis.ok, qPrintable(popis.chyba));
    QCOMPARE(popis.velikosti.size(), stran);
    QVERIFY2(VsechnyA5(popis.velikosti, stran), qPrintable(popis.velikosti.join(u',')));

    // A scanner reads every barcode of every page as the data of that page's unit.
    const QList<QStringList> prectene = DekodujStranky(soubor);
    QCOMPARE(prectene.size(), stran);
    for (qsizetype s = 0; s < stran; ++s) {
        QStringList ocekavane;
        for (const QString& data : kody[s / kopii])
            ocekavane << CteniGs1(data);
        QCOMPARE(prectene[s], ocekavane);
    }

    // Every symbol is printed at least as large as a logistic label's symbols must be, with
    // nothing but paper in its quiet zones.
    const auto rozmery = RozmeryKodu(soubor);
    QVERIFY(rozmery);
    QCOMPARE(rozmery->size(), stran);
    for (qsizetype s = 0; s < stran; ++s) {
        for (const RozmerKodu& kod : rozmery->at(s)) {
            const QString popisKodu =
                QStringLiteral("page %1, %2: %3 modules of %4 mm, bars %5 mm, quiet zones %6 and "
                               "%7 modules")
                    .arg(s + 1)
                    .arg(kod.text)
                    .arg(kod.moduly)
                    .arg(kod.modul)
                    .arg(kod.vyska)
                    .arg(kod.klidVlevo)
                    .arg(kod.klidVpravo);
            if (qEnvironmentVariableIsSet("VARDEK_ETIKETY_PDF"))
                qInfo("%s", qPrintable(popisKodu));
            QVERIFY2(kod.moduly > 0, qPrintable(popisKodu));
            if (kod.moduly > NejvicModuluPlneSirky)
                QVERIFY2(kod.moduly * kod.modul >= SirkaDlouhehoKodu, qPrintable(popisKodu));
            else
                QVERIFY2(kod.modul >= modul, qPrintable(popisKodu));
            QVERIFY2(kod.vyska >= NejmensiVyska, qPrintable(popisKodu));
            QVERIFY2(kod.klidVlevo >= NejmensiKlid && kod.klidVpravo >= NejmensiKlid,
                     qPrintable(popisKodu));
        }
    }

    // Each page holds its own label whole, from the header line to the footer, and nothing a
    // browser adds (address, title, date, page number).
    const QString paticka =
        QStringLiteral("Vytvořeno programem Vardek %1 · %2")
            .arg(QString::fromUtf8(konfigurace::Verze), QString::fromUtf8(konfigurace::WebVyrobce));
    for (qsizetype s = 0; s < stran; ++s) {
        const QStringList& radky = popis.radky[s];
        const QString text = radky.join(u' ').simplified();
        // A header line broken at a hyphen reads with a space there.
        QVERIFY2(QString(text).remove(u' ').startsWith(QString(zahlavi).remove(u' ')),
                 qPrintable(text));
        QCOMPARE(radky.last().simplified(), paticka);
        QVERIFY2(text.contains(QStringLiteral("(00)") + SsccJednotky(int(s / kopii))),
                 qPrintable(text));
        for (const QString& cizi : {QStringLiteral("Etiketa vygenerovaná"), QStringLiteral("file:"),
                                    QStringLiteral("proTisk")})
            QVERIFY2(!text.contains(cizi), qPrintable(cizi));
    }

    // Nothing lies in the strip along the paper's edge that printers cannot print.
    const std::optional<QList<QRectF>> obsahy = ObsahStranek(soubor);
    QVERIFY(obsahy);
    QCOMPARE(obsahy->size(), stran);
    const QRectF tisknutelne(Okraj, Okraj, SirkaA5 - 2 * Okraj, VyskaA5 - 2 * Okraj);
    for (const QRectF& obsah : *obsahy) {
        QVERIFY2(tisknutelne.contains(obsah),
                 qPrintable(QStringLiteral("print at %1, %2 to %3, %4 mm")
                                .arg(obsah.left())
                                .arg(obsah.top())
                                .arg(obsah.right())
                                .arg(obsah.bottom())));
    }
}

void TestEtikety::barcodesLieOnThePrinterDots_data()
{
    QTest::addColumn<QString>("fronta"); // the default printer of the job
    QTest::addColumn<int>("dpi");        // its resolution, as its PPD declares it
    QTest::addColumn<bool>("rastr");     // the queue's filters make CUPS raster of it
    QTest::addColumn<int>("vyrobek");
    QTest::addColumn<int>("odberatel");
    QTest::addColumn<QString>("sarze");
    QTest::addColumn<int>("obchodniJednotky");
    QTest::addColumn<QList<QStringList>>("kody"); // each unit's element strings, top to bottom
    QTest::addColumn<int>("tecek");               // dots a module of the symbols
    QTest::addColumn<int>("tecekDlouheho");       // of a symbol too wide for those with its
                                                  // quiet zones (over 250 modules)

    const QString eidam40 = QStringLiteral("02185940012345683740--3302050500");
    const QString trvanlivost = QStringLiteral("1527020310A12");
    const QString dlouha = QStringLiteral("1527020310L2026-12-05/AB");
    const QString ai90 = QStringLiteral("08594001234561");
    const QList<QStringList> vyrobku{{eidam40, trvanlivost, C2Jednotky(0, ai90)},
                                     {eidam40, trvanlivost, C2Jednotky(1, ai90)},
                                     {eidam40, trvanlivost, C2Jednotky(2, ai90)}};
    const QList<QStringList> dlouhych{{eidam40, dlouha, C2Jednotky(0, ai90)},
                                      {eidam40, dlouha, C2Jednotky(1, ai90)},
                                      {eidam40, dlouha, C2Jednotky(2, ai90)}};
    const QList<QStringList> smesnych{{C2Jednotky(0)}, {C2Jednotky(1)}, {C2Jednotky(2)}};
    const QString a12 = QStringLiteral("A12");
    const QString l2026 = QStringLiteral("L2026-12-05/AB");

    struct Fronta {
        const char* jmeno;
        int dpi;
        bool rastr;
        int tecek;
        int tecekDlouheho;
    };
    // clang-format off
    const Fronta fronty[] = {
        {"vardek-203", 203, false, 4, 3},
        {"vardek-300", 300, false, 6, 5},
        {"vardek-600", 600, false, 12, 11},
    };
    for (const Fronta& q : fronty) {
        const auto radek = [&](const char* uloha) -> QTestData& { return QTest::addRow("%s, %s", q.jmeno, uloha); };
        radek("product label")                  << QString::fromLatin1(q.jmeno) << q.dpi << q.rastr << int(Eidam) << int(Coop) << a12 << 120 << vyrobku << q.tecek << q.tecekDlouheho;
        radek("longest batch")                  << QString::fromLatin1(q.jmeno) << q.dpi << q.rastr << int(EidamPlatky) << int(Druzstvo) << l2026 << 120 << dlouhych << q.tecek << q.tecekDlouheho;
        radek("mixed unit")                     << QString::fromLatin1(q.jmeno) << q.dpi << q.rastr << int(Smesna) << int(Coop) << a12 << 3 << smesnych << q.tecek << q.tecekDlouheho;
        radek("old label type, longest batch")  << QString::fromLatin1(q.jmeno) << q.dpi << q.rastr << int(Eidam) << int(Jednota) << l2026 << 120 << dlouhych << q.tecek << q.tecekDlouheho;
        radek("old label type, mixed unit")     << QString::fromLatin1(q.jmeno) << q.dpi << q.rastr << int(Smesna) << int(Jednota) << a12 << 3 << smesnych << q.tecek << q.tecekDlouheho;
    }
    QTest::newRow("raster printer at 203 dpi, product label") << "vardek-rastr" << 203 << true << int(Eidam) << int(Coop) << a12 << 120 << vyrobku << 4 << 3;
    QTest::newRow("raster printer at 203 dpi, old label type, longest batch") << "vardek-rastr" << 203 << true << int(Eidam) << int(Jednota) << l2026 << 120 << dlouhych << 4 << 3;
    // clang-format on
}

void TestEtikety::barcodesLieOnThePrinterDots()
{
    QFETCH(QString, fronta);
    QFETCH(int, dpi);
    QFETCH(bool, rastr);
    QFETCH(int, vyrobek);
    QFETCH(int, odberatel);
    QFETCH(QString, sarze);
    QFETCH(int, obchodniJednotky);
    QFETCH(QList<QStringList>, kody);
    QFETCH(int, tecek);
    QFETCH(int, tecekDlouheho);

    TestFolder slozka;
    slozka.mkdir(QStringLiteral("Uloziste/Kody"));
    QVERIFY(
        QFile::copy(QStringLiteral(VARDEK_LOGO), slozka.path(QStringLiteral("Uloziste/logo.jpg"))));
    const ProgramFolder program = slozka.folder();
    SlozUlohu(program, vyrobek, odberatel, sarze, obchodniJednotky);
    if (QTest::currentTestFailed())
        return;

    // The print button with the queue as the default printer.
    qputenv("LPDEST", fronta.toUtf8());
    ScriptedObsluha obsluha;
    ProhlizecWebEngine prohlizec(obsluha);
    QSignalSpy nacteno(&prohlizec, &Prohlizec::NacteniDokonceno);
    prohlizec.Otevri(program.cesta(CestaTiskoveStranky));
    QVERIFY(nacteno.wait(Limit));
    const VysledekTiskuStranky tisk = prohlizec.Vytiskni(false);
    qunsetenv("LPDEST");
    QCOMPARE(tisk.stav, VysledekTiskuStranky::Stav::Odeslano);
    QCOMPARE(tisk.tiskarna, fronta);
    QCOMPARE(tisk.rozliseni, dpi);

    const std::optional<QByteArray> vytisk = cups_test::Uloha(tisk.uloha, 120000);
    QVERIFY2(vytisk, "the queue gave no output");
    slozka.writeBytes(QStringLiteral("vytisk"), *vytisk);
    const QString soubor = slozka.path(QStringLiteral("vytisk"));
    std::optional<QList<QList<RozmerKodu>>> stranky;
    if (rastr) {
        QVERIFY2(vytisk->startsWith("3SaR") || vytisk->startsWith("RaS3"),
                 "the queue's filters made no CUPS raster");
        const RastrKodu precteny = RozmeryKoduRastru(soubor);
        QVERIFY2(precteny.stranky, qPrintable(precteny.chyba));
        QCOMPARE(precteny.dpi, dpi);
        stranky = precteny.stranky;
    } else {
        QVERIFY2(vytisk->startsWith("%PDF"), "the queue did not keep the PDF");
        UschovejPdf(soubor);
        stranky = RozmeryKoduPriRozliseni(soubor, dpi);
    }
    QVERIFY(stranky);
    QCOMPARE(stranky->size(), kody.size());

    for (qsizetype s = 0; s < kody.size(); ++s) {
        const QList<RozmerKodu>& zmerene = stranky->at(s);
        QCOMPARE(zmerene.size(), kody[s].size());
        for (qsizetype k = 0; k < zmerene.size(); ++k) {
            const RozmerKodu& kod = zmerene[k];
            const QString& data = kody[s][k];
            QCOMPARE(kod.text, CteniGs1(data));
            const QList<int> moduly = PrvkyVModulech(data);
            const int sirka = ZakodujGs1128(data).sirka();
            const int d = sirka > NejvicModuluPlneSirky ? tecekDlouheho : tecek;
            QList<int> ocekavane;
            for (const int m : moduly)
                ocekavane << m * d;
            const QString popis = QStringLiteral("page %1, %2 at %3 dpi: %4 modules of %5 dots, "
                                                 "quiet zones %6 and %7 modules, bars %8 mm")
                                      .arg(s + 1)
                                      .arg(data)
                                      .arg(dpi)
                                      .arg(sirka)
                                      .arg(d)
                                      .arg(kod.klidVlevo)
                                      .arg(kod.klidVpravo)
                                      .arg(kod.vyska);
            if (qEnvironmentVariableIsSet("VARDEK_ETIKETY_PDF")) {
                // How far the worst element is from its share of the symbol's width.
                const double modulBodu =
                    double(std::accumulate(kod.prvky.begin(), kod.prvky.end(), 0)) / sirka;
                double nejhorsi = 0;
                for (qsizetype i = 0; i < kod.prvky.size() && i < moduly.size(); ++i)
                    nejhorsi = std::max(nejhorsi, qAbs(kod.prvky[i] - moduly[i] * modulBodu));
                qInfo("%s: module %.2f dots, worst element off by %.2f dots, %.0f %% of a module",
                      qPrintable(popis), modulBodu, nejhorsi, 100 * nejhorsi / modulBodu);
            }
            // Every bar and space is its modules times the dots of a module, not a dot more or
            // less.
            QVERIFY2(kod.prvky == ocekavane, qPrintable(popis));
            QVERIFY2(kod.klidVlevo >= NejmensiKlid && kod.klidVpravo >= NejmensiKlid,
                     qPrintable(popis));
            QVERIFY2(kod.vyska >= NejmensiVyska, qPrintable(popis));
            if (sirka <= NejvicModuluPlneSirky)
                QVERIFY2(d * 25.4 / dpi >= NejmensiModul, qPrintable(popis));
        }
    }
}

void TestEtikety::savedPdfIsWhatPrintingSends()
{
    TestFolder slozka;
    slozka.mkdir(QStringLiteral("Uloziste/Kody"));
    QVERIFY(
        QFile::copy(QStringLiteral(VARDEK_LOGO), slozka.path(QStringLiteral("Uloziste/logo.jpg"))));
    const ProgramFolder program = slozka.folder();
    SlozUlohu(program, Eidam, Coop, QStringLiteral("A12"), 120);
    if (QTest::currentTestFailed())
        return;

    ScriptedObsluha obsluha;
    ProhlizecWebEngine prohlizec(obsluha);
    QSignalSpy nacteno(&prohlizec, &Prohlizec::NacteniDokonceno);
    prohlizec.Otevri(program.cesta(CestaTiskoveStranky));
    QVERIFY(nacteno.wait(Limit));
    const std::optional<QByteArray> ulozene = prohlizec.PdfStranky();
    QVERIFY(ulozene);

    // A 600-dpi printer, the resolution a PDF is composed for, gets the same document.
    qputenv("LPDEST", "vardek-600");
    const VysledekTiskuStranky tisk = prohlizec.Vytiskni(false);
    qunsetenv("LPDEST");
    QCOMPARE(tisk.stav, VysledekTiskuStranky::Stav::Odeslano);
    const std::optional<QByteArray> vytisk = cups_test::Uloha(tisk.uloha);
    QVERIFY2(vytisk, "the queue received no job");
    // Chromium numbers the images of a second rendering differently, so the two documents
    // are compared as they print: the same A5 pages with the same text, and every symbol with
    // the same bars and spaces at the same dots of 600 dpi (12 dots a module).
    slozka.writeBytes(QStringLiteral("etikety.pdf"), *ulozene);
    slozka.writeBytes(QStringLiteral("vytisk.pdf"), *vytisk);
    const QString soubor = slozka.path(QStringLiteral("etikety.pdf"));
    const QString vytisknuty = slozka.path(QStringLiteral("vytisk.pdf"));
    QVERIFY(ulozene->startsWith("%PDF"));
    const PopisPdf popis = PopisDokumentu(soubor);
    QVERIFY2(popis.ok, qPrintable(popis.chyba));
    QVERIFY2(VsechnyA5(popis.velikosti, 3), qPrintable(popis.velikosti.join(u',')));
    QCOMPARE(popis.radky, PopisDokumentu(vytisknuty).radky);
    QCOMPARE(ObsahStranek(soubor), ObsahStranek(vytisknuty));
    const auto rozmery = RozmeryKoduPriRozliseni(soubor, 600);
    const auto rozmeryTisku = RozmeryKoduPriRozliseni(vytisknuty, 600);
    QVERIFY(rozmery && rozmeryTisku);
    QCOMPARE(rozmery->size(), 3);
    for (qsizetype s = 0; s < 3; ++s) {
        QCOMPARE(rozmery->at(s).size(), 3);
        QCOMPARE(rozmeryTisku->at(s).size(), 3);
        for (qsizetype k = 0; k < 3; ++k) {
            const RozmerKodu& kod = rozmery->at(s)[k];
            const RozmerKodu& tisteny = rozmeryTisku->at(s)[k];
            QCOMPARE(kod.text, tisteny.text);
            QCOMPARE(kod.zacatek, tisteny.zacatek);
            QCOMPARE(kod.prvky, tisteny.prvky);
            QCOMPARE(kod.vyska, tisteny.vyska);
            for (const int prvek : kod.prvky)
                QVERIFY2(prvek % 12 == 0, qPrintable(kod.text));
        }
    }
    QVERIFY(obsluha.messages().isEmpty());
}

QTEST_MAIN(TestEtikety)
#include "tst_etikety.moc"
