#pragma once

#include <QStringView>

// The GS1 mod-10 check digit, shared by every GS1 number the program reads or makes: the
// GTINs of the product file and the SSCCs of the labels and the register.

/// GS1 mod-10 check digit (0–9) of a string of digits: weight 3 on odd positions from the left.
int KontrolniCislice(QStringView cislice);

/// True when the last digit of a code of digits is the GS1 check digit of the rest, for codes
/// of any length (EAN-8, EAN-13, GTIN-14).
bool OverKontrolniCislici(QStringView kod);
