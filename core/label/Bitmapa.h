#pragma once

#include "label/Code128.h"

#include <QByteArray>
#include <QByteArrayView>

// A barcode as the label pages load it (Kody/*.bmp): a 24-bit Windows bitmap one pixel
// high, one pixel a module, black bars on white, the row padded with 1 to 4 zero bytes.

/// The bitmap of a module row ('1' bar, anything else space).
QByteArray BitmapaBmp(QByteArrayView moduly);

/// The bitmap of a code, written symbol by symbol without building the module row; empty for an
/// invalid code.
QByteArray BitmapaKodu(const KodGs1128& kod);
