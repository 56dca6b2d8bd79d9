#include "common/KontrolniSoucet.h"

#include "common/Text1250.h"

namespace {
constexpr quint64 Modul = 1069;
} // namespace

void PrubeznySoucet::pridej(QByteArrayView bajty)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bajty.data());
    const qsizetype n = bajty.size();
    qsizetype i = 0;
    // One character at a time until the weights start over at 1 ((i mod 6) + 1 with i ≡ 0),
    // then whole runs of six with the fixed weights 1 … 6, then the rest.
    for (; i < n && m_vaha != 0; ++i)
        pridejKod(b[i]);
    quint64 soucet = 0;
    for (; i + 6 <= n; i += 6) {
        soucet +=
            b[i] + 2u * b[i + 1] + 3u * b[i + 2] + 4u * b[i + 3] + 5u * b[i + 4] + 6u * b[i + 5];
    }
    m_soucet += soucet % Modul;
    for (; i < n; ++i)
        pridejKod(b[i]);
    m_soucet %= Modul; // keeps the sum far from overflowing between pieces
}

void PrubeznySoucet::pridej(QStringView text)
{
    const auto kod = [](QChar c) -> quint64 {
        return c.unicode() < 0x80 ? c.unicode() : static_cast<quint64>(KodCp1250(c));
    };
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (; i < n && m_vaha != 0; ++i)
        pridejKod(static_cast<int>(kod(text[i])));
    quint64 soucet = 0;
    for (; i + 6 <= n; i += 6) {
        soucet += kod(text[i]) + 2 * kod(text[i + 1]) + 3 * kod(text[i + 2]) +
                  4 * kod(text[i + 3]) + 5 * kod(text[i + 4]) + 6 * kod(text[i + 5]);
    }
    m_soucet += soucet % Modul;
    for (; i < n; ++i)
        pridejKod(static_cast<int>(kod(text[i])));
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
