#pragma once

#include "ui/Prohlizec.h"

#include <QObject>
#include <QString>
#include <array>

// The preview and print side of the main window: the states of the main button and its
// companions, what the preview shows, printing, zoom and the handling of a loaded page. The
// widgets render what this holds and forward the buttons; the logic is tested without them.

/// The blank page the preview shows when it shows nothing else.
inline const QString PrazdnaStranka = QStringLiteral("about:<title>Výchozí nic</title>");
/// The title of the print page, by which the layout knows a label page.
inline const QString TitulekEtiket = QStringLiteral("Etiketa vygenerovaná Vardekem");

/// The notice (Picture4) shown in place of the print controls while the editor is open.
inline const QString UpozorneniEditoru =
    QStringLiteral("Chcete-li tisknout, ukončete nejprve editor databáze.");

/// Where the preview side stands.
enum class StavNahledu {
    Priprava, ///< the form can be filled and labels prepared
    Skladani, ///< a label job composes its units; nothing can be pressed
    Nahled,   ///< the print page is shown and can be printed or dropped
    Tisk,     ///< the page is being printed, then the print is confirmed
};

/// The buttons of the main window. A value is the number N of the widget's object name
/// "CommandN", which the window and its tests find the widgets by.
enum class TlacitkoOkna {
    Hlavni = 1,           ///< "Připravit etikety", in the preview "Vytisknout"
    Skrtnout = 2,         ///< "Škrtnout"
    Storno = 3,           ///< "Storno"
    Aktualni = 4,         ///< "Aktuální"
    Archiv = 5,           ///< "Archiv"
    Napoveda = 6,         ///< "Nápověda"
    Priblizeni = 7,       ///< "Přiblížit" / "Oddálit"
    WeboveStranky = 8,    ///< "Webové stránky"
    Obnovit = 9,          ///< "Obnovit": the batch from today
    EditorDatabaze = 10,  ///< "Editor databáze"
    VysvetleniPoctu = 11, ///< "?": what the two counts mean
    UlozitPdf = 12        ///< "Uložit PDF…": the print page as the PDF printing sends
};

/// One button as the window shows it.
struct StavTlacitka {
    QString popisek;
    bool povoleno = true;
    bool operator==(const StavTlacitka&) const = default;
};

class NahledTisku : public QObject {
    Q_OBJECT

public:
    /// The preview shows its pages in the given browser.
    explicit NahledTisku(Prohlizec& webTisk, QObject* rodic = nullptr);

    StavNahledu stav() const { return m_stav; }
    /// What one button shows and whether it can be pressed.
    const StavTlacitka& tlacitko(TlacitkoOkna t) const
    {
        return m_tlacitka.at(static_cast<size_t>(t));
    }
    /// Whether the job form's fields and lists take input (and their captions look normal).
    bool formularPovolen() const { return m_formularPovolen; }
    /// The main button's left edge and width in twips: wide for preparing, narrower for
    /// printing.
    int levyOkrajHlavnihoTlacitka() const { return m_stav == StavNahledu::Priprava ? 240 : 1410; }
    int sirkaHlavnihoTlacitka() const { return m_stav == StavNahledu::Priprava ? 4725 : 3555; }
    /// True while the preview is zoomed in (the zoom button reads "Oddálit").
    bool priblizeno() const
    {
        return tlacitko(TlacitkoOkna::Priblizeni).popisek == QStringLiteral("Oddálit");
    }

    /// True while the database editor is open: the main and cancel buttons are hidden, the
    /// notice UpozorneniEditoru stands in their place and the editor's button is the default.
    bool editorOtevren() const { return m_editorOtevren; }
    /// The editor opened or closed.
    void NastavEditor(bool otevren);

    /// Back to preparing: shows the page (the blank page, or the register), enables the form.
    void ResetFormulare(const QString& stranka);
    /// A label job has passed validation: everything is disabled while it composes.
    void ZacniSkladani();
    /// A job is done: shows the print page file and offers printing, with the dialog when the
    /// settings ask for the printer first.
    void UkazTiskovouStranku(const QString& cestaStranky, bool ptatSeNaTiskarnu);
    /// The main button in the preview: prints. The print confirmation follows only when the
    /// pages went to a printer; otherwise the preview is offered again.
    VysledekTiskuStranky Vytiskni();
    /// The operator said the print was not right: the same pages can be printed again.
    void VratDoNahledu();
    /// The zoom button: zooms the preview in or out.
    void Priblizeni();
    /// The register to be shown next highlights its last rows.
    void NastavZvyrazneni(int radku) { m_zvyraznitRadku = radku; }
    /// The register page shown next highlights its table row radek (header rows counted)
    /// and scrolls it into view, as a found unit is shown.
    void NastavZvyraznenyRadek(int radek)
    {
        m_zvyraznitRadku = 0;
        m_zvyraznenyRadek = radek;
    }
    /// The browser has loaded a page: layout, scrolling to the end and highlighting of rows
    /// the register asked for.
    void StrankaNactena();

signals:
    /// Something the widgets show has changed.
    void Zmeneno();
    /// The window's layout must run again (the zoom or the page changed).
    void Rozvrhnout();
    /// The print went out: the confirmation timer starts.
    void Vytisknuto();

private:
    void NastavPovoleni(std::initializer_list<TlacitkoOkna> tlacitka, bool povoleno);
    StavTlacitka& T(TlacitkoOkna t) { return m_tlacitka.at(static_cast<size_t>(t)); }

    Prohlizec& m_web;
    StavNahledu m_stav = StavNahledu::Priprava;
    std::array<StavTlacitka, 13> m_tlacitka;
    bool m_formularPovolen = true;
    bool m_editorOtevren = false;
    bool m_sDialogem = false;
    int m_zvyraznitRadku = 0;
    int m_zvyraznenyRadek = -1;
};

/// The script that colours row radek of the page's first table like SkriptZvyrazneni and
/// scrolls it to the middle of the view.
QString SkriptZvyrazneniRadku(int radek);

/// The script that colours the last rows of the page's first table green on light yellow.
QString SkriptZvyrazneni(int radku);
