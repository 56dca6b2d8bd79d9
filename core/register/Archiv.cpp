#include "register/Archiv.h"

#include <QStringList>

QString RadekArchivu(const QString& jmeno, const QString& stranka)
{
    // Split at every "<td>": p1 begins with the first unit's SSCC and p4 with its delivery
    // date; p(n−10) and p(n−7) are the same cells of the last unit.
    const QStringList p = stranka.split(QStringLiteral("<td>"));
    const qsizetype n = p.size() - 1;
    const auto bunka = [&](qsizetype i, qsizetype delka) {
        return i >= 1 && i <= n ? p[i].left(delka) : QStringLiteral("-");
    };
    return QStringLiteral("<a href=\"") + jmeno + QStringLiteral("\">SSCC od ") + bunka(1, 18) +
           QStringLiteral(" do ") + bunka(n - 10, 18) + QStringLiteral(", s daty dodání od ") +
           bunka(4, 10) + QStringLiteral(" do ") + bunka(n - 7, 10) + QStringLiteral("</a><br>");
}

ZapisDoEvidence::ArchivniStranka Rotuj(qint64 s, QString& stranka, QString& index)
{
    const qint64 k = s / 1000 - 1;
    const QString jmeno = JmenoArchivniStranky(k);
    ZapisDoEvidence::ArchivniStranka archivni{k, stranka};
    index += RadekArchivu(jmeno, stranka);
    stranka = HlavickaStranky(jmeno);
    return archivni;
}

StrankaBloku StrankaProBlok(qint64 blok, qint64 aktualniBlok)
{
    if (blok == aktualniBlok)
        return {evidence::Stranka, QString(), QString()};
    const QString jmeno = JmenoArchivniStranky(blok);
    return {evidence::SlozkaEvidence + u'\\' + jmeno, evidence::SlozkaZalohy + u'\\' + jmeno,
            QStringLiteral("-") + QString::number(blok)};
}

ZapisDoEvidence ZapisRadky(const QString& stranka, const QString& index, const QStringList& radky,
                           qint64 poradi)
{
    ZapisDoEvidence zapis{stranka, index, {}, 0};
    for (qsizetype i = 0; i < radky.size(); ++i) {
        const qint64 s = poradi + i;
        bool rotovano = false;
        // A serial of 0 or below has no block to close: the first page holds the units below
        // 1000, so only positive multiples of 1000 start a new page.
        if (s > 0 && s % 1000 == 0) {
            zapis.archivni.append(Rotuj(s, zapis.stranka, zapis.index));
            zapis.zvyraznitRadku = 0;
            rotovano = true;
        }
        if (s % 20 == 0 || rotovano) {
            zapis.stranka += evidence::RadekZahlavi;
            ++zapis.zvyraznitRadku;
        }
        zapis.stranka += radky[i];
        ++zapis.zvyraznitRadku;
    }
    return zapis;
}
