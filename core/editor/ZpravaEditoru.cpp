/*
 * Turns report messages into the sentence the operator reads and into the nested maps the page
 * receives, with their parts and links.
 */
#include "editor/ZpravaEditoru.h"

#include <QVariantList>

namespace {

using namespace Qt::StringLiterals;

QVariant Mapa(const std::optional<Odkaz>& odkaz)
{
    // A missing link becomes a null variant, so the page sees null rather than an empty object.
    if (!odkaz)
        return QVariant::fromValue(nullptr);
    return QVariantMap{{u"id"_s, odkaz->id}, {u"pole"_s, odkaz->pole}};
}

QString Typ(ZpravaEditoru::Typ typ)
{
    switch (typ) {
    case ZpravaEditoru::Typ::Chyba:
        return u"chyba"_s;
    case ZpravaEditoru::Typ::Varovani:
        return u"varovani"_s;
    case ZpravaEditoru::Typ::Ok:
        // Ok breaks out of the switch so that it, like any value the switch does not name, yields
        // "ok".
        break;
    }
    return u"ok"_s;
}

} // namespace

QString CelyText(const ZpravaEditoru& zprava)
{
    if (zprava.podrizene.isEmpty())
        return zprava.text;
    QString text = zprava.text;
    // The parts follow the text directly, with no separator: text "T" with parts A, B, C gives
    // "TA, B a C.", and a single part gives "TA.".
    for (qsizetype i = 0; i < zprava.podrizene.size(); ++i) {
        if (i > 0)
            text += (i + 1 == zprava.podrizene.size()) ? u" a "_s : u", "_s;
        text += zprava.podrizene[i].text;
    }
    return text + u'.';
}

QVariantMap NaMapu(const ZpravaEditoru& zprava)
{
    QVariantList podrizene;
    podrizene.reserve(zprava.podrizene.size());
    for (const CastZpravy& cast : zprava.podrizene)
        podrizene.append(QVariantMap{{u"text"_s, cast.text}, {u"odkaz"_s, Mapa(cast.odkaz)}});
    return {{u"typ"_s, Typ(zprava.typ)},
            {u"text"_s, zprava.text},
            {u"odkaz"_s, Mapa(zprava.odkaz)},
            {u"podrizene"_s, podrizene}};
}
