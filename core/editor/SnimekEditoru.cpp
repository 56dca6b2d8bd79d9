/*
 * Writes every field that a save writes into one "|"-joined text in a fixed order, so comparing
 * two such texts tells whether the database changed.
 */
#include "editor/SnimekEditoru.h"

namespace {

using namespace Qt::StringLiterals;

QStringView Pravda(bool b)
{
    return b ? u"true" : u"false";
}

} // namespace

QString Snimek(const DatabazeEditoru& db)
{
    QString snimek;
    // The reserve is only an estimate of the final length; it spares repeated growth and limits
    // nothing.
    snimek.reserve(64 + 8 * db.skupiny.size() + db.vyrobky.size() * (64 + 6 * db.skupiny.size()) +
                   48 * db.odberatele.size());
    bool prvni = true;
    // Puts "|" before every part but the first, e.g. groups A and B make the text start "A|B|".
    const auto pridej = [&](QStringView cast) {
        if (!prvni)
            snimek += u'|';
        prvni = false;
        snimek += cast;
    };
    // The group names count too: a new group that no product joined still changes the header.
    for (const QString& skupina : db.skupiny)
        pridej(skupina);
    for (const VyrobekEditoru& v : db.vyrobky) {
        pridej(v.eanSJ);
        pridej(v.eanOJ);
        pridej(v.brutto);
        pridej(v.trvanlivost);
        // The kind goes in as the single character of its enum value.
        const QChar druh(static_cast<char16_t>(v.druh));
        pridej(QStringView(&druh, 1));
        pridej(v.pocet);
        pridej(v.nazev);
        for (const bool clen : v.skupiny)
            pridej(Pravda(clen));
    }
    for (const OdberatelEditoru& o : db.odberatele) {
        pridej(o.nazev);
        pridej(Pravda(o.ai90));
        pridej(o.skupina);
        pridej(QString::number(o.typ));
    }
    const NastaveniEditoru& n = db.nastaveni;
    pridej(n.formatSarze);
    pridej(n.hmotnostPalety);
    pridej(n.etiketNaPaletu);
    pridej(QString::number(n.maxJednotek));
    pridej(QString::number(n.desetinnaMista));
    pridej(QString::number(n.vychoziTyp));
    pridej(Pravda(n.ptatSeNaTiskarnu));
    return snimek;
}
