#include "common/KontrolniSoucet.h"

#include "common/Text1250.h"

namespace {
constexpr quint64 Modul = 1069;
} // namespace

void PrubeznySoucet::pridej(QByteArrayView bajty)
{
    for (const char c : bajty)
        pridejKod(static_cast<unsigned char>(c));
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
