/*
 * Copies the product, customer and settings files to their backup names in that order, each
 * through KopirujSoubor.
 */
#include "database/Zaloha.h"

#include "common/Soubory.h"
#include "database/FormatDatabaze.h"

void ZalohujDatabazi(const ProgramFolder& slozka)
{
    KopirujSoubor(slozka, databaze::SouborVyrobku, databaze::ZalohaVyrobku);
    KopirujSoubor(slozka, databaze::SouborOdberatelu, databaze::ZalohaOdberatelu);
    KopirujSoubor(slozka, databaze::SouborPrepinacu, databaze::ZalohaPrepinacu);
}
