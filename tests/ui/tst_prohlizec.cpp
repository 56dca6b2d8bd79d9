/*
 * Drives ProhlizecWebEngine through real Chromium page loads for each behaviour the host relies
 * on: title reports through TitulekZmenen, NacteniDokonceno after a load, and how reloads, written
 * documents, links, missing files and interrupted loads behave. It also covers body style, zoom,
 * scrolling, calls into page functions and calls from the page over the web channel. init builds a
 * fresh ScriptedObsluha and browser for every test and shows the view. cleanup destroys the
 * browser and then requires every scripted answer to have been used. Nacti and Hodnota wrap the
 * asynchronous parts: the first arms a spy before acting, and the second waits for a script's
 * callback.
 */
#include "app/ui/ProhlizecWebEngine.h"

#include "ScriptedObsluha.h"
#include "StrankaEtiket.h"
#include "TestFolder.h"
#include "label/Code128.h"
#include "label/Preved.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <memory>

namespace {

// Chromium starts its processes with the first page; later pages load in milliseconds.
constexpr int Limit = 30000;

// The double-click handler of a register page in the form Chromium runs it: the event comes
// as the handler's parameter instead of a global event object.
const QString SkriptOdstranit = QStringLiteral(
    "function odstranit() { var t = document.getElementsByTagName('table')[0]; if(t) "
    "t.ondblclick = function(e){ var src = e.target; while(src && src.tagName != 'TR') src = "
    "src.parentNode; if(!src) return; document.title = 'Odstranit ' + src.cells[0].innerText } "
    "} odstranit(); window.onload = odstranit");

// Builds one register table row with five cells, tags left unclosed. The SSCC goes in the first
// cell, which the double-click handler reads, and the product in the third.
QString Radek(const QString& sscc, const QString& vyrobek)
{
    return QStringLiteral("<tr><td>%1<td>2026-12-05<td>%2<td>40<td>A12").arg(sscc, vyrobek);
}

// A host object the page calls over the web channel.
class Hostitel : public QObject {
    Q_OBJECT

public:
    // Every text the page sent through Ulozeno, in arrival order.
    QStringList prijato;

public slots:
    // A public slot, so the web channel can offer it to the page's script as
    // kanal.objects.vardek.Ulozeno.
    void Ulozeno(const QString& co) { prijato << co; }
};

} // namespace

class TestProhlizec : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aboutTextIsThePage_data();
    void aboutTextIsThePage();
    void everyTitleChangeIsReported();
    void reloadReadsTheFileAgainAndReportsItsTitle();
    void labelPageShowsItsBitmapsFromKody();
    void doubleClickOnARowAsksToCrossItOut_data();
    void doubleClickOnARowAsksToCrossItOut();
    void writtenDocumentRunsItsScriptsAndKeepsTheLocation();
    void largeWrittenDocumentKeepsItsText();
    void followedLinkIsTheNewLocation();
    void missingFileStillFinishesLoading();
    void interruptedLoadIsNotReported();
    void bodyStyleZoomAndScrollFromTheHost();
    void pageFunctionsAreCalledWithTheirArguments();
    void pageCallsTheHost();

private:
    // Runs an action and waits for the page it loads.
    bool Nacti(const std::function<void()>& akce);
    // A script's result, waited for.
    QVariant Hodnota(const QString& js);

    // Recreated in init and released in cleanup, so no page, title or pending answer carries over
    // from one test to the next.
    std::unique_ptr<ScriptedObsluha> m_obsluha;
    std::unique_ptr<ProhlizecWebEngine> m_prohlizec;
};

void TestProhlizec::init()
{
    m_obsluha = std::make_unique<ScriptedObsluha>();
    m_prohlizec = std::make_unique<ProhlizecWebEngine>(*m_obsluha);
    m_prohlizec->Pohled()->resize(800, 600);
    m_prohlizec->Pohled()->show();
}

void TestProhlizec::cleanup()
{
    // The browser is built on *m_obsluha, so it goes first. Only then is every scripted answer
    // required to have been used.
    m_prohlizec.reset();
    QVERIFY(m_obsluha->allAnswered());
    m_obsluha.reset();
}

bool TestProhlizec::Nacti(const std::function<void()>& akce)
{
    // The spy exists before the action runs, so even a load that finishes at once is counted. The
    // result is false if no load finishes within Limit ms.
    QSignalSpy hotovo(m_prohlizec.get(), &Prohlizec::NacteniDokonceno);
    akce();
    return hotovo.wait(Limit);
}

QVariant TestProhlizec::Hodnota(const QString& js)
{
    QVariant vysledek;
    bool hotovo = false;
    // Vyhodnot answers through a callback, so the wait below spins the event loop until the
    // callback sets hotovo.
    m_prohlizec->Vyhodnot(js, [&](const QVariant& v) {
        vysledek = v;
        hotovo = true;
    });
    // On timeout only a warning is logged and an invalid QVariant is returned, which makes the
    // caller's comparison fail.
    if (!QTest::qWaitFor([&] { return hotovo; }, Limit))
        qWarning("no answer to %s", qPrintable(js));
    return vysledek;
}

void TestProhlizec::aboutTextIsThePage_data()
{
    QTest::addColumn<QString>("about");
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<QString>("text"); // the page's text

    // clang-format off
    QTest::newRow("blank page") << "about:<title>Výchozí nic</title>" << "Výchozí nic" << "";
    // A doctype before the title must change neither the title nor the empty text.
    QTest::newRow("editor's blank page with a doctype") << "about:<!doctype html><title>Výchozí nic</title>" << "Výchozí nic" << "";
    // Without a title element the reported title is empty, and the body text is the paragraph's.
    QTest::newRow("text without a title") << "about:<p>Vyplňte údaje" << "" << "Vyplňte údaje";
    // clang-format on
}

void TestProhlizec::aboutTextIsThePage()
{
    QFETCH(QString, about);
    QFETCH(QString, titulek);
    QFETCH(QString, text);
    QSignalSpy tituly(m_prohlizec.get(), &Prohlizec::TitulekZmenen);
    QSignalSpy hotovo(m_prohlizec.get(), &Prohlizec::NacteniDokonceno);

    m_prohlizec->OtevriText(about);
    QVERIFY(hotovo.wait(Limit));
    // The extra 100 ms lets any late TitulekZmenen or a second NacteniDokonceno arrive before the
    // counts are checked.
    QTest::qWait(100); // nothing more may come

    // One report with the page's own title: none with the address Chromium shows meanwhile.
    QCOMPARE(tituly.size(), 1);
    QCOMPARE(tituly[0][0].toString(), titulek);
    QCOMPARE(hotovo.size(), 1);
    QCOMPARE(m_prohlizec->Titulek(), titulek);
    // Umisteni returns the about: text exactly as it was passed to OtevriText.
    QCOMPARE(m_prohlizec->Umisteni(), about);
    QCOMPARE(Hodnota(QStringLiteral("document.body.innerText")).toString(), text);
}

void TestProhlizec::everyTitleChangeIsReported()
{
    TestFolder slozka;
    // The page changes its own title a moment after it has loaded.
    slozka.write(
        QStringLiteral("stranka.html"),
        QStringLiteral("<meta charset=\"windows-1250\"><title>Začátek</title><script>window.onload "
                       "= function() { "
                       "setTimeout(function() { document.title = 'Časovač' }, 50) "
                       "}</script><p>x"));
    QSignalSpy tituly(m_prohlizec.get(), &Prohlizec::TitulekZmenen);
    QVERIFY(Nacti([&] { m_prohlizec->Otevri(slozka.path(QStringLiteral("stranka.html"))); }));
    // Both the load-time title and the one the timer sets 50 ms after onload are reported, in that
    // order.
    QTRY_COMPARE_WITH_TIMEOUT(tituly.size(), 2, Limit);
    QCOMPARE(tituly[0][0].toString(), QStringLiteral("Začátek"));
    QCOMPARE(tituly[1][0].toString(), QStringLiteral("Časovač"));

    // A title set by a script the host runs is reported like one the page sets itself.
    m_prohlizec->SpustSkript(QStringLiteral("document.title = 'Odstranit 385912345600000017'"));
    QVERIFY(tituly.wait(Limit));
    QCOMPARE(tituly.last()[0].toString(), QStringLiteral("Odstranit 385912345600000017"));

    // The host sets the title the same way, quotes and all.
    m_prohlizec->NastavTitulek(QStringLiteral("Nic"));
    QVERIFY(tituly.wait(Limit));
    QCOMPARE(tituly.last()[0].toString(), QStringLiteral("Nic"));
    QCOMPARE(m_prohlizec->Titulek(), QStringLiteral("Nic"));
    // Typographic and plain quotes, a backslash and a closing script tag must all survive the trip
    // into the page.
    m_prohlizec->NastavTitulek(QStringLiteral("„Dvě“ 'a' \"b\" \\ </script>"));
    QVERIFY(tituly.wait(Limit));
    QCOMPARE(tituly.last()[0].toString(), QStringLiteral("„Dvě“ 'a' \"b\" \\ </script>"));
    // Five reports in all: two from the page itself, one from SpustSkript and two from
    // NastavTitulek.
    QCOMPARE(tituly.size(), 5);
}

void TestProhlizec::reloadReadsTheFileAgainAndReportsItsTitle()
{
    TestFolder slozka;
    // The register page's head: its title comes before its charset.
    const QString hlavicka = QStringLiteral(
        "<title>Evidence logistických jednotek</title><meta charset=\"windows-1250\"><table>");
    slozka.write(QStringLiteral("Evidence/evidence.html"),
                 hlavicka + Radek(QStringLiteral("385912345600000017"), QStringLiteral("Eidam")));
    const QString cesta = slozka.path(QStringLiteral("Evidence/evidence.html"));
    QSignalSpy tituly(m_prohlizec.get(), &Prohlizec::TitulekZmenen);
    QVERIFY(Nacti([&] { m_prohlizec->Otevri(cesta); }));
    QCOMPARE(m_prohlizec->Umisteni(), QUrl::fromLocalFile(cesta).toString());
    QCOMPARE(tituly.size(), 1);
    QCOMPARE(Hodnota(QStringLiteral("document.getElementsByTagName('table')[0].rows.length")),
             QVariant(1));

    // Crossing out rewrites the file; the refreshed page shows it and reports its title again,
    // though unchanged, so the host can put its double-click handler back.
    slozka.write(QStringLiteral("Evidence/evidence.html"),
                 hlavicka + Radek(QStringLiteral("385912345600000017"), QStringLiteral("Eidam")) +
                     Radek(QStringLiteral("385912345600000024"), QStringLiteral("Tvarůžky")));
    // Obnov reads the same file from disk again, so the second row written above must now be
    // there.
    QVERIFY(Nacti([&] { m_prohlizec->Obnov(); }));
    // The title is reported a second time even though its text has not changed.
    QCOMPARE(tituly.size(), 2);
    QCOMPARE(tituly[1][0].toString(), QStringLiteral("Evidence logistických jednotek"));
    QCOMPARE(Hodnota(QStringLiteral("document.getElementsByTagName('table')[0].rows.length")),
             QVariant(2));
    QCOMPARE(Hodnota(QStringLiteral("document.getElementsByTagName('table')[0].rows[1]"
                                    ".cells[2].innerText")),
             QVariant(QStringLiteral("Tvarůžky")));
    // Reloading leaves the location as it was.
    QCOMPARE(m_prohlizec->Umisteni(), QUrl::fromLocalFile(cesta).toString());
}

void TestProhlizec::labelPageShowsItsBitmapsFromKody()
{
    TestFolder slozka;
    // ZapisStrankuEtiket writes a label page for two labels and returns its path, which is empty
    // if writing failed.
    const QString cesta = ZapisStrankuEtiket(slozka, {DataEtikety(1), DataEtikety(2)});
    QVERIFY(!cesta.isEmpty());
    QSignalSpy tituly(m_prohlizec.get(), &Prohlizec::TitulekZmenen);
    QVERIFY(Nacti([&] { m_prohlizec->Otevri(cesta); }));

    // The Windows-1250 page is read as such: its title arrives intact.
    QCOMPARE(tituly.size(), 1);
    QCOMPARE(tituly[0][0].toString(), TitulekEtiket);
    QCOMPARE(m_prohlizec->Titulek(), TitulekEtiket);
    // Every bitmap of "Kody/" loaded at its own size: one pixel per module, one row.
    QCOMPARE(Hodnota(QStringLiteral("document.images.length")), QVariant(6));
    const QString rozmery =
        Hodnota(QStringLiteral("Array.from(document.images).map(function(i) { return "
                               "i.complete + ':' + i.naturalWidth + 'x' + "
                               "i.naturalHeight + ':' + i.width }).join(' ')"))
            .toString();
    QStringList ocekavane;
    // The expected text is built from the same label data. Each GS1-128 symbol is sirka modules
    // wide, so its bitmap is sirka×1 pixels and is shown at twice that width. A symbol of 90
    // modules would read true:90x1:180.
    for (int poradi = 1; poradi <= 2; ++poradi) {
        for (const QString& data : DataEtikety(poradi)) {
            const int sirka = ZakodujGs1128(data).sirka();
            ocekavane << QStringLiteral("true:%1x1:%2").arg(sirka).arg(2 * sirka);
        }
    }
    QCOMPARE(rozmery, ocekavane.join(u' '));
}

void TestProhlizec::doubleClickOnARowAsksToCrossItOut_data()
{
    QTest::addColumn<QString>("cil");     // a selector of the element double-clicked
    QTest::addColumn<QString>("titulek"); // the title reported, "" for none

    // clang-format off
    QTest::newRow("first cell of a unit row") << "tr:nth-child(2) td:nth-child(1)" << "Odstranit 385912345600000024";
    QTest::newRow("another cell of the row") << "tr:nth-child(1) td:nth-child(3)" << "Odstranit 385912345600000017";
    // The target is a b element inside a cell, so the handler must climb past the TD to reach the
    // TR.
    QTest::newRow("text inside a cell") << "tr:nth-child(2) b" << "Odstranit 385912345600000024";
    // A paragraph outside the table has no TR above it, so the handler returns without setting a
    // title.
    QTest::newRow("outside the table") << "p" << "";
    // clang-format on
}

void TestProhlizec::doubleClickOnARowAsksToCrossItOut()
{
    QFETCH(QString, cil);
    QFETCH(QString, titulek);
    TestFolder slozka;
    slozka.write(QStringLiteral("Evidence/evidence.html"),
                 QStringLiteral("<title>Evidence logistických jednotek</title><meta "
                                "charset=\"windows-1250\"><p>Evidence<table>") +
                     Radek(QStringLiteral("385912345600000017"), QStringLiteral("Eidam")) +
                     Radek(QStringLiteral("385912345600000024"), QStringLiteral("<b>Gouda</b>")) +
                     QStringLiteral("</table>"));
    QVERIFY(
        Nacti([&] { m_prohlizec->Otevri(slozka.path(QStringLiteral("Evidence/evidence.html"))); }));
    // The host installs the handler after the load. The script also sets window.onload to
    // odstranit for later loads of the page.
    m_prohlizec->SpustSkript(SkriptOdstranit);

    QSignalSpy tituly(m_prohlizec.get(), &Prohlizec::TitulekZmenen);
    // The selector is wrapped in single quotes, and none of the rows' selectors contains one.
    // bubbles: true lets the event climb from the inner element up to the table's ondblclick.
    m_prohlizec->SpustSkript(
        QStringLiteral("document.querySelector(%1).dispatchEvent(new MouseEvent('dblclick', "
                       "{bubbles: true}))")
            .arg(QStringLiteral("'") + cil + QStringLiteral("'")));
    if (titulek.isEmpty()) {
        // 300 ms without a report is taken as no title change, and the page keeps its own title.
        QVERIFY(!tituly.wait(300));
        QCOMPARE(m_prohlizec->Titulek(), QStringLiteral("Evidence logistických jednotek"));
    } else {
        QVERIFY(tituly.wait(Limit));
        // Exactly one report: the crossing-out request for the row that was hit.
        QCOMPARE(tituly.size(), 1);
        QCOMPARE(tituly[0][0].toString(), titulek);
    }
}

void TestProhlizec::writtenDocumentRunsItsScriptsAndKeepsTheLocation()
{
    TestFolder slozka;
    const QString about = QStringLiteral("about:<title>Výchozí nic</title>");
    // The document is later written into this page opened from about: text, so Umisteni must still
    // be that text afterwards.
    QVERIFY(Nacti([&] { m_prohlizec->OtevriText(about); }));
    slozka.mkdir(QStringLiteral("Uloziste/Kody"));
    const QString logo = slozka.path(QStringLiteral("Uloziste/Kody/logo.bmp"));
    // ZapisKod writes the bitmap for the code "12" into Kody, and the rename turns it into
    // logo.bmp, the page's picture.
    QVERIFY(ZapisKod(slozka.path(QStringLiteral("Uloziste/Kody")), u"12").ok());
    QVERIFY(QFile::rename(slozka.path(QStringLiteral("Uloziste/Kody/12.bmp")), logo));

    // The blank page's text and the editor page are written into the shown document; a load
    // handler sets the title, and a picture by its absolute path shows.
    QSignalSpy tituly(m_prohlizec.get(), &Prohlizec::TitulekZmenen);
    QVERIFY(Nacti([&] {
        // The img src is an absolute file URL, which must still load in a document written over an
        // about: page.
        m_prohlizec->Zapis(QStringLiteral("<meta charset=\"windows-1250\"><body "
                                          "onload=\"document.title = 'VBO'\"><p>Vyplňte údaje "
                                          "a stiskněte tlačítko „Připravit etikety“.<img "
                                          "src=\"%1\"><script>var spusteno = 1</script>")
                               .arg(QUrl::fromLocalFile(logo).toString()));
    }));
    // Other reports may come before the onload handler's, so the last report is polled until it
    // reads VBO.
    QTRY_VERIFY_WITH_TIMEOUT(!tituly.isEmpty() && tituly.last()[0].toString() == u"VBO", Limit);
    // spusteno is set only if the written document's inline script ran.
    QCOMPARE(Hodnota(QStringLiteral("spusteno")), QVariant(1));
    QCOMPARE(Hodnota(QStringLiteral("document.body.innerText")).toString(),
             QStringLiteral("Vyplňte údaje a stiskněte tlačítko „Připravit etikety“."));
    // A natural width is known only once the image has loaded. The expected value is the width of
    // the bitmap written above.
    QCOMPARE(Hodnota(QStringLiteral("document.images[0].naturalWidth")), QVariant(57));
    QCOMPARE(m_prohlizec->Umisteni(), about);
}

void TestProhlizec::largeWrittenDocumentKeepsItsText()
{
    const QString about = QStringLiteral("about:<title>Výchozí nic</title>");
    QVERIFY(Nacti([&] { m_prohlizec->OtevriText(about); }));
    // Larger than a data: address carries; the page still declares Windows-1250.
    QString html = QStringLiteral("<meta charset=\"windows-1250\"><title>Žluťoučký kůň</title>");
    const QString radek = QStringLiteral("<p>Příliš žluťoučký kůň úpěl ďábelské ódy.\n");
    // The loop stops once the text reaches 2 Mi UTF-16 characters (QString::size), so only whole
    // lines are appended.
    while (html.size() < 2 * 1024 * 1024)
        html += radek;
    QSignalSpy tituly(m_prohlizec.get(), &Prohlizec::TitulekZmenen);
    QVERIFY(Nacti([&] { m_prohlizec->Zapis(html); }));
    // The title's diacritics must arrive intact, although the page declares Windows-1250.
    QCOMPARE(tituly.last()[0].toString(), QStringLiteral("Žluťoučký kůň"));
    // Comparing the first paragraph's text catches any damage to the Czech characters.
    QCOMPARE(Hodnota(QStringLiteral("document.getElementsByTagName('p')[0].innerText")),
             QVariant(QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy.")));
    // Writing even a document this large leaves the location as it was.
    QCOMPARE(m_prohlizec->Umisteni(), about);
}

void TestProhlizec::followedLinkIsTheNewLocation()
{
    TestFolder slozka;
    slozka.write(QStringLiteral("Evidence/archiv.html"),
                 QStringLiteral("<meta charset=\"windows-1250\"><title>Archiv</title><a "
                                "href=\"evidence-1.html\">1</a>"));
    slozka.write(QStringLiteral("Evidence/evidence-1.html"),
                 QStringLiteral("<meta charset=\"windows-1250\"><title>Archivní evidence</title>"));
    QVERIFY(
        Nacti([&] { m_prohlizec->Otevri(slozka.path(QStringLiteral("Evidence/archiv.html"))); }));
    QSignalSpy tituly(m_prohlizec.get(), &Prohlizec::TitulekZmenen);
    // A link clicked by a script is a load like any other. Its relative href resolves against the
    // Evidence folder of the page that holds it.
    QVERIFY(Nacti([&] { m_prohlizec->SpustSkript(QStringLiteral("document.links[0].click()")); }));
    QCOMPARE(
        m_prohlizec->Umisteni(),
        QUrl::fromLocalFile(slozka.path(QStringLiteral("Evidence/evidence-1.html"))).toString());
    // The new page's title is the last one reported.
    QCOMPARE(tituly.last()[0].toString(), QStringLiteral("Archivní evidence"));
}

void TestProhlizec::missingFileStillFinishesLoading()
{
    TestFolder slozka;
    QSignalSpy tituly(m_prohlizec.get(), &Prohlizec::TitulekZmenen);
    // A file that does not exist still ends with NacteniDokonceno, so a caller waiting for it does
    // not hang.
    QVERIFY(Nacti([&] { m_prohlizec->Otevri(slozka.path(QStringLiteral("neni.html"))); }));
    // The error page has no title of the program's: nothing a handler would act on.
    QCOMPARE(m_prohlizec->Titulek(), QString());
    // The error page gives exactly one report, with an empty title.
    QCOMPARE(tituly.size(), 1);
    QCOMPARE(tituly[0][0].toString(), QString());
}

void TestProhlizec::interruptedLoadIsNotReported()
{
    TestFolder slozka;
    slozka.write(QStringLiteral("a.html"), QStringLiteral("<title>A</title>"));
    slozka.write(QStringLiteral("b.html"), QStringLiteral("<title>B</title>"));
    QVERIFY(
        Nacti([&] { m_prohlizec->OtevriText(QStringLiteral("about:<title>Začátek</title>")); }));
    QSignalSpy tituly(m_prohlizec.get(), &Prohlizec::TitulekZmenen);
    QSignalSpy hotovo(m_prohlizec.get(), &Prohlizec::NacteniDokonceno);
    m_prohlizec->Otevri(slozka.path(QStringLiteral("a.html")));
    // This Otevri comes before a.html can finish, so the first load is cut short.
    m_prohlizec->Otevri(slozka.path(QStringLiteral("b.html")));
    QVERIFY(hotovo.wait(Limit));
    // The extra 300 ms lets any late report about a.html be counted.
    QTest::qWait(300);
    // Only b.html's load and title are reported.
    QCOMPARE(hotovo.size(), 1);
    QCOMPARE(tituly.size(), 1);
    QCOMPARE(tituly[0][0].toString(), QStringLiteral("B"));
    QCOMPARE(m_prohlizec->Umisteni(),
             QUrl::fromLocalFile(slozka.path(QStringLiteral("b.html"))).toString());
}

void TestProhlizec::bodyStyleZoomAndScrollFromTheHost()
{
    TestFolder slozka;
    slozka.write(QStringLiteral("stranka.html"),
                 QStringLiteral("<meta charset=\"windows-1250\"><title>Etiketa vygenerovaná "
                                "Vardekem</title><center><div "
                                "style=\"height:5000px\">x</div></center>"));
    QVERIFY(Nacti([&] { m_prohlizec->Otevri(slozka.path(QStringLiteral("stranka.html"))); }));

    // NastavStylTela sets a single CSS property on the body element.
    m_prohlizec->NastavStylTela(QStringLiteral("background-color"),
                                QStringLiteral("rgb(255, 0, 0)"));
    // The zoom goes on the body's first element, here the center, as the check below reads it
    // back.
    m_prohlizec->NastavZvetseni(0.946);
    // A scroll far past the page's height ends at the bottom of the page.
    m_prohlizec->Posun(0, 30000);
    QCOMPARE(Hodnota(QStringLiteral("getComputedStyle(document.body).backgroundColor")),
             QVariant(QStringLiteral("rgb(255, 0, 0)")));
    QCOMPARE(Hodnota(QStringLiteral("document.body.firstElementChild.tagName + ' ' + "
                                    "document.body.firstElementChild.style.zoom")),
             QVariant(QStringLiteral("CENTER 0.946")));
    // Scrolled to the end: the window's bottom edge is at the bottom of the page.
    QVERIFY(Hodnota(QStringLiteral("window.scrollY + window.innerHeight >= "
                                   "document.documentElement.scrollHeight - 1 && "
                                   "window.scrollY > 0"))
                .toBool());

    // Zoom 1 is written to the element as "1" rather than removed.
    m_prohlizec->NastavZvetseni(1);
    QCOMPARE(Hodnota(QStringLiteral("document.body.firstElementChild.style.zoom")),
             QVariant(QStringLiteral("1")));
}

void TestProhlizec::pageFunctionsAreCalledWithTheirArguments()
{
    QVERIFY(Nacti([&] {
        m_prohlizec->OtevriText(QStringLiteral(
            "about:<title>Editor</title><script>var ulozeno = null; function kontrolaZmen() { "
            "return true } function ulozData(kod) { ulozeno = kod; return 'uloženo ' + kod } "
            "function spoj(a, b, c) { return a + '|' + b + '|' + c.join(',') }</script>"));
    }));
    QVariant vysledek;
    bool hotovo = false;
    // An empty argument list calls kontrolaZmen() with no arguments. Its result comes back through
    // the callback as a QVariant holding true.
    m_prohlizec->ZavolejFunkci(QStringLiteral("kontrolaZmen"), {}, [&](const QVariant& v) {
        vysledek = v;
        hotovo = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(hotovo, Limit);
    QCOMPARE(vysledek, QVariant(true));

    hotovo = false;
    // 47 arrives as a number: the page variable compares equal to QVariant(47), not to the text
    // "47".
    m_prohlizec->ZavolejFunkci(QStringLiteral("ulozData"), {47}, [&](const QVariant& v) {
        vysledek = v;
        hotovo = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(hotovo, Limit);
    QCOMPARE(vysledek, QVariant(QStringLiteral("uloženo 47")));
    QCOMPARE(Hodnota(QStringLiteral("ulozeno")), QVariant(47));

    // Texts reach the page as they are, quotes and line ends included.
    hotovo = false;
    // The QVariantList becomes a JavaScript array, which spoj joins with commas.
    m_prohlizec->ZavolejFunkci(
        QStringLiteral("spoj"),
        {QStringLiteral("a'b\"c\\"), QStringLiteral("ř\r\n</script>"), QVariantList{1, 2}},
        [&](const QVariant& v) {
            vysledek = v;
            hotovo = true;
        });
    QTRY_VERIFY_WITH_TIMEOUT(hotovo, Limit);
    // Quotes, backslash, CR LF and the closing script tag come back unchanged, joined by the bars
    // spoj adds.
    QCOMPARE(vysledek, QVariant(QStringLiteral("a'b\"c\\|ř\r\n</script>|1,2")));
}

void TestProhlizec::pageCallsTheHost()
{
    Hostitel hostitel;
    // The host object is offered under the name vardek before the page loads, so the page's script
    // finds it in kanal.objects.
    m_prohlizec->ZpristupniHostitele(QStringLiteral("vardek"), &hostitel);
    QVERIFY(Nacti([&] {
        m_prohlizec->OtevriText(
            QStringLiteral("about:<title>Editor</title><script>new "
                           "QWebChannel(qt.webChannelTransport, function(kanal) { "
                           "kanal.objects.vardek.Ulozeno('soubory zapsány') })</script>"));
    }));
    // The call from the page arrives asynchronously, so the list is polled until it holds that
    // single text.
    QTRY_COMPARE_WITH_TIMEOUT(hostitel.prijato, QStringList{QStringLiteral("soubory zapsány")},
                              Limit);
}

QTEST_MAIN(TestProhlizec)
#include "tst_prohlizec.moc"
