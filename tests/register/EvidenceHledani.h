#pragma once

#include "TestFolder.h"

#include <QString>

// The register the search tests look through: archive pages 0 and 1 and the current page, a
// few units each, of several customers, products, batches and dates, some crossed out.
//
//   page             serial  customer and order    note    delivery    label date  product  batch
//   evidence-0.html  1       Coop Tábor OBJ-7      DL 15   2026-01-10  2026-03-01  Eidam 30%  A12
//                    2       Albert Praha OBJ-9    DL 16   2026-01-20  (heterogeneous unit)
//                    3  ✗    Coop Tábor OBJ-8      DL 17   2026-01-31  2026-03-20  Niva L-26/12
//                    &<B> 4       Tesco Brno OBJ-1      DL 150  2026-01-31  -           Eidam 30%
//                    A1
//   evidence-1.html  1000    Coop Tábor OBJ-7      DL 15   2026-02-01  2026-04-01  Eidam 30%  A12
//                    1001 ✗  Albert Praha OBJ-9    DL 18   2026-02-03  2026-04-03  Niva 261212 1002
//                    Šumava Kašperské OBJ-3 dl 19  2026-02-28  2026-04-28  Eidam 30%  a12
//   evidence.html    2000    Coop Tábor OBJ-10     DL 20   2026-03-01  2026-05-01  Eidam 30% 261212
//                    2001    Tesco Brno OBJ-2      DL 21   2026-03-02  2026-05-02  Niva 261212
//
// Eidam 30% has the GTINs 8594001234561 and 18594001234568, Niva 8594001234578 and
// 18594001234575. The archive pages start with a header row where a rotation started them.
TestFolder InstalaceHledani();

/// A unit row of this register, crossed out when vyskrtnuta.
QString RadekHledani(qint64 serial, const QString& zakaznik, const QString& dodaciList,
                     const QString& dodani, const QString& trvanlivost, const QString& vyrobek,
                     const QString& sarze, bool vyskrtnuta = false);
