#include "label/TiskovaMrizka.h"

#include "label/RozliseniTisku.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

// The printer's dots the print page is composed for: the module in whole dots, the symbol's
// place on the page, the print style that puts the bitmaps there, and where a job's
// resolution comes from. That the printed symbols really come out so is shown by the test
// etikety, which prints to queues of these resolutions and measures what they received.

class TestTiskovaMrizka : public QObject {
    Q_OBJECT

private slots:
    void moduleIsTheFewestWholeDotsOfAtLeastTheSmallestModule_data();
    void moduleIsTheFewestWholeDotsOfAtLeastTheSmallestModule();
    void symbolIsCentredOnDotsAndFitsTheFrame_data();
    void symbolIsCentredOnDotsAndFitsTheFrame();
    void everyResolutionKeepsTheQuietZonesInTheFrame();
    void styleDrawsTheBitmapOnTheDots_data();
    void styleDrawsTheBitmapOnTheDots();
    void styleNamesEachBitmapExactly();
    void pageScriptAnswerGivesTheLoadedBitmaps();
    void resolutionText_data();
    void resolutionText();
    void ppdDefaultResolution_data();
    void ppdDefaultResolution();
    void dialogBeforePrinterBeforeTheDefault_data();
    void dialogBeforePrinterBeforeTheDefault();
};

void TestTiskovaMrizka::moduleIsTheFewestWholeDotsOfAtLeastTheSmallestModule_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("tecek");

    // clang-format off
    QTest::newRow("thermal 203 dpi: 0.500 mm")  << 203  << 4;
    QTest::newRow("thermal 300 dpi: 0.508 mm")  << 300  << 6;
    QTest::newRow("laser 600 dpi: 0.508 mm")    << 600  << 12;
    QTest::newRow("1200 dpi: 0.508 mm")         << 1200 << 24;
    QTest::newRow("96 dpi: 0.529 mm")           << 96   << 2;
    QTest::newRow("no resolution")              << 0    << 0;
    // clang-format on
}

void TestTiskovaMrizka::moduleIsTheFewestWholeDotsOfAtLeastTheSmallestModule()
{
    QFETCH(int, dpi);
    QFETCH(int, tecek);
    QCOMPARE(TeckyModulu(dpi), tecek);
    if (tecek > 0) {
        QVERIFY(tecek * 25.4 / dpi >= NejmensiModulMm);
        QVERIFY((tecek - 1) * 25.4 / dpi < NejmensiModulMm);
    }
}

void TestTiskovaMrizka::symbolIsCentredOnDotsAndFitsTheFrame_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("moduly");
    QTest::addColumn<int>("tecek");
    QTest::addColumn<int>("vlevo"); // the page is 560 px, 1184.17 dots at 203 dpi wide

    // clang-format off
    QTest::newRow("SSCC at 203 dpi")                          << 203 << 156 << 4  << 280;
    QTest::newRow("product GTIN and count at 203 dpi")        << 203 << 222 << 4  << 148;
    QTest::newRow("SSCC with AI 90 at 300 dpi")               << 300 << 244 << 6  << 143;
    QTest::newRow("SSCC with AI 90 at 600 dpi")               << 600 << 244 << 12 << 286;
    QTest::newRow("longest batch at 203 dpi: 3 dots")         << 203 << 266 << 3  << 193;
    QTest::newRow("longest batch at 300 dpi: 5 dots")         << 300 << 266 << 5  << 210;
    QTest::newRow("longest batch at 600 dpi: 11 dots")        << 600 << 266 << 11 << 287;
    QTest::newRow("no modules")                               << 600 << 0   << 0  << 0;
    // clang-format on
}

void TestTiskovaMrizka::symbolIsCentredOnDotsAndFitsTheFrame()
{
    QFETCH(int, dpi);
    QFETCH(int, moduly);
    QFETCH(int, tecek);
    QFETCH(int, vlevo);
    const UmisteniKodu u = UmistiKod(dpi, moduly);
    QCOMPARE(u.tecekModulu, tecek);
    QCOMPARE(u.sirka, moduly * tecek);
    QCOMPARE(u.vlevo, vlevo);
}

void TestTiskovaMrizka::everyResolutionKeepsTheQuietZonesInTheFrame()
{
    // Between the frame lines of a label as printed there are 135 mm; a symbol keeps its ten
    // modules of quiet zone on either side inside them, with as many dots a module as fit.
    for (int dpi = 100; dpi <= 1200; dpi += 1) {
        for (int moduly = 35; moduly <= 310; moduly += 11) {
            const UmisteniKodu u = UmistiKod(dpi, moduly);
            const auto mm = [&](int tecek) { return (moduly + 20) * tecek * 25.4 / dpi; };
            const QString popis = QStringLiteral("%1 dpi, %2 modules").arg(dpi).arg(moduly);
            QVERIFY2(u.tecekModulu >= 1 && u.tecekModulu <= TeckyModulu(dpi), qPrintable(popis));
            QVERIFY2(u.tecekModulu == 1 || mm(u.tecekModulu) <= 135.0, qPrintable(popis));
            QVERIFY2(u.tecekModulu == TeckyModulu(dpi) || mm(u.tecekModulu + 1) > 135.0,
                     qPrintable(popis));
            // Centred on the page within half a dot.
            QVERIFY2(qAbs(u.vlevo + u.sirka / 2.0 - 280.0 * dpi / 96) <= 0.5, qPrintable(popis));
        }
    }
}

void TestTiskovaMrizka::styleDrawsTheBitmapOnTheDots_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("moduly");
    QTest::addColumn<bool>("staryTyp");
    QTest::addColumn<double>("priblizeni"); // the print styles' zoom of the label around it
    QTest::addColumn<double>("vyska");      // the image's height as print draws it, in mm

    // clang-format off
    QTest::newRow("label at 203 dpi")          << 203 << 222 << false << 0.88       << 34.2 * 1.07;
    QTest::newRow("label at 300 dpi")          << 300 << 156 << false << 0.88       << 34.2 * 1.07;
    QTest::newRow("label at 600 dpi")          << 600 << 244 << false << 0.88       << 34.2 * 1.07;
    QTest::newRow("old label type at 203 dpi") << 203 << 266 << true  << 0.88 * 0.9 << 34.2 * 1.19;
    QTest::newRow("old label type at 600 dpi") << 600 << 156 << true  << 0.88 * 0.9 << 34.2 * 1.19;
    // clang-format on
}

void TestTiskovaMrizka::styleDrawsTheBitmapOnTheDots()
{
    QFETCH(int, dpi);
    QFETCH(int, moduly);
    QFETCH(bool, staryTyp);
    QFETCH(double, priblizeni);
    QFETCH(double, vyska);
    const KodNaStrance kod{QStringLiteral("Kody/kod.bmp"), moduly, staryTyp};
    const KresbaKodu k = NakresliKod(dpi, kod);
    // Chromium lays boxes out at whole pixels: an even width keeps the centred start whole.
    const double box = k.sirkaBoxu * priblizeni;
    QVERIFY2(qAbs(box / 2 - std::round(box / 2)) < 1e-6, qPrintable(QString::number(box)));
    // In dots of the page: a quarter of a dot inside the symbol's first and last dot.
    const UmisteniKodu u = UmistiKod(dpi, moduly);
    const double tecekNaPx = dpi / 96.0;
    const double vlevo = 280 - box / 2 + k.xObrazu * priblizeni;
    QVERIFY(qAbs(vlevo * tecekNaPx - (u.vlevo + 0.25)) < 1e-6);
    QVERIFY(qAbs(k.sirkaObrazu * priblizeni * tecekNaPx - (u.sirka - 0.5)) < 1e-6);
    // The box stands where the image stood, as tall, and only in print.
    QCOMPARE(k.vyskaMm, vyska);
    const QString styl = StylTiskoveMrizky(dpi, {kod});
    const QString ramecek =
        staryTyp ? QStringLiteral("table.ramecek") : QStringLiteral("div.ramecek");
    QVERIFY2(styl.startsWith(QStringLiteral(
                 "@media screen{svg.vardek-kod{display:none !important}}@media print{")),
             qPrintable(styl));
    QVERIFY2(styl.contains(ramecek +
                           QStringLiteral(" img[src=\"Kody/kod.bmp\"]{display:none !important}")),
             qPrintable(styl));
    QVERIFY2(styl.contains(ramecek +
                           QStringLiteral(" svg.vardek-kod[data-zdroj=\"Kody/kod.bmp\"]{height:")),
             qPrintable(styl));
}

void TestTiskovaMrizka::styleNamesEachBitmapExactly()
{
    const QString styl = StylTiskoveMrizky(
        600, {{QStringLiteral("Kody/a\"b\\c.bmp"), 156, false}, {QStringLiteral("Kody/d.bmp"), 0}});
    QVERIFY2(styl.contains(QStringLiteral("img[src=\"Kody/a\\\"b\\\\c.bmp\"]")), qPrintable(styl));
    QVERIFY(!styl.contains(QStringLiteral("Kody/d.bmp")));
    QCOMPARE(StylTiskoveMrizky(0, {{QStringLiteral("Kody/a.bmp"), 156, false}}), QString());
}

void TestTiskovaMrizka::pageScriptAnswerGivesTheLoadedBitmaps()
{
    const QVariantList odpoved{
        QVariantMap{{"zdroj", "Kody/a.bmp"}, {"moduly", 156.0}, {"staryTyp", false}},
        QVariantMap{{"zdroj", "Kody/b.bmp"}, {"moduly", 0.0}, {"staryTyp", false}},
        QVariantMap{{"zdroj", "Kody/c.bmp"}, {"moduly", 222.0}, {"staryTyp", true}},
        QVariant(QStringLiteral("nonsense")),
    };
    const QList<KodNaStrance> kody = KodyStranky(odpoved);
    const QList<KodNaStrance> ocekavane{{QStringLiteral("Kody/a.bmp"), 156, false},
                                        {QStringLiteral("Kody/c.bmp"), 222, true}};
    QCOMPARE(kody, ocekavane);
    QVERIFY(KodyStranky(QVariant()).isEmpty());
    // The script carries the style and the drawings as JSON, whatever the names hold.
    const QString skript =
        SkriptTiskoveMrizky(600, {{QStringLiteral("Kody/a\"b</script>.bmp"), 156, false}});
    QVERIFY2(skript.contains(QStringLiteral("\"0Kody/a\\\"b</script>.bmp\":[")),
             qPrintable(skript));
    QVERIFY(skript.endsWith(u')'));
}

void TestTiskovaMrizka::resolutionText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("dpi"); // 0: none

    // clang-format off
    QTest::newRow("dots an inch")                 << "203dpi"     << 203;
    QTest::newRow("across and along the paper")   << "300x600dpi" << 300;
    QTest::newRow("capitals")                     << "600DPI"     << 600;
    QTest::newRow("dots a centimetre")            << "118dpcm"    << 300;
    QTest::newRow("no unit")                      << "300"        << 0;
    QTest::newRow("zero")                         << "0dpi"       << 0;
    QTest::newRow("a word")                       << "Normal"     << 0;
    QTest::newRow("nothing")                      << ""           << 0;
    // clang-format on
}

void TestTiskovaMrizka::resolutionText()
{
    QFETCH(QString, text);
    QFETCH(int, dpi);
    QCOMPARE(RozliseniZTextu(text).value_or(0), dpi);
}

void TestTiskovaMrizka::ppdDefaultResolution_data()
{
    QTest::addColumn<QByteArray>("ppd");
    QTest::addColumn<int>("dpi"); // 0: none

    const QByteArray zacatek = "*PPD-Adobe: \"4.3\"\n*OpenUI *Resolution/Resolution: PickOne\n";
    const QByteArray konec = "*Resolution 203dpi/203 dpi: \"<</HWResolution[203 203]>>\"\n";
    // clang-format off
    QTest::newRow("thermal printer")     << zacatek + "*DefaultResolution: 203dpi\n" + konec << 203;
    QTest::newRow("CR LF lines")         << zacatek + "*DefaultResolution: 300x300dpi\r\n" + konec << 300;
    QTest::newRow("none declared")       << zacatek + konec << 0;
    QTest::newRow("not a resolution")    << zacatek + "*DefaultResolution: Unknown\n" + konec << 0;
    // clang-format on
}

void TestTiskovaMrizka::ppdDefaultResolution()
{
    QFETCH(QByteArray, ppd);
    QFETCH(int, dpi);
    QCOMPARE(RozliseniZPpd(ppd).value_or(0), dpi);
}

void TestTiskovaMrizka::dialogBeforePrinterBeforeTheDefault_data()
{
    QTest::addColumn<int>("zDialogu");  // 0: the dialog chose none
    QTest::addColumn<int>("tiskarny");  // 0: the printer does not say
    QTest::addColumn<QString>("popis"); // for the log and the dialog's tooltip

    // clang-format off
    QTest::newRow("chosen in the dialog") << 300 << 203 << "300 dpi (rozlišení zvolené v dialogu tisku pro tiskárnu „zebra“)";
    QTest::newRow("printer's default")    << 0   << 203 << "203 dpi (výchozí rozlišení tiskárny „zebra“)";
    QTest::newRow("nothing known")        << 0   << 0   << "600 dpi (tiskárna „zebra“ své rozlišení neuvádí)";
    // clang-format on
}

void TestTiskovaMrizka::dialogBeforePrinterBeforeTheDefault()
{
    QFETCH(int, zDialogu);
    QFETCH(int, tiskarny);
    QFETCH(QString, popis);
    const auto nebo = [](int dpi) { return dpi ? std::optional<int>(dpi) : std::nullopt; };
    QCOMPARE(ZvolRozliseni(QStringLiteral("zebra"), nebo(zDialogu), nebo(tiskarny)).popis(), popis);
    QCOMPARE(RozliseniPdf().popis(), QStringLiteral("600 dpi (PDF)"));
}

QTEST_MAIN(TestTiskovaMrizka)
#include "tst_tiskovamrizka.moc"
