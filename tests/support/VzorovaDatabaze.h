#pragma once

#include "database/Zaznamy.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The sample database of the tests, the benchmarks and the fuzz targets, kept in one place so
// that none of them keeps a copy of its own: its records as the loader delivers them (for the
// label job), its files in tests/data/databaze (every kind of line the loader meets, and a
// last dialog), and the working folder demo/ that ./run lays out for users.

/// The products of the sample records, by their index.
namespace VzorovyVyrobek {
enum : int { Eidam, Sunka, Smesna, Maslo, Dort, EidamAnglicky, EidamPlatky };
} // namespace VzorovyVyrobek

/// The customers of the sample records, by their index.
namespace VzorovyOdberatel {
enum : int { Coop, Tesco, Jednota, Albert, Druzstvo };
} // namespace VzorovyOdberatel

/// The sample records: a gross-weight product, a net-weight one, the heterogeneous unit,
/// products with a use-by date, of one trade unit a pallet, in English and with the longest
/// name; Czech, English and old-type customers and the longest name; 25 kg pallets, one label
/// a pallet, at most 20 units a job, two decimals.
Databaze VzoroveZaznamy();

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
