#include "label/Poradi.h"

#include "common/Soubory.h"
#include "database/DelkaSouboru.h"
#include "label/Gs1.h"

namespace {

// The leading whole number of a text: optional spaces, an optional sign and digits. A text
// without one reads as 0. The text is at most a few characters, so no overflow is possible.
qint64 CeleCisloNaZacatku(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool zaporne = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        zaporne = text[i++] == u'-';
    qint64 hodnota = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        hodnota = hodnota * 10 + (text[i].unicode() - u'0');
    return zaporne ? -hodnota : hodnota;
}

} // namespace

qint64 PoradiZEvidence(const QString& evidence)
{
    // Split at every "<td>", the last row's SSCC begins the piece ten before the last (every
    // row has eleven cells and the SSCC is the first): the piece after the eleventh "<td>"
    // from the end. Found from the end, as a register page holds a thousand rows. A page
    // without "<td>" gives 1; a page damaged so much that there is no such piece has no
    // serial to offer, which reads as 0, as any other garbage in the cell does.
    const QString td = QStringLiteral("<td>");
    qsizetype konec = evidence.size();
    qsizetype pozice = -1;
    for (int i = 0; i < 11; ++i) {
        pozice = konec > 0 ? evidence.lastIndexOf(td, konec - 1) : -1;
        if (pozice < 0) {
            // Fewer than eleven: with ten the piece is the text before the first; with fewer
            // (none: a page without rows) there is no such piece.
            if (i < 10)
                return 1;
            pozice = -static_cast<qsizetype>(td.size());
            break;
        }
        konec = pozice;
    }
    const QStringView bunka = QStringView(evidence).sliced(pozice + td.size());
    const qsizetype zacatek = CisloFirmy().size() + 4; // 0-based: extension + prefix + company
    return CeleCisloNaZacatku(bunka.mid(zacatek, gs1::SirkaPoradi)) + 1;
}

qint32 NactiPoradi(const ProgramFolder& slozka, Obsluha& obsluha)
{
    DelkaSouboru(slozka, CestaEvidence, obsluha);
    const qint64 poradi = PoradiZEvidence(Nacist(slozka, CestaEvidence));
    if (poradi > gs1::MaximalniPoradi) {
        obsluha.Zprava(QStringLiteral("Byl překročen maximální SSCC, Vardek se ukončí."),
                       NazevProgramu, Ikona::Zadna);
        throw KonecProgramu{};
    }
    if (poradi < -1) {
        obsluha.Zprava(QStringLiteral("Byl podkročen minimální SSCC, Vardek se ukončí."),
                       NazevProgramu, Ikona::Zadna);
        throw KonecProgramu{};
    }
    return static_cast<qint32>(poradi);
}
