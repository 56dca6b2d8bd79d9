#pragma once

#include "common/Obsluha.h"
#include "common/ProgramFolder.h"
#include "register/Hledani.h"
#include "ui/NahledTisku.h"
#include "ui/Prohlizec.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

// The search window without its widgets ("Hledat v evidenci", Ctrl+F in the main window): the
// fields as the operator typed them, the search, the table of results, the exports and the
// double click that shows a unit's page in the main window's browser with its row
// highlighted. The widgets render what this holds and forward every click here.

/// The search window's fields, as typed.
struct PoleHledani {
    QString sscc;
    QString sarze;
    QString vyrobek;
    QString odberatel;
    QString dodaciList;
    QString od;               ///< day.month.year or year-month-day; "" for no lower bound
    QString doDne;            ///< the same; "" for no upper bound
    bool trvanlivost = false; ///< the range is on the label date instead of the delivery date
};

/// The caption of the search window and of its messages.
inline const QString TitulekHledani = QStringLiteral("Hledání v evidenci");

class HledaniVEvidenci : public QObject {
    Q_OBJECT

public:
    /// The table holds at most this many units, so that a query matching most of a register
    /// of a million units keeps the window responsive; the operator is told to narrow it.
    static constexpr int NejvyseJednotek = 10000;

    /// The search over the register of the program folder; found units are shown in webTisk
    /// through the main window's preview.
    HledaniVEvidenci(const ProgramFolder& slozka, Obsluha& obsluha, NahledTisku& nahled,
                     Prohlizec& webTisk, QObject* rodic = nullptr);

    /// "Hledat": checks the fields (the operator is told what is wrong), searches and fills
    /// the table; tells the operator about pages that cannot be read. True when it searched.
    bool Hledej(const PoleHledani& pole);

    /// The results of the last search (none before the first).
    const VysledekHledani& vysledek() const { return m_vysledek; }
    /// The table's column captions.
    static QStringList Sloupce();
    /// The cells of row i of the table.
    QStringList Radek(int i) const;
    /// The line under the table: how many units on how many pages, or "" before a search.
    QString Souhrn() const;

    /// "Uložit CSV": writes the results to a file the operator chose. True when written.
    bool UlozCsv(const QString& cesta);
    /// "Uložit přehled": writes the printable page of the results, made at kdy.
    bool UlozPrehled(const QString& cesta, const QDateTime& kdy);

    /// A double click on row i: shows the unit's register page in the main window's browser
    /// and highlights its row when the page has loaded. False when the main window is busy
    /// with labels (the operator is told).
    bool Ukaz(int i);

signals:
    /// The table or the line under it has changed.
    void Zmeneno();
    /// A unit's page is being shown: the main window should come to the front.
    void Ukazano();

private:
    bool Uloz(const QString& cesta, const QByteArray& obsah);

    ProgramFolder m_slozka;
    Obsluha& m_obsluha;
    NahledTisku& m_nahled;
    Prohlizec& m_web;
    DotazHledani m_dotaz;
    VysledekHledani m_vysledek;
    bool m_hledano = false;
};
