#pragma once

#include <QByteArray>
#include <QString>

// Reads a barcode bitmap the way a scanner meets it on a printed label, with an independent
// decoder (ZXing): the one-pixel row drawn two pixels a module wide, 32 mm high, with a white
// quiet zone of ten modules on both sides.
struct Precteno {
    bool ok = false;
    QString symbologie; ///< "]C1" for GS1-128
    QString text;       ///< the content; separators as GS (0x1D)
    QString chyba;      ///< why nothing was read
};

/// Decodes a 24-bit, one-pixel-high bitmap file's bytes.
Precteno PrectiBmp(const QByteArray& bmp);
