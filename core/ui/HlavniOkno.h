#pragma once

#include "common/Obsluha.h"
#include "common/ProgramFolder.h"
#include "database/Zaznamy.h"
#include "editor/HostitelEditoru.h"
#include "ui/FormularUlohy.h"
#include "ui/HledaniVEvidenci.h"
#include "ui/NahledTisku.h"
#include "ui/OvladaniEvidence.h"
#include "ui/Prohlizec.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The main window without its widgets: the start-up work in its order, the buttons and keys,
// the label job from the form to the print confirmation, and the orderly end. The widgets
// render the form, the preview states and the register through the parts this holds, and
// forward every click, key, timer tick and browser event here.

/// What the main window needs of the desktop: opening a file or web address with its default
/// application, and showing a folder selected in the file manager.
struct SluzbyPlochy {
    std::function<void(const QString& cilOdkazu)> otevriOdkaz = [](const QString&) {};
    std::function<void(const QString& slozka)> ukazSlozku = [](const QString&) {};
    /// The save dialog for a PDF, offering the suggested file name; the chosen absolute path,
    /// or "" when the operator cancels.
    std::function<QString(const QString& navrh)> zvolSouborPdf = [](const QString&) {
        return QString();
    };
    /// The name of the print system's default printer, "" when there is none.
    std::function<QString()> vychoziTiskarna = [] { return QString(); };
};

class HlavniOkno : public QObject {
    Q_OBJECT

public:
    /// The main window of the program folder, showing its pages in webTisk.
    HlavniOkno(const ProgramFolder& slozka, Obsluha& obsluha, Prohlizec& webTisk,
               SluzbyPlochy sluzby = {}, Hodiny hodiny = {},
               QString programSoubor = QCoreApplication::applicationFilePath(),
               QObject* rodic = nullptr);

    FormularUlohy& formular() { return m_formular; }
    NahledTisku& nahled() { return m_nahled; }
    OvladaniEvidence& evidence() { return m_evidence; }
    /// The search window "Hledat v evidenci" (Ctrl+F).
    HledaniVEvidenci& hledani() { return m_hledani; }
    const Databaze& databaze() const { return m_db; }
    /// The operator every dialog of the window goes to.
    Obsluha& obsluha() const { return m_obsluha; }
    /// PoradoveCislo: the serial the next logistic unit receives.
    qint32 poradoveCislo() const { return m_poradoveCislo; }
    /// PocetLJ and RadkyEvidence of the last completed label job.
    int pocetLJ() const { return m_tisk.pocetLJ; }
    const QStringList& radkyEvidence() const { return m_tisk.radkyEvidence; }
    /// The window caption.
    QString Titulek() const;

    /// The load step: the register check, the database, the blank page, the serial, the form
    /// and the last dialog, in this order. Ends the program (throws KonecProgramu) where one
    /// of them does.
    void Nacti();
    /// The window's place (in twips) and state as the last dialog left them, when it did.
    const std::optional<ObnovaFormulare::PolohaOkna>& obnovenaPoloha() const { return m_poloha; }
    const std::optional<int>& obnovenyStavOkna() const { return m_stavOkna; }

    /// The orderly end: the last dialog with the window's normal place (twips) and state
    /// (0 normal, 1 minimised, 2 maximised), then the backup of the database.
    void Ukonci(const ObnovaFormulare::PolohaOkna& poloha, int stavOkna);

    /// The main button (Enter): prepares the labels, or prints them in the preview.
    void PripravitNeboTisknout();
    /// "Škrtnout" (F8).
    void Skrtnout();
    /// "Storno" (Esc): back to the blank page.
    void Storno();
    /// "Aktuální" (F3) and "Archiv" (F2).
    void Aktualni();
    void Archiv();
    /// "Nápověda" (F1).
    void Napoveda();
    /// "Přiblížit" / "Oddálit": zoom of the preview.
    void Priblizeni();
    /// "Uložit PDF…" (Ctrl+S) in the preview: the print page as the PDF printing would send, to
    /// a file the operator chooses. Registers nothing and is no print: no confirmation
    /// follows and the preview stays. A failure is told to the operator with its reason.
    void UlozitPdf();
    /// "Webové stránky" (F9).
    void WeboveStranky();
    /// "Editor databáze" (F4): brings an open editor forward; otherwise, behind the database
    /// password, opens it and puts the notice in place of the print controls.
    void EditorDatabaze();
    /// The open editor, nullptr while it is closed. While it is open nothing can be printed.
    HostitelEditoru* editor() const { return m_editor; }
    /// Closes the editor as its window's close button does: asks "Byly provedeny změny.
    /// Uložit?" when something is unsaved and saves on Yes. True when the editor is closed
    /// afterwards (or was not open); false when it stays open.
    bool ZavriEditor();
    /// EditorZavreny: the editor has gone; the print controls come back and the focus goes
    /// to the product list.
    void EditorZavreny();
    /// UlozenoEditorem: the editor has saved; the database is read again at once, the preview
    /// shows the blank page and the first customer is chosen.
    void UlozenoEditorem();
    /// F6: the program folder in the file manager.
    void UkazSlozkuProgramu();
    /// A key the window sees before its controls (Qt::Key_…); true when it was handled.
    bool Klavesa(int klavesa);
    /// Five seconds after printing (the confirmation timer): the print confirmation.
    void PotvrdTisk();
    /// The browser's title changed; the register and the blank page listen.
    void TitulekZmenen(const QString& titulek);
    /// The browser has loaded a page.
    void StrankaNactena();

signals:
    /// Start the confirmation timer (5000 ms, once).
    void SpustPotvrzeni();
    /// A label job composes more than 50 units: how far it is.
    void Prubeh(int hotovo, int celkem);
    /// The focus goes to a field of the form.
    void PozadujFokus(Pole pole);
    /// The editor was opened: its window is to be shown over editor().
    void OtevriOknoEditoru();
    /// The open editor's window is to come to the front.
    void UkazOknoEditoru();
    /// The editor has closed: its window is to go without further questions.
    void ZavriOknoEditoru();
    /// A handler that did not run from the window (the editor's save) ended the program.
    void KonecProgramuNastal();

private:
    void PripravEtikety();
    /// The job of the form for the support log: customer, product, count, batch, order.
    QString PopisUlohy(const UdajeFormulare& udaje) const;

    ProgramFolder m_slozka;
    Obsluha& m_obsluha;
    Prohlizec& m_web;
    SluzbyPlochy m_sluzby;
    Hodiny m_hodiny;
    FormularUlohy m_formular;
    NahledTisku m_nahled;
    OvladaniEvidence m_evidence;
    HledaniVEvidenci m_hledani;
    Databaze m_db;
    qint32 m_poradoveCislo = 1;
    VysledekTisku m_tisk;
    std::optional<ObnovaFormulare::PolohaOkna> m_poloha;
    std::optional<int> m_stavOkna;
    HostitelEditoru* m_editor = nullptr; // a child of this; deleted later, the page may still call
};
