#include "database/SouborOdberatelu.h"

#include "common/Pecet.h"
#include "database/FormatDatabaze.h"
#include "ui/Jazyky.h"

namespace {

using namespace Qt::StringLiterals;

} // namespace

NacteniOdberatele CtiOdberatele(const QString& obsah, int vychoziJazyk)
{
    NacteniOdberatele vysledek;
    const QString text = UpravRadky(obsah);
    // Short lines take AI90 when the default labels are of the old type, which printed it.
    const QString vychoziAi90 = (vychoziJazyk == StaryTyp) ? u"AI90"_s : QString();

    qsizetype opsano = 0; // the text up to here is already in vysledek.text
    for (qsizetype pozice = 0; pozice <= text.size();) {
        const qsizetype zacatek = pozice;
        const QStringView radek = DalsiRadek(text, pozice);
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
            vysledek.text.append(QStringView(text).sliced(opsano, zacatek - opsano));
            vysledek.text.append(upraveny);
            opsano = zacatek + radek.size();
            vysledek.rozsireno = true;
            bunky = RozdelBunky(upraveny, u'\t');
        }

        Odberatel o;
        o.skupina = bunky[0].toString();
        const int jazyk = bunky[1].isEmpty() ? NeznamyJazyk : JazykIndex(bunky[1]);
        o.typ = (jazyk == NeznamyJazyk) ? vychoziJazyk : jazyk;
        o.ai90 = OrezMezery(bunky[2]).text.compare(u"ai90", Qt::CaseInsensitive) == 0;
        o.nazev = bunky[3].toString();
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
        vysledek.seznam.append({o.nazev + u" ("_s + JazykPodleIndexu(o.typ).nazev + u')', index});
        vysledek.odberatele.append(std::move(o));
    }
    if (vysledek.rozsireno)
        vysledek.text.append(QStringView(text).sliced(opsano));
    else
        vysledek.text = text;
    return vysledek;
}
