#include "label/Poradi.h"

#include "common/CasySouboru.h"
#include "common/CiselnyPrefix.h"
#include "common/DelkaSouboru.h"
#include "common/Soubory.h"
#include "label/Gs1.h"

#include <QFileInfo>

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

qint64 PoradiZaJednotkami(const QString& evidence)
{
    qint64 poradi = PoradiZEvidence(evidence);
    const QString zacatek = gs1::RozsirujiciCislice + gs1::Prefix + CisloFirmy();
    const qsizetype delka = zacatek.size() + gs1::SirkaPoradi + 1;
    for (qsizetype i = evidence.indexOf(zacatek); i >= 0 && i + delka <= evidence.size();
         i = evidence.indexOf(zacatek, i + 1)) {
        const QStringView sscc = QStringView(evidence).sliced(i, delka);
        // Only a whole SSCC counts: not a longer run of digits, nor one with a wrong check digit.
        if ((i + delka < evidence.size() && evidence[i + delka].isDigit()) ||
            (i > 0 && evidence[i - 1].isDigit()) || !OverKontrolniCislici(sscc))
            continue;
        poradi = qMax(poradi, sscc.sliced(zacatek.size(), gs1::SirkaPoradi).toLongLong() + 1);
    }
    return poradi;
}

qint32 NactiPoradi(const ProgramFolder& slozka, Obsluha& obsluha)
{
    DelkaSouboru(slozka, CestaEvidence, obsluha);
    qint64 poradi = PoradiZaJednotkami(Nacist(slozka, CestaEvidence));
    // The archive page of the current block does not exist while the page is whole; where it
    // does, the page lost rows, and the archive tells the lowest serial still free. Looked up
    // under the name the program writes: listing a folder of a thousand pages costs more.
    const QString slozkaArchivu = QStringLiteral("\\Evidence");
    if (poradi >= 1 &&
        QFileInfo::exists(slozka.cesta(slozkaArchivu) + QStringLiteral("/evidence-") +
                          QString::number((poradi - 1) / 1000) + QStringLiteral(".html")))
        poradi = qMax(poradi,
                      PoradiZaArchivem(CasyRady(slozka, slozkaArchivu, QStringLiteral("evidence-"),
                                                QStringLiteral(".html"))
                                           .size()));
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
