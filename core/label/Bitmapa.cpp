#include "label/Bitmapa.h"

#include <cstring>

namespace {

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

} // namespace

QByteArray BitmapaBmp(QByteArrayView moduly)
{
    constexpr quint32 hlavicka = 54;
    const auto delkaRadku = static_cast<quint32>(3 * moduly.size());
    const quint32 delkaDat = delkaRadku + (4 - delkaRadku % 4); // a full row still gets four

    QByteArray bmp(static_cast<qsizetype>(hlavicka + delkaDat), '\0');
    char* b = bmp.data();
    b[0] = 'B';
    b[1] = 'M';
    Zapis32(b + 2, hlavicka + delkaDat);
    Zapis32(b + 10, hlavicka);
    Zapis32(b + 14, 40);
    Zapis32(b + 18, static_cast<quint32>(moduly.size()));
    Zapis32(b + 22, 1);
    Zapis16(b + 26, 1);
    Zapis16(b + 28, 24);
    Zapis32(b + 34, delkaDat);
    Zapis32(b + 38, 2835);
    Zapis32(b + 42, 2835);

    char* pixel = b + hlavicka;
    for (const char modul : moduly) {
        std::memset(pixel, modul == '1' ? 0 : 255, 3);
        pixel += 3;
    }
    return bmp;
}
