/*
 * Builds the file names of archive pages and the fixed head that every register page starts with.
 */
#include "register/StrankaEvidence.h"

QString JmenoArchivniStranky(qint64 k)
{
    return evidence::PredponaArchivu + QString::number(k) + evidence::PriponaArchivu;
}

QString HlavickaStranky(const QString& odkaz)
{
    // The charset matches the windows-1250 bytes that pages are written in. The style strikes
    // through rows marked "vyrazena".
    return QStringLiteral("<title>Evidence logistických jednotek</title><meta "
                          "charset=\"windows-1250\"><style>td,tr{font-size:8pt;font-family:Arial}"
                          ".vyrazena td{text-decoration:line-through}</style><a href=\"") +
           odkaz +
           QStringLiteral("\">Předchozí evidence z archivu</a><table width=\"100%\" border=\"1\" "
                          "style=\"border-collapse:collapse\">");
}
