#include "database/SouborVyrobku.h"

#include "common/Cisla.h"
#include "common/Jazyky.h"
#include "common/KontrolniCislice.h"
#include "common/Pecet.h"
#include "database/FormatDatabaze.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <variant>

namespace {

using namespace Qt::StringLiterals;

QString VUvozovkach(const QString& text)
{
    return u"„"_s + text + u"“"_s;
}

QString ChybaFormatu(int n)
{
    return u"Chybný formát souboru vyrobky.txt ("_s + QString::number(n) +
           u". výrobek), možné příčiny:\r\n"
           u" • Použití mezer místo tabulátoru.\r\n"
           u" • Nadbytečné odřádkování.\r\n"
           u" • Odřádkování za posledním výrobkem."_s;
}

bool JeHeterogenni(QStringView bunka)
{
    if (bunka.size() < 26) // shorter than every name below: most cells end here
        return false;
    static constexpr QStringView jmena[] = {u"Směsná transportní jednotka",
                                            u"Směsná logistická jednotka",
                                            u"Heterogenní nestandardní jednotka"};
    return std::find(std::begin(jmena), std::end(jmena), bunka) != std::end(jmena);
}

// A valid GTIN: a number whose check digit is right. The check-digit test takes digits only,
// which makes the text a number as well.
bool JeGtin(QStringView text)
{
    return OverKontrolniCislici(text);
}

// The lengths of a GTIN: GTIN-8, GTIN-12 (UPC-A), GTIN-13 and GTIN-14.
bool DelkaGtin(qsizetype delka)
{
    return delka == 8 || delka == 12 || delka == 13 || delka == 14;
}

// The groups text of a product: "\t\t", then "\t" + name + "\t" for each group its flags
// select. Products share a few memberships, so each text is made once and then shared.
class TextySkupin {
public:
    TextySkupin(const Bunky& hlavicka, qsizetype g) : m_hlavicka(hlavicka), m_g(g) {}

    QString Vsechny() const
    {
        return Sestav([](qsizetype) { return true; });
    }

    QString Podle(const Bunky& bunky)
    {
        const auto clen = [&](qsizetype i) { return bunky[i].size() == 1 && bunky[i][0] == u'x'; };
        if (m_g > 64)
            return Sestav(clen);
        quint64 maska = 0;
        for (qsizetype i = 0; i < m_g; ++i)
            maska |= quint64(clen(i)) << i;
        for (const auto& [m, text] : m_texty) {
            if (m == maska)
                return text;
        }
        QString text = Sestav(clen);
        if (m_texty.size() < 64) // a file of all-different memberships stays linear
            m_texty.append({maska, text});
        return text;
    }

private:
    template <typename Clen>
    QString Sestav(Clen clen) const
    {
        QString skupiny = u"\t\t"_s;
        for (qsizetype i = 0; i < m_g; ++i) {
            if (clen(i))
                skupiny.append(u'\t').append(m_hlavicka[i]).append(u'\t');
        }
        return skupiny;
    }

    const Bunky& m_hlavicka;
    qsizetype m_g;
    QList<std::pair<quint64, QString>> m_texty;
};

QStringView BezUvodnichNul(QStringView cislice)
{
    qsizetype i = 0;
    while (i < cislice.size() && cislice[i] == u'0')
        ++i;
    return cislice.sliced(i);
}

// A number of the file as a 16-bit whole number, rounded half to even as a whole-number field
// takes it; nothing when it does not fit, so that a huge count is refused and never wraps.
std::optional<qint16> Cele16(float hodnota)
{
    const double cele = std::nearbyint(static_cast<double>(hodnota));
    if (!(cele >= std::numeric_limits<qint16>::min() && cele <= std::numeric_limits<qint16>::max()))
        return std::nullopt;
    return static_cast<qint16>(cele);
}

// The heterogeneous unit: one per file as the editor writes it, member of every group.
Vyrobek Heterogenni(const QString& skupiny)
{
    Vyrobek v;
    v.nazev = NazevHeterogenni;
    v.pocet = 1;
    v.brutto = 1.0f;
    v.trvanlivost = 1;
    v.skupiny = skupiny;
    v.heterogenni = true;
    return v;
}

} // namespace

// One product line split into its cells (g group cells first): the product, or why the line
// is refused.
std::variant<Vyrobek, QString> CtiRadekVyrobku(const Bunky& bunky, qsizetype g, BlokTextu& texty,
                                               TextySkupin& textySkupin)
{
    Vyrobek v;
    QStringView trvanlivost = bunky[g + 3];
    if (trvanlivost.startsWith(u'x')) {
        v.spotrebujte = true;
        trvanlivost = trvanlivost.sliced(1);
    }
    QStringView nazev = bunky[g + 5];
    if (nazev.size() >= 4 && (nazev[0] == u'(' || nazev[0] == u'[' || nazev[0] == u'-') &&
        (nazev[3] == u')' || nazev[3] == u']' || nazev[3] == u'-')) {
        v.jazyk = JazykIndex(nazev.sliced(1, 2));
        nazev = nazev.sliced(4);
        while (nazev.startsWith(u' '))
            nazev = nazev.sliced(1);
    }
    v.nazev = texty.Kus({nazev});
    const auto jmeno = [&v] { return VUvozovkach(v.nazev); };

    const QStringView eanSJ = bunky[g];
    if (!eanSJ.isEmpty() && eanSJ != u"0000000000000" && !JeGtin(eanSJ)) {
        return u"Špatný EAN spotřebitelské jednotky u "_s + jmeno() + u'.';
    }
    // Thirteen digits count as fourteen with a leading zero; the check-digit test pads an
    // odd length with that zero itself, and the stored value drops leading zeros anyway.
    const QStringView eanOJ = bunky[g + 1];
    if (!JeGtin(eanOJ)) {
        return u"Špatný EAN obchodní jednotky u "_s + jmeno() + u'.';
    }
    // AI 01 and 02 carry a GTIN-8, -12, -13 or -14 padded to 14 digits; any other length
    // has no such form, and a GTIN of zeros only identifies nothing.
    if (!DelkaGtin(eanOJ.size())) {
        return u"EAN obchodní jednotky u "_s + jmeno() + u" musí mít 8, 12, 13 nebo 14 číslic."_s;
    }
    if (BezUvodnichNul(eanOJ).isEmpty()) {
        return u"EAN obchodní jednotky u "_s + jmeno() + u" nesmí obsahovat samé nuly."_s;
    }
    const std::optional<float> brutto = Cislo(bunky[g + 2]);
    if (!brutto) {
        return u"Chybná hmotnost obchodní jednotky u "_s + jmeno() + u'.';
    }
    if (!std::isfinite(*brutto)) {
        return u"Hmotnost obchodní jednotky u "_s + jmeno() + u" je mimo povolený rozsah."_s;
    }
    const std::optional<float> dnu = Cislo(trvanlivost);
    if (!dnu || *dnu > databaze::MaxTrvanlivost) {
        return u"Chybná doba trvanlivosti u "_s + jmeno() + u'.';
    }
    const std::optional<qint16> dni = Cele16(*dnu);
    if (!dni) {
        return u"Doba trvanlivosti u "_s + jmeno() + u" je mimo povolený rozsah."_s;
    }
    const std::optional<float> pocet = Cislo(bunky[g + 4]);
    if (!pocet) {
        return u"Chybný počet obchodních jednotek na plnou paletu u "_s + jmeno() + u'.';
    }
    const std::optional<qint16> kusu = Cele16(*pocet);
    if (!kusu) {
        return u"Počet obchodních jednotek na plnou paletu u "_s + jmeno() +
               u" je mimo povolený rozsah."_s;
    }
    if (v.nazev.size() > databaze::MaxDelkaNazvuVyrobku) {
        return u"Příliš dlouhý název výrobku "_s + jmeno() + u'.';
    }

    v.brutto = *brutto;
    v.eanSJ = texty.Kus({BezUvodnichNul(eanSJ)});
    v.eanOJ = texty.Kus({BezUvodnichNul(eanOJ)});
    v.trvanlivost = *dni;
    v.pocet = *kusu;
    v.skupiny = textySkupin.Podle(bunky);
    return v;
}

NacteneVyrobky CtiVyrobky(const QString& obsah)
{
    NacteneVyrobky vysledek;
    const UpraveneRadky upravene = UpravARozdel(obsah);
    const QList<QStringView>& radky = upravene.radky;

    const QChar oddelovac = OddelovacBunek(radky.first());
    const Bunky hlavicka = RozdelBunky(radky.first(), oddelovac);
    qsizetype g = 0; // group cells before the consumer-GTIN column
    while (g < hlavicka.size() && !hlavicka[g].startsWith(u"EAN s"))
        ++g;
    qsizetype prvniData = 1;
    if (g == hlavicka.size()) {
        g = 0; // no header: no groups, every line is a product
        prvniData = 0;
    }
    for (qsizetype i = 0; i < g; ++i)
        vysledek.skupiny.append(hlavicka[i].toString());
    TextySkupin textySkupin(hlavicka, g);
    const QString vsechnySkupiny = textySkupin.Vsechny();

    qsizetype konecDat = radky.size();
    if (konecDat > prvniData && OrezMezery(radky.last()).text.isEmpty())
        --konecDat;
    if (konecDat - prvniData > databaze::MaxVyrobku) {
        vysledek.nadLimit = true;
        konecDat = prvniData + databaze::MaxVyrobku;
    }
    vysledek.vyrobky.reserve(konecDat - prvniData);
    // A product's name and GTINs are cells of its line, separated at least by TABs.
    BlokTextu texty(upravene.text.size() + 1);

    for (qsizetype r = prvniData; r < konecDat; ++r) {
        const int n = static_cast<int>(r - prvniData + 1);
        const QStringView radek = radky[r];
        if (radek.startsWith(u'*'))
            continue;
        const Bunky bunky = RozdelBunky(radek, oddelovac);
        if (JeHeterogenni(bunky[0])) {
            vysledek.vyrobky.append(Heterogenni(vsechnySkupiny));
            continue;
        }
        if (bunky.size() != g + 6 && bunky.size() != g + 7) {
            vysledek.chyba = ChybaFormatu(n);
            return vysledek;
        }

        std::variant<Vyrobek, QString> vyrobek = CtiRadekVyrobku(bunky, g, texty, textySkupin);
        if (QString* chyba = std::get_if<QString>(&vyrobek)) {
            vysledek.chyba = std::move(*chyba);
            return vysledek;
        }
        vysledek.vyrobky.append(std::get<Vyrobek>(std::move(vyrobek)));
    }
    return vysledek;
}
