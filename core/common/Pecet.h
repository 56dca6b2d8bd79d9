#pragma once

#include <QString>
#include <QStringView>

// The trailing-space seal: a file carries its own check value as the number of space
// characters after its last line, so it stays a plain text file that opens anywhere. Every
// reader takes the spaces off before it reads the content.

/// A text without its seal and the length of the seal.
struct Odpecetene {
    QStringView text; ///< the text without the seal (a view into the sealed text)
    int pecet = 0;    ///< the number of spaces taken off
};

/// Takes off the spaces at both ends (the settings file counts both as its seal).
Odpecetene OrezMezery(QStringView text);

/// Takes off the spaces at the end only.
Odpecetene BezKoncovychMezer(QStringView text);

/// The text followed by as many spaces as the check value.
QString Zapecetene(QStringView text, int kontrolniSoucet);
