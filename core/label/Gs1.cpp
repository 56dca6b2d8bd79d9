/*
 * Builds the values of a logistic label's GS1 application identifiers and groups them into the
 * symbols C1a, C1b, C2 and C3. Each Data function hands its symbol to DataSymbolu for the barcode
 * data string. Helpers pad numbers to fixed widths and give digit values of odd length a leading
 * zero.
 */
#include "label/Gs1.h"

#include "Konfigurace.h"

#include <cmath>

namespace {

bool JenCislice(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString Doplnene(qint64 hodnota, int sirka)
{
    return QStringLiteral("%1").arg(hodnota, sirka, 10, QLatin1Char('0'));
}

} // namespace

QString CisloFirmy()
{
    return QString::fromLatin1(konfigurace::CisloFirmy);
}

QString bezBlbych(QStringView text)
{
    QString cislice;
    cislice.reserve(text.size());
    // Keeps only digits: "85 9-12" gives "85912".
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            cislice += c;
    }
    return cislice;
}

QString SudaDelka(const QString& hodnota)
{
    // "123" becomes "0123"; "" and "12A" are returned as they are.
    if (!hodnota.isEmpty() && hodnota.size() % 2 == 1 && JenCislice(hodnota))
        return u'0' + hodnota;
    return hodnota;
}

QString Gtin14(const QString& gtin)
{
    // AI 01 and 02 are fixed at 14 digits: a shorter value would let a scanner take the digits
    // of the next AI into the GTIN.
    return gtin.rightJustified(14, u'0');
}

std::optional<QString> Sscc(qint64 poradi)
{
    // Seven digits is the serial's width inside the SSCC, so a larger serial would lengthen the
    // number.
    if (poradi < 0 || poradi > 9999999)
        return std::nullopt;
    // Extension digit, prefix, company number and the zero-padded serial (42 gives "0000042"),
    // then the check digit that KontrolniCislice computes over them.
    const QString data =
        gs1::RozsirujiciCislice + gs1::Prefix + CisloFirmy() + Doplnene(poradi, gs1::SirkaPoradi);
    return data + QString::number(KontrolniCislice(data));
}

std::optional<QString> Hmotnost6(double kg)
{
    // 12.5 kg gives 1250 hundredths, "001250"; 9999.99 kg gives 999999, the largest value that
    // fits.
    const double setiny = std::round(kg * 100.0);
    if (!(setiny >= 0.0 && setiny <= 999999.0)) // also refuses NaN
        return std::nullopt;
    return Doplnene(static_cast<qint64>(setiny), 6);
}

QString DatumAi(QDate datum)
{
    return datum.toString(QStringLiteral("yyMMdd"));
}

QString KodAi(AiData ai)
{
    switch (ai) {
    case AiData::Vyroba11:
        return QStringLiteral("11");
    case AiData::Baleni13:
        return QStringLiteral("13");
    case AiData::MinimalniTrvanlivost15:
        return QStringLiteral("15");
    case AiData::Spotrebujte17:
        return QStringLiteral("17");
    }
    Q_UNREACHABLE();
}

SymbolGs1 SymbolC1a(const QString& gtin, bool jedinaObchodniJednotka, int pocet, AiHmotnosti ai,
                    const QString& hmotnost6)
{
    SymbolGs1 symbol;
    // The AI depends on the case, but the GTIN is padded to 14 digits either way.
    symbol.append(
        {jedinaObchodniJednotka ? QStringLiteral("01") : QStringLiteral("02"), Gtin14(gtin)});
    // A count of 5 goes out as "05", a count of 12 as "12".
    if (!jedinaObchodniJednotka)
        symbol.append({QStringLiteral("37"), SudaDelka(QString::number(pocet))});
    symbol.append({ai == AiHmotnosti::Cista3102 ? QStringLiteral("3102") : QStringLiteral("3302"),
                   hmotnost6});
    return symbol;
}

SymbolGs1 SymbolC1b(AiData ai, QDate datum, const QString& sarze)
{
    // The date AI always comes first; a batch made only of digits and of odd length gets a leading
    // zero.
    SymbolGs1 symbol{{KodAi(ai), DatumAi(datum)}};
    if (!sarze.isEmpty())
        symbol.append({QStringLiteral("10"), SudaDelka(sarze)});
    return symbol;
}

SymbolGs1 SymbolC2(const QString& sscc, bool ai90, const QString& eanSpotrebitelske)
{
    // Built on C3, so the SSCC always leads and AI 90 follows it.
    SymbolGs1 symbol = SymbolC3(sscc);
    if (ai90)
        symbol.append({QStringLiteral("90"), SudaDelka(eanSpotrebitelske)});
    return symbol;
}

SymbolGs1 SymbolC3(const QString& sscc)
{
    return {{QStringLiteral("00"), sscc}};
}

QString DataC1a(const QString& gtin, bool jedinaObchodniJednotka, int pocet, AiHmotnosti ai,
                const QString& hmotnost6)
{
    return DataSymbolu(SymbolC1a(gtin, jedinaObchodniJednotka, pocet, ai, hmotnost6));
}

QString DataC1b(AiData ai, QDate datum, const QString& sarze)
{
    return DataSymbolu(SymbolC1b(ai, datum, sarze));
}

QString DataC2(const QString& sscc, bool ai90, const QString& eanSpotrebitelske)
{
    return DataSymbolu(SymbolC2(sscc, ai90, eanSpotrebitelske));
}

QString DataC3(const QString& sscc)
{
    return DataSymbolu(SymbolC3(sscc));
}
