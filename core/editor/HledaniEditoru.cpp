/*
 * Finds the operator's wildcard text in the editor's records and walks through the matches one per
 * call. A new text builds a cycle of matches over the product fields from HledanaPole, then over
 * the customers' names. Each call takes the front match, checks it against the current data and
 * moves it to the back.
 */
#include "editor/HledaniEditoru.h"

namespace {

using namespace Qt::StringLiterals;

// The pattern is unanchored, so the match may lie anywhere in the value; it gives the start and
// length.
std::optional<Nalez> Shoda(const QRegularExpression& vzor, int id, const QString& pole,
                           const QString& hodnota)
{
    const QRegularExpressionMatch m = vzor.match(hodnota);
    if (!m.hasMatch())
        return std::nullopt;
    return Nalez{id, pole, m.capturedStart(), m.capturedLength()};
}

// The current value of a field, for a match found before the data changed.
std::optional<QString> Hodnota(const DatabazeEditoru& db, const Nalez& n)
{
    // A product whose kind has lost its day count also loses its Trvanlivost field, so such a
    // match returns nothing.
    for (const VyrobekEditoru& v : db.vyrobky) {
        if (v.id != n.id)
            continue;
        for (const auto& [pole, hodnota] : HledanaPole(v)) {
            if (pole == n.pole)
                return hodnota;
        }
        return std::nullopt;
    }
    for (const OdberatelEditoru& o : db.odberatele) {
        if (o.id == n.id && n.pole == pole::Nazev)
            return o.nazev;
    }
    return std::nullopt;
}

} // namespace

QRegularExpression VzorHledani(const QString& text)
{
    QString vzor;
    // "a*1?" becomes "a.*1.", with every other character escaped.
    for (const QChar znak : text) {
        if (znak == u'*')
            vzor += u".*"_s;
        else if (znak == u'?')
            vzor += u'.';
        else
            vzor += QRegularExpression::escape(QString(znak));
    }
    return QRegularExpression(vzor, QRegularExpression::CaseInsensitiveOption |
                                        QRegularExpression::DotMatchesEverythingOption);
}

QList<std::pair<QString, QString>> HledanaPole(const VyrobekEditoru& v)
{
    QList<std::pair<QString, QString>> p = {{pole::Nazev, v.nazev},
                                            {pole::EanSJ, v.eanSJ},
                                            {pole::EanOJ, v.eanOJ},
                                            {pole::Brutto, v.brutto},
                                            {pole::Pocet, v.pocet}};
    // Only kinds that have days are searched in the day count.
    if (MaDobu(v.druh))
        p.append({pole::Trvanlivost, v.trvanlivost});
    return p;
}

std::optional<Nalez> HledaniEditoru::Hledej(const QString& text, const DatabazeEditoru& db)
{
    const QString hledany = text.trimmed();
    if (hledany.isEmpty())
        return std::nullopt;
    // The same trimmed text keeps the cycle, so repeated searches step on instead of starting
    // over.
    if (hledany != m_text) {
        m_text = hledany;
        m_vzor = VzorHledani(hledany);
        m_nalezy.clear();
        for (const VyrobekEditoru& v : db.vyrobky) {
            for (const auto& [pole, hodnota] : HledanaPole(v)) {
                if (const auto n = Shoda(m_vzor, v.id, pole, hodnota))
                    m_nalezy.append(*n);
            }
        }
        for (const OdberatelEditoru& o : db.odberatele) {
            if (const auto n = Shoda(m_vzor, o.id, pole::Nazev, o.nazev))
                m_nalezy.append(*n);
        }
    }
    // A match whose record has gone or whose value no longer matches leaves the cycle.
    while (!m_nalezy.isEmpty()) {
        const Nalez prvni = m_nalezy.takeFirst();
        const std::optional<QString> hodnota = Hodnota(db, prvni);
        if (!hodnota)
            continue;
        // A match is re-run on the current value, so its position follows edits; a stale match is
        // dropped.
        if (const auto n = Shoda(m_vzor, prvni.id, prvni.pole, *hodnota)) {
            m_nalezy.append(*n);
            return n;
        }
    }
    m_text.clear(); // the next search looks afresh
    return std::nullopt;
}
