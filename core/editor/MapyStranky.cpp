/*
 * Builds the QVariantMap objects the page receives, one function per shape, from the editor's
 * records. The product map runs Chyby on every call, so its errors always match the current field
 * values. MapaStavu lists products and customers in their list order, which is the order the page
 * displays. MapaStavu calls the other builders.
 */
#include "editor/MapyStranky.h"

#include "editor/KontrolyEditoru.h"

#include <QVariantList>

namespace {

using namespace Qt::StringLiterals;

// Only failing fields get a key, so the page tests whether a key is present rather than whether
// its text is empty.
void PridejChybu(QVariantMap& chyby, const QString& pole, const QString& chyba)
{
    if (!chyba.isEmpty())
        chyby.insert(pole, chyba);
}

} // namespace

QVariantMap MapaVyrobku(const VyrobekEditoru& v)
{
    const ChybyVyrobku ch = Chyby(v);
    QVariantMap chyby;
    PridejChybu(chyby, pole::Nazev, ch.nazev);
    PridejChybu(chyby, pole::EanSJ, ch.eanSJ);
    PridejChybu(chyby, pole::EanOJ, ch.eanOJ);
    PridejChybu(chyby, pole::Brutto, ch.brutto);
    PridejChybu(chyby, pole::Pocet, ch.pocet);
    PridejChybu(chyby, pole::Trvanlivost, ch.trvanlivost);
    QVariantList skupiny;
    skupiny.reserve(v.skupiny.size());
    // Index k is the group at display position k, the same index zmenSkupinuVyrobku takes.
    for (const bool clen : v.skupiny)
        skupiny.append(clen);
    return {{u"id"_s, v.id},          {pole::Nazev, v.nazev},
            {pole::EanSJ, v.eanSJ},   {pole::EanOJ, v.eanOJ},
            {pole::Brutto, v.brutto}, {pole::Trvanlivost, v.trvanlivost},
            {pole::Pocet, v.pocet},   {pole::Druh, QString(QChar(static_cast<char16_t>(v.druh)))},
            {u"skupiny"_s, skupiny},  {u"chyby"_s, chyby}};
}

QVariantMap MapaOdberatele(const OdberatelEditoru& o)
{
    QVariantMap chyby;
    // A customer's only checked field is its name.
    PridejChybu(chyby, pole::Nazev, ChybaNazvuOdberatele(o.nazev));
    return {{u"id"_s, o.id},    {pole::Nazev, o.nazev}, {pole::Skupina, o.skupina},
            {pole::Typ, o.typ}, {pole::Ai90, o.ai90},   {u"chyby"_s, chyby}};
}

QVariantMap MapaNastaveni(const NastaveniEditoru& n)
{
    return {{u"hmotnostPalety"_s, n.hmotnostPalety},
            {u"etiketNaPaletu"_s, n.etiketNaPaletu},
            {u"formatSarze"_s, n.formatSarze},
            {u"vychoziTyp"_s, n.vychoziTyp},
            {u"ptatSeNaTiskarnu"_s, n.ptatSeNaTiskarnu}};
}

QVariantMap MapaStavu(const DatabazeEditoru& db, bool staryTyp, bool zaloha,
                      const QString& tiskarna)
{
    QVariantList vyrobky;
    vyrobky.reserve(db.vyrobky.size());
    for (const VyrobekEditoru& v : db.vyrobky)
        vyrobky.append(MapaVyrobku(v));
    QVariantList odberatele;
    odberatele.reserve(db.odberatele.size());
    for (const OdberatelEditoru& o : db.odberatele)
        odberatele.append(MapaOdberatele(o));
    // The group names go as a plain list of strings in display order.
    return {{u"skupiny"_s, db.skupiny},    {u"vyrobky"_s, vyrobky},
            {u"odberatele"_s, odberatele}, {u"nastaveni"_s, MapaNastaveni(db.nastaveni)},
            {u"staryTyp"_s, staryTyp},     {u"zaloha"_s, zaloha},
            {u"tiskarna"_s, tiskarna}};
}

QVariantMap MapaNalezu(const Nalez& n)
{
    return {{u"id"_s, n.id},
            {u"pole"_s, n.pole},
            {u"od"_s, static_cast<int>(n.od)},
            {u"delka"_s, static_cast<int>(n.delka)}};
}
