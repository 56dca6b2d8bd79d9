#include "ui/NahledTisku.h"

namespace {

const QString pripravit = QStringLiteral("Připravit etikety");
const QString priblizit = QStringLiteral("Přiblížit");

} // namespace

NahledTisku::NahledTisku(Prohlizec& webTisk, QObject* rodic) : QObject(rodic), m_web(webTisk)
{
    m_tlacitka[1].popisek = pripravit;
    m_tlacitka[2].popisek = QStringLiteral("Škrtnout");
    m_tlacitka[3].popisek = QStringLiteral("Storno");
    m_tlacitka[4].popisek = QStringLiteral("Aktuální");
    m_tlacitka[5].popisek = QStringLiteral("Archiv");
    m_tlacitka[6].popisek = QStringLiteral("Nápověda");
    m_tlacitka[7].popisek = priblizit;
    m_tlacitka[8].popisek = QStringLiteral("Webové stránky");
    m_tlacitka[9].popisek = QStringLiteral("Obnovit");
    m_tlacitka[10].popisek = QStringLiteral("Editor databáze");
    m_tlacitka[11].popisek = QStringLiteral("?");
}

void NahledTisku::NastavPovoleni(std::initializer_list<int> tlacitka, bool povoleno)
{
    for (const int cislo : tlacitka)
        m_tlacitka[cislo].povoleno = povoleno;
}

void NahledTisku::ResetFormulare(const QString& stranka)
{
    if (stranka.startsWith(QStringLiteral("about:")))
        m_web.OtevriText(stranka);
    else
        m_web.Otevri(stranka);
    m_stav = StavNahledu::Priprava;
    m_tlacitka[1].popisek = pripravit;
    NastavPovoleni({1, 2, 3, 4, 5, 7, 9, 10, 11}, true);
    m_tlacitka[7].popisek = priblizit;
    m_formularPovolen = true;
    emit Zmeneno();
}

void NahledTisku::ZacniSkladani()
{
    m_stav = StavNahledu::Skladani;
    NastavPovoleni({1, 2, 3, 4, 5, 7, 9, 10, 11}, false);
    m_tlacitka[1].popisek = QStringLiteral("Připravuji etikety…");
    m_formularPovolen = false;
    emit Zmeneno();
}

void NahledTisku::UkazTiskovouStranku(const QString& cestaStranky, bool ptatSeNaTiskarnu)
{
    m_stav = StavNahledu::Nahled;
    m_sDialogem = ptatSeNaTiskarnu;
    NastavPovoleni({1, 3, 7}, true);
    NastavPovoleni({2, 4, 5}, false);
    m_tlacitka[1].popisek =
        ptatSeNaTiskarnu ? QStringLiteral("Vytisknout…") : QStringLiteral("Vytisknout");
    emit Zmeneno();
    m_web.Otevri(cestaStranky);
    m_web.Zaostri();
}

VysledekTiskuStranky NahledTisku::Vytiskni()
{
    m_stav = StavNahledu::Tisk;
    NastavPovoleni({1, 2, 3, 4, 5, 7, 9, 10, 11}, false);
    const QString popisek = m_tlacitka[1].popisek;
    m_tlacitka[1].popisek = QStringLiteral("Tisknu…");
    emit Zmeneno();
    const VysledekTiskuStranky vysledek = m_web.Vytiskni(m_sDialogem);
    m_web.Zaostri();
    if (vysledek.ok()) {
        emit Vytisknuto();
    } else {
        // Nothing was printed (cancelled, no printer, a failure the operator was told of):
        // there is nothing to confirm, and the same pages stay ready to print.
        m_tlacitka[1].popisek = popisek;
        VratDoNahledu();
    }
    return vysledek;
}

void NahledTisku::VratDoNahledu()
{
    m_stav = StavNahledu::Nahled;
    NastavPovoleni({1, 3, 7}, true);
    m_tlacitka[1].popisek =
        m_sDialogem ? QStringLiteral("Vytisknout…") : QStringLiteral("Vytisknout");
    emit Zmeneno();
}

void NahledTisku::Priblizeni()
{
    m_tlacitka[7].popisek = priblizeno() ? priblizit : QStringLiteral("Oddálit");
    emit Zmeneno();
    emit Rozvrhnout();
    m_web.Zaostri();
}

void NahledTisku::StrankaNactena()
{
    emit Rozvrhnout();
    if (m_zvyraznitRadku != 0) {
        m_web.Posun(0, 30000);
        if (m_zvyraznitRadku > 0)
            m_web.SpustSkript(SkriptZvyrazneni(m_zvyraznitRadku));
        m_zvyraznitRadku = 0;
    }
    if (m_zvyraznenyRadek >= 0) {
        m_web.SpustSkript(SkriptZvyrazneniRadku(m_zvyraznenyRadek));
        m_zvyraznenyRadek = -1;
    }
}

QString SkriptZvyrazneniRadku(int radek)
{
    return QStringLiteral("(function(t){ var r = t && t.rows[") + QString::number(radek) +
           QStringLiteral("]; if(!r) return; r.style.color = 'green'; r.style.background = "
                          "'#FFFF80'; r.scrollIntoView({block: 'center'}) "
                          "})(document.getElementsByTagName('table')[0])");
}

QString SkriptZvyrazneni(int radku)
{
    return QStringLiteral("(function(t){ if(!t) return; for(var i = Math.max(0, t.rows.length - ") +
           QString::number(radku) +
           QStringLiteral("); i < t.rows.length; i++) { t.rows[i].style.color = 'green'; "
                          "t.rows[i].style.background = '#FFFF80' } "
                          "})(document.getElementsByTagName('table')[0])");
}
