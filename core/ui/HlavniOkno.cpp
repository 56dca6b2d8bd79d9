/*
 * Drives the main window's logic without its widgets. Nacti loads the register state, database,
 * serial and last dialog in a fixed order, and Ukonci saves the last dialog and backs up the
 * database. Every button and key handler first checks the matching flag of m_nahled, so a key does
 * nothing while its button is disabled. A label job runs from PripravEtikety, which composes the
 * labels through Tisk and keeps the result in m_tisk, to PripravitNeboTisknout, which prints the
 * preview. A successful print is relayed as SpustPotvrzeni, and the confirmation timer then calls
 * PotvrdTisk with m_tisk. While the database editor is open in m_editor, it takes the main button
 * and Storno does nothing.
 */
#include "ui/HlavniOkno.h"

#include "Konfigurace.h"
#include "common/Cisla.h"
#include "common/Protokol.h"
#include "common/Soubory.h"
#include "database/Hesla.h"
#include "database/Minule.h"
#include "database/NactiDatabazi.h"
#include "database/Zaloha.h"
#include "label/Poradi.h"
#include "label/Tisk.h"
#include "label/TiskovaStranka.h"
#include "register/VyvozHledani.h"

#include <QFileInfo>
#include <cmath>

// m_hodiny is declared before m_formular, so it copies hodiny before the form receives the moved
// value; reordering those declarations would leave m_hodiny moved-from. m_nahled is likewise
// declared before m_evidence and m_hledani, which take a reference to it.
HlavniOkno::HlavniOkno(const ProgramFolder& slozka, Obsluha& obsluha, Prohlizec& webTisk,
                       SluzbyPlochy sluzby, Hodiny hodiny, QString programSoubor, QObject* rodic)
    : QObject(rodic), m_slozka(slozka), m_obsluha(obsluha), m_web(webTisk),
      m_sluzby(std::move(sluzby)), m_hodiny(hodiny), m_formular(obsluha, std::move(hodiny)),
      m_nahled(webTisk), m_evidence(slozka, obsluha, m_nahled, webTisk, std::move(programSoubor)),
      m_hledani(slozka, obsluha, m_nahled, webTisk)
{
    // Only a print that NahledTisku reports as successful emits Vytisknuto, so a cancelled or
    // failed print never starts the confirmation timer.
    connect(&m_nahled, &NahledTisku::Vytisknuto, this, &HlavniOkno::SpustPotvrzeni);
}

QString HlavniOkno::Titulek() const
{
    return NazevProgramu + u' ' + QString::fromUtf8(konfigurace::Verze) +
           QStringLiteral(" – etikety logistických jednotek - Hlavní okno");
}

void HlavniOkno::Nacti()
{
    // Chromium prints no page-setup header or footer on the label pages, so there is none to
    // clear for the run and restore at its end.
    m_evidence.KontrolaPriStartu();
    // The database must be loaded before the form receives it and before the register state and
    // the blank page are shown.
    m_db = NactiDatabazi(m_slozka, m_obsluha, false);
    m_formular.NastavDatabazi(m_db);
    m_evidence.StavEvidence();
    m_nahled.ResetFormulare(PrazdnaStranka);
    m_poradoveCislo = NactiPoradi(m_slozka, m_obsluha);
    m_formular.ZacniFormular();
    // NactiMinule fills the form through obnova, so ZacniFormular has to run first.
    ObnovaFormulare obnova(m_formular);
    NactiMinule(m_slozka, m_obsluha, obnova);
    // Both optionals stay empty when the last dialog held no window place or state; the widgets
    // then keep their own defaults.
    m_poloha = obnova.poloha;
    m_stavOkna = obnova.stavOkna;
}

void HlavniOkno::Ukonci(const ObnovaFormulare::PolohaOkna& poloha, int stavOkna)
{
    // Starts from the form's own saved state and overrides only the window geometry and state. The
    // backup runs only after that save.
    StavMinule minule = m_formular.Minule();
    minule.vlevo = poloha.vlevo;
    minule.nahore = poloha.nahore;
    minule.sirka = poloha.sirka;
    minule.vyska = poloha.vyska;
    minule.stavOkna = stavOkna;
    UlozMinule(m_slozka, minule);
    ZalohujDatabazi(m_slozka);
}

void HlavniOkno::PripravitNeboTisknout()
{
    if (!m_nahled.tlacitko(TlacitkoOkna::Hlavni).povoleno)
        return;
    if (m_editor) { // the editor's button is the default one then
        EditorDatabaze();
        return;
    }
    // Only two preview stages act: Nahled prints and Priprava composes. During Skladani and Tisk
    // the main button is disabled, so the guard above has already returned.
    if (m_nahled.stav() == StavNahledu::Nahled) {
        const VysledekTiskuStranky tisk = m_nahled.Vytiskni();
        // The description is built from m_tisk of the prepared job. This method only writes the
        // log; the register is written later, by PotvrdTisk.
        const QString jednotky = PopisJednotek(m_tisk.pocetLJ, m_tisk.radkyEvidence);
        switch (tisk.stav) {
        case VysledekTiskuStranky::Stav::Vytisknuto:
        case VysledekTiskuStranky::Stav::Odeslano:
            Zaloguj(QStringLiteral("Etikety vytištěny na tiskárně %1 (úloha %2): %3")
                        .arg(tisk.tiskarna, QString::number(tisk.uloha), jednotky));
            break;
        case VysledekTiskuStranky::Stav::Zruseno:
            Zaloguj(QStringLiteral("Tisk etiket zrušen v tiskovém dialogu: ") + jednotky);
            break;
        case VysledekTiskuStranky::Stav::ZadnaTiskarna:
        case VysledekTiskuStranky::Stav::Selhalo:
            Zaloguj(QStringLiteral("Etikety nevytištěny (%1): %2").arg(tisk.popis, jednotky));
            break;
        }
    } else if (m_nahled.stav() == StavNahledu::Priprava) {
        PripravEtikety();
    }
}

QString HlavniOkno::PopisUlohy(const UdajeFormulare& udaje) const
{
    // An index outside the customer list, such as -1, gives an empty customer name rather than a
    // failed lookup.
    const QString odberatel = udaje.odberatel >= 0 && udaje.odberatel < m_db.odberatele.size()
                                  ? m_db.odberatele[udaje.odberatel].nazev
                                  : QString();
    QString popis = QStringLiteral("odběratel „%1“, výrobek „%2“, počet OJ %3, šarže %4")
                        .arg(odberatel, udaje.textVyrobku.trimmed(), udaje.pocetOJ, udaje.sarze);
    if (!udaje.objednavka.isEmpty())
        popis += QStringLiteral(", objednávka ") + udaje.objednavka;
    if (!udaje.dodaciList.isEmpty())
        popis += QStringLiteral(", dodací list ") + udaje.dodaciList;
    return popis;
}

void HlavniOkno::PripravEtikety()
{
    const UdajeFormulare udaje = m_formular.Udaje();
    // Any count below 1 is refused, for example 0.4, while 1.4 is accepted and rounds to 1.
    const double obchodniJednotky = CisloZTextu(udaje.pocetOJ);
    if (obchodniJednotky < 1) {
        m_obsluha.Zprava(QStringLiteral("Počet obchodních jednotek musí být větší než 0."),
                         QStringLiteral("Etiketu nejde připravit"), Ikona::Vykricnik);
        emit PozadujFokus(Pole::PocetLJ);
        return;
    }
    // nearbyint rounds a half to the even neighbour; the count field holds ten digits at most.
    const int jednotek = static_cast<int>(std::min(std::nearbyint(obchodniJednotky), 2.0e9));

    // An empty injected clock falls back to the system date.
    const QDate dnes = m_hodiny ? m_hodiny().date() : QDate::currentDate();
    KontextTisku kontext{m_slozka, m_obsluha, m_db, m_poradoveCislo, dnes};
    // When Tisk calls this, the previous job's result is dropped and the preview switches to
    // composing, which disables its buttons and the form.
    kontext.zacinaSkladani = [this] {
        m_tisk = VysledekTisku{};
        m_nahled.ZacniSkladani();
    };
    // A job of 40 units reports no progress; one of 60 units reports every step Tisk passes.
    kontext.prubeh = [this](int hotovo, int celkem) {
        if (celkem > 50)
            emit Prubeh(hotovo, celkem);
    };
    const VysledekTisku vysledek = Tisk(kontext, udaje, jednotek);
    switch (vysledek.konec) {
    // A refused job resets nothing here; it only returns the focus to the count when Tisk asks for
    // that.
    case VysledekTisku::Konec::Odmitnuto:
        if (vysledek.fokusNaPocet)
            emit PozadujFokus(Pole::PocetLJ);
        break;
    case VysledekTisku::Konec::Preruseno:
        Zaloguj(QStringLiteral("Příprava etiket přerušena: ") + PopisUlohy(udaje));
        // An interrupted job leaves no result behind, so a later Storno or confirmation cannot see
        // stale units.
        m_tisk = VysledekTisku{};
        m_nahled.ResetFormulare(PrazdnaStranka);
        break;
    case VysledekTisku::Konec::Hotovo:
        // The result is kept for printing and for the confirmation that follows.
        m_tisk = vysledek;
        Zaloguj(QStringLiteral("Etikety připraveny: ") + PopisUlohy(udaje) + QStringLiteral(", ") +
                PopisJednotek(m_tisk.pocetLJ, m_tisk.radkyEvidence));
        m_nahled.UkazTiskovouStranku(m_slozka.cesta(CestaTiskoveStranky),
                                     m_db.nastaveni.ptatSeNaTiskarnu);
        break;
    }
}

void HlavniOkno::Skrtnout()
{
    if (m_nahled.tlacitko(TlacitkoOkna::Skrtnout).povoleno)
        m_evidence.Skrtnout(m_poradoveCislo);
}

void HlavniOkno::Storno()
{
    // Esc is ignored while the editor is open, even when the Storno flag is set.
    if (!m_nahled.tlacitko(TlacitkoOkna::Storno).povoleno || m_editor)
        return;
    // A log entry is written only when prepared labels are dropped. In Priprava, Storno just
    // reloads the blank page.
    if (m_nahled.stav() == StavNahledu::Nahled)
        Zaloguj(QStringLiteral("Etikety zrušeny (Storno), SSCC zůstávají volná: ") +
                PopisJednotek(m_tisk.pocetLJ, m_tisk.radkyEvidence));
    m_nahled.ResetFormulare(PrazdnaStranka);
}

void HlavniOkno::Aktualni()
{
    if (m_nahled.tlacitko(TlacitkoOkna::Aktualni).povoleno)
        m_evidence.Aktualni();
}

void HlavniOkno::Archiv()
{
    if (m_nahled.tlacitko(TlacitkoOkna::Archiv).povoleno)
        m_evidence.Archiv();
}

void HlavniOkno::Napoveda()
{
    // The HTML help in the program folder is used when it exists; otherwise the older document is
    // opened.
    const QString napoveda = QStringLiteral("\\Napoveda\\napoveda.html");
    m_sluzby.otevriOdkaz(
        m_slozka.cesta(m_slozka.existuje(napoveda) ? napoveda : QStringLiteral("\\Napoveda.doc")));
}

void HlavniOkno::Priblizeni()
{
    if (m_nahled.tlacitko(TlacitkoOkna::Priblizeni).povoleno)
        m_nahled.Priblizeni();
}

void HlavniOkno::WeboveStranky()
{
    m_sluzby.otevriOdkaz(QString::fromUtf8(konfigurace::WebVyrobce));
}

void HlavniOkno::EditorDatabaze()
{
    // An open editor is checked before the button flag, so F4 always brings it forward.
    if (m_editor) {
        emit UkazOknoEditoru();
        return;
    }
    if (!m_nahled.tlacitko(TlacitkoOkna::EditorDatabaze).povoleno)
        return;
    // When the password prompt fails or is cancelled, no editor is created.
    if (!HesloDatabaze(m_obsluha, QStringLiteral("Vstup do editoru je chráněný."), false))
        return;
    m_editor = new HostitelEditoru(m_slozka, m_obsluha, m_sluzby.vychoziTiskarna(), this);
    connect(m_editor, &HostitelEditoru::ulozeno, this, [this] {
        // The save runs inside a call of the page, where nothing may end the program by a
        // throw; the window ends it instead.
        try {
            UlozenoEditorem();
        } catch (const KonecProgramu&) {
            emit KonecProgramuNastal();
        }
    });
    connect(m_editor, &HostitelEditoru::napovedaPozadovana, this, [this] {
        // A folder laid out before the editor had its help page gets the program's help.
        const QString napoveda = QStringLiteral("\\Napoveda\\editor.html");
        if (m_slozka.existuje(napoveda))
            m_sluzby.otevriOdkaz(m_slozka.cesta(napoveda));
        else
            Napoveda();
    });
    // A close requested by the editor goes straight to EditorZavreny, which asks nothing;
    // ZavriEditor is the path that asks about unsaved changes.
    connect(m_editor, &HostitelEditoru::zavritPozadovano, this, &HlavniOkno::EditorZavreny);
    m_nahled.NastavEditor(true);
    Zaloguj(QStringLiteral("Editor databáze otevřen"));
    emit OtevriOknoEditoru();
}

bool HlavniOkno::ZavriEditor()
{
    if (!m_editor)
        return true;
    // A false result from kontrolaZmen means unsaved changes, and only then is the operator asked.
    if (!m_editor->kontrolaZmen()) {
        const Tlacitko odpoved = m_obsluha.Zprava(QStringLiteral("Byly provedeny změny. Uložit?"),
                                                  QStringLiteral("Zavření editoru"), Ikona::Otaznik,
                                                  Tlacitka::AnoNeStorno);
        if (odpoved == Tlacitko::Storno)
            return false;
        if (odpoved == Tlacitko::Ano) {
            m_editor->uloz();
            // A save that did not reach the disk keeps the editor open with the work in it.
            if (!m_editor || !m_editor->kontrolaZmen())
                return !m_editor;
        }
    }
    // Closes the editor when there are no changes or when the operator answered No, discarding any
    // edits.
    EditorZavreny();
    return true;
}

void HlavniOkno::EditorZavreny()
{
    if (!m_editor)
        return;
    // Disconnecting before deleteLater keeps the editor's further signals from reaching this
    // window while it waits to be deleted.
    m_editor->disconnect(this);
    m_editor->deleteLater();
    // m_editor is cleared before the signals are emitted, so their handlers already see the editor
    // as closed.
    m_editor = nullptr;
    m_nahled.NastavEditor(false);
    Zaloguj(QStringLiteral("Editor databáze zavřen"));
    emit ZavriOknoEditoru();
    emit PozadujFokus(Pole::SeznamVyrobku);
}

void HlavniOkno::UlozenoEditorem()
{
    Zaloguj(QStringLiteral("Databáze uložena v editoru databáze, hlavní okno ji načítá znovu"));
    // NastavDatabazi runs before VyberOdberatele(0), so index 0 refers to the first customer of
    // the newly loaded database.
    m_db = NactiDatabazi(m_slozka, m_obsluha, true);
    m_formular.NastavDatabazi(m_db);
    m_evidence.StavEvidence();
    m_nahled.ResetFormulare(PrazdnaStranka);
    m_formular.VyberOdberatele(0);
}

void HlavniOkno::UlozitPdf()
{
    if (!m_nahled.tlacitko(TlacitkoOkna::UlozitPdf).povoleno)
        return;
    const QString cesta = m_sluzby.zvolSouborPdf(QStringLiteral("etikety.pdf"));
    // An empty path means the dialog was cancelled; the focus goes back to the browser.
    if (cesta.isEmpty()) {
        m_web.Zaostri();
        return;
    }
    // A protected target is refused before the PDF is even produced.
    if (ChranenyCil(m_slozka, cesta)) {
        m_obsluha.Zprava(QStringLiteral("Do evidence, do její zálohy ani přes soubory databáze se "
                                        "PDF ukládat nesmí."),
                         NazevProgramu, Ikona::Stop);
        return;
    }
    const std::optional<QByteArray> pdf = m_web.PdfStranky();
    if (!pdf) {
        m_obsluha.Zprava(QStringLiteral("Etikety se nepodařilo převést do PDF."), NazevProgramu,
                         Ikona::Stop);
        return;
    }
    const QFileInfo cil(cesta);
    // The file is written through ZapisSoubor in the chosen file's folder, and any failure reason
    // is shown to the operator.
    const VysledekSouboru zapis =
        ZapisSoubor(ProgramFolder(cil.absolutePath()), cil.fileName(), *pdf);
    if (!zapis)
        m_obsluha.Zprava(QStringLiteral("PDF se nepodařilo uložit do „") + cesta +
                             QStringLiteral("“.\r\n(") + zapis.duvod() + u')',
                         NazevProgramu, Ikona::Stop);
    // Focus returns to the browser after a write or a write failure, but not after a refused
    // target or a failed conversion, which return earlier.
    m_web.Zaostri();
}

void HlavniOkno::UkazSlozkuProgramu()
{
    m_sluzby.ukazSlozku(m_slozka.koren());
}

bool HlavniOkno::Klavesa(int klavesa)
{
    // Each listed key returns true even when its action was skipped, so the key never reaches the
    // controls; any other key returns false.
    switch (klavesa) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        PripravitNeboTisknout();
        return true;
    case Qt::Key_Escape:
        Storno();
        return true;
    case Qt::Key_F1:
        Napoveda();
        return true;
    case Qt::Key_F2:
        Archiv();
        return true;
    case Qt::Key_F3:
        Aktualni();
        return true;
    case Qt::Key_F4:
        EditorDatabaze();
        return true;
    case Qt::Key_F5:
        // F5 refreshes the batch only when the button is enabled, its label is visible and the
        // form is enabled.
        if (m_nahled.tlacitko(TlacitkoOkna::Obnovit).povoleno &&
            m_formular.popisek(Popisek::Obnovit).viditelny && m_nahled.formularPovolen())
            m_formular.ObnovSarzi();
        return true;
    case Qt::Key_F6:
        UkazSlozkuProgramu();
        return true;
    case Qt::Key_F8:
        Skrtnout();
        return true;
    case Qt::Key_F9:
        WeboveStranky();
        return true;
    default:
        return false;
    }
}

void HlavniOkno::PotvrdTisk()
{
    // Confirms the job kept in m_tisk, with the database's labels-per-pallet setting and the
    // current serial.
    m_evidence.PotvrdTisk(m_tisk, m_db.nastaveni.etiketNaPaletu, m_poradoveCislo);
}

void HlavniOkno::TitulekZmenen(const QString& titulek)
{
    m_evidence.TitulekZmenen(titulek, m_poradoveCislo);
}

void HlavniOkno::StrankaNactena()
{
    m_nahled.StrankaNactena();
}
