#include "label/Tisk.h"

#include "common/CiselnyPrefix.h"
#include "common/Datumy.h"
#include "common/Html.h"
#include "common/Jazyky.h"
#include "common/Soubory.h"
#include "label/CteniKodu.h"
#include "label/Gs1.h"
#include "label/PravidlaGs1.h"
#include "label/Preved.h"
#include "label/Sablona.h"
#include "label/SablonaJednotky.h"
#include "label/TiskovaStranka.h"

#include <QRegularExpression>
#include <QSet>
#include <cfenv>
#include <cmath>

namespace {

using Konec = VysledekTisku::Konec;

const QString chyba = QStringLiteral("Chyba");
const QString zalomeni = QStringLiteral("page-break-after:always");

// A plain whole number: what the operator types as days from today.
std::optional<qint64> CeleCislo(const QString& text)
{
    static const QRegularExpression tvar(QStringLiteral("^-?(0|[1-9][0-9]{0,8})$"));
    if (!tvar.match(text).hasMatch())
        return std::nullopt;
    return text.toLongLong();
}

// Characters GS1 allows in a batch (AI 10): letters without diacritics, digits and
// ! " % & ' ( ) * + , - . / : ; < = > ? _ — no space.
qsizetype ZnakMimoSarzi(const QString& sarze)
{
    static const QString povolene = QStringLiteral("!\"%&'()*+,-./:;<=>?_");
    for (qsizetype i = 0; i < sarze.size(); ++i) {
        const QChar c = sarze[i];
        const bool pismeno = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        const bool cislice = c >= u'0' && c <= u'9';
        if (!pismeno && !cislice && !povolene.contains(c))
            return i;
    }
    return -1;
}

class Uloha {
public:
    Uloha(const KontextTisku& k, const UdajeFormulare& f, int obchodniJednotky)
        : k(k), f(f), obchodniJednotky(obchodniJednotky)
    {
    }

    VysledekTisku Proved();

private:
    VysledekTisku Odmitni(const QString& text, const QString& titulek, Ikona ikona,
                          bool fokusNaPocet = false)
    {
        k.obsluha.Zprava(text, titulek, ikona);
        VysledekTisku v;
        v.fokusNaPocet = fokusNaPocet;
        return v;
    }
    VysledekTisku Prerus(const QString& text, const QString& titulek)
    {
        k.obsluha.Zprava(text, titulek, Ikona::Stop);
        VysledekTisku v;
        v.konec = Konec::Preruseno;
        return v;
    }
    VysledekTisku ObecneSelhani() { return Prerus(QStringLiteral("Chybně vložené údaje."), chyba); }

    // Writes one barcode bitmap of a unit; false when it cannot be written (the job then
    // aborts). Each bitmap is kept to be read back once.
    bool Kod(const SymbolGs1& symbol, const QString& data, int jednotka, const QString& sscc,
             VysledekPrevodu& vysledek)
    {
        vysledek = ZapisKod(kody, data);
        if (!vysledek.ok())
            return false;
        if (!zapsane.contains(vysledek.soubor)) {
            zapsane.insert(vysledek.soubor);
            kCteni.append({vysledek.bitmapa, data, symbol.first().ai, jednotka, sscc});
        }
        return true;
    }

    std::optional<double> HmotnostNetto();
    bool NaPaletovePodlozce(qint64 zbyva);

    const KontextTisku& k;
    const UdajeFormulare& f;
    const int obchodniJednotky;
    QString kody;          ///< the bitmap folder, found once per job
    QSet<QString> zapsane; ///< the bitmaps this job has written
    struct KeCteni {
        QByteArray bitmapa;
        QString data;
        QString ai; ///< the first AI of its barcode, for the message
        int jednotka;
        QString sscc;
    };
    QList<KeCteni> kCteni; ///< each bitmap written, in order, with the unit it was first made for
};

std::optional<double> Uloha::HmotnostNetto()
{
    double hmotnost = 0;
    for (;;) {
        if (hmotnost > 2000)
            k.obsluha.Zprava(QStringLiteral("Příliš vysoká hmotnost."), NazevProgramu,
                             Ikona::Zadna);
        else if (hmotnost < 0)
            k.obsluha.Zprava(QStringLiteral("Hmotnost nesmí být záporná."), NazevProgramu,
                             Ikona::Zadna);
        const QString odpoved = k.obsluha.ZadejHodnotu(
            QStringLiteral("Zadejte čistou hmotnost logistické jednotky:"),
            QStringLiteral("Hmotnost"), QString(), RezimDotazu::ProstyDotaz, false, QString());
        hmotnost = CiselnyPrefix(QString(odpoved).replace(u',', u'.'));
        if (hmotnost >= 0 && hmotnost <= 2000)
            return ZaokrouhliNaMista(hmotnost, k.databaze.nastaveni.desetinnaMista);
    }
}

// A Yes/No question has no cancel: an answer that is neither (the box closed some other way)
// asks again, so that the pallet's weight is never left out by a key meant for something else.
bool Uloha::NaPaletovePodlozce(qint64 zbyva)
{
    const QString otazka = QStringLiteral("Bude poslední neúplná paletová logistická jednotka s "
                                          "počtem obchodních jednotek %1 přepravována na paletové "
                                          "podložce?")
                               .arg(zbyva);
    for (;;) {
        const Tlacitko odpoved =
            k.obsluha.Zprava(otazka, QStringLiteral("Dotaz"), Ikona::Otaznik, Tlacitka::AnoNe);
        if (odpoved == Tlacitko::Ano || odpoved == Tlacitko::Ne)
            return odpoved == Tlacitko::Ano;
    }
}

VysledekTisku Uloha::Proved()
{
    const Databaze& db = k.databaze;
    const Nastaveni& nast = db.nastaveni;
    if (f.vyrobek < 0 || f.vyrobek >= db.vyrobky.size() || f.odberatel < 0 ||
        f.odberatel >= db.odberatele.size())
        return ObecneSelhani();
    const Vyrobek& v = db.vyrobky[f.vyrobek];
    const Odberatel& o = db.odberatele[f.odberatel];
    const bool heterogenni = f.textVyrobku == NazevHeterogenni;
    const QString popisek = f.popisekData.chopped(f.popisekData.isEmpty() ? 0 : 1);

    // Batch.
    if (f.sarze.contains(QStringLiteral("--")))
        return Odmitni(QStringLiteral("Chybná šarže - nesmí obsahovat dvě pomlčky vedle sebe."),
                       chyba, Ikona::Stop);
    if (const qsizetype i = ZnakMimoSarzi(f.sarze); i >= 0)
        return Odmitni(QStringLiteral("Chybná šarže - znak „") + f.sarze[i] +
                           QStringLiteral("“ nelze použít. Šarže smí obsahovat jen písmena bez "
                                          "diakritiky, číslice a znaky ! \" % & ' ( ) * + , - . "
                                          "/ : ; < = > ? _ (bez mezer)."),
                       chyba, Ikona::Stop);

    const auto mimoRoky = [](QDate d) { return d.year() < 2000 || d.year() > 2029; };
    const QString spatnyFormat = QStringLiteral("Použijte správný datumový formát.");

    // Label date.
    QDate datumEtikety = k.dnes;
    if (!heterogenni) {
        QDate datum;
        if (const auto dny = CeleCislo(f.dnyVyroby)) {
            datum = k.dnes.addDays(*dny);
        } else {
            const auto precteno = DatumZTextu(f.dnyVyroby, k.dnes);
            if (!precteno)
                return ObecneSelhani();
            if (mimoRoky(*precteno))
                return Odmitni(spatnyFormat, chyba, Ikona::Stop);
            datum = *precteno;
        }
        if (!datum.isValid())
            return ObecneSelhani();
        if (datum.year() < 2000)
            return Odmitni(popisek + QStringLiteral(" je nevěrohodně staré."), chyba, Ikona::Stop);
        datumEtikety = datum.addDays(v.trvanlivost);
    }

    // Delivery date.
    QDate datumDodani;
    if (const auto dny = CeleCislo(f.dnyDodani)) {
        if (*dny > 60)
            return Odmitni(
                QStringLiteral("Datum dodání může být maximálně dva měsíce po dnešním datu."),
                chyba, Ikona::Stop);
        datumDodani = k.dnes.addDays(*dny);
    } else {
        const auto precteno = DatumZTextu(f.dnyDodani, k.dnes);
        if (!precteno)
            return ObecneSelhani();
        if (mimoRoky(*precteno))
            return Odmitni(spatnyFormat, chyba, Ikona::Stop);
        datumDodani = *precteno;
    }
    if (!datumDodani.isValid() || !datumEtikety.isValid())
        return ObecneSelhani();

    if (datumEtikety > datumDodani.addDays(v.trvanlivost))
        return Odmitni(popisek + QStringLiteral(" nesmí následovat po datu dodání."), chyba,
                       Ikona::Stop);
    if (datumEtikety.addDays(-v.trvanlivost - 7) > k.dnes)
        return Odmitni(QStringLiteral("Chybné datum výroby. Etikety lze tisknout maximálně "
                                      "týden před datem výroby."),
                       NazevProgramu, Ikona::Stop);

    // Job size. A product without trade units on a pallet would never be used up.
    if (v.pocet < 1)
        return ObecneSelhani();
    if (static_cast<double>(obchodniJednotky) / v.pocet > nast.maxJednotek)
        return Odmitni(QStringLiteral("Najednou lze vytvořit maximálně %1 logistických jednotek.")
                           .arg(nast.maxJednotek),
                       NazevProgramu, Ikona::Vykricnik, true);
    const qint64 jednotek = (static_cast<qint64>(obchodniJednotky) + v.pocet - 1) / v.pocet;
    if (jednotek > MaximumJednotekTisku)
        return ObecneSelhani();
    // No serial outside the usable range may ever reach a label.
    const qint64 posledni = static_cast<qint64>(k.poradoveCislo) + jednotek - 1;
    if (k.poradoveCislo < 1 || posledni > gs1::MaximalniPoradi)
        return Odmitni(QStringLiteral("Sériová čísla SSCC této zakázky by byla mimo povolený "
                                      "rozsah 1 až %1. Etikety nelze připravit.")
                           .arg(gs1::MaximalniPoradi),
                       chyba, Ikona::Stop);

    // Composition: nothing is written before this point.
    if (k.zacinaSkladani)
        k.zacinaSkladani();
    kody = k.slozka.cesta(CestaKodu);

    const int typ = JazykEtikety(v.jazyk, o.typ);
    UdajeEtikety udaje{typ, heterogenni, v, o, f.objednavka, f.dodaciList, f.sarze, datumEtikety};
    QString etiketa = SablonaEtikety(udaje);
    if (nast.etiketNaPaletu > 1)
        etiketa += etiketa;
    if (nast.etiketNaPaletu > 2)
        etiketa += etiketa;

    const SablonaJednotky sablona(etiketa);

    const bool jedinaOJ = v.pocet == 1;
    const bool cista = v.brutto == 0;
    const AiData aiData = AiDruhu(DruhDataVyrobku(v));
    const bool ai90 = (typ == IndexJazyka::StaryTyp && !v.eanSJ.isEmpty()) || PodminkaAi90(v, o);
    const QString radekZakaznik = QStringLiteral("<td>") + HtmlText(o.nazev) + u' ' +
                                  HtmlText(f.objednavka) + QStringLiteral("<td>") +
                                  HtmlText(f.dodaciList) + QStringLiteral("<td>") +
                                  datumDodani.toString(QStringLiteral("yyyy-MM-dd"));
    const QString celkem = QString::number(jednotek);
    // The register row's cells around the count are the job's: only the count and the weight
    // differ between units.
    const QString bunkyPredPoctem =
        heterogenni
            ? QStringLiteral("<td>-<td>-<td>-<td>-<td>-<td>-<td>-")
            : QStringLiteral("<td>") +
                  (v.trvanlivost == 0 ? QStringLiteral("-")
                                      : datumEtikety.toString(QStringLiteral("yyyy-MM-dd"))) +
                  QStringLiteral("<td>") + HtmlText(v.nazev) + QStringLiteral("<td>") +
                  HtmlText(v.eanSJ) + QStringLiteral("<td>") + HtmlText(v.eanOJ) +
                  QStringLiteral("<td>");
    const QString bunkaSarze = QStringLiteral("<td>") + HtmlText(f.sarze) + QStringLiteral("<td>");

    // Every unit is composed first, with the operator's answers; the GS1 check of all of them
    // comes before any bitmap is written, so a refused job leaves the folder as it was.
    struct Jednotka {
        QString sscc;
        int pocet = 0;
        double hmotnost = 0;
        QString hmotnost6;
        SymbolGs1 c1a, c2, c3;
    };
    QList<Jednotka> jednotky;
    jednotky.reserve(static_cast<qsizetype>(jednotek));
    qint64 zbyva = obchodniJednotky;
    while (zbyva > 0) {
        Jednotka j;
        j.sscc = *Sscc(k.poradoveCislo + jednotky.size());
        j.c2 = SymbolC2(j.sscc, ai90, v.eanSJ);
        j.c3 = SymbolC3(j.sscc);
        j.pocet = static_cast<int>(std::min<qint64>(v.pocet, zbyva));
        bool paleta = true;
        if (zbyva < v.pocet && !cista)
            paleta = NaPaletovePodlozce(zbyva);
        zbyva -= j.pocet;

        if (cista) {
            j.hmotnost = *HmotnostNetto();
        } else {
            j.hmotnost = ZaokrouhliNaMista(static_cast<double>(j.pocet) * v.brutto +
                                               (paleta ? nast.hmotnostPalety : 0.0f),
                                           nast.desetinnaMista);
            if (j.hmotnost > 2000) {
                return Prerus(QStringLiteral("Vynásobením hmotnosti výrobků a jejich počtem "
                                             "vychází příliš vysoká hmotnost palety."),
                              NazevProgramu);
            }
        }
        const std::optional<QString> hmotnost6 = Hmotnost6(j.hmotnost);
        if (!hmotnost6)
            return ObecneSelhani();
        j.hmotnost6 = *hmotnost6;
        j.c1a = SymbolC1a(v.eanOJ, jedinaOJ, j.pocet,
                          cista ? AiHmotnosti::Cista3102 : AiHmotnosti::Hruba3302, j.hmotnost6);
        jednotky.append(std::move(j));
    }

    // The barcodes each label carries: the mixed unit's label only its SSCC.
    const SymbolGs1 c1b = SymbolC1b(aiData, datumEtikety, f.sarze);
    for (qsizetype i = 0; i < jednotky.size(); ++i) {
        const Jednotka& j = jednotky[i];
        const QList<SymbolGs1> symboly =
            heterogenni ? QList<SymbolGs1>{j.c3} : QList<SymbolGs1>{j.c1a, c1b, j.c2};
        std::optional<PoruseniGs1> chybaGs1;
        for (const SymbolGs1& symbol : symboly) {
            chybaGs1 = KontrolaSymbolu(symbol, DataSymbolu(symbol));
            if (chybaGs1)
                break;
        }
        if (!chybaGs1)
            chybaGs1 = KontrolaEtikety(symboly);
        if (chybaGs1)
            return Prerus(ZpravaGs1(static_cast<int>(i) + 1, j.sscc, *chybaGs1), chyba);
    }

    const QString dataC1b = DataSymbolu(c1b);
    VysledekPrevodu kodC1b;
    const QString prvniSscc = jednotky.isEmpty() ? QString() : jednotky.first().sscc;
    if (!heterogenni && !Kod(c1b, dataC1b, 1, prvniSscc, kodC1b))
        return ObecneSelhani();

    VysledekTisku vysledek;
    vysledek.konec = Konec::Hotovo;
    vysledek.radkyEvidence.reserve(static_cast<qsizetype>(jednotek));
    zapsane.reserve(static_cast<qsizetype>(3 * jednotek + 1));
    vysledek.stranky.reserve(static_cast<qsizetype>(jednotek) * (sablona.DelkaTextu() + 400));
    HodnotyJednotky h;
    h[size_t(PoleJednotky::zK)] = celkem;
    h[size_t(PoleJednotky::C1b)] = bezBlbych(dataC1b);
    h[size_t(PoleJednotky::C1bs)] = QString::number(2 * kodC1b.sirka);
    const auto nastav = [&h](PoleJednotky pole, QString hodnota) {
        h[static_cast<size_t>(pole)] = std::move(hodnota);
    };
    for (const Jednotka& j : jednotky) {
        const QString& sscc = j.sscc;
        const int cisloJednotky = vysledek.pocetLJ + 1;
        nastav(PoleJednotky::Poradi, sscc.mid(10, gs1::SirkaPoradi));
        nastav(PoleJednotky::Kontrolni, sscc.right(1));

        // The mixed unit's label shows only the SSCC barcode C3, and has no GTIN for the others.
        VysledekPrevodu kod;
        if (!heterogenni) {
            const QString dataC2 = DataSymbolu(j.c2);
            if (!Kod(j.c2, dataC2, cisloJednotky, sscc, kod))
                return ObecneSelhani();
            nastav(PoleJednotky::C2, bezBlbych(dataC2));
            nastav(PoleJednotky::C2s, QString::number(2 * kod.sirka));
        }
        const QString dataC3 = DataSymbolu(j.c3);
        if (!Kod(j.c3, dataC3, cisloJednotky, sscc, kod))
            return ObecneSelhani();
        nastav(PoleJednotky::C3, dataC3);

        nastav(PoleJednotky::Pocet, QString::number(j.pocet));
        // Under the barcode the count follows AI 37, which a pallet of one trade unit lacks.
        nastav(PoleJednotky::PocetSudy, jedinaOJ ? QString() : SudaDelka(QString::number(j.pocet)));
        const QString textHmotnosti = TextHmotnosti(j.hmotnost);
        nastav(PoleJednotky::Hmotnost, textHmotnosti);
        nastav(PoleJednotky::Hmotnost6, j.hmotnost6);

        if (!heterogenni) {
            const QString dataC1a = DataSymbolu(j.c1a);
            if (!Kod(j.c1a, dataC1a, cisloJednotky, sscc, kod))
                return ObecneSelhani();
            nastav(PoleJednotky::C1a, bezBlbych(dataC1a));
            nastav(PoleJednotky::C1as, QString::number(2 * kod.sirka));
        }

        ++vysledek.pocetLJ;
        const QString cislo = QString::number(vysledek.pocetLJ);
        nastav(PoleJednotky::KzK, cislo + QStringLiteral(" / ") + celkem);
        vysledek.stranky += QStringLiteral("<div id=etiketa");
        vysledek.stranky += cislo;
        vysledek.stranky += u'>';
        sablona.Vypln(h, vysledek.stranky);
        vysledek.stranky += QStringLiteral("</div>");

        QString radek;
        radek.reserve(8 + sscc.size() + radekZakaznik.size() + bunkyPredPoctem.size() + 6 +
                      bunkaSarze.size() + textHmotnosti.size());
        radek += QStringLiteral("<tr><td>");
        radek += sscc;
        radek += radekZakaznik;
        radek += bunkyPredPoctem;
        if (!heterogenni) {
            radek += QString::number(j.pocet);
            radek += bunkaSarze;
            radek += textHmotnosti;
        }
        vysledek.radkyEvidence.append(std::move(radek));
        if (k.prubeh)
            k.prubeh(vysledek.pocetLJ, static_cast<int>(jednotek));
    }

    // Every bitmap read back as a scanner reads it, before the print page that shows them.
    QList<BitmapaKOvereni> bitmapy;
    bitmapy.reserve(kCteni.size());
    for (const KeCteni& kc : kCteni)
        bitmapy.append({kc.bitmapa, kc.data});
    if (const std::optional<ChybaBitmapy> chybaCteni = OverBitmapy(bitmapy)) {
        const KeCteni& kc = kCteni[chybaCteni->index];
        return Prerus(ZpravaGs1(kc.jednotka, kc.sscc, {kc.ai, chybaCteni->pravidlo}), chyba);
    }

    const qsizetype posledniZalomeni = vysledek.stranky.lastIndexOf(zalomeni);
    if (posledniZalomeni >= 0)
        vysledek.stranky.remove(posledniZalomeni, zalomeni.size());

    if (!ZapisTiskovouStranku(k.slozka, vysledek.stranky))
        return ObecneSelhani();
    // The folder holds the bitmaps of the last job only. Those this job wrote again were
    // replaced in place; the rest go now.
    SmazSouboryKoncici(k.slozka, CestaKodu, QStringLiteral(".bmp"), zapsane);
    return vysledek;
}

} // namespace

VysledekTisku Tisk(const KontextTisku& kontext, const UdajeFormulare& formular,
                   int obchodniJednotky)
{
    return Uloha(kontext, formular, obchodniJednotky).Proved();
}

double ZaokrouhliNaMista(double hodnota, int mist)
{
    const double nasobek = std::pow(10.0, mist);
    // nearbyint rounds a half to the even neighbour in the default rounding mode.
    return std::nearbyint(hodnota * nasobek) / nasobek;
}

QString TextHmotnosti(double kg)
{
    QString text = QString::number(kg, 'f', 2);
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    return text.replace(u'.', u',');
}
