/*
 * Holds the database being edited together with the ids that name its records, and applies each
 * edit, command and search to it. Ids come from one counter, m_dalsiId, shared by products and
 * customers; it only grows, so no id is reused, and an id list from the page can mix both kinds.
 * For that reason each command runs its template helper on both lists. Setters return false and
 * change nothing for an unknown id or a refused value. The snapshot taken in the constructor is
 * the saved state; the one taken in NahradZeZalohy is the backup's.
 */
#include "editor/ModelEditoru.h"

#include "database/SouborOdberatelu.h"
#include "editor/KontrolyEditoru.h"
#include "editor/OdvozeniVyrobku.h"
#include "editor/SkupinyEditoru.h"
#include "editor/SnimekEditoru.h"

#include <QSet>
#include <algorithm>

namespace {

using namespace Qt::StringLiterals;

template <typename Zaznam>
qsizetype IndexId(const QList<Zaznam>& seznam, int id)
{
    for (qsizetype i = 0; i < seznam.size(); ++i) {
        if (seznam[i].id == id)
            return i;
    }
    return -1;
}

// One place up (or down) for each chosen record, the nearest to the end it moves to first, so
// a block of chosen records moves together and one held at the end holds those behind it.
template <typename Zaznam>
void PosunV(QList<Zaznam>& seznam, const QSet<int>& ids, bool nahoru)
{
    // Example, upward on A B C. With B and C chosen, B swaps with A (B A C), then C swaps with A
    // (B C A). With A and B chosen, A is at the top and held, and B is held behind it, so nothing
    // moves.
    const qsizetype n = seznam.size();
    bool drzen = false; // the chosen record just passed could not move
    for (qsizetype k = 0; k < n; ++k) {
        const qsizetype i = nahoru ? k : n - 1 - k;
        if (!ids.contains(seznam[i].id)) {
            drzen = false;
            continue;
        }
        const qsizetype cil = nahoru ? i - 1 : i + 1;
        if (cil < 0 || cil >= n || drzen) {
            drzen = true;
            continue;
        }
        seznam.swapItemsAt(i, cil);
        drzen = false;
    }
}

template <typename Zaznam>
void SmazV(QList<Zaznam>& seznam, const QSet<int>& ids)
{
    // Ids not in this list are ignored, so the same set can be applied to both lists.
    seznam.removeIf([&](const Zaznam& z) { return ids.contains(z.id); });
}

template <typename Zaznam>
void ZduplikujV(QList<Zaznam>& seznam, const QSet<int>& ids, int& dalsiId)
{
    // Example: [A, B] with A chosen. The copy is inserted at 0, giving [A', A, B]; ++i moves to A,
    // and the loop step moves to B, so neither the original nor the copy is duplicated again.
    for (qsizetype i = 0; i < seznam.size(); ++i) {
        if (!ids.contains(seznam[i].id))
            continue;
        Zaznam kopie = seznam[i];
        kopie.id = dalsiId++;
        seznam.insert(i, kopie);
        ++i; // past the original
    }
}

QSet<int> Mnozina(const QList<int>& ids)
{
    // The set drops ids listed twice, so a record is moved, deleted or copied only once.
    return QSet<int>(ids.cbegin(), ids.cend());
}

} // namespace

ModelEditoru::ModelEditoru(DatabazeEditoru db) : m_db(std::move(db))
{
    // Products are numbered first, then customers.
    PridelId(m_db);
    // The state as read counts as saved.
    m_ulozeny = snimek();
}

void ModelEditoru::PridelId(DatabazeEditoru& db)
{
    for (VyrobekEditoru& v : db.vyrobky)
        v.id = m_dalsiId++;
    for (OdberatelEditoru& o : db.odberatele)
        o.id = m_dalsiId++;
}

qsizetype ModelEditoru::indexVyrobku(int id) const
{
    return IndexId(m_db.vyrobky, id);
}

const VyrobekEditoru* ModelEditoru::vyrobek(int id) const
{
    const qsizetype i = IndexId(m_db.vyrobky, id);
    // The pointer is valid only until the list is next changed.
    return i < 0 ? nullptr : &m_db.vyrobky[i];
}

const OdberatelEditoru* ModelEditoru::odberatel(int id) const
{
    const qsizetype i = IndexId(m_db.odberatele, id);
    return i < 0 ? nullptr : &m_db.odberatele[i];
}

VyrobekEditoru* ModelEditoru::najdiVyrobek(int id)
{
    const qsizetype i = IndexId(m_db.vyrobky, id);
    return i < 0 ? nullptr : &m_db.vyrobky[i];
}

OdberatelEditoru* ModelEditoru::najdiOdberatele(int id)
{
    const qsizetype i = IndexId(m_db.odberatele, id);
    return i < 0 ? nullptr : &m_db.odberatele[i];
}

bool ModelEditoru::ZmenVyrobek(int id, const QString& pole, const QString& text)
{
    VyrobekEditoru* v = najdiVyrobek(id);
    if (!v)
        return false;
    // Only the four letters are accepted. A kind without a durability date sets the day count to
    // "0".
    if (pole == pole::Druh) {
        const QString druh = text.trimmed();
        if (druh != u"t" && druh != u"s" && druh != u"v" && druh != u"b")
            return false;
        // The enum value is the letter's character code.
        v->druh = static_cast<DruhData>(druh[0].unicode());
        if (!MaDobu(v->druh))
            v->trvanlivost = u"0"_s;
        return true;
    }
    QString* cil = nullptr;
    if (pole == pole::Nazev)
        cil = &v->nazev;
    else if (pole == pole::EanSJ)
        cil = &v->eanSJ;
    else if (pole == pole::EanOJ)
        cil = &v->eanOJ;
    else if (pole == pole::Brutto)
        cil = &v->brutto;
    else if (pole == pole::Pocet)
        cil = &v->pocet;
    else if (pole == pole::Trvanlivost)
        cil = &v->trvanlivost;
    // An unknown field name changes nothing.
    if (!cil)
        return false;
    *cil = UpravenaHodnota(pole, text);
    return true;
}

bool ModelEditoru::ZmenSkupinuVyrobku(int id, qsizetype skupina, bool clen)
{
    VyrobekEditoru* v = najdiVyrobek(id);
    // The index is checked against this product's own flag list.
    if (!v || skupina < 0 || skupina >= v->skupiny.size())
        return false;
    v->skupiny[skupina] = clen;
    return true;
}

bool ModelEditoru::ZmenNazevOdberatele(int id, const QString& nazev)
{
    OdberatelEditoru* o = najdiOdberatele(id);
    if (!o)
        return false;
    o->nazev = UpravenaHodnota(pole::Nazev, nazev);
    return true;
}

bool ModelEditoru::ZmenSkupinuOdberatele(int id, const QString& skupina)
{
    OdberatelEditoru* o = najdiOdberatele(id);
    // The customer file holds a group of at most five characters; a longer one would stop the
    // loader at the next start.
    if (!o || (!skupina.isEmpty() && !m_db.skupiny.contains(skupina)) ||
        skupina.size() > databaze::MaxDelkaSkupiny)
        return false;
    o->skupina = skupina;
    return true;
}

bool ModelEditoru::ZmenTypOdberatele(int id, int typ)
{
    OdberatelEditoru* o = najdiOdberatele(id);
    // The accepted range runs from Vychozi to Polsky; any other type is refused.
    if (!o || typ < TypEtikety::Vychozi || typ > TypEtikety::Polsky)
        return false;
    o->typ = typ;
    return true;
}

bool ModelEditoru::ZmenAi90(int id, bool ai90)
{
    OdberatelEditoru* o = najdiOdberatele(id);
    if (!o)
        return false;
    o->ai90 = ai90;
    return true;
}

void ModelEditoru::Posun(const QList<int>& ids, bool nahoru)
{
    const QSet<int> m = Mnozina(ids);
    PosunV(m_db.vyrobky, m, nahoru);
    PosunV(m_db.odberatele, m, nahoru);
}

void ModelEditoru::Smaz(const QList<int>& ids)
{
    const QSet<int> m = Mnozina(ids);
    SmazV(m_db.vyrobky, m);
    SmazV(m_db.odberatele, m);
}

void ModelEditoru::Zduplikuj(const QList<int>& ids)
{
    const QSet<int> m = Mnozina(ids);
    ZduplikujV(m_db.vyrobky, m, m_dalsiId);
    ZduplikujV(m_db.odberatele, m, m_dalsiId);
}

int ModelEditoru::PridejVyrobek(const QList<int>& vybrane)
{
    QList<VyrobekEditoru> vzorek;
    for (const int id : vybrane) {
        if (const VyrobekEditoru* v = vyrobek(id))
            vzorek.append(*v);
    }
    // A single selection or none gives no pattern, so all products serve as the sample.
    if (vzorek.size() <= 1)
        vzorek = m_db.vyrobky;
    VyrobekEditoru novy = OdvodVyrobek(nullptr, vzorek, m_db.skupiny.size());
    novy.id = m_dalsiId++;
    m_db.vyrobky.append(novy);
    return novy.id;
}

int ModelEditoru::VlozOdvozeny(int zaId, const QList<int>& vybrane)
{
    const qsizetype i = indexVyrobku(zaId);
    if (i < 0)
        return 0;
    QList<VyrobekEditoru> vzorek;
    for (const int id : vybrane) {
        if (const VyrobekEditoru* v = vyrobek(id))
            vzorek.append(*v);
    }
    if (vzorek.size() <= 1) {
        // The neighbours are the likeliest siblings of the new product: the next one, or for
        // the last product the two before it.
        const qsizetype n = m_db.vyrobky.size();
        // Example with n = 5: i = 2 takes products 2–3, the template and the next. i = 4, the
        // last, takes 2–4. With n = 1, i = 0 takes only the template.
        const qsizetype od = (i + 1 < n) ? i : std::max<qsizetype>(0, i - 2);
        const qsizetype do_ = (i + 1 < n) ? i + 1 : i;
        vzorek = m_db.vyrobky.mid(od, do_ - od + 1);
    }
    // The pointer to the template is used before the insert below changes the list.
    VyrobekEditoru novy = OdvodVyrobek(&m_db.vyrobky[i], vzorek, m_db.skupiny.size());
    novy.id = m_dalsiId++;
    // The new product goes directly after its template.
    m_db.vyrobky.insert(i + 1, novy);
    return novy.id;
}

int ModelEditoru::PridejOdberatele()
{
    // The new customer gets the default fields; only the id is set here.
    OdberatelEditoru o;
    o.id = m_dalsiId++;
    m_db.odberatele.append(o);
    return o.id;
}

bool ModelEditoru::PridejSkupinu(bool vsechnyVyrobky)
{
    // The :: calls the free function of SkupinyEditoru rather than this member.
    return ::PridejSkupinu(m_db, vsechnyVyrobky);
}

void ModelEditoru::OdstranNepouziteSkupiny()
{
    ::OdstranNepouziteSkupiny(m_db);
}

std::optional<Nalez> ModelEditoru::Hledej(const QString& text)
{
    return m_hledani.Hledej(text, m_db);
}

bool ModelEditoru::staryTyp() const
{
    // The old type stays offered while the file had it, the default setting uses it, or any
    // customer uses it.
    return m_db.staryTyp || m_db.nastaveni.vychoziTyp == TypEtikety::StaryTyp ||
           std::any_of(m_db.odberatele.cbegin(), m_db.odberatele.cend(),
                       [](const OdberatelEditoru& o) { return o.typ == TypEtikety::StaryTyp; });
}

QString ModelEditoru::snimek() const
{
    return Snimek(m_db);
}

void ModelEditoru::NahradZeZalohy(DatabazeEditoru db)
{
    // Numbering continues from the counter, so the backup's records never take an id the page
    // already knew.
    PridelId(db);
    m_db = std::move(db);
    // The old search position referred to the replaced records, so it is reset.
    m_hledani = HledaniEditoru();
    // The saved snapshot stays as it was, so the loaded backup counts as unsaved until it is
    // saved.
    m_zalohy = snimek();
}
