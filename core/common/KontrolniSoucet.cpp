#include "common/KontrolniSoucet.h"

#include "common/Text1250.h"

namespace {
constexpr quint64 Modul = 1069;
} // namespace

void PrubeznySoucet::pridej(QByteArrayView bajty)
{
    // The weights repeat every six bytes, so in blocks of 48 each byte position keeps its
    // weight: the bytes are summed per position (a loop the compiler vectorises) and weighed
    // once per run of blocks. Register pages run to hundreds of kilobytes.
    constexpr qsizetype Blok = 48;
    constexpr qsizetype BlokuNaBeh = 1 << 20; // 255 × 2^20 fits the 32-bit sums
    const unsigned char* data = reinterpret_cast<const unsigned char*>(bajty.data());
    qsizetype zbyva = bajty.size();
    while (zbyva >= Blok) {
        const qsizetype bloku = qMin(zbyva / Blok, BlokuNaBeh);
        quint32 soucty[Blok] = {};
        for (qsizetype b = 0; b < bloku; ++b, data += Blok) {
            for (qsizetype j = 0; j < Blok; ++j)
                soucty[j] += data[j];
        }
        for (qsizetype j = 0; j < Blok; ++j)
            m_soucet +=
                static_cast<quint64>(soucty[j]) * static_cast<quint64>((m_vaha + j) % 6 + 1);
        m_soucet %= Modul;
        zbyva -= bloku * Blok;
    }
    for (; zbyva > 0; --zbyva)
        pridejKod(*data++);
    m_soucet %= Modul; // keeps the sum far from overflowing between pieces
}

void PrubeznySoucet::pridej(QStringView text)
{
    for (const QChar c : text)
        pridejKod(c.unicode() < 0x80 ? c.unicode() : KodCp1250(c));
    m_soucet %= Modul;
}

int PrubeznySoucet::hodnota() const
{
    return static_cast<int>(m_soucet % Modul);
}

int KontrolniSoucet(QStringView text)
{
    PrubeznySoucet soucet;
    soucet.pridej(text);
    return soucet.hodnota();
}
