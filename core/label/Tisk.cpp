#include "label/Tisk.h"

#include "common/Cisla.h"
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
#include <variant>

namespace {

using Konec = VysledekTisku::Konec;

const QString chyba = QStringLiteral("Chyba");
const QString zalomeni = QStringLiteral("page-break-after:always");

// A plain whole number: what the operator types as days from today.
std::optional<qint64> PocetDni(const QString& text)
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

// Why a job is not made: the operator's message and how the job ends.
struct Odmitnuti {
    QString text;
    QString titulek = chyba;
    Ikona ikona = Ikona::Stop;
    Konec konec = Konec::Odmitnuto;
    bool fokusNaPocet = false;
};

Odmitnuti ObecneSelhani()
{
    return {QStringLiteral("Chybně vložené údaje."), chyba, Ikona::Stop, Konec::Preruseno};
}

// What a job that passed validation will make.
struct PlanUlohy {
    const Vyrobek* vyrobek = nullptr;
    const Odberatel* odberatel = nullptr;
    bool heterogenni = false;
    QDate datumEtikety;
    QDate datumDodani;
    qint64 jednotek = 0;
};

// Validation, in the order the operator learns of the faults: batch, label date, delivery
// date, job size, serial range. Asks nothing and writes nothing.
std::variant<PlanUlohy, Odmitnuti> OverUlohu(const KontextTisku& k, const UdajeFormulare& f,
                                             int obchodniJednotky)
{
    const Databaze& db = k.databaze;
    const Nastaveni& nast = db.nastaveni;
    if (f.vyrobek < 0 || f.vyrobek >= db.vyrobky.size() || f.odberatel < 0 ||
        f.odberatel >= db.odberatele.size())
        return ObecneSelhani();
    PlanUlohy plan;
    plan.vyrobek = &db.vyrobky[f.vyrobek];
    plan.odberatel = &db.odberatele[f.odberatel];
    const Vyrobek& v = *plan.vyrobek;
    plan.heterogenni = f.textVyrobku == NazevHeterogenni;
    const QString popisek = f.popisekData.chopped(f.popisekData.isEmpty() ? 0 : 1);

    // Batch.
    if (f.sarze.contains(QStringLiteral("--")))
        return Odmitnuti{QStringLiteral("Chybná šarže - nesmí obsahovat dvě pomlčky vedle sebe.")};
    if (const qsizetype i = ZnakMimoSarzi(f.sarze); i >= 0)
        return Odmitnuti{QStringLiteral("Chybná šarže - znak „") + f.sarze[i] +
                         QStringLiteral("“ nelze použít. Šarže smí obsahovat jen písmena bez "
                                        "diakritiky, číslice a znaky ! \" % & ' ( ) * + , - . "
                                        "/ : ; < = > ? _ (bez mezer).")};

    const auto mimoRoky = [](QDate d) { return d.year() < 2000 || d.year() > 2029; };
    const Odmitnuti spatnyFormat{QStringLiteral("Použijte správný datumový formát.")};

    // Label date.
    plan.datumEtikety = k.dnes;
    if (!plan.heterogenni) {
        QDate datum;
        if (const auto dny = PocetDni(f.dnyVyroby)) {
            datum = k.dnes.addDays(*dny);
        } else {
            const auto precteno = DatumZTextu(f.dnyVyroby, k.dnes);
            if (!precteno)
                return ObecneSelhani();
            if (mimoRoky(*precteno))
                return spatnyFormat;
            datum = *precteno;
        }
        if (!datum.isValid())
            return ObecneSelhani();
        if (datum.year() < 2000)
            return Odmitnuti{popisek + QStringLiteral(" je nevěrohodně staré.")};
        plan.datumEtikety = datum.addDays(v.trvanlivost);
    }

    // Delivery date.
    if (const auto dny = PocetDni(f.dnyDodani)) {
        if (*dny > 60)
            return Odmitnuti{
                QStringLiteral("Datum dodání může být maximálně dva měsíce po dnešním datu.")};
        plan.datumDodani = k.dnes.addDays(*dny);
    } else {
        const auto precteno = DatumZTextu(f.dnyDodani, k.dnes);
        if (!precteno)
            return ObecneSelhani();
        if (mimoRoky(*precteno))
            return spatnyFormat;
        plan.datumDodani = *precteno;
    }
    if (!plan.datumDodani.isValid() || !plan.datumEtikety.isValid())
        return ObecneSelhani();

    if (plan.datumEtikety > plan.datumDodani.addDays(v.trvanlivost))
        return Odmitnuti{popisek + QStringLiteral(" nesmí následovat po datu dodání.")};
    if (plan.datumEtikety.addDays(-v.trvanlivost - 7) > k.dnes)
        return Odmitnuti{QStringLiteral("Chybné datum výroby. Etikety lze tisknout maximálně "
                                        "týden před datem výroby."),
                         NazevProgramu};

    // Job size. A product without trade units on a pallet would never be used up.
    if (v.pocet < 1)
        return ObecneSelhani();
    if (static_cast<double>(obchodniJednotky) / v.pocet > nast.maxJednotek)
        return Odmitnuti{QStringLiteral("Najednou lze vytvořit maximálně %1 logistických jednotek.")
                             .arg(nast.maxJednotek),
                         NazevProgramu, Ikona::Vykricnik, Konec::Odmitnuto, true};
    plan.jednotek = (static_cast<qint64>(obchodniJednotky) + v.pocet - 1) / v.pocet;
    if (plan.jednotek > MaximumJednotekTisku)
        return ObecneSelhani();
    // No serial outside the usable range may ever reach a label.
    const qint64 posledni = static_cast<qint64>(k.poradoveCislo) + plan.jednotek - 1;
    if (k.poradoveCislo < 1 || posledni > gs1::MaximalniPoradi)
        return Odmitnuti{QStringLiteral("Sériová čísla SSCC této zakázky by byla mimo povolený "
                                        "rozsah 1 až %1. Etikety nelze připravit.")
                             .arg(gs1::MaximalniPoradi)};
    return plan;
}

// One logistic unit as composed, before anything is written.
struct Jednotka {
    QString sscc;
    int pocet = 0;
    double hmotnost = 0;
    QString hmotnost6;
    SymbolGs1 c1a, c2, c3;
};

// A validated job in its steps: composition of the units (with the operator's answers), the
// GS1 check of every label, then the writing of bitmaps, pages and register rows.
class Uloha {
public:
    Uloha(const KontextTisku& kontext, const UdajeFormulare& formular, const PlanUlohy& planUlohy,
          int obchodnichJednotek)
        : k(kontext), f(formular), plan(planUlohy), v(*planUlohy.vyrobek),
          obchodniJednotky(obchodnichJednotek)
    {
    }

    /// Composes every unit; a refusal when a weight cannot be carried.
    std::optional<Odmitnuti> Sloz();
    /// Checks every label's element strings against the GS1 rules.
    std::optional<Odmitnuti> OverGs1() const;
    /// Writes the bitmaps, reads them back, fills the pages and the register rows and writes
    /// the print page.
    std::variant<VysledekTisku, Odmitnuti> Zapis();

private:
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

    // What every unit's register row shares: the customer, order and delivery cells, the
    // cells before the count and the batch cell; only the count and the weight differ.
    struct BunkyRadku {
        QString zakaznik, predPoctem, sarze;
    };
    // Writes a unit's bitmaps, fills its label pages and makes its register row; false when a
    // bitmap cannot be written.
    bool ZapisJednotku(const Jednotka& j, const SablonaJednotky& sablona, const BunkyRadku& bunky,
                       HodnotyJednotky& h, VysledekTisku& vysledek);
    std::optional<double> HmotnostNetto();
    bool NaPaletovePodlozce(qint64 zbyva);

    const KontextTisku& k;
    const UdajeFormulare& f;
    const PlanUlohy plan;
    const Vyrobek& v;
    const int obchodniJednotky;
    QList<Jednotka> jednotky;
    SymbolGs1 c1b;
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
        hmotnost = CisloNaZacatku(QString(odpoved).replace(u',', u'.'), TvarCisla::Tecka);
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

std::optional<Odmitnuti> Uloha::Sloz()
{
    const Nastaveni& nast = k.databaze.nastaveni;
    const Odberatel& o = *plan.odberatel;
    const bool jedinaOJ = v.pocet == 1;
    const bool cista = v.brutto == 0;
    const int typ = JazykEtikety(v.jazyk, o.typ);
    const bool ai90 = (typ == IndexJazyka::StaryTyp && !v.eanSJ.isEmpty()) || PodminkaAi90(v, o);
    jednotky.reserve(static_cast<qsizetype>(plan.jednotek));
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
            if (j.hmotnost > 2000)
                return Odmitnuti{QStringLiteral("Vynásobením hmotnosti výrobků a jejich počtem "
                                                "vychází příliš vysoká hmotnost palety."),
                                 NazevProgramu, Ikona::Stop, Konec::Preruseno};
        }
        const std::optional<QString> hmotnost6 = Hmotnost6(j.hmotnost);
        if (!hmotnost6)
            return ObecneSelhani();
        j.hmotnost6 = *hmotnost6;
        j.c1a = SymbolC1a(v.eanOJ, jedinaOJ, j.pocet,
                          cista ? AiHmotnosti::Cista3102 : AiHmotnosti::Hruba3302, j.hmotnost6);
        jednotky.append(std::move(j));
    }
    c1b = SymbolC1b(AiDruhu(DruhDataVyrobku(v)), plan.datumEtikety, f.sarze);
    return std::nullopt;
}

std::optional<Odmitnuti> Uloha::OverGs1() const
{
    // The barcodes each label carries: the mixed unit's label only its SSCC.
    for (qsizetype i = 0; i < jednotky.size(); ++i) {
        const Jednotka& j = jednotky[i];
        const QList<SymbolGs1> symboly =
            plan.heterogenni ? QList<SymbolGs1>{j.c3} : QList<SymbolGs1>{j.c1a, c1b, j.c2};
        std::optional<PoruseniGs1> chybaGs1;
        for (const SymbolGs1& symbol : symboly) {
            chybaGs1 = KontrolaSymbolu(symbol, DataSymbolu(symbol));
            if (chybaGs1)
                break;
        }
        if (!chybaGs1)
            chybaGs1 = KontrolaEtikety(symboly);
        if (chybaGs1)
            return Odmitnuti{ZpravaGs1(static_cast<int>(i) + 1, j.sscc, *chybaGs1), chyba,
                             Ikona::Stop, Konec::Preruseno};
    }
    return std::nullopt;
}

bool Uloha::ZapisJednotku(const Jednotka& j, const SablonaJednotky& sablona,
                          const BunkyRadku& bunky, HodnotyJednotky& h, VysledekTisku& vysledek)
{
    const bool heterogenni = plan.heterogenni;
    const bool jedinaOJ = v.pocet == 1;
    const auto nastav = [&h](PoleJednotky pole, QString hodnota) {
        h[static_cast<size_t>(pole)] = std::move(hodnota);
    };
    const QString& sscc = j.sscc;
    const int cisloJednotky = vysledek.pocetLJ + 1;
    nastav(PoleJednotky::Poradi, sscc.mid(10, gs1::SirkaPoradi));
    nastav(PoleJednotky::Kontrolni, sscc.right(1));

    // The mixed unit's label shows only the SSCC barcode C3, and has no GTIN for the others.
    VysledekPrevodu kod;
    if (!heterogenni) {
        const QString dataC2 = DataSymbolu(j.c2);
        if (!Kod(j.c2, dataC2, cisloJednotky, sscc, kod))
            return false;
        nastav(PoleJednotky::C2, bezBlbych(dataC2));
        nastav(PoleJednotky::C2s, QString::number(2 * kod.sirka));
    }
    const QString dataC3 = DataSymbolu(j.c3);
    if (!Kod(j.c3, dataC3, cisloJednotky, sscc, kod))
        return false;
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
            return false;
        nastav(PoleJednotky::C1a, bezBlbych(dataC1a));
        nastav(PoleJednotky::C1as, QString::number(2 * kod.sirka));
    }

    ++vysledek.pocetLJ;
    const QString cislo = QString::number(vysledek.pocetLJ);
    nastav(PoleJednotky::KzK, cislo + QStringLiteral(" / ") + h[size_t(PoleJednotky::zK)]);
    vysledek.stranky += QStringLiteral("<div id=etiketa");
    vysledek.stranky += cislo;
    vysledek.stranky += u'>';
    sablona.Vypln(h, vysledek.stranky);
    vysledek.stranky += QStringLiteral("</div>");

    QString radek;
    radek.reserve(8 + sscc.size() + bunky.zakaznik.size() + bunky.predPoctem.size() + 6 +
                  bunky.sarze.size() + textHmotnosti.size());
    radek += QStringLiteral("<tr><td>");
    radek += sscc;
    radek += bunky.zakaznik;
    radek += bunky.predPoctem;
    if (!heterogenni) {
        radek += QString::number(j.pocet);
        radek += bunky.sarze;
        radek += textHmotnosti;
    }
    vysledek.radkyEvidence.append(std::move(radek));
    if (k.prubeh)
        k.prubeh(vysledek.pocetLJ, static_cast<int>(plan.jednotek));
    return true;
}

std::variant<VysledekTisku, Odmitnuti> Uloha::Zapis()
{
    const Nastaveni& nast = k.databaze.nastaveni;
    const Odberatel& o = *plan.odberatel;
    const bool heterogenni = plan.heterogenni;
    kody = k.slozka.cesta(CestaKodu);

    const int typ = JazykEtikety(v.jazyk, o.typ);
    UdajeEtikety udaje{typ,          heterogenni,  v,       o,
                       f.objednavka, f.dodaciList, f.sarze, plan.datumEtikety};
    QString etiketa = SablonaEtikety(udaje);
    if (nast.etiketNaPaletu > 1)
        etiketa += etiketa;
    if (nast.etiketNaPaletu > 2)
        etiketa += etiketa;
    const SablonaJednotky sablona(etiketa);

    BunkyRadku bunky;
    bunky.zakaznik = QStringLiteral("<td>") + HtmlText(o.nazev) + u' ' + HtmlText(f.objednavka) +
                     QStringLiteral("<td>") + HtmlText(f.dodaciList) + QStringLiteral("<td>") +
                     plan.datumDodani.toString(QStringLiteral("yyyy-MM-dd"));
    const QString celkem = QString::number(plan.jednotek);
    // The register row's cells around the count are the job's: only the count and the weight
    // differ between units.
    bunky.predPoctem =
        heterogenni
            ? QStringLiteral("<td>-<td>-<td>-<td>-<td>-<td>-<td>-")
            : QStringLiteral("<td>") +
                  (v.trvanlivost == 0 ? QStringLiteral("-")
                                      : plan.datumEtikety.toString(QStringLiteral("yyyy-MM-dd"))) +
                  QStringLiteral("<td>") + HtmlText(v.nazev) + QStringLiteral("<td>") +
                  HtmlText(v.eanSJ) + QStringLiteral("<td>") + HtmlText(v.eanOJ) +
                  QStringLiteral("<td>");
    bunky.sarze = QStringLiteral("<td>") + HtmlText(f.sarze) + QStringLiteral("<td>");

    const QString dataC1b = DataSymbolu(c1b);
    VysledekPrevodu kodC1b;
    const QString prvniSscc = jednotky.isEmpty() ? QString() : jednotky.first().sscc;
    if (!heterogenni && !Kod(c1b, dataC1b, 1, prvniSscc, kodC1b))
        return ObecneSelhani();

    VysledekTisku vysledek;
    vysledek.konec = Konec::Hotovo;
    vysledek.radkyEvidence.reserve(static_cast<qsizetype>(plan.jednotek));
    zapsane.reserve(static_cast<qsizetype>(3 * plan.jednotek + 1));
    vysledek.stranky.reserve(static_cast<qsizetype>(plan.jednotek) * (sablona.DelkaTextu() + 400));
    HodnotyJednotky h;
    h[size_t(PoleJednotky::zK)] = celkem;
    h[size_t(PoleJednotky::C1b)] = bezBlbych(dataC1b);
    h[size_t(PoleJednotky::C1bs)] = QString::number(2 * kodC1b.sirka);
    for (const Jednotka& j : jednotky) {
        if (!ZapisJednotku(j, sablona, bunky, h, vysledek))
            return ObecneSelhani();
    }

    // Every bitmap read back as a scanner reads it, before the print page that shows them.
    QList<BitmapaKOvereni> bitmapy;
    bitmapy.reserve(kCteni.size());
    for (const KeCteni& kc : kCteni)
        bitmapy.append({kc.bitmapa, kc.data});
    if (const std::optional<ChybaBitmapy> chybaCteni = OverBitmapy(bitmapy)) {
        const KeCteni& kc = kCteni[chybaCteni->index];
        return Odmitnuti{ZpravaGs1(kc.jednotka, kc.sscc, {kc.ai, chybaCteni->pravidlo}), chyba,
                         Ikona::Stop, Konec::Preruseno};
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

// Tells the operator why the job is not made, and ends it so.
VysledekTisku Oznam(Obsluha& obsluha, const Odmitnuti& odmitnuti)
{
    obsluha.Zprava(odmitnuti.text, odmitnuti.titulek, odmitnuti.ikona);
    VysledekTisku v;
    v.konec = odmitnuti.konec;
    v.fokusNaPocet = odmitnuti.fokusNaPocet;
    return v;
}

} // namespace

VysledekTisku Tisk(const KontextTisku& kontext, const UdajeFormulare& formular,
                   int obchodniJednotky)
{
    const std::variant<PlanUlohy, Odmitnuti> overeni =
        OverUlohu(kontext, formular, obchodniJednotky);
    if (const Odmitnuti* odmitnuti = std::get_if<Odmitnuti>(&overeni))
        return Oznam(kontext.obsluha, *odmitnuti);
    // Composition: nothing is written before the units are composed and checked.
    if (kontext.zacinaSkladani)
        kontext.zacinaSkladani();
    Uloha uloha(kontext, formular, std::get<PlanUlohy>(overeni), obchodniJednotky);
    std::optional<Odmitnuti> odmitnuti = uloha.Sloz();
    if (!odmitnuti)
        odmitnuti = uloha.OverGs1();
    if (odmitnuti)
        return Oznam(kontext.obsluha, *odmitnuti);
    std::variant<VysledekTisku, Odmitnuti> zapis = uloha.Zapis();
    if (const Odmitnuti* chybaZapisu = std::get_if<Odmitnuti>(&zapis))
        return Oznam(kontext.obsluha, *chybaZapisu);
    return std::get<VysledekTisku>(std::move(zapis));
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
