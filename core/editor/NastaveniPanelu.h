#pragma once

#include <QString>

// The limits of the settings panel: what a typed weight or labels count becomes.

/// A typed pallet weight: a number from 0 to 100 stays as typed (trimmed), one outside is
/// limited to 0 or 100; a text that is no number gives the previous value.
QString OmezHmotnostPalety(const QString& text, const QString& predchozi);

/// A typed number of labels per pallet: 1 to 12 as typed (a fraction included), outside
/// limited to 1 or 12; a text that is no number gives the previous value.
QString OmezEtiketNaPaletu(const QString& text, const QString& predchozi);
