#pragma once

#include "editor/ZaznamyEditoru.h"
#include "editor/ZpravaEditoru.h"

#include <QList>
#include <QString>
#include <QTime>

// What a save of the editor writes, and what it tells the operator about it: the texts of the
// three files in the form the loader reads, with every product that fails a check or whose
// name begins with "*" excluded by "*!" (the loader skips it, the editor shows it again with
// its error), customers without a name left out, and the reservations of the save report.

/// The three files' texts and the report's reservations, in the order the operator reads them.
struct TextyUlozeni {
    QString vyrobky;              ///< vyrobky.txt: header, products, the heterogeneous unit last
    QString odberatele;           ///< odberatele.txt: named customers in the four-cell form
    QString prepinace;            ///< prepinace.txt without its seal
    QList<ZpravaEditoru> vyhrady; ///< excluded products, duplicate names, dropped customers
};

/// The texts of a save of the database.
TextyUlozeni TextyKUlozeni(const DatabazeEditoru& db);

/// The whole report of a save that was made at the time cas: the ok message with the time
/// first, the reservations, and the note on the backup last.
QList<ZpravaEditoru> ZpravyUlozeni(const QTime& cas, const QList<ZpravaEditoru>& vyhrady);

/// The shelf-life cell of a product: "0" or "x" (use by, packing date), then the day count,
/// "0" for a kind without one, or "?" for a day count that is empty or zeros.
QString BunkaTrvanlivosti(const VyrobekEditoru& v);
