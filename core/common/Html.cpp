/*
 * Escapes operator or database text for HTML pages and label templates, replacing characters one
 * at a time.
 */
#include "common/Html.h"

QString HtmlText(const QString& text)
{
    QString vysledek;
    vysledek.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            vysledek += QStringLiteral("&amp;");
        else if (c == u'<')
            vysledek += QStringLiteral("&lt;");
        else if (c == u'>')
            vysledek += QStringLiteral("&gt;");
        else
            vysledek += c;
    }
    return vysledek;
}

QString HtmlDoSablony(const QString& text)
{
    // HtmlText runs first, so the "&" of "&#37;" is not escaped again; for example, "5%" becomes
    // "5&#37;", not "5&amp;#37;".
    return HtmlText(text).replace(u'%', QStringLiteral("&#37;"));
}
