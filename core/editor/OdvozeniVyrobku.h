#pragma once

#include "editor/ZaznamyEditoru.h"

#include <QList>

// A new product derived from the products around it: the digits its GTINs share with theirs
// and "x" for the digits still to type, their most frequent weight, count, day count and kind.
// An operator adding the tenth cheese of a line types only the name and a few digits.

/// A product derived from a sample of products, starting from a copy of the template (or from
/// the empty product when there is none); the name is always empty. Fields of the sample that
/// fail their check are left out. pocetSkupin: the groups a product without any then joins.
VyrobekEditoru OdvodVyrobek(const VyrobekEditoru* sablona, const QList<VyrobekEditoru>& vzorek,
                            qsizetype pocetSkupin);
