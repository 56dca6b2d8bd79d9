#include "app/ui/ProhlizecWebEngine.h"

#include "common/Soubory.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebChannel>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <utility>

namespace {

// A text as a JavaScript string literal.
QString JsText(const QString& text)
{
    const QByteArray pole = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(pole.mid(1, pole.size() - 2));
}

// Lets through only the program's own resources.
class JenZdroje : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (info.requestUrl().scheme() != QLatin1String("qrc"))
            info.block(true);
    }
};

// A written text travels to Chromium as a percent-encoded data: address, which may not exceed
// 2 MB; a larger text is shown from a temporary file.
constexpr qsizetype NejvetsiAdresa = 2 * 1024 * 1024 - 1024;

} // namespace

ProhlizecWebEngine::ProhlizecWebEngine(Obsluha& obsluha, QWidget* rodic)
    : Prohlizec(rodic), m_profil(new QWebEngineProfile(this)), // off the record: nothing kept
      m_pohled(new QWebEngineView(rodic)), m_tisk(obsluha, rodic)
{
    // Every page and picture is read from disk anew: the register, the print page and the
    // logo change under the same names.
    m_profil->setHttpCacheType(QWebEngineProfile::NoCache);
    auto* stranka = new QWebEnginePage(m_profil, m_pohled);
    m_pohled->setPage(stranka);

    QWebEngineSettings* nastaveni = stranka->settings();
    // Label pages show their bitmaps from "Kody/", the blank page the logo by its absolute
    // path, the register links its archive pages: local pages must reach local files.
    nastaveni->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    nastaveni->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    nastaveni->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    nastaveni->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    nastaveni->setAttribute(QWebEngineSettings::ErrorPageEnabled, true);

    connect(stranka, &QWebEnginePage::loadingChanged, this, &ProhlizecWebEngine::ZmenaNacitani);
    connect(stranka, &QWebEnginePage::titleChanged, this, &ProhlizecWebEngine::ZmenaTitulku);
}

ProhlizecWebEngine::~ProhlizecWebEngine()
{
    // The page must go before its profile.
    delete m_pohled;
}

QWebEnginePage* ProhlizecWebEngine::Stranka() const
{
    return m_pohled->page();
}

void ProhlizecWebEngine::OtevriZdroj(const QString& adresa)
{
    m_profil->setUrlRequestInterceptor(new JenZdroje(m_profil));
    m_textova = false;
    m_umisteni = adresa;
    m_ceka = true;
    Stranka()->setUrl(QUrl(adresa));
}

void ProhlizecWebEngine::Otevri(const QString& cesta)
{
    m_textova = false;
    const QUrl adresa = QUrl::fromLocalFile(cesta);
    m_umisteni = adresa.toString();
    m_ceka = true;
    Stranka()->setUrl(adresa);
}

void ProhlizecWebEngine::OtevriText(const QString& aboutText)
{
    m_umisteni = aboutText;
    const QString html = aboutText.startsWith(QStringLiteral("about:"), Qt::CaseInsensitive)
                             ? aboutText.mid(6)
                             : aboutText;
    // A file origin, so that the page may show local files by their absolute paths.
    NactiText(html, QUrl::fromLocalFile(QStringLiteral("/")));
}

void ProhlizecWebEngine::Zapis(const QString& html)
{
    const QUrl zaklad =
        m_textova || !Stranka()->url().isLocalFile()
            ? (m_zaklad.isValid() ? m_zaklad : QUrl::fromLocalFile(QStringLiteral("/")))
            : Stranka()->url();
    NactiText(html, zaklad);
}

void ProhlizecWebEngine::NactiText(const QString& html, const QUrl& zaklad)
{
    m_ceka = true;
    m_textova = true;
    m_text = html;
    m_zaklad = zaklad;
    const QByteArray utf8 = html.toUtf8();
    if (utf8.toPercentEncoding().size() <= NejvetsiAdresa) {
        Stranka()->setHtml(html, zaklad);
        return;
    }
    // The byte order mark outweighs a charset the text declares, as the data: address's
    // charset does for smaller texts. Its relative addresses resolve in the temporary folder;
    // absolute ones, which the program's written pages use, work alike.
    if (!m_docasna)
        m_docasna = std::make_unique<QTemporaryDir>();
    const QString soubor =
        m_docasna->filePath(QStringLiteral("stranka%1.html").arg(++m_pocetVelkychTextu));
    if (!m_docasna->isValid() || !ZapisPrimo(soubor, QByteArray("\xEF\xBB\xBF") + utf8)) {
        Stranka()->setHtml(html, zaklad); // shows Chromium's error page at worst
        return;
    }
    m_velkyText = QUrl::fromLocalFile(soubor);
    Stranka()->setUrl(m_velkyText);
}

std::optional<QByteArray> ProhlizecWebEngine::PdfStranky()
{
    const RozliseniTisku rozliseni = RozliseniPdf();
    qInfo("PDF: čárové kódy na body %s", qUtf8Printable(rozliseni.popis()));
    return StrankaDoPdf(*Stranka(), {}, rozliseni.dpi);
}

VysledekTiskuStranky ProhlizecWebEngine::Vytiskni(bool sDialogem)
{
    return m_tisk.Vytiskni(*Stranka(), sDialogem);
}

void ProhlizecWebEngine::SpustSkript(const QString& js)
{
    // A script meant for a page asked for a moment ago waits for it: run now, it would act on
    // the page that is being replaced.
    if (m_ceka)
        m_fronta.append(js);
    else
        Stranka()->runJavaScript(js);
}

void ProhlizecWebEngine::Vyhodnot(const QString& js, std::function<void(const QVariant&)> hotovo)
{
    if (hotovo)
        Stranka()->runJavaScript(js, std::move(hotovo));
    else
        Stranka()->runJavaScript(js);
}

void ProhlizecWebEngine::ZavolejFunkci(const QString& funkce, const QVariantList& argumenty,
                                       std::function<void(const QVariant&)> hotovo)
{
    const QByteArray json =
        QJsonDocument(QJsonArray::fromVariantList(argumenty)).toJson(QJsonDocument::Compact);
    Vyhodnot(
        QStringLiteral("window[%1].apply(window, %2)").arg(JsText(funkce), QString::fromUtf8(json)),
        std::move(hotovo));
}

void ProhlizecWebEngine::ZpristupniHostitele(const QString& jmeno, QObject* hostitel)
{
    if (!m_kanal) {
        m_kanal = new QWebChannel(this);
        // The page's own scripts reach the host, so the channel lives in their world, and
        // every page gets the client library before its scripts run.
        Stranka()->setWebChannel(m_kanal, QWebEngineScript::MainWorld);
        QFile knihovna(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
        if (knihovna.open(QIODevice::ReadOnly)) {
            QWebEngineScript skript;
            skript.setName(QStringLiteral("qwebchannel"));
            skript.setSourceCode(QString::fromUtf8(knihovna.readAll()));
            skript.setInjectionPoint(QWebEngineScript::DocumentCreation);
            skript.setWorldId(QWebEngineScript::MainWorld);
            skript.setRunsOnSubFrames(false);
            Stranka()->scripts().insert(skript);
        }
    }
    m_kanal->registerObject(jmeno, hostitel);
}

QString ProhlizecWebEngine::Titulek() const
{
    // Chromium names a page without a title by its address (a file by its name); the
    // document's own title is empty then.
    const QString titulek = Stranka()->title();
    const QUrl adresa = Stranka()->url();
    if (titulek == adresa.toString() || titulek == adresa.toDisplayString() ||
        titulek == QString::fromUtf8(adresa.toEncoded()) ||
        (adresa.isLocalFile() && titulek == adresa.fileName()))
        return {};
    return titulek;
}

void ProhlizecWebEngine::NastavTitulek(const QString& titulek)
{
    SpustSkript(QStringLiteral("document.title = ") + JsText(titulek));
}

void ProhlizecWebEngine::Obnov()
{
    if (m_textova) {
        NactiText(m_text, m_zaklad);
    } else {
        m_ceka = true;
        Stranka()->triggerAction(QWebEnginePage::ReloadAndBypassCache);
    }
}

void ProhlizecWebEngine::NastavStylTela(const QString& vlastnost, const QString& hodnota)
{
    SpustSkript(QStringLiteral("document.body && document.body.style.setProperty(%1, %2)")
                    .arg(JsText(vlastnost), JsText(hodnota)));
}

void ProhlizecWebEngine::NastavZvetseni(double faktor)
{
    SpustSkript(QStringLiteral("(function(e) { if (e) e.style.zoom = %1 })"
                               "(document.body && document.body.firstElementChild)")
                    .arg(QString::number(faktor, 'g', 15)));
}

void ProhlizecWebEngine::Posun(int dx, int dy)
{
    SpustSkript(QStringLiteral("window.scrollBy(%1, %2)").arg(dx).arg(dy));
}

void ProhlizecWebEngine::Zaostri()
{
    m_pohled->setFocus();
}

void ProhlizecWebEngine::Zobraz(bool viditelny)
{
    m_pohled->setVisible(viditelny);
}

void ProhlizecWebEngine::ZmenaNacitani(const QWebEngineLoadingInfo& info)
{
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        m_nacita = true;
        m_titulekOhlasen = false;
        // A written text loads from a data: address or from its temporary file and keeps the
        // location it was given; anything else (a link followed in the page) is a new place.
        if (info.url().scheme() != QLatin1String("data") && info.url() != m_velkyText) {
            m_textova = false;
            m_umisteni = info.url().toString();
        }
        break;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        m_nacita = false;
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        // Interrupted by a newer navigation (net::ERR_ABORTED): that one will report.
        if (info.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain &&
            info.errorCode() == -3) {
            m_nacita = false;
            break;
        }
        [[fallthrough]];
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        m_nacita = false;
        m_ceka = false;
        for (const QString& js : std::exchange(m_fronta, {}))
            Stranka()->runJavaScript(js);
        if (!m_titulekOhlasen) {
            m_titulekOhlasen = true;
            emit TitulekZmenen(Titulek());
        }
        emit NacteniDokonceno();
        break;
    }
}

void ProhlizecWebEngine::ZmenaTitulku()
{
    const QString titulek = Titulek();
    // While a page loads, Chromium shows its address until the page's title is known; the
    // document has no title then, and the load's end reports whatever it has.
    if (m_nacita && titulek.isEmpty())
        return;
    m_titulekOhlasen = true;
    emit TitulekZmenen(titulek);
}
