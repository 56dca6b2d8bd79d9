#include "database/FormatDatabaze.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Position of the first znak at or after od, or n. Four characters are tested at a time: a
// lane of the 64-bit word is zero after the XOR exactly where the character stands.
qsizetype NajdiZnak(const char16_t* data, qsizetype od, qsizetype n, char16_t znak)
{
    const quint64 hledany = 0x0001000100010001ULL * znak;
    constexpr quint64 jednicky = 0x0001000100010001ULL;
    constexpr quint64 horniBity = 0x8000800080008000ULL;
    qsizetype i = od;
    for (; i + 4 <= n; i += 4) {
        quint64 slovo;
        std::memcpy(&slovo, data + i, sizeof slovo);
        const quint64 x = slovo ^ hledany;
        if ((x - jednicky) & ~x & horniBity)
            break;
    }
    for (; i < n; ++i) {
        if (data[i] == znak)
            return i;
    }
    return n;
}

// Position of the next CR LF at or after od, or -1; a CR without LF is an ordinary character.
qsizetype NajdiKonecRadku(QStringView text, qsizetype od)
{
    const char16_t* const data = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = NajdiZnak(data, od, n, u'\r'); i + 1 < n;
         i = NajdiZnak(data, i + 1, n, u'\r')) {
        if (data[i + 1] == u'\n')
            return i;
    }
    return -1;
}

} // namespace

QString UpravRadky(const QString& text)
{
    // One pass from the left: after a pair has been reduced, the search goes on behind it.
    QString upraveny;
    qsizetype opsano = 0; // text[0, opsano) is in upraveny
    for (qsizetype i = NajdiKonecRadku(text, 0); i >= 0; i = NajdiKonecRadku(text, i)) {
        if (i + 3 < text.size() && text[i + 2] == u'\r' && text[i + 3] == u'\n') {
            if (upraveny.isNull())
                upraveny.reserve(text.size());
            upraveny.append(QStringView(text).sliced(opsano, i + 2 - opsano));
            opsano = i + 4;
            i += 4;
        } else {
            i += 2;
        }
    }
    if (!upraveny.isNull())
        upraveny.append(QStringView(text).sliced(opsano));
    else
        upraveny = text;
    if (upraveny.endsWith(u"\r\n"))
        upraveny.chop(2);
    return upraveny;
}

UpraveneRadky UpravARozdel(const QString& obsah)
{
    UpraveneRadky u;
    u.zdroj = obsah;
    qsizetype zacatek = 0;
    for (qsizetype i = NajdiKonecRadku(u.zdroj, 0); i >= 0; i = NajdiKonecRadku(u.zdroj, zacatek)) {
        if (i == zacatek && zacatek >= 2) {
            // A doubled line end: the rare case takes the plain way.
            u.zdroj = UpravRadky(obsah);
            u.text = u.zdroj;
            u.radky.clear();
            for (qsizetype pozice = 0; pozice <= u.zdroj.size();)
                u.radky.append(DalsiRadek(u.zdroj, pozice));
            return u;
        }
        u.radky.append(QStringView(u.zdroj).sliced(zacatek, i - zacatek));
        zacatek = i + 2;
    }
    u.text = u.zdroj;
    if (zacatek >= 2 && zacatek == u.zdroj.size()) {
        u.text.chop(2); // one line end at the very end goes, and the empty line after it
    } else {
        u.radky.append(QStringView(u.zdroj).sliced(zacatek));
    }
    return u;
}

QChar OddelovacBunek(QStringView prvniRadek)
{
    return prvniRadek.contains(u'\t') ? QChar(u'\t') : QChar(u';');
}

Bunky RozdelBunky(QStringView radek, QChar oddelovac)
{
    Bunky bunky;
    const char16_t* zacatek = radek.utf16();
    const char16_t* c = zacatek;
    const char16_t* const konec = zacatek + radek.size();
    const char16_t hledany = oddelovac.unicode();
#ifdef __SSE2__
    // Eight characters are compared at once; each separator sets two bits of the mask, and
    // the cells between them are taken in order from the lowest bit.
    const __m128i oddelovace = _mm_set1_epi16(static_cast<short>(hledany));
    for (; konec - c >= 8; c += 8) {
        const __m128i znaky = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
        unsigned maska =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(znaky, oddelovace)));
        while (maska != 0) {
            const int bit = __builtin_ctz(maska);
            const char16_t* const konecBunky = c + bit / 2;
            bunky.append(QStringView(zacatek, konecBunky));
            zacatek = konecBunky + 1;
            maska &= ~(3u << bit);
        }
    }
#endif
    // Cells are a few characters long: a plain loop beats any search started for each of them.
    for (; c != konec; ++c) {
        if (*c == hledany) {
            bunky.append(QStringView(zacatek, c));
            zacatek = c + 1;
        }
    }
    bunky.append(QStringView(zacatek, konec));
    return bunky;
}

QStringView DalsiRadek(QStringView text, qsizetype& pozice)
{
    const qsizetype konec = NajdiKonecRadku(text, pozice);
    if (konec < 0) {
        const QStringView radek = text.sliced(pozice);
        pozice = text.size() + 1;
        return radek;
    }
    const QStringView radek = text.sliced(pozice, konec - pozice);
    pozice = konec + 2;
    return radek;
}

BlokTextu::BlokTextu(qsizetype kapacita)
{
    auto [hlavicka, data] = QTypedArrayData<char16_t>::allocate(kapacita);
    m_blok = QArrayDataPointer<char16_t>(hlavicka, data, 0);
    m_kapacita = hlavicka ? kapacita : 0;
}

QString BlokTextu::Kus(std::initializer_list<QStringView> casti)
{
    qsizetype delka = 0;
    for (const QStringView cast : casti)
        delka += cast.size();
    if (delka == 0 || m_blok.size + delka + 1 > m_kapacita) {
        if (casti.size() == 1)
            return casti.begin()->toString();
        QString kopie;
        kopie.reserve(delka);
        for (const QStringView cast : casti)
            kopie.append(cast);
        return kopie;
    }
    char16_t* const kus = m_blok.data() + m_blok.size;
    char16_t* konec = kus;
    for (const QStringView cast : casti)
        konec = std::copy(cast.utf16(), cast.utf16() + cast.size(), konec);
    *konec = u'\0';
    m_blok.size += delka + 1;
    m_blok.d_ptr()->ref();
    return QString(QArrayDataPointer<char16_t>(m_blok.d_ptr(), kus, delka));
}
