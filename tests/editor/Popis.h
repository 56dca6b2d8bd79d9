#pragma once

#include "editor/ZaznamyEditoru.h"

#include <QStringList>

// Records of the editor as one line of a test table: the fields joined with "|", group flags as
// "x" and ".", in display order.

inline QString Popis(const VyrobekEditoru& v)
{
    QString skupiny;
    for (const bool clen : v.skupiny)
        skupiny += clen ? QLatin1Char('x') : QLatin1Char('.');
    return QStringList{v.nazev,  v.eanSJ,       v.eanOJ,
                       v.brutto, v.trvanlivost, QString(QChar(static_cast<char16_t>(v.druh))),
                       v.pocet,  skupiny}
        .join(QLatin1Char('|'));
}

inline QString Popis(const OdberatelEditoru& o)
{
    return QStringList{o.nazev, o.skupina, QString::number(o.typ),
                       o.ai90 ? QStringLiteral("AI90") : QString()}
        .join(QLatin1Char('|'));
}

template <typename Zaznam>
QStringList Popisy(const QList<Zaznam>& zaznamy)
{
    QStringList popisy;
    for (const Zaznam& z : zaznamy)
        popisy << Popis(z);
    return popisy;
}
