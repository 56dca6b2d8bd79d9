#include "label/Bitmapa.h"

#include <array>
#include <cstring>

namespace {

constexpr quint32 delkaHlavicky = 54;

void Zapis32(char* cil, quint32 hodnota)
{
    for (int i = 0; i < 4; ++i)
        cil[i] = static_cast<char>((hodnota >> (8 * i)) & 0xFF);
}

void Zapis16(char* cil, quint16 hodnota)
{
    cil[0] = static_cast<char>(hodnota & 0xFF);
    cil[1] = static_cast<char>(hodnota >> 8);
}

// A zeroed bitmap of the given width with its headers filled; the pixels start at offset 54.
QByteArray PrazdnaBitmapa(quint32 sirka)
{
    const quint32 delkaRadku = 3 * sirka;
    const quint32 delkaDat = delkaRadku + (4 - delkaRadku % 4); // a full row still gets four

    QByteArray bmp(static_cast<qsizetype>(delkaHlavicky + delkaDat), '\0');
    char* b = bmp.data();
    b[0] = 'B';
    b[1] = 'M';
    Zapis32(b + 2, delkaHlavicky + delkaDat);
    Zapis32(b + 10, delkaHlavicky);
    Zapis32(b + 14, 40);
    Zapis32(b + 18, sirka);
    Zapis32(b + 22, 1);
    Zapis16(b + 26, 1);
    Zapis16(b + 28, 24);
    Zapis32(b + 34, delkaDat);
    Zapis32(b + 38, 2835);
    Zapis32(b + 42, 2835);
    return bmp;
}

// The pixels of every symbol, three bytes a module, made once.
struct PixelySymbolu {
    std::array<std::array<char, 39>, 107> pixely{};

    PixelySymbolu()
    {
        for (int hodnota = 0; hodnota <= code128::Stop; ++hodnota) {
            const QByteArrayView vzor = VzorSymbolu(hodnota);
            for (qsizetype m = 0; m < vzor.size(); ++m)
                std::memset(&pixely[static_cast<size_t>(hodnota)][static_cast<size_t>(3 * m)],
                            vzor[m] == '1' ? 0 : 255, 3);
        }
    }
};

} // namespace

QByteArray BitmapaBmp(QByteArrayView moduly)
{
    QByteArray bmp = PrazdnaBitmapa(static_cast<quint32>(moduly.size()));
    char* pixel = bmp.data() + delkaHlavicky;
    for (const char modul : moduly) {
        std::memset(pixel, modul == '1' ? 0 : 255, 3);
        pixel += 3;
    }
    return bmp;
}

QByteArray BitmapaKodu(const KodGs1128& kod)
{
    static const PixelySymbolu tabulka;
    if (!kod.platny())
        return {};
    QByteArray bmp = PrazdnaBitmapa(static_cast<quint32>(kod.sirka()));
    char* pixel = bmp.data() + delkaHlavicky;
    // Every symbol but the last is eleven modules; fixed-size copies keep this a few moves.
    const qsizetype posledni = kod.hodnoty.size() - 1;
    for (qsizetype k = 0; k < posledni; ++k) {
        std::memcpy(pixel, tabulka.pixely[kod.hodnoty[k]].data(), 33);
        pixel += 33;
    }
    std::memcpy(pixel, tabulka.pixely[code128::Stop].data(), 39);
    return bmp;
}
