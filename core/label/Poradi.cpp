#include "label/Poradi.h"

#include "common/CiselnyPrefix.h"
#include "common/Soubory.h"
#include "database/DelkaSouboru.h"
#include "label/Gs1.h"

#include <cmath>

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
    // The leading number of the seven serial digits; garbage reads as 0. Seven characters
    // cannot overflow.
    const double cislo = CiselnyPrefix(bunka.mid(zacatek, gs1::SirkaPoradi));
    return static_cast<qint64>(std::trunc(cislo)) + 1;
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
