/*
 * Encodes GS1-128 data strings into Code 128 symbol values, says why a string cannot be encoded,
 * and expands values into bar-and-space modules. The width table is expanded into module patterns
 * once, at compile time, and VzorSymbolu hands them to moduly and to bitmap writers. ZakodujGs1128
 * fills a KodGs1128 from Start C to Stop or returns only an error and position. PopisChyby needs
 * the same data string the code was made from, to name the character at fault.
 */
#include "label/Code128.h"

#include <array>

namespace {

// Bar and space widths of the Code 128 symbols 0–106 (ISO/IEC 15417), starting with a bar.
constexpr std::array<const char*, 107> sirky = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312",  "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122",  "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122",  "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123",  "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",  "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311",  "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411",  "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412",  "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",  "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211",  "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113",  "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};

// The module patterns, expanded once from the widths: 11 modules a symbol, 13 for Stop.
struct TabulkaVzoru {
    // Thirteen slots fit the longest pattern, Stop; shorter symbols leave the rest unused, and
    // delky says how many count.
    std::array<std::array<char, 13>, 107> vzory{};
    std::array<int, 107> delky{};

    constexpr TabulkaVzoru()
    {
        for (size_t hodnota = 0; hodnota < 107; ++hodnota) {
            size_t n = 0;
            char modul = '1';
            // Each digit is a run length, and runs alternate from bar to space: "212222" expands
            // to "11011001100".
            for (const char* s = sirky[hodnota]; *s; ++s) {
                for (int k = 0; k < *s - '0'; ++k)
                    vzory[hodnota][n++] = modul;
                modul = modul == '1' ? '0' : '1';
            }
            delky[hodnota] = static_cast<int>(n);
        }
    }
};

constexpr TabulkaVzoru tabulka;
// Checks at compile time that the expansion gives the lengths that sirka() assumes.
static_assert(tabulka.delky[0] == 11 && tabulka.delky[105] == 11 && tabulka.delky[106] == 13);

bool JeCislice(QChar c)
{
    return c >= u'0' && c <= u'9';
}

KodGs1128 Chyba(ChybaKodu chyba, qsizetype pozice)
{
    KodGs1128 kod;
    kod.chyba = chyba;
    kod.pozice = pozice;
    return kod;
}

} // namespace

QByteArrayView VzorSymbolu(int hodnota)
{
    Q_ASSERT(hodnota >= 0 && hodnota <= code128::Stop);
    const auto i = static_cast<size_t>(hodnota);
    return QByteArrayView(tabulka.vzory[i].data(), tabulka.delky[i]);
}

KodGs1128 ZakodujGs1128(QStringView data)
{
    if (data.isEmpty())
        return Chyba(ChybaKodu::PrazdnaData, -1);
    // Position 1 when only the second character fails, else 0; the message for this error does not
    // use it.
    if (data.size() < 2 || !JeCislice(data[0]) || !JeCislice(data[1]))
        return Chyba(ChybaKodu::ChybiAi, JeCislice(data[0]) ? 1 : 0);
    for (qsizetype i = 0; i < data.size(); ++i) {
        // A character outside 32–126 has no code set B value (character minus 32), so it is
        // refused before any symbol is emitted.
        if (data[i].unicode() < 32 || data[i].unicode() > 126)
            return Chyba(ChybaKodu::ZnakMimoSadu, i);
    }

    KodGs1128 kod;
    auto& h = kod.hodnoty;
    h.reserve(data.size() + 5);
    h.append(code128::StartC);
    h.append(code128::Fnc1);
    bool sadaC = true;
    // Stays at data.size() while everything fits set C, so the later search for "--" starts past
    // the end and finds nothing.
    qsizetype prepnutoNa = data.size(); // where code set B begins
    const auto pridejB = [&h](QChar c) { h.append(static_cast<quint8>(c.unicode() - 32)); };

    const qsizetype paru = data.size() / 2;
    for (qsizetype p = 0; p < paru; ++p) {
        const QChar a = data[2 * p];
        const QChar b = data[2 * p + 1];
        if (sadaC) {
            // A "--" that falls on a pair boundary while in set C becomes FNC1.
            if (a == u'-' && b == u'-') {
                h.append(code128::Fnc1);
                continue;
            }
            if (JeCislice(a) && JeCislice(b)) {
                h.append(static_cast<quint8>((a.unicode() - u'0') * 10 + (b.unicode() - u'0')));
                continue;
            }
            // The first pair that is neither two digits nor "--" switches to set B for good, and
            // both of its characters go out in set B, a digit too: "10A5" gives 10, KodB, 33, 21.
            h.append(code128::KodB);
            sadaC = false;
            prepnutoNa = 2 * p;
        }
        pridejB(a);
        pridejB(b);
    }
    // A last odd character cannot form a set C pair, so it always goes out in set B, after a KodB
    // if the data was still in set C.
    if (data.size() % 2 == 1) {
        if (sadaC) {
            h.append(code128::KodB);
            prepnutoNa = data.size() - 1;
        }
        pridejB(data.back());
    }

    // In code set B a "--" would print as two hyphens; the caller meant a separator.
    const qsizetype oddelovacVB = data.indexOf(u"--", prepnutoNa);
    // The search starts where set B begins, so FNC1 pairs already placed in set C are not matched.
    if (oddelovacVB >= 0)
        return Chyba(ChybaKodu::OddelovacMimoPar, oddelovacVB);

    // Start C and the leading FNC1 weigh 1; the data's k-th symbol (from 0) weighs k + 2.
    int soucet = code128::StartC + code128::Fnc1;
    // For "0112": (105 + 102 + 2·1 + 3·12) % 103 = 245 % 103 = 39, the check symbol placed before
    // Stop.
    for (qsizetype k = 2; k < h.size(); ++k)
        soucet += static_cast<int>(k) * h[k];
    h.append(static_cast<quint8>(soucet % 103));
    h.append(code128::Stop);
    return kod;
}

QString KodGs1128::symbolovyText() const
{
    QString text;
    // Skips Start C, the leading FNC1, the check symbol and Stop; after "BB" the pairs are set B
    // values (character minus 32), not digits of the data.
    for (qsizetype k = 2; k + 2 < hodnoty.size(); ++k) {
        const int hodnota = hodnoty[k];
        if (hodnota == code128::KodB)
            text += QStringLiteral("BB");
        else if (hodnota == code128::Fnc1)
            text += QStringLiteral("--");
        else
            text += QStringLiteral("%1").arg(hodnota, 2, 10, QLatin1Char('0'));
    }
    return text;
}

QByteArray KodGs1128::moduly() const
{
    QByteArray radek;
    // sirka() is the exact length of the row, so the concatenation needs only one allocation.
    radek.reserve(sirka());
    for (const quint8 hodnota : hodnoty)
        radek += VzorSymbolu(hodnota);
    return radek;
}

QString PopisChyby(const KodGs1128& kod, QStringView data)
{
    switch (kod.chyba) {
    case ChybaKodu::Zadna:
        return {};
    case ChybaKodu::PrazdnaData:
        return QStringLiteral("Data čárového kódu jsou prázdná.");
    case ChybaKodu::ChybiAi:
        return QStringLiteral("Data čárového kódu musí začínat dvěma číslicemi aplikačního "
                              "identifikátoru.");
    case ChybaKodu::ZnakMimoSadu:
        // pozice indexes into data, so data must be the string the code was made from; the
        // sentence shows the position counted from 1.
        return QStringLiteral("Znak „%1“ na %2. místě nelze zakódovat do čárového kódu "
                              "GS1-128 (povoleny jsou jen znaky ASCII bez diakritiky).")
            .arg(data.at(kod.pozice))
            .arg(kod.pozice + 1);
    case ChybaKodu::OddelovacMimoPar:
        return QStringLiteral("Oddělovač „--“ na %1. místě nelze zakódovat jako FNC1; musí "
                              "následovat číselnou hodnotu sudé délky.")
            .arg(kod.pozice + 1);
    }
    // Every enumerator returns above, so control gets here only with a value outside the enum.
    Q_UNREACHABLE();
}
