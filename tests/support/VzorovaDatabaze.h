#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The sample database of the tests, the benchmarks and the fuzz targets, read in one place so
// that none of them keeps a copy of its own: the database of tests/data/databaze (every kind of
// line the loader meets, and a last dialog), and the working folder demo/ that ./run lays out
// for users.

/// The files of the sample database, relative to a program folder: the products, the
/// customers, the settings and the last dialog.
const QStringList& SouboryVzoroveDatabaze();

/// The bytes of a file of the sample database; ends the program when it cannot be read.
QByteArray VzorovySoubor(const QString& relativni);

/// The bytes of a file of the demo folder (e.g. "vyrobky.txt"); ends the program when it
/// cannot be read.
QByteArray SouborDema(const QString& relativni);

/// Writes every file of the demo folder into a folder (created as needed), as a fresh checkout
/// leaves them: every file written now; ends the program when one cannot be copied.
void KopirujDemo(const QString& cil);
