#include "database/FormatDatabaze.h"

namespace {
const QString KonecRadku = QStringLiteral("\r\n");
} // namespace

QString UpravRadky(const QString& text)
{
    QString upraveny = text;
    upraveny.replace(QStringLiteral("\r\n\r\n"), KonecRadku);
    if (upraveny.endsWith(KonecRadku))
        upraveny.chop(2);
    return upraveny;
}

QChar OddelovacBunek(QStringView prvniRadek)
{
    return prvniRadek.contains(u'\t') ? QChar(u'\t') : QChar(u';');
}

Bunky RozdelBunky(QStringView radek, QChar oddelovac)
{
    Bunky bunky;
    qsizetype zacatek = 0;
    for (;;) {
        const qsizetype konec = radek.indexOf(oddelovac, zacatek);
        if (konec < 0) {
            bunky.append(radek.sliced(zacatek));
            return bunky;
        }
        bunky.append(radek.sliced(zacatek, konec - zacatek));
        zacatek = konec + 1;
    }
}

QStringView DalsiRadek(QStringView text, qsizetype& pozice)
{
    const qsizetype konec = text.indexOf(KonecRadku, pozice);
    if (konec < 0) {
        const QStringView radek = text.sliced(pozice);
        pozice = text.size() + 1;
        return radek;
    }
    const QStringView radek = text.sliced(pozice, konec - pozice);
    pozice = konec + 2;
    return radek;
}
