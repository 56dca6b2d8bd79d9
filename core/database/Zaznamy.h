#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The database in memory: products, customers and settings as the loader reads them from
// vyrobky.txt, odberatele.txt and prepinace.txt. The tables keep file order; a customer's
// index is its position in the main window's customer list.

/// Name of the heterogeneous, non-standard logistic unit, the last entry of the product file.
inline const QString NazevHeterogenni = QStringLiteral("Heterogenní nestandardní jednotka");

/// One product.
struct Vyrobek {
    QString nazev;          ///< at most 32 characters, without a language prefix
    QString eanSJ;          ///< consumer-unit GTIN without leading zeros; empty when none
    QString eanOJ;          ///< trade-unit GTIN without leading zeros
    float brutto = 0;       ///< gross weight of one trade unit in kg; 0 for a weighed product
    qint16 trvanlivost = 0; ///< shelf life in days; 0: the label shows a production or packing date
    bool spotrebujte = false; ///< the "x" mark: use by (with days) or packing date (without)
    qint16 pocet = 0;         ///< trade units on a full pallet
    QString skupiny;          ///< "\t\t" then "\t" + name + "\t" for each group it belongs to
    int jazyk = -1;           ///< the product's own label language 0–5, or -1 for none
    bool heterogenni = false; ///< the heterogeneous unit: member of every group, no GTINs

    bool operator==(const Vyrobek&) const = default;
};

/// One customer.
struct Odberatel {
    QString skupina; ///< product group offered to the customer; empty: every product
    int typ = 0;     ///< label language index 0–5
    bool ai90 = false;
    QString nazev;

    bool operator==(const Odberatel&) const = default;
};

/// The settings of prepinace.txt.
struct Nastaveni {
    QString formatSarze;           ///< batch format with "y", "M", "D" digits, e.g. "yyMMDD"
    float hmotnostPalety = 0;      ///< kg, at most 100
    quint8 etiketNaPaletu = 0;     ///< labels printed per logistic unit
    qint32 maxJednotek = 0;        ///< most logistic units one job may create
    qint16 desetinnaMista = 0;     ///< decimals of weights on labels, 0–2
    int vychoziJazyk = 0;          ///< default label language index 0–5
    bool ptatSeNaTiskarnu = false; ///< ask for printer settings before printing

    bool operator==(const Nastaveni&) const = default;
};

/// An entry of the main window's customer list: its text and the customer's index.
struct PolozkaOdberatele {
    QString text;
    int index = 0;

    bool operator==(const PolozkaOdberatele&) const = default;
};

/// Everything one load of the database delivers to the main window.
struct Databaze {
    QList<Vyrobek> vyrobky;
    QList<Odberatel> odberatele;
    QList<PolozkaOdberatele> seznamOdberatelu;
    Nastaveni nastaveni;
    QStringList skupiny; ///< group names of the product file's header, in file order
};
