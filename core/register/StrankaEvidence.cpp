#include "register/StrankaEvidence.h"

#include "register/Archiv.h"

QString JmenoArchivniStranky(qint64 k)
{
    return evidence::PredponaArchivu + QString::number(k) + evidence::PriponaArchivu;
}

QString HlavickaStranky(const QString& odkaz)
{
    return QStringLiteral("<title>Evidence logistických jednotek</title><meta "
                          "charset=\"windows-1250\"><style>td,tr{font-size:8pt;font-family:Arial}"
                          ".vyrazena td{text-decoration:line-through}</style><a href=\"") +
           odkaz +
           QStringLiteral("\">Předchozí evidence z archivu</a><table width=\"100%\" border=\"1\" "
                          "style=\"border-collapse:collapse\">");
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
