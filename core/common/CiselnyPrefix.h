#pragma once

#include <QStringView>

/// The number a text begins with, read with the point as decimal separator: blanks before and
/// between its digits are skipped, an optional sign, digits, one point and more digits; reading
/// stops at the first character that cannot continue the number; a text without one reads 0.
double CiselnyPrefix(QStringView text);
