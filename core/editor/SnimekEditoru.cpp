#include "editor/SnimekEditoru.h"

#include <QStringList>

namespace {

using namespace Qt::StringLiterals;

QString Pravda(bool b)
{
    return b ? u"true"_s : u"false"_s;
}

} // namespace

QString Snimek(const DatabazeEditoru& db)
{
    QStringList casti;
    casti.reserve(db.skupiny.size() + 16 * db.vyrobky.size() + 4 * db.odberatele.size() + 8);
    // The group names count too: a new group that no product joined still changes the header.
    casti += db.skupiny;
    for (const VyrobekEditoru& v : db.vyrobky) {
        casti << v.eanSJ << v.eanOJ << v.brutto << v.trvanlivost
              << QString(QChar(static_cast<char16_t>(v.druh))) << v.pocet << v.nazev;
        for (const bool clen : v.skupiny)
            casti << Pravda(clen);
    }
    for (const OdberatelEditoru& o : db.odberatele)
        casti << o.nazev << Pravda(o.ai90) << o.skupina << QString::number(o.typ);
    const NastaveniEditoru& n = db.nastaveni;
    casti << n.formatSarze << n.hmotnostPalety << n.etiketNaPaletu << QString::number(n.maxJednotek)
          << QString::number(n.desetinnaMista) << QString::number(n.vychoziTyp)
          << Pravda(n.ptatSeNaTiskarnu);
    return casti.join(u'|');
}
