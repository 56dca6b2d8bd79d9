/*
 * Keeps the group list and every product's flags in step: the index of a group in db.skupiny is
 * the index of its flag in each product's skupiny.
 */
#include "editor/SkupinyEditoru.h"

QString NazevNoveSkupiny(const QStringList& skupiny)
{
    for (char16_t pismeno = u'A'; pismeno <= u'Z'; ++pismeno) {
        const QString nazev(QChar{pismeno});
        if (!skupiny.contains(nazev))
            return nazev;
    }
    return {};
}

bool PridejSkupinu(DatabazeEditoru& db, bool vsechnyVyrobky)
{
    const QString nazev = NazevNoveSkupiny(db.skupiny);
    if (db.skupiny.size() >= skupiny::Nejvic || nazev.isEmpty())
        return false;
    db.skupiny.append(nazev);
    for (VyrobekEditoru& v : db.vyrobky)
        v.skupiny.append(vsechnyVyrobky);
    return true;
}

void OdstranNepouziteSkupiny(DatabazeEditoru& db)
{
    QList<bool> pouzita(db.skupiny.size(), false);
    for (const OdberatelEditoru& o : db.odberatele) {
        // An empty group name means all products, so it marks nothing; when nothing is marked,
        // index 0 is kept.
        const qsizetype i = db.skupiny.indexOf(o.skupina);
        if (!o.skupina.isEmpty() && i >= 0)
            pouzita[i] = true;
    }
    if (!pouzita.isEmpty() && !pouzita.contains(true))
        pouzita[0] = true;
    // Walking backwards keeps the indices still to visit valid after each removeAt.
    for (qsizetype i = db.skupiny.size() - 1; i >= 0; --i) {
        if (pouzita[i])
            continue;
        db.skupiny.removeAt(i);
        for (VyrobekEditoru& v : db.vyrobky) {
            if (i < v.skupiny.size())
                v.skupiny.removeAt(i);
        }
    }
}
