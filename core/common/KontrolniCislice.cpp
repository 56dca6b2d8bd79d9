#include "common/KontrolniCislice.h"

int KontrolniCislice(QStringView cislice)
{
    int soucet = 0;
    for (qsizetype i = 0; i < cislice.size(); ++i) {
        const int cislice1 = cislice[i].unicode() - u'0';
        soucet += (i % 2 == 0) ? 3 * cislice1 : cislice1; // position i + 1 odd: weight 3
    }
    return (10 - soucet % 10) % 10;
}

bool OverKontrolniCislici(QStringView kod)
{
    if (kod.isEmpty())
        return false;
    // Padding an odd length with "0" puts weight 3 on the digit just before the check digit,
    // and on every second one to the left; counted from the right, no copy is needed. The
    // digits are tested in the same pass: as unsigned values, everything else exceeds 9.
    const char16_t* const data = kod.utf16();
    const unsigned kontrolni = data[kod.size() - 1] - unsigned(u'0');
    quint64 soucet = 0;
    bool jenCislice = kontrolni <= 9;
    qsizetype i = kod.size() - 2;
    for (; i >= 1; i -= 2) {
        const unsigned trojnasobna = data[i] - unsigned(u'0');
        const unsigned jednoducha = data[i - 1] - unsigned(u'0');
        jenCislice = jenCislice && trojnasobna <= 9 && jednoducha <= 9;
        soucet += 3 * trojnasobna + jednoducha;
    }
    if (i == 0) {
        const unsigned trojnasobna = data[0] - unsigned(u'0');
        jenCislice = jenCislice && trojnasobna <= 9;
        soucet += 3 * trojnasobna;
    }
    return jenCislice && kontrolni == (10 - soucet % 10) % 10;
}
