/*
 * Serves as a scripted browser for tests. Each overridden call appends its name and its arguments
 * as texts to the call log through Zaznamenej, then updates the fields the getters expose
 * (location, zoom, body styles, visibility, hosts). Vytiskni and PdfStranky return what the test
 * preset. Vyhodnot and ZavolejFunkci call back at once with the answer stored under the script or
 * function name. Title changes pass through titulekZeStranky, so NastavTitulek signals only on a
 * real change, while dokonciNacteni always signals.
 */
#include "FakeProhlizec.h"

#include <QUrl>

QStringList FakeProhlizec::volaniOperace(const QString& operace) const
{
    QStringList prvni;
    for (const Volani& v : m_volani) {
        // A call recorded without arguments contributes an empty string, so volaniOperace("Obnov")
        // after one Obnov gives [""].
        if (v.operace == operace)
            prvni << v.argumenty.value(0);
    }
    return prvni;
}

void FakeProhlizec::dokonciNacteni(const QString& titulek)
{
    m_titulek = titulek;
    // The title signal comes before NacteniDokonceno, so a handler of load completion already sees
    // the new title through Titulek().
    emit TitulekZmenen(titulek);
    emit NacteniDokonceno();
}

void FakeProhlizec::titulekZeStranky(const QString& titulek)
{
    // After dokonciNacteni("A"), NastavTitulek("A") is still recorded but emits nothing.
    if (titulek == m_titulek)
        return;
    m_titulek = titulek;
    emit TitulekZmenen(titulek);
}

void FakeProhlizec::nastavOdpoved(const QString& funkceNeboSkript, const QVariant& odpoved)
{
    m_odpovedi.insert(funkceNeboSkript, odpoved);
}

void FakeProhlizec::Zaznamenej(const QString& operace, const QStringList& argumenty)
{
    m_volani.append({operace, argumenty});
}

void FakeProhlizec::Otevri(const QString& cesta)
{
    Zaznamenej(QStringLiteral("Otevri"), {cesta});
    m_umisteni = QUrl::fromLocalFile(cesta).toString();
}

void FakeProhlizec::OtevriText(const QString& aboutText)
{
    Zaznamenej(QStringLiteral("OtevriText"), {aboutText});
    m_umisteni = aboutText;
}

void FakeProhlizec::Zapis(const QString& html)
{
    Zaznamenej(QStringLiteral("Zapis"), {html});
}

VysledekTiskuStranky FakeProhlizec::Vytiskni(bool sDialogem)
{
    Zaznamenej(QStringLiteral("Vytiskni"),
               {sDialogem ? QStringLiteral("s dialogem") : QStringLiteral("bez dialogu")});
    return m_tisk;
}

std::optional<QByteArray> FakeProhlizec::PdfStranky()
{
    Zaznamenej(QStringLiteral("PdfStranky"));
    return m_pdf;
}

void FakeProhlizec::SpustSkript(const QString& js)
{
    Zaznamenej(QStringLiteral("SpustSkript"), {js});
}

void FakeProhlizec::Vyhodnot(const QString& js, std::function<void(const QVariant&)> hotovo)
{
    Zaznamenej(QStringLiteral("Vyhodnot"), {js});
    // The callback runs before Vyhodnot returns. A script with no preset answer gets an invalid
    // QVariant. A null callback still leaves the call in the log.
    if (hotovo)
        hotovo(m_odpovedi.value(js));
}

void FakeProhlizec::ZavolejFunkci(const QString& funkce, const QVariantList& argumenty,
                                  std::function<void(const QVariant&)> hotovo)
{
    // ZavolejFunkci("f", {1, "x"}) records ["f", "1", "x"], so volaniOperace gives only "f". The
    // answer is looked up by the function name alone, whatever the arguments.
    QStringList texty{funkce};
    for (const QVariant& a : argumenty)
        texty << a.toString();
    Zaznamenej(QStringLiteral("ZavolejFunkci"), texty);
    if (hotovo)
        hotovo(m_odpovedi.value(funkce));
}

void FakeProhlizec::ZpristupniHostitele(const QString& jmeno, QObject* hostitel)
{
    Zaznamenej(QStringLiteral("ZpristupniHostitele"), {jmeno});
    // A second host under the same name replaces the first.
    m_hostitele.insert(jmeno, hostitel);
}

void FakeProhlizec::NastavTitulek(const QString& titulek)
{
    Zaznamenej(QStringLiteral("NastavTitulek"), {titulek});
    titulekZeStranky(titulek);
}

void FakeProhlizec::Obnov()
{
    Zaznamenej(QStringLiteral("Obnov"));
}

void FakeProhlizec::NastavStylTela(const QString& vlastnost, const QString& hodnota)
{
    Zaznamenej(QStringLiteral("NastavStylTela"), {vlastnost, hodnota});
    m_styl.insert(vlastnost, hodnota);
}

void FakeProhlizec::NastavZvetseni(double faktor)
{
    Zaznamenej(QStringLiteral("NastavZvetseni"), {QString::number(faktor)});
    m_zvetseni = faktor;
}

void FakeProhlizec::Posun(int dx, int dy)
{
    Zaznamenej(QStringLiteral("Posun"), {QString::number(dx), QString::number(dy)});
}

void FakeProhlizec::Zaostri()
{
    Zaznamenej(QStringLiteral("Zaostri"));
}

void FakeProhlizec::Zobraz(bool viditelny)
{
    Zaznamenej(QStringLiteral("Zobraz"),
               {viditelny ? QStringLiteral("ano") : QStringLiteral("ne")});
    m_viditelny = viditelny;
}
