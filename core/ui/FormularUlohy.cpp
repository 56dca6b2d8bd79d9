/*
 * Holds the state of the job dialog without any widgets: each field's text, visibility and limits,
 * the labels, the focus, and the chosen customer and product. Every public handler opens a Davka.
 * Changes run through NastavText and PoZmene, which keep each offset field linked to its date
 * field and the LJ count linked to the OJ count. When the outermost handler returns, the widgets
 * learn of the result through Zmeneno, PresunFokus and Oznac. A one-minute timer moves the dates
 * forward at midnight, and a 100 ms timer animates the "?" caption while a count field has the
 * focus.
 */
#include "ui/FormularUlohy.h"

#include "common/Cisla.h"
#include "common/Datumy.h"
#include "common/Jazyky.h"

#include <cmath>
#include <exception>
#include <utility>

namespace {

using namespace Qt::StringLiterals;

constexpr int Index(Pole pole)
{
    return static_cast<int>(pole);
}

// The date form written into date fields. FormatRazitka is only compared minute by minute to
// notice a change of day.
const QString FormatData = u"dd.MM.yyyy"_s;
const QString FormatRazitka = u"ddMMyyyy"_s;

// The "?" button's caption through the six phases of its animation.
const std::array<QString, 6> FazeAnimace = {u" i"_s, u" i"_s, u"i"_s, u"i "_s, u"i "_s, u"i"_s};

// The pairs of a row: the narrow left field and its right partner.
Pole PravyPartner(Pole pole)
{
    // PravyPartner and LevyPartner are exact inverses, so the arrow keys always move between the
    // same two fields of a row.
    switch (pole) {
    case Pole::PocetLJ:
        return Pole::PocetOJ;
    case Pole::PosunDodani:
        return Pole::DatumDodani;
    case Pole::PosunVyroby:
        return Pole::DatumVyroby;
    case Pole::PosunTrvanlivosti:
        return Pole::DatumTrvanlivosti;
    default:
        return Pole::Zadne;
    }
}

Pole LevyPartner(Pole pole)
{
    switch (pole) {
    case Pole::PocetOJ:
        return Pole::PocetLJ;
    case Pole::DatumDodani:
        return Pole::PosunDodani;
    case Pole::DatumVyroby:
        return Pole::PosunVyroby;
    case Pole::DatumTrvanlivosti:
        return Pole::PosunTrvanlivosti;
    default:
        return Pole::Zadne;
    }
}

bool JeTextovePole(Pole pole)
{
    // The product and customer lists are choices, not text, so typing and key filters skip them.
    return pole != Pole::Zadne && pole != Pole::SeznamVyrobku && pole != Pole::SeznamOdberatelu;
}

QString TextPolozky(const Vyrobek& v)
{
    // Only language indexes 0 to 5 get a code prefix, such as "[xx] name". Any other value shows
    // the bare name.
    if (v.jazyk >= 0 && v.jazyk <= 5)
        return u'[' + JazykPodleIndexu(v.jazyk).kod + u"] "_s + v.nazev;
    return v.nazev;
}

// The whole part of a number of days, rounded down; nothing for a number no day count can be.
std::optional<qint64> CeleDny(const QString& text)
{
    // Rejects NaN, infinity and values beyond 1e15, which keeps the cast to qint64 within range.
    // The value is floored, so -2.5 days becomes -3.
    const double dny = std::floor(static_cast<double>(CisloZTextu(text)));
    if (!std::isfinite(dny) || std::fabs(dny) > 1e15)
        return std::nullopt;
    return static_cast<qint64>(dny);
}

} // namespace

// One event of the widgets: the form changes as the handlers go, and only when the outermost
// call returns do the widgets hear of it, first to render, then to move the focus and the
// selection, so that a selection always applies to the text it was meant for.
class FormularUlohy::Davka {
public:
    // Handlers call one another, and only the outermost one gets a depth of 0 when it leaves, so
    // it alone makes the derived state and sends the signals.
    explicit Davka(FormularUlohy& formular) : f(formular) { ++f.m_hloubka; }
    ~Davka()
    {
        // Nothing is emitted while an exception is unwinding.
        if (--f.m_hloubka > 0 || std::uncaught_exceptions() > 0)
            return;
        // Odvod runs before Zmeneno, so the widgets render placeholders and word boxes that match
        // the final focus.
        f.Odvod();
        const bool zmeneno = std::exchange(f.m_zmeneno, false);
        // Both pending items are taken out before emitting, so a slot that starts a new handler
        // begins with a clean batch.
        const QList<Pozadavek> pozadavky = std::exchange(f.m_pozadavky, {});
        if (zmeneno)
            emit f.Zmeneno();
        for (const Pozadavek& p : pozadavky) {
            if (p.fokus)
                emit f.PresunFokus(p.pole);
            else
                emit f.Oznac(p.pole, p.zacatek, p.delka);
        }
    }
    Davka(const Davka&) = delete;
    Davka& operator=(const Davka&) = delete;

private:
    FormularUlohy& f;
};

FormularUlohy::FormularUlohy(Obsluha& obsluha, Hodiny hodiny, QObject* rodic)
    : QObject(rodic), m_obsluha(obsluha), m_hodiny(std::move(hodiny))
{
    // Without a supplied clock, the form uses the system time.
    if (!m_hodiny)
        m_hodiny = [] { return QDateTime::currentDateTime(); };

    // Sets the length limit and key filter of the eleven text fields. The count and offset fields
    // take numbers, and the date fields take date characters.
    const auto pole = [this](Pole p, int maxDelka, FiltrPole filtr) {
        P(p).maxDelka = maxDelka;
        P(p).filtr = filtr;
    };
    pole(Pole::PocetLJ, 9, FiltrPole::DesetinneCislo);
    pole(Pole::Sarze, 14, FiltrPole::Zadny);
    pole(Pole::PosunVyroby, 10, FiltrPole::CeleCislo);
    pole(Pole::Objednavka, 20, FiltrPole::Zadny);
    pole(Pole::PosunDodani, 10, FiltrPole::CeleCislo);
    pole(Pole::DodaciList, 20, FiltrPole::Zadny);
    pole(Pole::PosunTrvanlivosti, 10, FiltrPole::CeleCislo);
    pole(Pole::DatumVyroby, 10, FiltrPole::Datum);
    pole(Pole::DatumTrvanlivosti, 10, FiltrPole::Datum);
    pole(Pole::DatumDodani, 10, FiltrPole::Datum);
    pole(Pole::PocetOJ, 10, FiltrPole::CeleCislo);

    L(Popisek::Vyrobek).text = u"Výrobek:"_s;
    L(Popisek::Pocty).text = u"Počet LJ/OJ:"_s;
    L(Popisek::Sarze).text = u"Šarže:"_s;
    L(Popisek::Vyroba).text = u"Datum výroby:"_s;
    L(Popisek::Dodani).text = u"Datum dodání:"_s;
    L(Popisek::Objednavka).text = u"Objednávka:"_s;
    L(Popisek::DodaciList).text = u"Dodací list:"_s;
    L(Popisek::Trvanlivost).text = u"Trvanlivost do:"_s;
    L(Popisek::Odberatel).text = u"Odběratel:"_s;
    L(Popisek::ZastupceObjednavky).text = u"(neuvedena)"_s;
    L(Popisek::ZastupceDodacihoListu).text = u"(neuveden)"_s;
    L(Popisek::ZastupceSarze).text = u"(neuvedena)"_s;
    L(Popisek::Obnovit) = {u"Obnovit"_s, u"Klávesová zkratka: F5"_s, true};
    L(Popisek::VysvetleniPoctu).text = u"?"_s;

    for (SlovaRadku& slova : m_slova)
        slova.slova = SlovaOffsetu(QString());
    // The day stamp TikCasu compares against. It is set here so that the first tick does not treat
    // the start as a change of day.
    m_razitko = Dnes().toString(FormatRazitka);

    m_animace.setInterval(100);
    connect(&m_animace, &QTimer::timeout, this, &FormularUlohy::TikAnimace);
    m_kontrolaPulnoci.setInterval(60'000);
    connect(&m_kontrolaPulnoci, &QTimer::timeout, this, &FormularUlohy::TikCasu);
    m_kontrolaPulnoci.start();

    // The constructor opens no Davka, so its first derived state is built here and no signal is
    // sent.
    ViditelnostVyrobku();
    Odvod();
}

const StavPole& FormularUlohy::pole(Pole pole) const
{
    return P(pole);
}

const StavPopisku& FormularUlohy::popisek(Popisek popisek) const
{
    return m_popisky.at(static_cast<size_t>(popisek));
}

const Vyrobek* FormularUlohy::ZvolenyVyrobek() const
{
    // m_vyrobek is a position in the filtered list, and the list entry holds the index into the
    // database table. Either one can be out of range, and then the result is null.
    if (m_vyrobek < 0 || m_vyrobek >= m_seznamVyrobku.size())
        return nullptr;
    const int index = m_seznamVyrobku[m_vyrobek].index;
    if (index < 0 || index >= m_db.vyrobky.size())
        return nullptr;
    return &m_db.vyrobky[index];
}

QString FormularUlohy::TextVyrobku() const
{
    if (m_vyrobek < 0 || m_vyrobek >= m_seznamVyrobku.size())
        return {};
    return m_seznamVyrobku[m_vyrobek].text;
}

// ---- the database and the start -------------------------------------------------------------

void FormularUlohy::NastavDatabazi(const Databaze& databaze)
{
    Davka davka(*this);
    // A chosen product entry carries an index into the old table; it stays chosen only while
    // that index still names the same product, so no handler reads a stranger's values.
    bool platny = false;
    if (const Vyrobek* stary = ZvolenyVyrobek()) {
        const int index = m_seznamVyrobku[m_vyrobek].index;
        platny = index < databaze.vyrobky.size() && databaze.vyrobky[index].nazev == stary->nazev;
    }
    m_db = databaze;
    // The customer selection is cleared and the product list is left as it is. ZacniFormular or
    // ObnovVyber must run to rebuild the list for the new table.
    m_seznamOdberatelu = m_db.seznamOdberatelu;
    m_odberatel = -1;
    if (!platny) {
        m_seznamVyrobku.clear();
        m_vyrobek = -1;
    }
    m_zmeneno = true;
}

void FormularUlohy::ZacniFormular()
{
    Davka davka(*this);
    // Starts with the first customer, today's batch text and a delivery offset of 0. NastavAProved
    // works even when the delivery field already reads "0", so the date next to it is filled in.
    if (!m_seznamOdberatelu.isEmpty()) {
        m_odberatel = 0;
        OdberatelVybran();
    }
    SarzeZDneska();
    NastavAProved(Pole::PosunDodani, u"0"_s);
}

void FormularUlohy::ObnovVyber()
{
    Davka davka(*this);
    if (m_seznamOdberatelu.isEmpty())
        return;
    // A customer position that no longer fits the list falls back to the first customer.
    if (m_odberatel < 0 || m_odberatel >= m_seznamOdberatelu.size())
        m_odberatel = 0;
    OdberatelVybran();
}

// ---- what the label job and the last dialog read --------------------------------------------

UdajeFormulare FormularUlohy::Udaje() const
{
    UdajeFormulare u;
    u.odberatel = m_odberatel;
    // The label job gets the product's database table index, while Minule stores the position in
    // the filtered list.
    u.vyrobek = m_vyrobek >= 0 && m_vyrobek < m_seznamVyrobku.size()
                    ? m_seznamVyrobku[m_vyrobek].index
                    : -1;
    u.textVyrobku = TextVyrobku();
    u.pocetOJ = P(Pole::PocetOJ).text;
    u.pocetLJ = P(Pole::PocetLJ).text;
    u.sarze = P(Pole::Sarze).text;
    u.objednavka = P(Pole::Objednavka).text;
    u.dodaciList = P(Pole::DodaciList).text;
    u.dnyDodani = P(Pole::PosunDodani).text;
    u.dnyVyroby = P(Pole::PosunVyroby).text;
    u.popisekData = m_popisky[static_cast<int>(Popisek::Vyroba)].text;
    return u;
}

StavMinule FormularUlohy::Minule() const
{
    StavMinule s;
    s.odberatel = m_odberatel;
    s.objednavka = P(Pole::Objednavka).text;
    s.dodaciList = P(Pole::DodaciList).text;
    s.vyrobek = m_vyrobek;
    s.pocetLJ = P(Pole::PocetLJ).text;
    s.dodani = P(Pole::PosunDodani).text;
    s.vyroba = P(Pole::PosunVyroby).text;
    s.sarze = P(Pole::Sarze).text;
    return s;
}

// ---- choosing a customer and a product ------------------------------------------------------

bool FormularUlohy::VyberOdberatele(int pozice)
{
    Davka davka(*this);
    if (pozice < 0 || pozice >= m_seznamOdberatelu.size())
        return false;
    m_odberatel = pozice;
    OdberatelVybran();
    return true;
}

bool FormularUlohy::VyberVyrobek(int pozice)
{
    Davka davka(*this);
    // -1 is accepted and leaves no product chosen.
    if (pozice < -1 || pozice >= m_seznamVyrobku.size())
        return false;
    m_vyrobek = pozice;
    VyrobekVybran();
    return true;
}

void FormularUlohy::OdberatelVybran()
{
    // The chosen product is remembered by its table index so that it stays chosen if the new
    // customer's list also contains it.
    const int zapamatovany = m_vyrobek >= 0 && m_vyrobek < m_seznamVyrobku.size()
                                 ? m_seznamVyrobku[m_vyrobek].index
                                 : -1;
    m_seznamVyrobku.clear();
    m_vyrobek = -1;
    m_zmeneno = true;

    const int index = m_seznamOdberatelu[m_odberatel].index;
    const QString skupina =
        index >= 0 && index < m_db.odberatele.size() ? m_db.odberatele[index].skupina : QString();
    // Every group list begins with two tabs, so a customer without a group is offered all.
    const QString hledana = u'\t' + skupina.toLower() + u'\t';
    int nalezeny = -1;
    for (int i = 0; i < m_db.vyrobky.size(); ++i) {
        const Vyrobek& v = m_db.vyrobky[i];
        if (!v.skupiny.toLower().contains(hledana))
            continue;
        if (i == zapamatovany)
            nalezeny = static_cast<int>(m_seznamVyrobku.size());
        m_seznamVyrobku.append({TextPolozky(v), i});
    }

    // With no products for this customer, the operator is told, and VyrobekVybran runs with
    // nothing chosen so that the product-dependent fields are hidden.
    if (m_seznamVyrobku.isEmpty()) {
        m_obsluha.Zprava(u"Prázdný seznam výrobků"_s, NazevProgramu, Ikona::Informace);
        VyrobekVybran();
        return;
    }
    if (nalezeny >= 0) {
        // m_ponechat tells VyrobekVybran to keep the current job values, because the product
        // itself did not change.
        m_ponechat = true;
        m_vyrobek = nalezeny;
    } else {
        m_vyrobek = 0;
    }
    VyrobekVybran();
}

void FormularUlohy::ViditelnostVyrobku()
{
    const QString text = TextVyrobku();
    // The heterogeneous entry shows only the LJ count. Batch, OJ count and production date apply
    // to a single product only.
    const bool standardni = !text.isEmpty() && text != NazevHeterogenni;
    const Vyrobek* v = ZvolenyVyrobek();

    P(Pole::PocetLJ).viditelne = !text.isEmpty();
    L(Popisek::Pocty).viditelny = !text.isEmpty();
    for (const Pole p : {Pole::Sarze, Pole::PocetOJ, Pole::PosunVyroby, Pole::DatumVyroby})
        P(p).viditelne = standardni;
    for (const Popisek p :
         {Popisek::Sarze, Popisek::Obnovit, Popisek::VysvetleniPoctu, Popisek::Vyroba})
        L(p).viditelny = standardni;
    if (standardni) {
        L(Popisek::Pocty).text = u"Počet LJ/OJ:"_s;
        L(Popisek::Pocty).tip =
            u"Počet logistických jednotek (vlevo) / obchodních jednotek (vpravo)"_s;
    } else {
        L(Popisek::Pocty).text = u"Počet LJ:"_s;
        L(Popisek::Pocty).tip = u"Počet logistických jednotek"_s;
    }
    if (m_db.nastaveni.formatSarze.isEmpty())
        L(Popisek::Obnovit).viditelny = false;

    // The captions follow the product even when its values are kept: a database reload may have
    // changed the product behind the same entry.
    if (v) {
        L(Popisek::Vyroba).text =
            v->trvanlivost == 0 && v->spotrebujte ? u"Datum balení:"_s : u"Datum výroby:"_s;
        L(Popisek::Trvanlivost).text = v->spotrebujte ? u"Spotřebujte do:"_s : u"Trvanlivost do:"_s;
    }
    // The durability row is shown only for a product with a nonzero durability, because only then
    // is there a date to compute.
    m_radekTrvanlivosti = standardni && v && v->trvanlivost != 0;
    P(Pole::PosunTrvanlivosti).viditelne = m_radekTrvanlivosti;
    P(Pole::DatumTrvanlivosti).viditelne = m_radekTrvanlivosti;
    L(Popisek::Trvanlivost).viditelny = m_radekTrvanlivosti;
    m_zmeneno = true;
}

void FormularUlohy::VyrobekVybran()
{
    ViditelnostVyrobku();
    // The flag is used up by one call, so the next choice of product resets the values again.
    if (m_ponechat) {
        m_ponechat = false;
        return;
    }
    if (!ZvolenyVyrobek())
        return;
    // The job values of a newly chosen product: made today, one logistic unit.
    NastavAProved(Pole::PosunVyroby, u"0"_s);
    NastavAProved(Pole::PocetLJ, u"1"_s);
}

// ---- texts and their change handling --------------------------------------------------------

void FormularUlohy::ZmenaTextu(Pole pole, const QString& text)
{
    Davka davka(*this);
    if (JeTextovePole(pole))
        NastavText(pole, text);
}

void FormularUlohy::NastavText(Pole pole, const QString& text)
{
    // Writing the same text is ignored. This stops linked fields from handling each other again
    // once they agree.
    if (P(pole).text == text)
        return;
    NastavAProved(pole, text);
}

void FormularUlohy::NastavAProved(Pole pole, const QString& text)
{
    // Unlike NastavText, this runs the change handling even when the text is the same, for start
    // values that must fill their linked fields.
    P(pole).text = text;
    m_zmeneno = true;
    PoZmene(pole);
}

void FormularUlohy::PoZmene(Pole pole)
{
    // Taken before any change, so the direction of the production–durability link stays fixed for
    // the whole call.
    const bool vTrvanlivosti =
        m_fokus == Pole::PosunTrvanlivosti || m_fokus == Pole::DatumTrvanlivosti;
    const Vyrobek* v = ZvolenyVyrobek();
    switch (pole) {
    case Pole::PocetLJ:
    case Pole::PocetOJ:
        VazbaPoctu();
        break;
    case Pole::PosunDodani:
        Vazba(Pole::PosunDodani, Pole::DatumDodani);
        VyplnTextove(Pole::PosunDodani, 0);
        break;
    case Pole::DatumDodani:
        Vazba(Pole::PosunDodani, Pole::DatumDodani);
        break;
    case Pole::PosunVyroby:
        Vazba(Pole::PosunVyroby, Pole::DatumVyroby);
        VyplnTextove(Pole::PosunVyroby, 1);
        // Only one of the two linked rows leads at a time, so they never update each other in
        // a loop: typing in the production row moves the durability row, and back.
        if (!vTrvanlivosti && v) {
            // With a durability of 180 days and a production offset of -2, the durability offset
            // becomes 178.
            if (const auto dny = Offset(Pole::PosunVyroby))
                NastavText(Pole::PosunTrvanlivosti, QString::number(*dny + v->trvanlivost));
        }
        break;
    case Pole::DatumVyroby:
        Vazba(Pole::PosunVyroby, Pole::DatumVyroby);
        break;
    case Pole::PosunTrvanlivosti:
        Vazba(Pole::PosunTrvanlivosti, Pole::DatumTrvanlivosti);
        VyplnTextove(Pole::PosunTrvanlivosti, 2);
        if (vTrvanlivosti && v) {
            if (const auto dny = Offset(Pole::PosunTrvanlivosti))
                NastavText(Pole::PosunVyroby, QString::number(*dny - v->trvanlivost));
        }
        break;
    case Pole::DatumTrvanlivosti:
        Vazba(Pole::PosunTrvanlivosti, Pole::DatumTrvanlivosti);
        break;
    default:
        break;
    }
}

void FormularUlohy::VazbaPoctu()
{
    const Vyrobek* v = ZvolenyVyrobek();
    if (!v)
        return;
    // znacka on the OJ field means the operator is typing there, so LJ follows OJ. Otherwise OJ
    // follows LJ.
    if (P(Pole::PocetOJ).znacka) {
        if (const auto lj = PocetLJ(P(Pole::PocetOJ).text, v->pocet))
            NastavText(Pole::PocetLJ, *lj);
    } else {
        if (const auto oj = PocetOJ(P(Pole::PocetLJ).text, v->pocet))
            NastavText(Pole::PocetOJ, *oj);
    }
}

std::optional<qint64> FormularUlohy::Offset(Pole offset) const
{
    const QString& text = P(offset).text;
    // A trailing point is ignored, so "5.3." reads as a date. A text that is not a date counts as
    // whole days.
    const QString s = BezTecky(text);
    if (JeDatum(s)) {
        const std::optional<QDate> datum = DatumZTextu(s, Dnes());
        if (!datum)
            return std::nullopt;
        return PosunDnu(*datum, Ted());
    }
    return CeleDny(text);
}

void FormularUlohy::Vazba(Pole offset, Pole datum)
{
    if (P(datum).znacka) {
        // The operator is in the date field: the offset follows the date as typed so far.
        const QString& text = P(datum).text;
        // A date typed only part of the way changes nothing, so the offset keeps its last value
        // until the date can be read.
        if (!JeDatum(text))
            return;
        if (const std::optional<QDate> d = DatumZTextu(text, Dnes()))
            NastavText(offset, QString::number(PosunDnu(*d, Ted())));
        return;
    }
    const QString& text = P(offset).text;
    const QString s = BezTecky(text);
    QDate d;
    if (JeDatum(s)) {
        const std::optional<QDate> precteno = DatumZTextu(s, Dnes());
        if (!precteno)
            return;
        d = *precteno;
    } else {
        const std::optional<qint64> dny = CeleDny(text);
        // Beyond a few thousand years no calendar date can come out.
        if (!dny || std::llabs(*dny) > 3'000'000)
            return;
        // An offset of "7" with today being 10.03.2026 writes "17.03.2026".
        d = Dnes().addDays(*dny);
    }
    if (d.isValid())
        NastavText(datum, d.toString(FormatData));
}

void FormularUlohy::ZajistiCislo(Pole offset)
{
    // When the operator leaves the field, a date typed into an offset field is replaced by its day
    // count.
    if (const auto dny = Offset(offset))
        NastavText(offset, QString::number(*dny));
}

void FormularUlohy::VyplnTextove(Pole offset, int radek)
{
    // The rows are 0 for delivery, 1 for production and 2 for durability, the same order
    // KlikNaSlova and Odvod use.
    m_slova.at(static_cast<size_t>(radek)).slova = SlovaOffsetu(P(offset).text);
    m_zmeneno = true;
}

// ---- focus, selection, keys -----------------------------------------------------------------

void FormularUlohy::Fokus(Pole pole)
{
    Davka davka(*this);
    PresunFokusu(pole);
}

void FormularUlohy::PresunFokusu(Pole pole)
{
    if (pole == m_fokus)
        return;
    const Pole stare = m_fokus;
    // While the old field's leaving runs, the focus already stands in the new one, as the
    // linked date rows expect.
    m_fokus = pole;
    m_zmeneno = true;
    ZtratilFokus(stare);
    // The leave handlers could move the focus again. The entering steps run only if the focus
    // still stands where it was set.
    if (m_fokus == pole)
        ZiskalFokus(pole);
}

void FormularUlohy::ZiskalFokus(Pole pole)
{
    switch (pole) {
    case Pole::PocetOJ:
        // From here on, the counts are computed from OJ (see VazbaPoctu) until the field is left.
        P(pole).znacka = true;
        [[fallthrough]];
    case Pole::PocetLJ:
        OznacText(pole);
        // The "?" caption is animated while either count field has the focus.
        m_animace.start();
        break;
    case Pole::Sarze:
    case Pole::Objednavka:
    case Pole::DodaciList:
    case Pole::PosunVyroby:
    case Pole::PosunDodani:
    case Pole::PosunTrvanlivosti:
        OznacText(pole);
        break;
    case Pole::DatumVyroby:
    case Pole::DatumTrvanlivosti:
    case Pole::DatumDodani:
        // From here on, the offset follows the date being typed (see Vazba) until the field is
        // left.
        P(pole).znacka = true;
        break;
    default:
        break;
    }
}

void FormularUlohy::ZtratilFokus(Pole pole)
{
    switch (pole) {
    case Pole::PocetLJ:
        ZastavAnimaci();
        break;
    case Pole::PocetOJ:
        P(pole).znacka = false;
        // The OJ count is written again from the LJ count, which settles a fractional result.
        PoZmene(Pole::PocetLJ);
        ZastavAnimaci();
        break;
    case Pole::PosunVyroby:
    case Pole::PosunDodani:
    case Pole::PosunTrvanlivosti:
        ZajistiCislo(pole);
        break;
    case Pole::DatumVyroby:
    case Pole::DatumTrvanlivosti:
    case Pole::DatumDodani:
        P(pole).znacka = false;
        // The date is written again from the offset in its full form.
        PoZmene(LevyPartner(pole));
        break;
    default:
        break;
    }
}

void FormularUlohy::PozadujFokus(Pole pole)
{
    // The request goes to the widgets when the batch ends, and the model's focus moves at once, so
    // later steps in the same handler already see it.
    m_pozadavky.append({pole, true, 0, 0});
    PresunFokusu(pole);
}

void FormularUlohy::PozadujVyber(Pole pole, int zacatek, int delka)
{
    m_pozadavky.append({pole, false, zacatek, delka});
}

void FormularUlohy::OznacText(Pole pole)
{
    // Set by the Left key, so the select-all on entering does not override the caret it places at
    // the end of the text.
    if (m_preskocit) {
        m_preskocit = false;
        return;
    }
    PozadujVyber(pole, 0, static_cast<int>(P(pole).text.size()));
}

QChar FormularUlohy::ZnakKlavesy(Pole pole, QChar znak) const
{
    if (!JeTextovePole(pole))
        return znak;
    switch (P(pole).filtr) {
    case FiltrPole::DesetinneCislo:
        return FiltrujZnak(znak, false);
    case FiltrPole::CeleCislo:
        return FiltrujCeleCislo(znak);
    case FiltrPole::Datum:
        return FiltrujZnak(znak, true);
    case FiltrPole::Zadny:
        break;
    }
    return znak;
}

bool FormularUlohy::Klavesa(Pole pole, int klavesa, int zacatek, int delka)
{
    Davka davka(*this);
    if (klavesa == Qt::Key_Right) {
        const Pole pravy = PravyPartner(pole);
        const int konec = static_cast<int>(P(pole).text.size());
        // A hidden partner cannot take the focus; the key then moves the caret as usual.
        if (pravy == Pole::Zadne || !P(pravy).viditelne || (zacatek != konec && delka != konec))
            return false;
        PozadujFokus(pravy);
        PozadujVyber(pravy, 0, 0);
        return true;
    }
    if (klavesa == Qt::Key_Left) {
        const Pole levy = LevyPartner(pole);
        // Left jumps only with the caret at the start and nothing selected.
        if (levy == Pole::Zadne || !P(levy).viditelne || zacatek != 0 || delka != 0)
            return false;
        m_preskocit = true;
        PozadujFokus(levy);
        PozadujVyber(levy, static_cast<int>(P(levy).text.size()), 0);
        return true;
    }
    return false;
}

void FormularUlohy::KlikNaZastupce(Popisek zastupce)
{
    Davka davka(*this);
    Pole pole = Pole::Zadne;
    if (zastupce == Popisek::ZastupceObjednavky)
        pole = Pole::Objednavka;
    else if (zastupce == Popisek::ZastupceDodacihoListu)
        pole = Pole::DodaciList;
    else if (zastupce == Popisek::ZastupceSarze)
        pole = Pole::Sarze;
    if (pole != Pole::Zadne && P(pole).viditelne)
        PozadujFokus(pole);
}

void FormularUlohy::KlikNaSlova(int i)
{
    Davka davka(*this);
    static constexpr std::array<Pole, 3> radky = {Pole::PosunDodani, Pole::PosunVyroby,
                                                  Pole::PosunTrvanlivosti};
    // Maps any integer to one of the three rows: 4 gives 1 (production), and -1 gives 2
    // (durability).
    const Pole pole = radky[static_cast<size_t>(((i % 3) + 3) % 3)];
    if (P(pole).viditelne)
        PozadujFokus(pole);
}

// ---- buttons and timers ---------------------------------------------------------------------

void FormularUlohy::SarzeZDneska()
{
    NastavText(Pole::Sarze, TextSarze(m_db.nastaveni.formatSarze, Dnes()));
}

void FormularUlohy::ObnovSarzi()
{
    Davka davka(*this);
    // Without a batch format the button is hidden, and then a click or its shortcut does nothing.
    if (!L(Popisek::Obnovit).viditelny)
        return;
    SarzeZDneska();
    PozadujFokus(Pole::Sarze);
}

void FormularUlohy::VysvetliPocty()
{
    Davka davka(*this);
    m_obsluha.Zprava(u"Vlevo je počet logistických jednotek, vpravo počet obchodních jednotek."
                     u"\r\n"
                     u"Hodnoty se při změně vzájemně přepočítávají podle počtu nastaveného v "
                     u"databázi výrobků."_s,
                     NazevProgramu, Ikona::Informace);
    if (P(Pole::PocetLJ).viditelne)
        PozadujFokus(Pole::PocetLJ);
}

void FormularUlohy::TikAnimace()
{
    Davka davka(*this);
    // Six phases of 100 ms make a cycle of 600 ms.
    m_faze = (m_faze + 1) % 6;
    L(Popisek::VysvetleniPoctu).text = FazeAnimace[static_cast<size_t>(m_faze)];
    m_zmeneno = true;
}

void FormularUlohy::ZastavAnimaci()
{
    m_animace.stop();
    L(Popisek::VysvetleniPoctu).text = u"?"_s;
    m_zmeneno = true;
}

void FormularUlohy::TikCasu()
{
    Davka davka(*this);
    const QString razitko = Dnes().toString(FormatRazitka);
    // The dates are moved only once per change of day. They are computed again from the offsets,
    // so an offset of 0 then shows the new date.
    if (razitko == m_razitko)
        return;
    Vazba(Pole::PosunTrvanlivosti, Pole::DatumTrvanlivosti);
    Vazba(Pole::PosunDodani, Pole::DatumDodani);
    Vazba(Pole::PosunVyroby, Pole::DatumVyroby);
    m_razitko = razitko;
    m_zmeneno = true;
}

// What follows from the fields and the focus alone: the placeholders over empty optional fields
// and the word boxes over offset fields that do not have the focus.
void FormularUlohy::Odvod()
{
    const auto zastupce = [this](Popisek popisek, Pole pole) {
        // A placeholder shows only over a visible empty field that does not have the focus.
        L(popisek).viditelny = P(pole).viditelne && m_fokus != pole && P(pole).text.isEmpty();
    };
    zastupce(Popisek::ZastupceObjednavky, Pole::Objednavka);
    zastupce(Popisek::ZastupceDodacihoListu, Pole::DodaciList);
    zastupce(Popisek::ZastupceSarze, Pole::Sarze);
    const std::array<Pole, 3> radky = {Pole::PosunDodani, Pole::PosunVyroby,
                                       Pole::PosunTrvanlivosti};
    for (size_t k = 0; k < 3; ++k)
        m_slova[k].viditelne = P(radky[k]).viditelne && m_fokus != radky[k];
}

// ---- restoring the last dialog --------------------------------------------------------------

bool ObnovaFormulare::VyberOdberatele(int pozice)
{
    // Each forwarded call opens its own batch in the form, so every restored value is handled and
    // reported as if the operator had entered it.
    return m_formular.VyberOdberatele(pozice);
}

bool ObnovaFormulare::VyberVyrobek(int pozice)
{
    return m_formular.VyberVyrobek(pozice);
}

void ObnovaFormulare::NastavObjednavku(const QString& text)
{
    m_formular.ZmenaTextu(Pole::Objednavka, text);
}

void ObnovaFormulare::NastavDodaciList(const QString& text)
{
    m_formular.ZmenaTextu(Pole::DodaciList, text);
}

void ObnovaFormulare::NastavPocetLJ(const QString& text)
{
    m_formular.ZmenaTextu(Pole::PocetLJ, text);
}

void ObnovaFormulare::NastavDodani(const QString& text)
{
    m_formular.ZmenaTextu(Pole::PosunDodani, text);
}

void ObnovaFormulare::NastavVyrobu(const QString& text)
{
    m_formular.ZmenaTextu(Pole::PosunVyroby, text);
}

void ObnovaFormulare::NastavPolohuOkna(int vlevo, int nahore, int sirka, int vyska)
{
    // The window's position and state are only stored here. The form does not use them.
    poloha = PolohaOkna{vlevo, nahore, sirka, vyska};
}

void ObnovaFormulare::NastavStavOkna(int stav)
{
    stavOkna = stav;
}

void ObnovaFormulare::NastavSarzi(const QString& text)
{
    m_formular.ZmenaTextu(Pole::Sarze, text);
}

void ObnovaFormulare::ObnovVyber()
{
    m_formular.ObnovVyber();
}
