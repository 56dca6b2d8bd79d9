#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <optional>

// The embedded browser as the calling code needs it: the main window's preview (label pages,
// the register, the blank page) and the editor window's page. Everything the program asks of
// a browser goes through this interface, so the logic above it is tested with a recording
// fake and the real one (Chromium through Qt WebEngine) stays in the executable's layer.
//
// Pages load asynchronously: an operation that navigates or runs a script returns at once,
// and the page tells what happened through the two signals. The title is the message channel
// between page and host ("VBO", "Odstranit " + SSCC, "Nic", "Výchozí nic").

/// What printing one page came to.
struct VysledekTiskuStranky {
    enum class Stav {
        Vytisknuto,    ///< the print system reported the job done
        Odeslano,      ///< the job waits in the printer's queue (printing without a dialog)
        Zruseno,       ///< the operator cancelled the print dialog
        ZadnaTiskarna, ///< no printer to print on; the operator was told
        Selhalo,       ///< the page could not be rendered or the job failed; the operator was told
    } stav = Stav::Selhalo;
    QString tiskarna;  ///< the print queue's name, where one was chosen
    int uloha = 0;     ///< the print system's job number, 0 when no job was created
    QString popis;     ///< why it failed, as the operator was told it
    int rozliseni = 0; ///< dpi the pages were composed for; 0 when none were rendered

    /// True when the pages went to a printer.
    bool ok() const { return stav == Stav::Vytisknuto || stav == Stav::Odeslano; }
};

class Prohlizec : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~Prohlizec() override = default;

    /// Shows a file given by its absolute path; its relative links and images resolve
    /// against the file's folder and may be local files.
    virtual void Otevri(const QString& cesta) = 0;

    /// Shows an "about:" text: what follows "about:" is the HTML of the page, its <title> the
    /// document title ("about:<title>Výchozí nic</title>"). Absolute file paths in it load.
    virtual void OtevriText(const QString& aboutText) = 0;

    /// Replaces the current document with the text, written and closed: its scripts run and
    /// its load handler fires. The location stays that of the page it replaced.
    virtual void Zapis(const QString& html) = 0;

    /// Prints the current page: with the print dialog, returning when the print system
    /// reports the job done; without it, straight to the default printer. Every failure has
    /// been shown to the operator when this returns; no header or footer lines are added.
    virtual VysledekTiskuStranky Vytiskni(bool sDialogem) = 0;

    /// The current page rendered exactly as printing sends it: the vector PDF, A5 pages without
    /// header or footer, its barcodes on the dots of a PDF (RozliseniBezTiskarny); nothing
    /// when the page cannot be rendered.
    virtual std::optional<QByteArray> PdfStranky() = 0;

    /// Runs a script text in the current page; its result is dropped.
    virtual void SpustSkript(const QString& js) = 0;

    /// Runs a script text in the current page and hands its result (or an invalid value) to
    /// the callback once the page has answered.
    virtual void Vyhodnot(const QString& js, std::function<void(const QVariant&)> hotovo) = 0;

    /// Calls a function of the page's window object with the arguments (texts, numbers,
    /// Booleans, lists and maps of them); the callback, when given, receives its result.
    virtual void ZavolejFunkci(const QString& funkce, const QVariantList& argumenty = {},
                               std::function<void(const QVariant&)> hotovo = {}) = 0;

    /// Lends the page a host object under a name: its public slots, signals and properties
    /// are reachable from the page's scripts over the web channel.
    virtual void ZpristupniHostitele(const QString& jmeno, QObject* hostitel) = 0;

    /// The document title as last reported by the page; "" for a page without one.
    virtual QString Titulek() const = 0;

    /// Sets the document title of the current page; TitulekZmenen follows when it changes.
    virtual void NastavTitulek(const QString& titulek) = 0;

    /// The location of the shown page: "file:///…" for a file, "about:" + text for an about
    /// text, "" before the first navigation.
    virtual QString Umisteni() const = 0;

    /// Shows the current location again, reading a shown file anew.
    virtual void Obnov() = 0;

    /// Sets one style property of the page's body ("background-image", "url('…')").
    virtual void NastavStylTela(const QString& vlastnost, const QString& hodnota) = 0;

    /// Sets the zoom of the page's first element (1 is the natural size).
    virtual void NastavZvetseni(double faktor) = 0;

    /// Scrolls the page's window by a vector in pixels.
    virtual void Posun(int dx, int dy) = 0;

    /// Gives the browser the keyboard focus.
    virtual void Zaostri() = 0;

    /// Shows or hides the browser.
    virtual void Zobraz(bool viditelny) = 0;

signals:
    /// The document title changed, also by a page script; raised as well once for every
    /// loaded page whose title equals the previous page's, so each page reports its title.
    void TitulekZmenen(const QString& titulek);

    /// A navigated or written page has finished loading (also when it failed to load, then
    /// with the browser's error page); not raised for a load that a newer one interrupted.
    void NacteniDokonceno();
};
