#pragma once

#include "app/ui/TiskStranky.h"
#include "ui/Prohlizec.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebEngineView>
#include <memory>

class QWebChannel;
class QWebEngineLoadingInfo;
class QWebEnginePage;
class QWebEngineProfile;
class QWidget;

// The browser component: Chromium through Qt WebEngine. The widget is placed by the window
// that shows it (Pohled); everything else is the interface the calling code uses.
//
// Chromium prints no page-setup header or footer lines at all, so the labels come out without
// them and the browser keeps no page-setup state to save and restore around a run.
class ProhlizecWebEngine : public Prohlizec {
    Q_OBJECT

public:
    /// A browser whose widget is a child of the given one; messages go to the operator.
    explicit ProhlizecWebEngine(Obsluha& obsluha, QWidget* rodic = nullptr);
    ~ProhlizecWebEngine() override;

    /// The widget to place in a window.
    QWebEngineView* Pohled() const { return m_pohled; }
    /// The page shown.
    QWebEnginePage* Stranka() const;
    /// Printing, to choose how the printer is chosen.
    TiskStranky& Tisk() { return m_tisk; }

    /// Shows a page of the program's resources ("qrc:/…") and closes the browser to everything
    /// else: from then on it loads only resources, so the page can neither reach outside nor
    /// navigate away.
    void OtevriZdroj(const QString& adresa);

    void Otevri(const QString& cesta) override;
    void OtevriText(const QString& aboutText) override;
    void Zapis(const QString& html) override;
    VysledekTiskuStranky Vytiskni(bool sDialogem) override;
    std::optional<QByteArray> PdfStranky() override;
    void SpustSkript(const QString& js) override;
    void Vyhodnot(const QString& js, std::function<void(const QVariant&)> hotovo) override;
    void ZavolejFunkci(const QString& funkce, const QVariantList& argumenty = {},
                       std::function<void(const QVariant&)> hotovo = {}) override;
    void ZpristupniHostitele(const QString& jmeno, QObject* hostitel) override;
    QString Titulek() const override;
    void NastavTitulek(const QString& titulek) override;
    QString Umisteni() const override { return m_umisteni; }
    void Obnov() override;
    void NastavStylTela(const QString& vlastnost, const QString& hodnota) override;
    void NastavZvetseni(double faktor) override;
    void Posun(int dx, int dy) override;
    void Zaostri() override;
    void Zobraz(bool viditelny) override;

private:
    void NactiText(const QString& html, const QUrl& zaklad);
    void ZmenaNacitani(const QWebEngineLoadingInfo& info);
    void ZmenaTitulku();

    QWebEngineProfile* m_profil;
    QPointer<QWebEngineView> m_pohled;
    TiskStranky m_tisk;
    QWebChannel* m_kanal = nullptr;
    QString m_umisteni;
    QUrl m_zaklad;  ///< where relative addresses of a written text resolve
    QString m_text; ///< the HTML of the shown text page, to show it again
    bool m_textova = false;
    std::unique_ptr<QTemporaryDir> m_docasna; ///< holds texts too large for a data: address
    QUrl m_velkyText;                         ///< the temporary file of the last such text
    int m_pocetVelkychTextu = 0;
    bool m_nacita = false;         ///< a page is loading
    bool m_ceka = false;           ///< a navigation was asked for and has not finished
    QStringList m_fronta;          ///< scripts for the page that is still on its way
    bool m_titulekOhlasen = false; ///< the loading page has reported its title
};
