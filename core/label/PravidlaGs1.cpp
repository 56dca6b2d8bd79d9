#include "label/PravidlaGs1.h"

#include "label/Gs1.h"

#include <algorithm>
#include <array>

namespace {

using namespace Qt::StringLiterals;

// The AIs of the program's labels, from the GS1 General Specifications (section 3): format
// N = digits, X = character set 82; "..n" a variable length up to n.
constexpr std::array<PravidloAi, 12> TabulkaAi = {{
    // ai     min max digits check  date
    {u"00", 18, 18, true, true, false},  // SSCC, N18
    {u"01", 14, 14, true, true, false},  // GTIN, N14
    {u"02", 14, 14, true, true, false},  // GTIN of contained trade items, N14
    {u"10", 1, 20, false, false, false}, // batch or lot, X..20
    {u"11", 6, 6, true, false, true},    // production date, N6
    {u"13", 6, 6, true, false, true},    // packaging date, N6
    {u"15", 6, 6, true, false, true},    // best before date, N6
    {u"17", 6, 6, true, false, true},    // expiration (use by) date, N6
    {u"37", 1, 8, true, false, false},   // count of trade items, N..8
    {u"3102", 6, 6, true, false, false}, // net weight in kg, two decimals, N6
    {u"3302", 6, 6, true, false, false}, // logistic (gross) weight in kg, two decimals, N6
    {u"90", 1, 30, false, false, false}, // information agreed between partners, X..30
}};

// How the AIs of one label go together (the mandatory associations and invalid pairs of the
// GS1 General Specifications): an AI that requires all of some AIs, one of them, or excludes
// them.
struct PravidloParu {
    QStringView ai;
    enum class Druh { VyzadujeVsechny, VyzadujeJeden, Vylucuje } druh;
    QList<QStringView> dalsi;
};

const QList<PravidloParu>& TabulkaParu()
{
    static const QList<PravidloParu> tabulka = {
        {u"02", PravidloParu::Druh::VyzadujeVsechny, {u"37"}},
        {u"02", PravidloParu::Druh::Vylucuje, {u"01"}},
        {u"01", PravidloParu::Druh::Vylucuje, {u"37"}},
        {u"37", PravidloParu::Druh::VyzadujeVsechny, {u"00", u"02"}},
        {u"3102", PravidloParu::Druh::VyzadujeJeden, {u"01", u"02"}},
        {u"3302", PravidloParu::Druh::VyzadujeJeden, {u"00", u"01"}},
        {u"10", PravidloParu::Druh::VyzadujeJeden, {u"01", u"02"}},
        {u"11", PravidloParu::Druh::VyzadujeJeden, {u"01", u"02"}},
        {u"13", PravidloParu::Druh::VyzadujeJeden, {u"01", u"02"}},
        {u"15", PravidloParu::Druh::VyzadujeJeden, {u"01", u"02"}},
        {u"17", PravidloParu::Druh::VyzadujeJeden, {u"01", u"02"}},
    };
    return tabulka;
}

bool JeCislice(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// GS1 character set 82: the letters and digits of ASCII and ! " % & ' ( ) * + , - . / : ; < =
// > ? _ — no space.
bool VSade82(QChar c)
{
    static const QString znaky = u"!\"%&'()*+,-./:;<=>?_"_s;
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || JeCislice(c) ||
           znaky.contains(c);
}

// YYMMDD with a month 01–12 and a day that month has; day 00 means the month's last day. A
// scanner takes the century from the current year, but no lookup is needed: a two-digit year
// divisible by four is a leap year in every century the 50-year window reaches from now (00 is
// 2000, not 1900 or 2100).
bool JeDatumAi(QStringView t)
{
    const int rok = t.sliced(0, 2).toInt();
    const int mesic = t.sliced(2, 2).toInt();
    const int den = t.sliced(4, 2).toInt();
    if (mesic < 1 || mesic > 12)
        return false;
    static constexpr std::array<int, 12> dnu = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int vMesici = dnu[static_cast<size_t>(mesic - 1)] + (mesic == 2 && rok % 4 == 0 ? 1 : 0);
    return den >= 0 && den <= vMesici;
}

QString Cislic(int n, bool cislice)
{
    const QString jednotka = cislice ? (n == 1  ? u"číslici"_s
                                        : n < 5 ? u"číslice"_s
                                                : u"číslic"_s)
                                     : (n == 1  ? u"znak"_s
                                        : n < 5 ? u"znaky"_s
                                                : u"znaků"_s);
    return QString::number(n) + u' ' + jednotka;
}

QString Seznam(const QList<QStringView>& ai, const QString& spojka)
{
    QStringList casti;
    for (const QStringView a : ai)
        casti << u"AI ("_s + a.toString() + u')';
    if (casti.size() == 1)
        return casti.first();
    const QString posledni = casti.takeLast();
    return casti.join(u", "_s) + spojka + posledni;
}

} // namespace

const PravidloAi* PravidloProAi(QStringView ai)
{
    const auto it = std::find_if(TabulkaAi.begin(), TabulkaAi.end(),
                                 [ai](const PravidloAi& p) { return p.ai == ai; });
    return it == TabulkaAi.end() ? nullptr : &*it;
}

QString DataSymbolu(const SymbolGs1& symbol)
{
    QString data;
    for (qsizetype i = 0; i < symbol.size(); ++i) {
        data += symbol[i].ai;
        data += symbol[i].hodnota;
        const PravidloAi* p = PravidloProAi(symbol[i].ai);
        if (i + 1 < symbol.size() && !(p && p->pevnaDelka()))
            data += u"--"_s;
    }
    return data;
}

QString TextSymbolu(const SymbolGs1& symbol)
{
    QString text;
    for (const PrvekGs1& p : symbol)
        text += u'(' + p.ai + u')' + p.hodnota;
    return text;
}

std::optional<PoruseniGs1> KontrolaPrvku(const PrvekGs1& prvek)
{
    const auto porusene = [&prvek](const QString& pravidlo) {
        return PoruseniGs1{prvek.ai, pravidlo};
    };
    const PravidloAi* p = PravidloProAi(prvek.ai);
    if (!p)
        return porusene(u"aplikační identifikátor, který etikety nepoužívají"_s);
    const QString& h = prvek.hodnota;
    if (h.isEmpty())
        return porusene(u"hodnota chybí"_s);
    if (p->cislice) {
        if (!std::all_of(h.begin(), h.end(), JeCislice))
            return porusene(u"hodnota smí obsahovat jen číslice"_s);
    } else {
        const auto mimo = std::find_if_not(h.begin(), h.end(), VSade82);
        if (mimo != h.end())
            return porusene(u"znak „"_s + *mimo + u"“ nepatří do znakové sady 82"_s);
    }
    if (p->pevnaDelka() && h.size() != p->minDelka)
        return porusene(u"hodnota musí mít právě "_s + Cislic(p->minDelka, p->cislice) +
                        u", má "_s + QString::number(h.size()));
    if (h.size() > p->maxDelka)
        return porusene(u"hodnota smí mít nejvýše "_s + Cislic(p->maxDelka, p->cislice) +
                        u", má "_s + QString::number(h.size()));
    if (p->kontrolniCislice && !OverKontrolniCislici(h))
        return porusene(u"chybná kontrolní číslice"_s);
    if (p->datum && !JeDatumAi(h))
        return porusene(u"„"_s + h + u"“ není platné datum RRMMDD"_s);
    return std::nullopt;
}

std::optional<PoruseniGs1> KontrolaSymbolu(const SymbolGs1& symbol, QStringView data)
{
    if (symbol.isEmpty())
        return PoruseniGs1{QString(), u"čárový kód bez údajů"_s};
    for (const PrvekGs1& prvek : symbol) {
        if (auto p = KontrolaPrvku(prvek))
            return p;
    }
    // The data string is read as a scanner reads it: each AI, its value, and after a value of
    // variable length the FNC1 that ends it, unless it is the last.
    qsizetype pozice = 0;
    int znaku = 0;
    for (qsizetype i = 0; i < symbol.size(); ++i) {
        const PrvekGs1& prvek = symbol[i];
        const QString element = prvek.ai + prvek.hodnota;
        if (data.mid(pozice, element.size()) != element)
            return PoruseniGs1{prvek.ai, u"čárový kód nenese hodnotu, ze které byl sestaven"_s};
        pozice += element.size();
        znaku += static_cast<int>(element.size());
        const bool posledni = i + 1 == symbol.size();
        const bool oddelovac = data.mid(pozice).startsWith(u"--");
        if (!PravidloProAi(prvek.ai)->pevnaDelka() && !posledni && !oddelovac)
            return PoruseniGs1{prvek.ai, u"za hodnotou proměnné délky chybí oddělovač FNC1"_s};
        if (oddelovac) {
            pozice += 2;
            ++znaku;
        }
    }
    if (pozice != data.size())
        return PoruseniGs1{symbol.last().ai, u"čárový kód nese za posledním údajem ještě „"_s +
                                                 data.mid(pozice).toString() + u'“'};
    if (znaku > MaxZnakuSymbolu)
        return PoruseniGs1{symbol.first().ai, u"čárový kód by nesl "_s + QString::number(znaku) +
                                                  u" datových znaků, smí nejvýše "_s +
                                                  QString::number(MaxZnakuSymbolu)};
    return std::nullopt;
}

std::optional<PoruseniGs1> KontrolaEtikety(const QList<SymbolGs1>& symboly)
{
    QList<PrvekGs1> prvky;
    for (const SymbolGs1& s : symboly)
        prvky += s;
    const auto ma = [&prvky](QStringView ai) {
        return std::any_of(prvky.begin(), prvky.end(),
                           [ai](const PrvekGs1& p) { return p.ai == ai; });
    };
    for (qsizetype i = 0; i < prvky.size(); ++i) {
        for (qsizetype j = 0; j < i; ++j) {
            if (prvky[j].ai == prvky[i].ai && prvky[j].hodnota != prvky[i].hodnota)
                return PoruseniGs1{prvky[i].ai, u"je na etiketě dvakrát s různými hodnotami"_s};
        }
    }
    for (const PravidloParu& pravidlo : TabulkaParu()) {
        if (!ma(pravidlo.ai))
            continue;
        const QString ai = pravidlo.ai.toString();
        switch (pravidlo.druh) {
        case PravidloParu::Druh::VyzadujeVsechny:
            if (!std::all_of(pravidlo.dalsi.begin(), pravidlo.dalsi.end(), ma))
                return PoruseniGs1{ai, u"vyžaduje na etiketě také "_s +
                                           Seznam(pravidlo.dalsi, u" a "_s)};
            break;
        case PravidloParu::Druh::VyzadujeJeden:
            if (std::none_of(pravidlo.dalsi.begin(), pravidlo.dalsi.end(), ma))
                return PoruseniGs1{ai, u"vyžaduje na etiketě také "_s +
                                           Seznam(pravidlo.dalsi, u" nebo "_s)};
            break;
        case PravidloParu::Druh::Vylucuje:
            for (const QStringView jiny : pravidlo.dalsi) {
                if (ma(jiny))
                    return PoruseniGs1{ai, u"nesmí být na etiketě spolu s AI ("_s +
                                               jiny.toString() + u')'};
            }
            break;
        }
    }
    return std::nullopt;
}

QString ZpravaGs1(int jednotka, const QString& sscc, const PoruseniGs1& poruseni)
{
    return u"Etikety nelze připravit: logistická jednotka %1 (SSCC %2) by nesla údaj AI (%3) "
           u"v rozporu s pravidly GS1 – %4."_s.arg(QString::number(jednotka), sscc, poruseni.ai,
                                                   poruseni.pravidlo);
}
