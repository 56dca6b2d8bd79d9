#pragma once

#include "common/KontrolniCislice.h"
#include "label/PravidlaGs1.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

// GS1 numbers of a logistic label: check digits, the SSCC, the value formats of the
// application identifiers (AI) and the barcode data strings. In a data string "--" stands for
// the FNC1 separator that ends a variable-length value.

namespace gs1 {
/// Extension digit of every SSCC.
inline const QString RozsirujiciCislice = QStringLiteral("3");
/// GS1 country prefix of every SSCC.
inline const QString Prefix = QStringLiteral("859");
/// Width of the serial inside an SSCC: 13 digits less the company number.
inline constexpr int SirkaPoradi = 7;
/// Highest serial a logistic unit may receive.
inline constexpr qint32 MaximalniPoradi = 1000000;
} // namespace gs1

/// The company number compiled into every SSCC (six digits).
QString CisloFirmy();

/// The decimal digits of a text, in order; everything else dropped.
QString bezBlbych(QStringView text);

/// Even-length form: a value of digits whose length is odd gets one leading "0"; any other
/// value is returned unchanged.
QString SudaDelka(const QString& hodnota);

/// A GTIN in the 14-digit form that AI 01 and AI 02 require: left-padded with "0" (an EAN-8,
/// a UPC-A of 12 digits and an EAN-13 all become 14 digits; a GTIN-14 stays as it is).
QString Gtin14(const QString& gtin);

/// The 18-digit SSCC of a serial, or nothing for a serial that does not fit its 7 digits
/// (below 0 or above 9999999).
std::optional<QString> Sscc(qint64 poradi);

/// The six-digit form of a weight in kg (hundredths of a kg, zero-padded: 12.5 → "001250"), or
/// nothing for a negative weight or one of 10000 kg and more.
std::optional<QString> Hmotnost6(double kg);

/// A date as it stands in an AI: "yymmdd".
QString DatumAi(QDate datum);

/// Which weight a label carries.
enum class AiHmotnosti { Cista3102, Hruba3302 };

/// Which date a label carries.
enum class AiData { Vyroba11, Baleni13, MinimalniTrvanlivost15, Spotrebujte17 };

/// The two digits of a date AI.
QString KodAi(AiData ai);

/// C1a: product, count and weight. AI 01 and no count when a full pallet holds exactly one
/// trade unit, else AI 02 and AI 37; the GTIN always has 14 digits.
SymbolGs1 SymbolC1a(const QString& gtin, bool jedinaObchodniJednotka, int pocet, AiHmotnosti ai,
                    const QString& hmotnost6);

/// C1b: the date and, when there is one, the batch, which always comes last.
SymbolGs1 SymbolC1b(AiData ai, QDate datum, const QString& sarze);

/// C2: the SSCC and, when the customer wants it, AI 90 with the consumer-unit EAN.
SymbolGs1 SymbolC2(const QString& sscc, bool ai90, const QString& eanSpotrebitelske);

/// C3: the SSCC alone.
SymbolGs1 SymbolC3(const QString& sscc);

/// The data string of SymbolC1a, the count ended by the separator.
QString DataC1a(const QString& gtin, bool jedinaObchodniJednotka, int pocet, AiHmotnosti ai,
                const QString& hmotnost6);

/// The data string of SymbolC1b.
QString DataC1b(AiData ai, QDate datum, const QString& sarze);

/// The data string of SymbolC2.
QString DataC2(const QString& sscc, bool ai90, const QString& eanSpotrebitelske);

/// The data string of SymbolC3.
QString DataC3(const QString& sscc);
