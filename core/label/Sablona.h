#pragma once

#include "database/Zaznamy.h"
#include "label/Gs1.h"

#include <QDate>
#include <QString>

// Label templates: four HTML pages compiled into the program, each followed by the footer
// that ends the page with a page break. Placeholders are words in percent signs, filled by
// plain substitution: the job's once per job, the unit's in each unit's copy.

/// The kind of date a label carries, with its AI.
enum class DruhData { Vyroba, Baleni, Spotrebujte, Trvanlivost };

/// The kind of a product's label date: the "x" mark and whether it has a shelf life.
DruhData DruhDataVyrobku(const Vyrobek& vyrobek);

/// The AI of a date kind.
AiData AiDruhu(DruhData druh);

/// What the job-level placeholders are filled with.
struct UdajeEtikety {
    int typ = 1;              ///< label language 0–5; 0 the old label type
    bool heterogenni = false; ///< the heterogeneous unit
    Vyrobek vyrobek;
    Odberatel odberatel;
    QString objednavka;
    QString dodaciList;
    QString sarze;
    QDate datumEtikety;
};

/// Whether the consumer-unit EAN goes into AI 90 of the SSCC barcode: a customer who wants it
/// and a product that has one.
bool PodminkaAi90(const Vyrobek& vyrobek, const Odberatel& odberatel);

/// The label of the job: its template and footer with every job-level placeholder filled; the
/// unit-level ones ("%P%", "%K%", "%C2%", …, "%KzK%") stay open.
QString SablonaEtikety(const UdajeEtikety& udaje);

/// The page footer on its own (for tests and the print page).
QString PatickaEtikety();
