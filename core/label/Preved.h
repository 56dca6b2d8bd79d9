#pragma once

#include "common/ProgramFolder.h"
#include "label/Code128.h"

#include <QString>
#include <QStringView>

/// Relative path of the folder that holds the barcode bitmaps of the last job.
inline const QString CestaKodu = QStringLiteral("\\Uloziste\\Kody");

/// What writing one barcode bitmap came to.
struct VysledekPrevodu {
    enum class Chyba { Zadna, NelzeZakodovat, NelzeZapsat } chyba = Chyba::Zadna;
    int sirka = 0;      ///< width of the barcode in modules
    QString soubor;     ///< the bitmap's file name, bezBlbych(data) + ".bmp"
    QString popis;      ///< why there is no bitmap, in Czech
    QByteArray bitmapa; ///< the bytes written, for reading them back

    bool ok() const { return chyba == Chyba::Zadna; }
};

/// Encodes the data as GS1-128 and writes its bitmap into a directory as bezBlbych(data) +
/// ".bmp", replacing a file of that name. Writes nothing for data it cannot encode.
VysledekPrevodu ZapisKod(const QString& slozka, QStringView data);

/// ZapisKod into the program folder's "\Uloziste\Kody".
VysledekPrevodu Preved(const ProgramFolder& slozka, QStringView data);
