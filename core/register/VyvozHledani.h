#pragma once

#include "common/ProgramFolder.h"
#include "register/Hledani.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What a search found, taken out of the program: a CSV file for spreadsheets (a recall list
// for the customers) and a simple page to print. Both carry the register's columns, the page
// each unit is on and whether it is crossed out.

/// The columns of the results: the register's eleven, the page and the crossed-out mark.
QStringList SloupceHledani();

/// The cells of one result in the order of SloupceHledani ("ano" for a crossed-out unit).
QStringList BunkyVysledku(const NalezenaJednotka& jednotka);

/// The start of a CSV file: the UTF-8 byte-order mark and the line of column names. Czech
/// spreadsheets open such a file by a double click with its letters and columns right:
/// without the mark they take it for the local code page, and they split at ";".
QByteArray ZacatekCsv();

/// One line of the CSV file, ended by CR LF; a field holding ";", a quote, a line end or
/// outer spaces is quoted, its quotes doubled.
QByteArray RadekCsv(const NalezenaJednotka& jednotka);

/// The whole CSV file of the results.
QByteArray CsvHledani(const QList<NalezenaJednotka>& jednotky);

/// The query in words, for the report and the window: "šarže „261212“, dodání od 01.01.2026".
QString PopisDotazu(const DotazHledani& dotaz);

/// A page to print (UTF-8 HTML): what was looked for and when (kdy, as shown), the pages that
/// could not be read, and the units in a table, crossed-out ones struck through.
QByteArray HtmlHledani(const DotazHledani& dotaz, const VysledekHledani& vysledek,
                       const QString& kdy);

/// Whether a file given by its path would lie in the register's folders ("\Evidence" or
/// "\Zaloha", letter case ignored, links resolved) or be one of the database files: results
/// are never written over the data they come from.
bool ChranenyCil(const ProgramFolder& slozka, const QString& cesta);
