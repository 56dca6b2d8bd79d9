/*
 * Builds a new product from a template and a sample of products, where each sample field that
 * passes its check casts a vote. Consumer and trade GTINs are decided by their common prefix and a
 * vote on their length. Weight, count, day count and kind are decided by their most frequent
 * value. The two helper classes take the values one at a time and are read once after the loop,
 * and the GTIN prefixes are then filled with "x" up to the chosen length.
 */
#include "editor/OdvozeniVyrobku.h"

#include "editor/KontrolyEditoru.h"

#include <QHash>
#include <optional>

namespace {

using namespace Qt::StringLiterals;

// The longest common prefix of the texts given one by one.
class SpolecnyZacatek {
public:
    void pridej(const QString& text)
    {
        // The first text is the prefix itself; an empty sample leaves hodnota() empty, so the GTIN
        // is not touched.
        if (!m_zacatek) {
            m_zacatek = text;
            return;
        }
        qsizetype i = 0;
        while (i < m_zacatek->size() && i < text.size() && (*m_zacatek)[i] == text[i])
            ++i;
        m_zacatek->truncate(i);
    }
    QString hodnota() const { return m_zacatek.value_or(QString()); }

private:
    std::optional<QString> m_zacatek;
};

// The most frequent value; of equally frequent ones the value that reached that count first.
class Nejcastejsi {
public:
    // Only a strictly larger count replaces the value, so a tie keeps the earlier one: with a, b,
    // b, a the result stays b.
    void pridej(const QString& hodnota)
    {
        const int n = ++m_pocty[hodnota];
        if (n > m_nejvic) {
            m_nejvic = n;
            m_hodnota = hodnota;
        }
    }
    int pocet() const { return m_nejvic; }
    const QString& hodnota() const { return m_hodnota; }

private:
    QHash<QString, int> m_pocty;
    int m_nejvic = 0;
    QString m_hodnota;
};

QString DoplnX(const QString& zacatek, qsizetype delka)
{
    return zacatek + QString(std::max<qsizetype>(0, delka - zacatek.size()), u'x');
}

bool ZacinaDevitkou(const QString& eanOJ)
{
    return eanOJ.size() == 14 && eanOJ.startsWith(u'9');
}

} // namespace

VyrobekEditoru OdvodVyrobek(const VyrobekEditoru* sablona, const QList<VyrobekEditoru>& vzorek,
                            qsizetype pocetSkupin)
{
    VyrobekEditoru novy;
    if (sablona) {
        novy = *sablona;
    } else {
        novy.brutto = u"0"_s;
        novy.trvanlivost = u"0"_s;
        novy.druh = DruhData::Trvanlivost;
        novy.pocet = u"1"_s;
        novy.skupiny = QList<bool>(pocetSkupin, false);
    }
    novy.id = 0;
    novy.nazev.clear();

    SpolecnyZacatek sj, oj;
    int delkaSJ = 0, indikator = 0, delkaOJ = 0;
    Nejcastejsi brutto, pocet, dni, druh;
    for (const VyrobekEditoru& v : vzorek) {
        const ChybyVyrobku chyby = Chyby(v);
        if (chyby.eanSJ.isEmpty()) {
            sj.pridej(v.eanSJ);
            // Length vote: each 8-digit GTIN counts −1 and any other +1, so a tie gives 8 digits.
            delkaSJ += v.eanSJ.size() == 8 ? -1 : 1;
        }
        if (chyby.eanOJ.isEmpty()) {
            QString ean = v.eanOJ;
            // A 14-digit trade GTIN starting with 9 has that 9 cut off before its prefix is taken
            // and votes for the leading 9; such products also give no weight vote.
            if (ZacinaDevitkou(ean)) {
                ean.remove(0, 1);
                ++indikator;
            } else {
                --indikator;
            }
            delkaOJ += ean.size() == 13 ? -1 : 1;
            oj.pridej(ean);
        }
        if (chyby.brutto.isEmpty() && !ZacinaDevitkou(v.eanOJ))
            brutto.pridej(v.brutto);
        if (chyby.pocet.isEmpty())
            pocet.pridej(v.pocet);
        if (chyby.trvanlivost.isEmpty())
            dni.pridej(v.trvanlivost);
        druh.pridej(QString(QChar(static_cast<char16_t>(v.druh))));
    }

    if (const QString zacatek = sj.hodnota(); !zacatek.isEmpty())
        novy.eanSJ = DoplnX(zacatek, delkaSJ > 0 ? 13 : 8);
    if (const QString zacatek = oj.hodnota(); !zacatek.isEmpty()) {
        if (delkaOJ > 0)
            novy.eanOJ = DoplnX(zacatek, 14);
        else
            novy.eanOJ = (indikator > 0 ? u"9"_s : QString()) + DoplnX(zacatek, 13);
    }
    if (brutto.pocet() > 0)
        novy.brutto = brutto.hodnota();
    // Count and day count need a value seen at least twice, otherwise the template's or the empty
    // product's value stays; a single weight is enough.
    if (pocet.pocet() >= 2)
        novy.pocet = pocet.hodnota();
    if (dni.pocet() >= 2)
        novy.trvanlivost = dni.hodnota();
    // The kind travels through the vote as its one-character code, so the sample decides it even
    // over the template's kind.
    novy.druh = druh.pocet() > 0 ? static_cast<DruhData>(druh.hodnota()[0].unicode())
                                 : DruhData::Trvanlivost;
    if (!MaDobu(novy.druh))
        novy.trvanlivost = u"0"_s;
    if (!novy.skupiny.contains(true))
        novy.skupiny = QList<bool>(pocetSkupin, true);
    return novy;
}
