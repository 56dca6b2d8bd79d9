#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

// GS1-128: Code 128 that begins with Start C and FNC1. The symbols are chosen pair by pair in
// code set C; the first pair with a character other than a digit switches to code set B for
// the rest of the data, and there is no switch back. "--" in the data is the FNC1 separator.

namespace code128 {
inline constexpr int KodB = 100;
inline constexpr int Fnc1 = 102;
inline constexpr int StartC = 105;
inline constexpr int Stop = 106;
} // namespace code128

/// Why a data string has no barcode.
enum class ChybaKodu {
    Zadna,
    PrazdnaData,     ///< nothing to encode
    ChybiAi,         ///< the data does not begin with the two digits of an AI
    ZnakMimoSadu,    ///< a character outside the printable ASCII range 32–126
    OddelovacMimoPar ///< a "--" that would be read as two hyphens, not as the separator
};

/// The symbols of one GS1-128 barcode, or why there is none. A small value: the symbols of
/// a logistic label's data strings fit without a heap allocation.
struct KodGs1128 {
    ChybaKodu chyba = ChybaKodu::Zadna;
    qsizetype pozice = -1;               ///< 0-based position in the data of the character at fault
    QVarLengthArray<quint8, 64> hodnoty; ///< every symbol value from Start C to Stop

    bool platny() const { return chyba == ChybaKodu::Zadna; }
    /// The check symbol (0–102); only for a valid code.
    int kontrolniSymbol() const { return hodnoty[hodnoty.size() - 2]; }
    /// Width in modules: eleven a symbol, thirteen for Stop.
    int sirka() const { return hodnoty.isEmpty() ? 0 : 11 * int(hodnoty.size() - 1) + 13; }
    /// The data's symbols as text, two characters each: "00"–"99", "--" (FNC1), "BB" (code B).
    QString symbolovyText() const;
    /// The module row, one character a module: '1' bar, '0' space.
    QByteArray moduly() const;
};

/// Encodes a barcode data string. Data the symbology cannot carry faithfully gives an invalid
/// code with the reason and position, never a barcode that would read differently.
KodGs1128 ZakodujGs1128(QStringView data);

/// The eleven modules of a symbol value 0–105, or the thirteen of Stop (106), as '1' and '0'.
QByteArrayView VzorSymbolu(int hodnota);

/// A Czech sentence saying why the data of an invalid code cannot be encoded.
QString PopisChyby(const KodGs1128& kod, QStringView data);
