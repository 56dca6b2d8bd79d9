#include "database/SouborVyrobku.h"

#include "common/Cisla.h"
#include "common/Pecet.h"
#include "database/FormatDatabaze.h"
#include "label/Gs1.h"
#include "ui/Jazyky.h"

#include <cmath>
#include <limits>
#include <optional>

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
    return bunka == u"Směsná transportní jednotka" || bunka == u"Směsná logistická jednotka" ||
           bunka == u"Heterogenní nestandardní jednotka";
}

// A valid GTIN: digits only (as the check-digit test requires) and the right check digit.
bool JeGtin(QStringView text)
{
    return JeCislo(text) && OverKontrolniCislici(text);
}

QString BezUvodnichNul(QStringView cislice)
{
    qsizetype i = 0;
    while (i < cislice.size() && cislice[i] == u'0')
        ++i;
    return cislice.sliced(i).toString();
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

NacteneVyrobky CtiVyrobky(const QString& obsah)
{
    NacteneVyrobky vysledek;
    const QString text = UpravRadky(obsah);

    QList<QStringView> radky;
    for (qsizetype pozice = 0; pozice <= text.size();)
        radky.append(DalsiRadek(text, pozice));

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
    QString vsechnySkupiny = u"\t\t"_s;
    for (qsizetype i = 0; i < g; ++i) {
        vysledek.skupiny.append(hlavicka[i].toString());
        vsechnySkupiny.append(u'\t').append(hlavicka[i]).append(u'\t');
    }

    qsizetype konecDat = radky.size();
    if (konecDat > prvniData && OrezMezery(radky.last()).text.isEmpty())
        --konecDat;
    if (konecDat - prvniData > databaze::MaxVyrobku) {
        vysledek.nadLimit = true;
        konecDat = prvniData + databaze::MaxVyrobku;
    }
    vysledek.vyrobky.reserve(konecDat - prvniData);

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
        v.nazev = nazev.toString();
        const auto jmeno = [&v] { return VUvozovkach(v.nazev); };

        const QStringView eanSJ = bunky[g];
        if (!eanSJ.isEmpty() && eanSJ != u"0000000000000" && !JeGtin(eanSJ)) {
            vysledek.chyba = u"Špatný EAN spotřebitelské jednotky u "_s + jmeno() + u'.';
            return vysledek;
        }
        QString eanOJ = bunky[g + 1].toString();
        if (eanOJ.size() == 13)
            eanOJ.prepend(u'0');
        if (!JeGtin(eanOJ)) {
            vysledek.chyba = u"Špatný EAN obchodní jednotky u "_s + jmeno() + u'.';
            return vysledek;
        }
        const QStringView brutto = bunky[g + 2];
        if (!JeCislo(brutto)) {
            vysledek.chyba = u"Chybná hmotnost obchodní jednotky u "_s + jmeno() + u'.';
            return vysledek;
        }
        v.brutto = CisloZTextu(brutto);
        if (!std::isfinite(v.brutto)) {
            vysledek.chyba =
                u"Hmotnost obchodní jednotky u "_s + jmeno() + u" je mimo povolený rozsah."_s;
            return vysledek;
        }
        if (!JeCislo(trvanlivost) || CisloZTextu(trvanlivost) > databaze::MaxTrvanlivost) {
            vysledek.chyba = u"Chybná doba trvanlivosti u "_s + jmeno() + u'.';
            return vysledek;
        }
        const std::optional<qint16> dni = Cele16(CisloZTextu(trvanlivost));
        if (!dni) {
            vysledek.chyba = u"Doba trvanlivosti u "_s + jmeno() + u" je mimo povolený rozsah."_s;
            return vysledek;
        }
        const QStringView pocet = bunky[g + 4];
        if (!JeCislo(pocet)) {
            vysledek.chyba =
                u"Chybný počet obchodních jednotek na plnou paletu u "_s + jmeno() + u'.';
            return vysledek;
        }
        const std::optional<qint16> kusu = Cele16(CisloZTextu(pocet));
        if (!kusu) {
            vysledek.chyba = u"Počet obchodních jednotek na plnou paletu u "_s + jmeno() +
                             u" je mimo povolený rozsah."_s;
            return vysledek;
        }
        if (v.nazev.size() > databaze::MaxDelkaNazvuVyrobku) {
            vysledek.chyba = u"Příliš dlouhý název výrobku "_s + jmeno() + u'.';
            return vysledek;
        }

        v.eanSJ = BezUvodnichNul(eanSJ);
        v.eanOJ = BezUvodnichNul(eanOJ);
        v.trvanlivost = *dni;
        v.pocet = *kusu;
        v.skupiny = u"\t\t"_s;
        for (qsizetype i = 0; i < g; ++i) {
            if (bunky[i] == u"x")
                v.skupiny.append(u'\t').append(hlavicka[i]).append(u'\t');
        }
        vysledek.vyrobky.append(std::move(v));
    }
    return vysledek;
}
