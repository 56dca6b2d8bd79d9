#pragma once

#include "TestFolder.h"

#include <QList>
#include <QString>
#include <QStringList>

// A print page shaped like the label job's, for the browser and printing tests: Windows-1250,
// the title "Etiketa vygenerovaná Vardekem", one A5 page per logistic unit separated by
// "page-break-after:always", each barcode a bitmap written by Preved and shown two pixels a
// module wide, 32 mm high, without smoothing.

/// The title of every print page.
inline const QString TitulekEtiket = QStringLiteral("Etiketa vygenerovaná Vardekem");

/// The three data strings of the label of one serial, top to bottom: C1a (product, count,
/// weight), C1b (best-before date and batch), C2 (SSCC and consumer-unit EAN).
QStringList DataEtikety(int poradi);

/// Writes the bitmaps into "\Uloziste\Kody" and the print page "\Uloziste\proTisk.html", one
/// page per list of data strings; returns the page's absolute path, "" when a bitmap could
/// not be written.
QString ZapisStrankuEtiket(const TestFolder& slozka, const QList<QStringList>& stranky);

/// The print page of a real label job, composed by Tisk from the built-in templates: the sample
/// product Eidam for the customer Coop, 120 trade units, three logistic units (serials 41–43)
/// with the sample logo; returns the page's absolute path, "" when the job did not complete.
QString ZapisUlohuEtiket(const TestFolder& slozka);
