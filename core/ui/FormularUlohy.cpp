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

const QString FormatData = u"dd.MM.yyyy"_s;
const QString FormatRazitka = u"ddMMyyyy"_s;

// Command11's caption through the six phases of its animation.
const std::array<QString, 6> FazeAnimace = {u" i"_s, u" i"_s, u"i"_s, u"i "_s, u"i "_s, u"i"_s};

// The pairs of a row: the narrow left field and its right partner.
Pole PravyPartner(Pole pole)
{
    switch (pole) {
    case Pole::Text1:
        return Pole::Text11;
    case Pole::Text5:
        return Pole::Text10;
    case Pole::Text3:
        return Pole::Text8;
    case Pole::Text7:
        return Pole::Text9;
    default:
        return Pole::Zadne;
    }
}

Pole LevyPartner(Pole pole)
{
    switch (pole) {
    case Pole::Text11:
        return Pole::Text1;
    case Pole::Text10:
        return Pole::Text5;
    case Pole::Text8:
        return Pole::Text3;
    case Pole::Text9:
        return Pole::Text7;
    default:
        return Pole::Zadne;
    }
}

bool JeTextovePole(Pole pole)
{
    return pole != Pole::Zadne && pole != Pole::Combo1 && pole != Pole::Combo2;
}

QString TextPolozky(const Vyrobek& v)
{
    if (v.jazyk >= 0 && v.jazyk <= 5)
        return u'[' + JazykPodleIndexu(v.jazyk).kod + u"] "_s + v.nazev;
    return v.nazev;
}

// The whole part of a number of days, rounded down; nothing for a number no day count can be.
std::optional<qint64> CeleDny(const QString& text)
{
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
    explicit Davka(FormularUlohy& formular) : f(formular) { ++f.m_hloubka; }
    ~Davka()
    {
        if (--f.m_hloubka > 0 || std::uncaught_exceptions() > 0)
            return;
        f.Odvod();
        const bool zmeneno = std::exchange(f.m_zmeneno, false);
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
    if (!m_hodiny)
        m_hodiny = [] { return QDateTime::currentDateTime(); };

    const auto pole = [this](Pole p, int maxDelka, FiltrPole filtr) {
        P(p).maxDelka = maxDelka;
        P(p).filtr = filtr;
    };
    pole(Pole::Text1, 9, FiltrPole::DesetinneCislo);
    pole(Pole::Text2, 14, FiltrPole::Zadny);
    pole(Pole::Text3, 10, FiltrPole::CeleCislo);
    pole(Pole::Text4, 20, FiltrPole::Zadny);
    pole(Pole::Text5, 10, FiltrPole::CeleCislo);
    pole(Pole::Text6, 20, FiltrPole::Zadny);
    pole(Pole::Text7, 10, FiltrPole::CeleCislo);
    pole(Pole::Text8, 10, FiltrPole::Datum);
    pole(Pole::Text9, 10, FiltrPole::Datum);
    pole(Pole::Text10, 10, FiltrPole::Datum);
    pole(Pole::Text11, 10, FiltrPole::CeleCislo);

    L(Popisek::Label1).text = u"Výrobek:"_s;
    L(Popisek::Label2).text = u"Počet LJ/OJ:"_s;
    L(Popisek::Label3).text = u"Šarže:"_s;
    L(Popisek::Label4).text = u"Datum výroby:"_s;
    L(Popisek::Label5).text = u"Datum dodání:"_s;
    L(Popisek::Label6).text = u"Objednávka:"_s;
    L(Popisek::Label7).text = u"Dodací list:"_s;
    L(Popisek::Label9).text = u"Trvanlivost do:"_s;
    L(Popisek::Label10).text = u"Odběratel:"_s;
    L(Popisek::Label12).text = u"(neuvedena)"_s;
    L(Popisek::Label13).text = u"(neuveden)"_s;
    L(Popisek::Label14).text = u"(neuvedena)"_s;
    L(Popisek::Command9) = {u"Obnovit"_s, u"Klávesová zkratka: F5"_s, true};
    L(Popisek::Command11).text = u"?"_s;

    for (int k = 0; k < 3; ++k)
        m_slova[k].slova = SlovaOffsetu(QString());
    m_razitko = Dnes().toString(FormatRazitka);

    m_timer2.setInterval(100);
    connect(&m_timer2, &QTimer::timeout, this, &FormularUlohy::TikAnimace);
    m_tmrCas.setInterval(60'000);
    connect(&m_tmrCas, &QTimer::timeout, this, &FormularUlohy::TikCasu);
    m_tmrCas.start();

    ViditelnostVyrobku();
    Odvod();
}

const StavPole& FormularUlohy::pole(Pole pole) const
{
    return P(pole);
}

const StavPopisku& FormularUlohy::popisek(Popisek popisek) const
{
    return m_popisky.at(static_cast<int>(popisek));
}

const Vyrobek* FormularUlohy::ZvolenyVyrobek() const
{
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
    if (!m_seznamOdberatelu.isEmpty()) {
        m_odberatel = 0;
        OdberatelVybran();
    }
    SarzeZDneska();
    NastavAProved(Pole::Text5, u"0"_s);
}

void FormularUlohy::ObnovVyber()
{
    Davka davka(*this);
    if (m_seznamOdberatelu.isEmpty())
        return;
    if (m_odberatel < 0 || m_odberatel >= m_seznamOdberatelu.size())
        m_odberatel = 0;
    OdberatelVybran();
}

// ---- what the label job and the last dialog read --------------------------------------------

UdajeFormulare FormularUlohy::Udaje() const
{
    UdajeFormulare u;
    u.odberatel = m_odberatel;
    u.vyrobek = m_vyrobek >= 0 && m_vyrobek < m_seznamVyrobku.size()
                    ? m_seznamVyrobku[m_vyrobek].index
                    : -1;
    u.textVyrobku = TextVyrobku();
    u.pocetOJ = P(Pole::Text11).text;
    u.pocetLJ = P(Pole::Text1).text;
    u.sarze = P(Pole::Text2).text;
    u.objednavka = P(Pole::Text4).text;
    u.dodaciList = P(Pole::Text6).text;
    u.dnyDodani = P(Pole::Text5).text;
    u.dnyVyroby = P(Pole::Text3).text;
    u.popisekData = m_popisky[static_cast<int>(Popisek::Label4)].text;
    return u;
}

StavMinule FormularUlohy::Minule() const
{
    StavMinule s;
    s.odberatel = m_odberatel;
    s.objednavka = P(Pole::Text4).text;
    s.dodaciList = P(Pole::Text6).text;
    s.vyrobek = m_vyrobek;
    s.pocetLJ = P(Pole::Text1).text;
    s.dodani = P(Pole::Text5).text;
    s.vyroba = P(Pole::Text3).text;
    s.sarze = P(Pole::Text2).text;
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
    if (pozice < -1 || pozice >= m_seznamVyrobku.size())
        return false;
    m_vyrobek = pozice;
    VyrobekVybran();
    return true;
}

void FormularUlohy::OdberatelVybran()
{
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

    if (m_seznamVyrobku.isEmpty()) {
        m_obsluha.Zprava(u"Prázdný seznam výrobků"_s, NazevProgramu, Ikona::Informace);
        VyrobekVybran();
        return;
    }
    if (nalezeny >= 0) {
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
    const bool standardni = !text.isEmpty() && text != NazevHeterogenni;
    const Vyrobek* v = ZvolenyVyrobek();

    P(Pole::Text1).viditelne = !text.isEmpty();
    L(Popisek::Label2).viditelny = !text.isEmpty();
    for (const Pole p : {Pole::Text2, Pole::Text11, Pole::Text3, Pole::Text8})
        P(p).viditelne = standardni;
    for (const Popisek p :
         {Popisek::Label3, Popisek::Command9, Popisek::Command11, Popisek::Label4})
        L(p).viditelny = standardni;
    if (standardni) {
        L(Popisek::Label2).text = u"Počet LJ/OJ:"_s;
        L(Popisek::Label2).tip =
            u"Počet logistických jednotek (vlevo) / obchodních jednotek (vpravo)"_s;
    } else {
        L(Popisek::Label2).text = u"Počet LJ:"_s;
        L(Popisek::Label2).tip = u"Počet logistických jednotek"_s;
    }
    if (m_db.nastaveni.formatSarze.isEmpty())
        L(Popisek::Command9).viditelny = false;

    // The captions follow the product even when its values are kept: a database reload may have
    // changed the product behind the same entry.
    if (v) {
        L(Popisek::Label4).text =
            v->trvanlivost == 0 && v->spotrebujte ? u"Datum balení:"_s : u"Datum výroby:"_s;
        L(Popisek::Label9).text = v->spotrebujte ? u"Spotřebujte do:"_s : u"Trvanlivost do:"_s;
    }
    m_radekTrvanlivosti = standardni && v && v->trvanlivost != 0;
    P(Pole::Text7).viditelne = m_radekTrvanlivosti;
    P(Pole::Text9).viditelne = m_radekTrvanlivosti;
    L(Popisek::Label9).viditelny = m_radekTrvanlivosti;
    m_zmeneno = true;
}

void FormularUlohy::VyrobekVybran()
{
    ViditelnostVyrobku();
    if (m_ponechat) {
        m_ponechat = false;
        return;
    }
    if (!ZvolenyVyrobek())
        return;
    // The job values of a newly chosen product: made today, one logistic unit.
    NastavAProved(Pole::Text3, u"0"_s);
    NastavAProved(Pole::Text1, u"1"_s);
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
    if (P(pole).text == text)
        return;
    NastavAProved(pole, text);
}

void FormularUlohy::NastavAProved(Pole pole, const QString& text)
{
    P(pole).text = text;
    m_zmeneno = true;
    PoZmene(pole);
}

void FormularUlohy::PoZmene(Pole pole)
{
    const bool vTrvanlivosti = m_fokus == Pole::Text7 || m_fokus == Pole::Text9;
    const Vyrobek* v = ZvolenyVyrobek();
    switch (pole) {
    case Pole::Text1:
    case Pole::Text11:
        VazbaPoctu();
        break;
    case Pole::Text5:
        Vazba(Pole::Text5, Pole::Text10);
        VyplnTextove(Pole::Text5, 0);
        break;
    case Pole::Text10:
        Vazba(Pole::Text5, Pole::Text10);
        break;
    case Pole::Text3:
        Vazba(Pole::Text3, Pole::Text8);
        VyplnTextove(Pole::Text3, 1);
        // Only one of the two linked rows leads at a time, so they never update each other in
        // a loop: typing in the production row moves the durability row, and back.
        if (!vTrvanlivosti && v) {
            if (const auto dny = Offset(Pole::Text3))
                NastavText(Pole::Text7, QString::number(*dny + v->trvanlivost));
        }
        break;
    case Pole::Text8:
        Vazba(Pole::Text3, Pole::Text8);
        break;
    case Pole::Text7:
        Vazba(Pole::Text7, Pole::Text9);
        VyplnTextove(Pole::Text7, 2);
        if (vTrvanlivosti && v) {
            if (const auto dny = Offset(Pole::Text7))
                NastavText(Pole::Text3, QString::number(*dny - v->trvanlivost));
        }
        break;
    case Pole::Text9:
        Vazba(Pole::Text7, Pole::Text9);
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
    if (P(Pole::Text11).znacka) {
        if (const auto lj = PocetLJ(P(Pole::Text11).text, v->pocet))
            NastavText(Pole::Text1, *lj);
    } else {
        if (const auto oj = PocetOJ(P(Pole::Text1).text, v->pocet))
            NastavText(Pole::Text11, *oj);
    }
}

std::optional<qint64> FormularUlohy::Offset(Pole offset) const
{
    const QString& text = P(offset).text;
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
        d = Dnes().addDays(*dny);
    }
    if (d.isValid())
        NastavText(datum, d.toString(FormatData));
}

void FormularUlohy::ZajistiCislo(Pole offset)
{
    if (const auto dny = Offset(offset))
        NastavText(offset, QString::number(*dny));
}

void FormularUlohy::VyplnTextove(Pole offset, int radek)
{
    m_slova[radek].slova = SlovaOffsetu(P(offset).text);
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
    if (m_fokus == pole)
        ZiskalFokus(pole);
}

void FormularUlohy::ZiskalFokus(Pole pole)
{
    switch (pole) {
    case Pole::Text11:
        P(pole).znacka = true;
        [[fallthrough]];
    case Pole::Text1:
        OznacText(pole);
        m_timer2.start();
        break;
    case Pole::Text2:
    case Pole::Text4:
    case Pole::Text6:
    case Pole::Text3:
    case Pole::Text5:
    case Pole::Text7:
        OznacText(pole);
        break;
    case Pole::Text8:
    case Pole::Text9:
    case Pole::Text10:
        P(pole).znacka = true;
        break;
    default:
        break;
    }
}

void FormularUlohy::ZtratilFokus(Pole pole)
{
    switch (pole) {
    case Pole::Text1:
        ZastavAnimaci();
        break;
    case Pole::Text11:
        P(pole).znacka = false;
        // The OJ count is written again from the LJ count, which settles a fractional result.
        PoZmene(Pole::Text1);
        ZastavAnimaci();
        break;
    case Pole::Text3:
    case Pole::Text5:
    case Pole::Text7:
        ZajistiCislo(pole);
        break;
    case Pole::Text8:
    case Pole::Text9:
    case Pole::Text10:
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
    m_pozadavky.append({pole, true, 0, 0});
    PresunFokusu(pole);
}

void FormularUlohy::PozadujVyber(Pole pole, int zacatek, int delka)
{
    m_pozadavky.append({pole, false, zacatek, delka});
}

void FormularUlohy::OznacText(Pole pole)
{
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
    if (zastupce == Popisek::Label12)
        pole = Pole::Text4;
    else if (zastupce == Popisek::Label13)
        pole = Pole::Text6;
    else if (zastupce == Popisek::Label14)
        pole = Pole::Text2;
    if (pole != Pole::Zadne && P(pole).viditelne)
        PozadujFokus(pole);
}

void FormularUlohy::KlikNaSlova(int i)
{
    Davka davka(*this);
    static constexpr std::array<Pole, 3> radky = {Pole::Text5, Pole::Text3, Pole::Text7};
    const Pole pole = radky[((i % 3) + 3) % 3];
    if (P(pole).viditelne)
        PozadujFokus(pole);
}

// ---- buttons and timers ---------------------------------------------------------------------

void FormularUlohy::SarzeZDneska()
{
    NastavText(Pole::Text2, TextSarze(m_db.nastaveni.formatSarze, Dnes()));
}

void FormularUlohy::Command9()
{
    Davka davka(*this);
    if (!L(Popisek::Command9).viditelny)
        return;
    SarzeZDneska();
    PozadujFokus(Pole::Text2);
}

void FormularUlohy::Command11()
{
    Davka davka(*this);
    m_obsluha.Zprava(u"Vlevo je počet logistických jednotek, vpravo počet obchodních jednotek."
                     u"\r\n"
                     u"Hodnoty se při změně vzájemně přepočítávají podle počtu nastaveného v "
                     u"databázi výrobků."_s,
                     NazevProgramu, Ikona::Informace);
    if (P(Pole::Text1).viditelne)
        PozadujFokus(Pole::Text1);
}

void FormularUlohy::TikAnimace()
{
    Davka davka(*this);
    m_faze = (m_faze + 1) % 6;
    L(Popisek::Command11).text = FazeAnimace[m_faze];
    m_zmeneno = true;
}

void FormularUlohy::ZastavAnimaci()
{
    m_timer2.stop();
    L(Popisek::Command11).text = u"?"_s;
    m_zmeneno = true;
}

void FormularUlohy::TikCasu()
{
    Davka davka(*this);
    const QString razitko = Dnes().toString(FormatRazitka);
    if (razitko == m_razitko)
        return;
    Vazba(Pole::Text7, Pole::Text9);
    Vazba(Pole::Text5, Pole::Text10);
    Vazba(Pole::Text3, Pole::Text8);
    m_razitko = razitko;
    m_zmeneno = true;
}

// What follows from the fields and the focus alone: the placeholders over empty optional fields
// and the word boxes over offset fields that do not have the focus.
void FormularUlohy::Odvod()
{
    const auto zastupce = [this](Popisek popisek, Pole pole) {
        L(popisek).viditelny = P(pole).viditelne && m_fokus != pole && P(pole).text.isEmpty();
    };
    zastupce(Popisek::Label12, Pole::Text4);
    zastupce(Popisek::Label13, Pole::Text6);
    zastupce(Popisek::Label14, Pole::Text2);
    const std::array<Pole, 3> radky = {Pole::Text5, Pole::Text3, Pole::Text7};
    for (int k = 0; k < 3; ++k)
        m_slova[k].viditelne = P(radky[k]).viditelne && m_fokus != radky[k];
}

// ---- restoring the last dialog --------------------------------------------------------------

bool ObnovaFormulare::VyberOdberatele(int pozice)
{
    return m_formular.VyberOdberatele(pozice);
}

bool ObnovaFormulare::VyberVyrobek(int pozice)
{
    return m_formular.VyberVyrobek(pozice);
}

void ObnovaFormulare::NastavObjednavku(const QString& text)
{
    m_formular.ZmenaTextu(Pole::Text4, text);
}

void ObnovaFormulare::NastavDodaciList(const QString& text)
{
    m_formular.ZmenaTextu(Pole::Text6, text);
}

void ObnovaFormulare::NastavPocetLJ(const QString& text)
{
    m_formular.ZmenaTextu(Pole::Text1, text);
}

void ObnovaFormulare::NastavDodani(const QString& text)
{
    m_formular.ZmenaTextu(Pole::Text5, text);
}

void ObnovaFormulare::NastavVyrobu(const QString& text)
{
    m_formular.ZmenaTextu(Pole::Text3, text);
}

void ObnovaFormulare::NastavPolohuOkna(int vlevo, int nahore, int sirka, int vyska)
{
    poloha = PolohaOkna{vlevo, nahore, sirka, vyska};
}

void ObnovaFormulare::NastavStavOkna(int stav)
{
    stavOkna = stav;
}

void ObnovaFormulare::NastavSarzi(const QString& text)
{
    m_formular.ZmenaTextu(Pole::Text2, text);
}

void ObnovaFormulare::ObnovVyber()
{
    m_formular.ObnovVyber();
}
