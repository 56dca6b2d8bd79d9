/*
 * Holds the preview stage and the main window's button captions and enabled flags. The stages move
 * from Priprava to Skladani, Nahled and Tisk; a failed print returns to Nahled, and ResetFormulare
 * returns to Priprava. Each transition rewrites the flags and emits Zmeneno so the widgets redraw.
 * Page loads, printing, focus and scripts go through m_web. StrankaNactena applies pending
 * highlighting once after a page has loaded.
 */
#include "ui/NahledTisku.h"

namespace {

const QString pripravit = QStringLiteral("Připravit etikety");
const QString priblizit = QStringLiteral("Přiblížit");

} // namespace

NahledTisku::NahledTisku(Prohlizec& webTisk, QObject* rodic) : QObject(rodic), m_web(webTisk)
{
    T(TlacitkoOkna::Hlavni).popisek = pripravit;
    T(TlacitkoOkna::Skrtnout).popisek = QStringLiteral("Škrtnout");
    T(TlacitkoOkna::Storno).popisek = QStringLiteral("Storno");
    T(TlacitkoOkna::Aktualni).popisek = QStringLiteral("Aktuální");
    T(TlacitkoOkna::Archiv).popisek = QStringLiteral("Archiv");
    T(TlacitkoOkna::Napoveda).popisek = QStringLiteral("Nápověda");
    T(TlacitkoOkna::Priblizeni).popisek = priblizit;
    T(TlacitkoOkna::WeboveStranky).popisek = QStringLiteral("Webové stránky");
    T(TlacitkoOkna::Obnovit).popisek = QStringLiteral("Obnovit");
    T(TlacitkoOkna::EditorDatabaze).popisek = QStringLiteral("Editor databáze");
    T(TlacitkoOkna::VysvetleniPoctu).popisek = QStringLiteral("?");
    // Only a shown print page can be saved.
    T(TlacitkoOkna::UlozitPdf).popisek = QStringLiteral("Uložit PDF…");
    T(TlacitkoOkna::UlozitPdf).povoleno = false;
}

// Sets the same flag on every listed button and leaves the others untouched.
void NahledTisku::NastavPovoleni(std::initializer_list<TlacitkoOkna> tlacitka, bool povoleno)
{
    for (const TlacitkoOkna t : tlacitka)
        T(t).povoleno = povoleno;
}

void NahledTisku::NastavEditor(bool otevren)
{
    m_editorOtevren = otevren;
    emit Zmeneno();
}

void NahledTisku::ResetFormulare(const QString& stranka)
{
    // about: pages are opened as text; anything else is opened as a page path.
    if (stranka.startsWith(QStringLiteral("about:")))
        m_web.OtevriText(stranka);
    else
        m_web.Otevri(stranka);
    // A reset enables every control except PDF saving, which needs a shown print page.
    m_stav = StavNahledu::Priprava;
    T(TlacitkoOkna::Hlavni).popisek = pripravit;
    NastavPovoleni({TlacitkoOkna::Hlavni, TlacitkoOkna::Skrtnout, TlacitkoOkna::Storno,
                    TlacitkoOkna::Aktualni, TlacitkoOkna::Archiv, TlacitkoOkna::Priblizeni,
                    TlacitkoOkna::Obnovit, TlacitkoOkna::EditorDatabaze,
                    TlacitkoOkna::VysvetleniPoctu},
                   true);
    T(TlacitkoOkna::UlozitPdf).povoleno = false;
    T(TlacitkoOkna::Priblizeni).popisek = priblizit;
    m_formularPovolen = true;
    emit Zmeneno();
}

void NahledTisku::ZacniSkladani()
{
    // Help and the web page are not in the list, so they keep their state while composing.
    m_stav = StavNahledu::Skladani;
    NastavPovoleni({TlacitkoOkna::Hlavni, TlacitkoOkna::Skrtnout, TlacitkoOkna::Storno,
                    TlacitkoOkna::Aktualni, TlacitkoOkna::Archiv, TlacitkoOkna::Priblizeni,
                    TlacitkoOkna::Obnovit, TlacitkoOkna::EditorDatabaze,
                    TlacitkoOkna::VysvetleniPoctu},
                   false);
    T(TlacitkoOkna::UlozitPdf).povoleno = false;
    T(TlacitkoOkna::Hlavni).popisek = QStringLiteral("Připravuji etikety…");
    m_formularPovolen = false;
    emit Zmeneno();
}

void NahledTisku::UkazTiskovouStranku(const QString& cestaStranky, bool ptatSeNaTiskarnu)
{
    // Obnovit, EditorDatabaze, VysvetleniPoctu and the form are not re-enabled here; they stay
    // disabled from composing.
    m_stav = StavNahledu::Nahled;
    m_sDialogem = ptatSeNaTiskarnu;
    NastavPovoleni({TlacitkoOkna::Hlavni, TlacitkoOkna::Storno, TlacitkoOkna::Priblizeni,
                    TlacitkoOkna::UlozitPdf},
                   true);
    NastavPovoleni({TlacitkoOkna::Skrtnout, TlacitkoOkna::Aktualni, TlacitkoOkna::Archiv}, false);
    T(TlacitkoOkna::Hlavni).popisek =
        ptatSeNaTiskarnu ? QStringLiteral("Vytisknout…") : QStringLiteral("Vytisknout");
    // Zmeneno is emitted before the page opens, so the buttons already show the print stage while
    // it loads.
    emit Zmeneno();
    m_web.Otevri(cestaStranky);
    m_web.Zaostri();
}

VysledekTiskuStranky NahledTisku::Vytiskni()
{
    m_stav = StavNahledu::Tisk;
    NastavPovoleni({TlacitkoOkna::Hlavni, TlacitkoOkna::Skrtnout, TlacitkoOkna::Storno,
                    TlacitkoOkna::Aktualni, TlacitkoOkna::Archiv, TlacitkoOkna::Priblizeni,
                    TlacitkoOkna::Obnovit, TlacitkoOkna::EditorDatabaze,
                    TlacitkoOkna::VysvetleniPoctu, TlacitkoOkna::UlozitPdf},
                   false);
    // The caption is saved so that a print that produces nothing can restore it.
    const QString popisek = T(TlacitkoOkna::Hlavni).popisek;
    T(TlacitkoOkna::Hlavni).popisek = QStringLiteral("Tisknu…");
    emit Zmeneno();
    const VysledekTiskuStranky vysledek = m_web.Vytiskni(m_sDialogem);
    m_web.Zaostri();
    // On success, Vytisknuto starts the confirmation, and the preview stays in Tisk with every
    // button disabled.
    if (vysledek.ok()) {
        emit Vytisknuto();
    } else {
        // Nothing was printed (cancelled, no printer, a failure the operator was told of):
        // there is nothing to confirm, and the same pages stay ready to print.
        T(TlacitkoOkna::Hlavni).popisek = popisek;
        VratDoNahledu();
    }
    return vysledek;
}

void NahledTisku::VratDoNahledu()
{
    // Skrtnout, Aktualni and Archiv are left disabled from Vytiskni.
    m_stav = StavNahledu::Nahled;
    NastavPovoleni({TlacitkoOkna::Hlavni, TlacitkoOkna::Storno, TlacitkoOkna::Priblizeni,
                    TlacitkoOkna::UlozitPdf},
                   true);
    T(TlacitkoOkna::Hlavni).popisek =
        m_sDialogem ? QStringLiteral("Vytisknout…") : QStringLiteral("Vytisknout");
    emit Zmeneno();
}

void NahledTisku::Priblizeni()
{
    // The caption toggles between the two zoom captions; Rozvrhnout lets the widgets lay the page
    // out again.
    T(TlacitkoOkna::Priblizeni).popisek = priblizeno() ? priblizit : QStringLiteral("Oddálit");
    emit Zmeneno();
    emit Rozvrhnout();
    m_web.Zaostri();
}

void NahledTisku::StrankaNactena()
{
    emit Rozvrhnout();
    // A nonzero count scrolls to the page's end. A positive count also highlights that many last
    // rows. Resetting it to 0 makes this happen for one load only.
    if (m_zvyraznitRadku != 0) {
        m_web.Posun(0, 30000);
        if (m_zvyraznitRadku > 0)
            m_web.SpustSkript(SkriptZvyrazneni(m_zvyraznitRadku));
        m_zvyraznitRadku = 0;
    }
    // -1 means no row is waiting; Ukaz in the search window sets one before its page loads.
    if (m_zvyraznenyRadek >= 0) {
        m_web.SpustSkript(SkriptZvyrazneniRadku(m_zvyraznenyRadek));
        m_zvyraznenyRadek = -1;
    }
}

QString SkriptZvyrazneniRadku(int radek)
{
    // Highlights row radek (zero-based) of the page's first table and centres it; radek 3 is the
    // fourth row. When there is no table or no such row, nothing happens.
    return QStringLiteral("(function(t){ var r = t && t.rows[") + QString::number(radek) +
           QStringLiteral("]; if(!r) return; r.style.color = 'green'; r.style.background = "
                          "'#FFFF80'; r.scrollIntoView({block: 'center'}) "
                          "})(document.getElementsByTagName('table')[0])");
}

QString SkriptZvyrazneni(int radku)
{
    // Highlights the last radku rows of the first table. With 5 rows and radku 3, rows 2, 3 and 4
    // are highlighted; Math.max starts at 0 when radku exceeds the number of rows.
    return QStringLiteral("(function(t){ if(!t) return; for(var i = Math.max(0, t.rows.length - ") +
           QString::number(radku) +
           QStringLiteral("); i < t.rows.length; i++) { t.rows[i].style.color = 'green'; "
                          "t.rows[i].style.background = '#FFFF80' } "
                          "})(document.getElementsByTagName('table')[0])");
}
