#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

// The GS1 rules of the element strings a label carries, after the GS1 General Specifications:
// each application identifier (AI) the program writes with its length, its characters, its
// check digit or date, and the rules that tie the AIs of one label together. A label job checks
// every unit against them before anything is written, so no label that a scanner would read
// otherwise than meant ever reaches the printer.

/// One element string: an AI and its value.
struct PrvekGs1 {
    QString ai;
    QString hodnota;

    bool operator==(const PrvekGs1&) const = default;
};

/// The element strings of one barcode, in their order.
using SymbolGs1 = QList<PrvekGs1>;

/// What the GS1 rules say of one AI.
struct PravidloAi {
    QStringView ai;
    int minDelka;          ///< fewest characters of the value
    int maxDelka;          ///< most characters; equal to minDelka for a fixed-length AI
    bool cislice;          ///< digits only; otherwise GS1 character set 82
    bool kontrolniCislice; ///< the last digit is the GS1 check digit of the others
    bool datum;            ///< a date YYMMDD; day 00 stands for the last day of the month

    bool pevnaDelka() const { return minDelka == maxDelka; }
};

/// The rule of an AI the program writes, or nullptr for any other AI.
const PravidloAi* PravidloProAi(QStringView ai);

/// Most data characters of one GS1-128 symbol, FNC1 separators included.
inline constexpr int MaxZnakuSymbolu = 48;

/// The data string of a barcode: AIs and values without parentheses, with the separator "--"
/// (FNC1) after each variable-length value that is not the last.
QString DataSymbolu(const SymbolGs1& symbol);

/// The text printed under a barcode: each AI in parentheses followed by its value.
QString TextSymbolu(const SymbolGs1& symbol);

/// A broken rule: the AI it concerns and the rule in Czech, as the operator reads it.
struct PoruseniGs1 {
    QString ai;
    QString pravidlo;

    bool operator==(const PoruseniGs1&) const = default;
};

/// The first rule the value of one element string breaks, or nothing.
std::optional<PoruseniGs1> KontrolaPrvku(const PrvekGs1& prvek);

/// The first rule one barcode breaks: its element strings, its data string (which must be
/// exactly the element strings, FNC1 after every variable-length value that is not last) and
/// its number of data characters; or nothing.
std::optional<PoruseniGs1> KontrolaSymbolu(const SymbolGs1& symbol, QStringView data);

/// The first rule the barcodes of one label break together: an AI twice with different values,
/// or an AI without the AIs it requires or with one it excludes; or nothing.
std::optional<PoruseniGs1> KontrolaEtikety(const QList<SymbolGs1>& symboly);

/// The operator's message that refuses a label job: the unit by its number in the job (from 1)
/// and its SSCC, the AI and the broken rule.
QString ZpravaGs1(int jednotka, const QString& sscc, const PoruseniGs1& poruseni);
