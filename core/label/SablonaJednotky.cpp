/*
 * Splits a label once into literal parts and the unit-level placeholders between them, then writes
 * each unit's copy by copying parts and values into room made in one step. The constructor records
 * each part's start and length and the field after it. Vypln reads these lists with values indexed
 * by field.
 */
#include "label/SablonaJednotky.h"

#include <algorithm>

namespace {

struct Znacka {
    QStringView text;
    PoleJednotky pole;
};

// Each mark ends in '%', so none is a prefix of another: "%8%" cannot match "%8+%".
constexpr std::array<Znacka, 15> znacky = {{
    {u"%P%", PoleJednotky::Poradi},
    {u"%K%", PoleJednotky::Kontrolni},
    {u"%C2%", PoleJednotky::C2},
    {u"%C2s%", PoleJednotky::C2s},
    {u"%C3%", PoleJednotky::C3},
    {u"%8%", PoleJednotky::Pocet},
    {u"%8+%", PoleJednotky::PocetSudy},
    {u"%3%", PoleJednotky::Hmotnost},
    {u"%3+%", PoleJednotky::Hmotnost6},
    {u"%C1a%", PoleJednotky::C1a},
    {u"%C1as%", PoleJednotky::C1as},
    {u"%C1b%", PoleJednotky::C1b},
    {u"%C1bs%", PoleJednotky::C1bs},
    {u"%KzK%", PoleJednotky::KzK},
    {u"%zK%", PoleJednotky::zK},
}};

} // namespace

SablonaJednotky::SablonaJednotky(const QString& etiketa) : m_text(etiketa)
{
    const QStringView text(m_text);
    qsizetype zacatek = 0;
    qsizetype i = text.indexOf(u'%');
    while (i >= 0) {
        const auto znacka = std::find_if(znacky.begin(), znacky.end(), [&](const Znacka& z) {
            return text.sliced(i).startsWith(z.text);
        });
        // A '%' that begins no mark stays literal text. In "5% %P%" the '%' at 1 is skipped and
        // the one at 3 matches.
        if (znacka == znacky.end()) {
            i = text.indexOf(u'%', i + 1);
            continue;
        }
        m_zacatky.append(zacatek);
        m_delky.append(i - zacatek);
        m_pole.append(znacka->pole);
        m_delkaTextu += i - zacatek;
        // The search resumes after the mark, so its closing '%' is never taken as an opening one.
        zacatek = i + znacka->text.size();
        i = text.indexOf(u'%', zacatek);
    }
    // The text after the last mark is one more literal part, so m_zacatky holds one entry more
    // than m_pole.
    m_zacatky.append(zacatek);
    m_delky.append(text.size() - zacatek);
    m_delkaTextu += text.size() - zacatek;
}

void SablonaJednotky::Vypln(const HodnotyJednotky& hodnoty, QString& cil) const
{
    // The unit's length is known beforehand: the text grows once and the parts are copied into
    // place, instead of an append (and its capacity check) for each of them.
    qsizetype delka = m_delkaTextu;
    for (const PoleJednotky pole : m_pole)
        delka += hodnoty[static_cast<size_t>(pole)].size();
    const qsizetype zacatek = cil.size();
    // delka covers every literal part plus every value, so the copies fill exactly the added room.
    cil.resize(zacatek + delka);
    QChar* pozice = cil.data() + zacatek;
    const auto kopiruj = [&pozice](QStringView cast) {
        pozice = std::copy(cast.begin(), cast.end(), pozice);
    };
    const QStringView text(m_text);
    for (qsizetype k = 0; k < m_pole.size(); ++k) {
        kopiruj(text.sliced(m_zacatky[k], m_delky[k]));
        kopiruj(hodnoty[static_cast<size_t>(m_pole[k])]);
    }
    kopiruj(text.sliced(m_zacatky.last(), m_delky.last()));
}
