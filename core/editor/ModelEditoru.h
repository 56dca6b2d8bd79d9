#pragma once

#include "editor/HledaniEditoru.h"
#include "editor/ZaznamyEditoru.h"

#include <QList>
#include <QString>

#include <optional>

// The editor's state behind the page: the database being edited, the ids by which the page
// keeps its rows, the snapshots that tell what is unsaved, and the search cycle. Every command
// of the page is a method here, so all of it is tested without a browser. Ids are given once
// and never again, also after a record is deleted or the backup is loaded, so a page that
// still holds an old id cannot reach another record by it.
class ModelEditoru {
public:
    /// The editor of a database just read; that state counts as saved.
    explicit ModelEditoru(DatabazeEditoru db);

    /// The database as it stands.
    const DatabazeEditoru& databaze() const { return m_db; }
    /// The product or customer of an id, or nullptr.
    const VyrobekEditoru* vyrobek(int id) const;
    const OdberatelEditoru* odberatel(int id) const;

    /// A product field typed: the value as UpravenaHodnota keeps it, or the kind ("t", "s",
    /// "v", "b"). False for an unknown id, field or kind.
    bool ZmenVyrobek(int id, const QString& pole, const QString& text);
    /// A product's membership in the group at a display position; false when either is unknown.
    bool ZmenSkupinuVyrobku(int id, qsizetype skupina, bool clen);
    /// A customer's name (trimmed), group (a group's name of at most five characters, or ""
    /// for all), type (0–6) or AI90. False, with nothing changed, for an unknown id or a value
    /// out of range.
    bool ZmenNazevOdberatele(int id, const QString& nazev);
    bool ZmenSkupinuOdberatele(int id, const QString& skupina);
    bool ZmenTypOdberatele(int id, int typ);
    bool ZmenAi90(int id, bool ai90);
    /// The settings as the panel sets them.
    NastaveniEditoru& nastaveni() { return m_db.nastaveni; }

    /// "↑" / "↓": each record of the ids moves one place within its list, taken from the top
    /// (up) or the bottom (down); one at the end of its list, or held by a selected neighbour
    /// that cannot move, stays.
    void Posun(const QList<int>& ids, bool nahoru);
    /// The records of the ids go.
    void Smaz(const QList<int>& ids);
    /// A copy of each record of the ids, with an id of its own, directly above it.
    void Zduplikuj(const QList<int>& ids);
    /// A product derived from the selected products (more than one) or from all, appended;
    /// its id.
    int PridejVyrobek(const QList<int>& vybrane);
    /// A product derived with the product zaId as its template, inserted after it; the sample
    /// is the selected products when more than one is, else the template with its next
    /// neighbour (with the two before it for the last product). Its id, or 0 for an unknown id.
    int VlozOdvozeny(int zaId, const QList<int>& vybrane);
    /// A customer without a name, of all products, the default type, without AI90; its id.
    int PridejOdberatele();
    /// A new group (SkupinyEditoru.h); false at the most groups.
    bool PridejSkupinu(bool vsechnyVyrobky);
    /// Removes the groups no customer has chosen (SkupinyEditoru.h).
    void OdstranNepouziteSkupiny();

    /// The next match of a search (HledaniEditoru.h).
    std::optional<Nalez> Hledej(const QString& text);

    /// True when the old label type is to be offered: it was in use when read, or is now.
    bool staryTyp() const;

    /// The snapshot of the database as it stands.
    QString snimek() const;
    /// True when the database differs from what was last read or saved.
    bool zmeneno() const { return snimek() != m_ulozeny; }
    /// The database as it stands was saved.
    void Ulozeno() { m_ulozeny = snimek(); }
    /// The database of this snapshot, taken before the save, was saved.
    void Ulozeno(QString snimek) { m_ulozeny = std::move(snimek); }
    /// The snapshot of what was last read or saved.
    const QString& ulozenySnimek() const { return m_ulozeny; }
    /// The snapshot taken after the last load from the backup; "" before one.
    const QString& snimekZalohy() const { return m_zalohy; }
    /// The database read from the backup replaces the one edited, with new ids; it counts as
    /// unsaved until it is saved.
    void NahradZeZalohy(DatabazeEditoru db);

private:
    void PridelId(DatabazeEditoru& db);
    VyrobekEditoru* najdiVyrobek(int id);
    OdberatelEditoru* najdiOdberatele(int id);
    qsizetype indexVyrobku(int id) const;

    DatabazeEditoru m_db;
    int m_dalsiId = 1;
    QString m_ulozeny;
    QString m_zalohy;
    HledaniEditoru m_hledani;
};
