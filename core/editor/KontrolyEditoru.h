#pragma once

#include "editor/ZaznamyEditoru.h"

#include <QString>
#include <QStringView>

// The checks of the editor's fields and their messages. A message marks in square brackets
// the words that link to the field ("[název] nesmí být prázdný"); the page shows it as the
// field's tooltip and the save report as a sentence.

/// The errors of a product, one per checked field, "" where the value passes.
struct ChybyVyrobku {
    QString nazev, eanSJ, eanOJ, brutto, pocet, trvanlivost;

    /// True when some field fails: the product is saved excluded.
    bool nejaka() const
    {
        return !nazev.isEmpty() || !eanSJ.isEmpty() || !eanOJ.isEmpty() || !brutto.isEmpty() ||
               !pocet.isEmpty() || !trvanlivost.isEmpty();
    }
};

/// The error of a product name: empty, or longer than 32 characters.
QString ChybaNazvu(QStringView nazev);
/// The error of a consumer-unit GTIN: empty is valid; a number of 8 or 13 digits with its check
/// digit.
QString ChybaEanSJ(QStringView ean);
/// The error of a trade-unit GTIN: a number of 13 or 14 digits with its check digit.
QString ChybaEanOJ(QStringView ean);
/// The error of a gross weight: a number from 0 to 1000 in whole hundredths.
QString ChybaBrutta(QStringView brutto);
/// The error of a count of trade units on a pallet: a whole number from 1 to 1000.
QString ChybaPoctu(QStringView pocet);
/// The error of a day count for a kind of date; the kinds without a durability date have none.
QString ChybaTrvanlivosti(QStringView dni, DruhData druh);
/// The error of a customer name: empty.
QString ChybaNazvuOdberatele(QStringView nazev);

/// Every error of a product.
ChybyVyrobku Chyby(const VyrobekEditoru& v);

/// A typed product field as the record keeps it: trimmed, a number field in its normal form,
/// a blank weight "0". Tabs and line ends, which would split the file's cells and lines,
/// become spaces.
QString UpravenaHodnota(const QString& pole, const QString& text);
