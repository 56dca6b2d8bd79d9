#include "label/Poradi.h"

#include "common/Soubory.h"
#include "database/DelkaSouboru.h"
#include "label/Gs1.h"

#include <QStringList>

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
    const QStringList kusy = evidence.split(QStringLiteral("<td>"));
    if (kusy.size() == 1)
        return 1;
    // Every row has eleven cells and the SSCC is the first, so the last row's SSCC begins the
    // piece ten before the last. A page damaged so much that there is no such piece has no
    // serial to offer, which reads as 0, as any other garbage in the cell does.
    const qsizetype index = kusy.size() - 1 - 10;
    if (index < 0)
        return 1;
    const QString& bunka = kusy[index];
    const qsizetype zacatek = CisloFirmy().size() + 4; // 0-based: extension + prefix + company
    return CeleCisloNaZacatku(QStringView(bunka).mid(zacatek, gs1::SirkaPoradi)) + 1;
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
