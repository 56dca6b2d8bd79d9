#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's files are Windows-1250 text with CR LF line ends. This is the one codec that
// turns their bytes into texts and back; check values are computed on the same bytes.

/// Decodes Windows-1250 bytes; every byte value gives one character and encodes back to itself.
QString ZCp1250(const QByteArray& bytes);

/// Encodes a text as Windows-1250; a character the code page lacks becomes "?".
QByteArray DoCp1250(const QString& text);

/// Appends the Windows-1250 encoding of a text to bytes, as DoCp1250 encodes it.
void PridejCp1250(QByteArray& bytes, QStringView text);

/// The Windows-1250 code (0–255) of one character; 63 ("?") for a character the code page lacks.
int KodCp1250(QChar znak);

/// Splits a text at CR LF; a text without line ends is one line, the empty text one empty line.
QStringList RozdelRadky(const QString& text);

/// Joins lines with CR LF, without a line end after the last one.
QString SpojRadky(const QStringList& radky);
