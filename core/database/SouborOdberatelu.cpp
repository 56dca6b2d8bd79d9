#include "database/SouborOdberatelu.h"

#include "common/Jazyky.h"
#include "common/Pecet.h"
#include "database/FormatDatabaze.h"

#include <algorithm>

namespace {

using namespace Qt::StringLiterals;

// Equal texts; inline, because the texts compared here are a few characters long.
bool Stejne(QStringView a, QStringView b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

// Customers repeat a few group names and language codes: each distinct one is read once and
// its text shared. The memory is small, so a file of all-different values stays linear.
class Opakovane {
public:
    QString Skupina(QStringView bunka)
    {
        for (const QString& s : m_skupiny) {
            if (Stejne(s, bunka))
                return s;
        }
        QString skupina = bunka.toString();
        if (m_skupiny.size() < Mez)
            m_skupiny.append(skupina);
        return skupina;
    }

    int Jazyk(QStringView bunka)
    {
        for (const auto& [kod, index] : m_jazyky) {
            if (Stejne(kod, bunka))
                return index;
        }
        const int index = JazykIndex(bunka);
        if (m_jazyky.size() < Mez)
            m_jazyky.append({bunka.toString(), index});
        return index;
    }

private:
    static constexpr qsizetype Mez = 16;
    QList<QString> m_skupiny;
    QList<std::pair<QString, int>> m_jazyky;
};

} // namespace

NacteniOdberatele CtiOdberatele(const QString& obsah, int vychoziJazyk)
{
    NacteniOdberatele vysledek;
    const UpraveneRadky upravene = UpravARozdel(obsah);
    const QStringView text = upravene.text;
    // Short lines take AI90 when the default labels are of the old type, whose template has it.
    const QString vychoziAi90 = (vychoziJazyk == IndexJazyka::StaryTyp) ? u"AI90"_s : QString();

    Opakovane opakovane;
    vysledek.odberatele.reserve(upravene.radky.size());
    vysledek.seznam.reserve(upravene.radky.size());
    // Each name is a cell of its line and appears once more in its list entry, with the name
    // of a language; a longer list falls back to texts of their own.
    BlokTextu texty(2 * text.size() + 32 * upravene.radky.size());
    qsizetype opsano = 0; // the text up to here is already in vysledek.text
    for (const QStringView radek : upravene.radky) {
        const qsizetype zacatek = radek.data() - text.data();
        if (OrezMezery(radek).text.isEmpty())
            continue; // a blank line is no customer, so list positions stay table indices

        Bunky bunky = RozdelBunky(radek, u'\t');
        QString upraveny; // the line in the four-cell form when it was short
        if (bunky.size() < 4) {
            // Bring the line into the four-cell form: the missing cells are empty, AI90 default.
            const QStringView skupina = bunky.size() >= 2 ? bunky[0] : QStringView();
            const QStringView jazyk = bunky.size() == 3 ? bunky[1] : QStringView();
            const QStringView nazev = bunky.last();
            upraveny.append(skupina).append(u'\t').append(jazyk).append(u'\t');
            upraveny.append(vychoziAi90).append(u'\t').append(nazev);
            vysledek.text.append(text.sliced(opsano, zacatek - opsano));
            vysledek.text.append(upraveny);
            opsano = zacatek + radek.size();
            vysledek.rozsireno = true;
            bunky = RozdelBunky(upraveny, u'\t');
        }

        Odberatel o;
        o.skupina = opakovane.Skupina(bunky[0]);
        const int kod = opakovane.Jazyk(bunky[1]);
        o.typ = (kod == IndexJazyka::Neznamy) ? vychoziJazyk : kod;
        o.ai90 = OrezMezery(bunky[2]).text.compare(u"ai90", Qt::CaseInsensitive) == 0;
        o.nazev = texty.Kus({bunky[3]});
        if (o.skupina.size() > databaze::MaxDelkaSkupiny) {
            vysledek.chyba = u"Jméno skupiny odběratelů (první sloupec v Odberatele.txt) nesmí být "
                             u"delší než 5 znaků."_s;
            return vysledek;
        }
        if (o.nazev.size() > databaze::MaxDelkaNazvuOdberatele) {
            vysledek.chyba = u"Jméno odběratele (čtvrtý sloupec v Odberatele.txt) nesmí být delší "
                             u"než 32 znaků."_s;
            return vysledek;
        }
        const int index = static_cast<int>(vysledek.odberatele.size());
        const QString& jazyk = JazykPodleIndexu(o.typ).nazev;
        vysledek.seznam.append({texty.Kus({o.nazev, u" (", jazyk, u")"}), index});
        vysledek.odberatele.append(std::move(o));
    }
    if (vysledek.rozsireno)
        vysledek.text.append(text.sliced(opsano));
    else
        vysledek.text = upravene.Text();
    return vysledek;
}
