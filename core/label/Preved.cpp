#include "label/Preved.h"

#include "common/Soubory.h"
#include "label/Bitmapa.h"
#include "label/Gs1.h"

VysledekPrevodu ZapisKod(const QString& slozka, QStringView data)
{
    VysledekPrevodu vysledek;
    const KodGs1128 kod = ZakodujGs1128(data);
    if (!kod.platny()) {
        vysledek.chyba = VysledekPrevodu::Chyba::NelzeZakodovat;
        vysledek.popis = PopisChyby(kod, data);
        return vysledek;
    }
    vysledek.sirka = kod.sirka();
    // What bezBlbych reserves, the length of the data, mostly leaves room for the suffix.
    vysledek.soubor = bezBlbych(data);
    vysledek.soubor += QStringLiteral(".bmp");
    // The bitmaps are the program's own, named by it and made anew for every job, so the name
    // is used as it is and the file written in place.
    QString cesta;
    cesta.reserve(slozka.size() + 1 + vysledek.soubor.size());
    cesta += slozka;
    cesta += u'/';
    cesta += vysledek.soubor;
    vysledek.bitmapa = BitmapaKodu(kod);
    if (!ZapisPrimo(cesta, vysledek.bitmapa)) {
        vysledek.chyba = VysledekPrevodu::Chyba::NelzeZapsat;
        vysledek.popis = QStringLiteral("Soubor %1 nelze zapsat.").arg(cesta);
    }
    return vysledek;
}

VysledekPrevodu Preved(const ProgramFolder& slozka, QStringView data)
{
    return ZapisKod(slozka.cesta(CestaKodu), data);
}
