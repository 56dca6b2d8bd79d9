#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The second, independent check of a label job: every barcode bitmap it wrote is read back
// with a scanner's decoder (ZXing), which knows nothing of how the program encodes.

/// What the decoder read from one bitmap.
struct PrectenyKod {
    bool ok = false; ///< a GS1-128 symbol was read
    QString data;    ///< its data string, "--" for each FNC1 separator
    QString chyba;   ///< why nothing was read, in Czech
};

/// Reads a barcode bitmap of the program's own form (24 bits, one pixel high, one pixel a
/// module) as a scanner would, with the quiet zones of the printed label.
PrectenyKod PrectiBitmapu(const QByteArray& bmp);

/// The rule a bitmap breaks, in Czech, when the decoder does not read exactly the data string
/// it was written for, FNC1 where the data has "--"; nothing when it does.
std::optional<QString> OverBitmapu(const QByteArray& bmp, const QString& data);

/// A bitmap a job wrote and the data string it was written for.
struct BitmapaKOvereni {
    QByteArray bmp;
    QString data;
};

/// The first bitmap, in order, that breaks its rule (OverBitmapu), with that rule.
struct ChybaBitmapy {
    qsizetype index = 0;
    QString pravidlo;
};

/// OverBitmapu of every bitmap, spread over the processor's cores; the first that does not
/// read as its data string, or nothing.
std::optional<ChybaBitmapy> OverBitmapy(const QList<BitmapaKOvereni>& bitmapy);
