#include "common/Text1250.h"

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Characters of the bytes 0x80–0xFF. The five bytes Windows-1250 leaves undefined (0x81, 0x83,
// 0x88, 0x90, 0x98) decode to the C1 control of the same value, as the platform's own
// conversion does, so a hand-edited file survives a read and a write unchanged.
constexpr std::array<char16_t, 128> horniPolovina = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

// Narrows the leading ASCII characters of a text, in whole blocks of eight, to bytes at cil;
// returns how many it narrowed. The rest, from the first block with another character, is
// left to the caller.
qsizetype ZuzAscii(const char16_t* zdroj, qsizetype n, char* cil)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i mimoAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i nula = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8) {
        const __m128i znaky = _mm_loadu_si128(reinterpret_cast<const __m128i*>(zdroj + i));
        const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(znaky, mimoAscii), nula);
        if (_mm_movemask_epi8(ascii) != 0xFFFF)
            break;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(cil + i), _mm_packus_epi16(znaky, znaky));
    }
#else
    for (; i + 8 <= n; i += 8) {
        char16_t vse = 0;
        for (qsizetype j = 0; j < 8; ++j)
            vse |= zdroj[i + j];
        if (vse >= 0x80)
            break;
        for (qsizetype j = 0; j < 8; ++j)
            cil[i + j] = static_cast<char>(zdroj[i + j]);
    }
#endif
    return i;
}

} // namespace

QString ZCp1250(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* cil = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *cil++ = QChar(b < 0x80 ? char16_t(b) : horniPolovina[b - 0x80]);
    }
    return text;
}

int KodCp1250(QChar znak)
{
    // Every character of the upper half lies below U+2200; a table of that size answers at once.
    static const auto zpetna = [] {
        std::array<quint8, 0x2200> tabulka{};
        for (size_t i = 0; i < 128; ++i)
            tabulka[horniPolovina[i]] = static_cast<quint8>(0x80 + i);
        return tabulka;
    }();
    const char16_t u = znak.unicode();
    if (u < 0x80)
        return u;
    if (u < zpetna.size() && zpetna[u] != 0)
        return zpetna[u];
    return '?';
}

QByteArray DoCp1250(const QString& text)
{
    QByteArray bytes;
    PridejCp1250(bytes, text);
    return bytes;
}

void PridejCp1250(QByteArray& bytes, QStringView text)
{
    const qsizetype zacatek = bytes.size();
    bytes.resize(zacatek + text.size());
    char* cil = bytes.data() + zacatek;
    const char16_t* zdroj = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        // The pages are mostly ASCII: runs of it are narrowed eight characters at a time.
        const qsizetype ascii = ZuzAscii(zdroj + i, n - i, cil);
        cil += ascii;
        i += ascii;
        if (i == n)
            break;
        const char16_t u = zdroj[i];
        if (u >= 0x80) {
            // A character outside the basic plane is one character, and one "?".
            if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(zdroj[i + 1]))
                ++i;
            *cil++ = static_cast<char>(KodCp1250(QChar(zdroj[i])));
        } else {
            *cil++ = static_cast<char>(u);
        }
        ++i;
    }
    bytes.truncate(cil - bytes.constData());
}

QStringList RozdelRadky(const QString& text)
{
    return text.split(QStringLiteral("\r\n"));
}

QString SpojRadky(const QStringList& radky)
{
    return radky.join(QStringLiteral("\r\n"));
}
