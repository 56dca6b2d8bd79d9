#pragma once

#include "common/Obsluha.h"
#include "common/ProgramFolder.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// A change of several register files that happens whole or not at all, also across a crash or
// a power loss. The register is the only store of the serial counter and its seal binds the
// page, the index, the logo and the times of the archive pages together, so a change that
// stopped half-way (a page with new rows but no seal, a register newer than its backup) would
// make the next start see damage and restore an older state: confirmed units would be lost
// and their SSCCs handed out again.
//
// How: the new contents are first written, with their final last-write times, as files of the
// folder "\.zurnal" and flushed to disk together. Then the journal "\.zurnal\zurnal" names
// every target; it ends with a line that carries a hash of the lines before it, so that only
// a journal written whole is obeyed, and its flush to disk is the commit point. Then the
// staged files are renamed over their targets and the files to go are deleted, the folders
// are flushed, and the journal is deleted and that deletion flushed. A start that finds a
// whole journal finishes it (each step can be repeated); one that finds anything else in
// "\.zurnal" throws it away. Every register writer runs Kontrola first, which finishes or
// discards that way. A missing flush of a file or of a folder that gained or lost an entry
// would let a power loss undo a step the next one relies on, so every one is flushed.
//
// The journal is kept by one process at a time: an exclusive lock on "\.zurnal-zamek", which
// network file systems pass to their server, is held while a change is made or finished, so
// a second computer on a shared folder never throws away a change that is still in flight.

/// Outcome of a change of several files. Only Neprovedeno means that nothing changed; after
/// the commit point the change counts as made, even where its last steps are still pending
/// (the next change or start finishes them first).
struct VysledekZapisu {
    enum class Stav { Neprovedeno, Provedeno, RozpracovanoPoPotvrzeni } stav = Stav::Provedeno;
    QString
        duvod; ///< why it was not made or not finished, e.g. "…/evidence.html: Permission denied"

    /// True when the change counts as made (finished or pending).
    bool platny() const { return stav != Stav::Neprovedeno; }
};
// Actions (Zapis, Kopiruj, Proved …) are capitalised like the program's procedures; questions
// about the planned state (obsah, cas …) are lower-case like Qt's getters.
class Transakce {
public:
    /// A change of files of the program folder, empty until planned.
    explicit Transakce(const ProgramFolder& slozka);

    /// The bytes of a file as they will be once the change is made (planned, else on disk);
    /// nothing for a file that will not exist.
    std::optional<QByteArray> obsah(const QString& relativni) const;
    /// The last-write time of a file as it will be (nanoseconds since 1970 UTC).
    std::optional<qint64> cas(const QString& relativni) const;
    /// Last-write times of the archive pages of a folder as they will be: pages k = 0, 1, …
    /// up to the first that will not exist.
    QList<qint64> casyArchivu(const QString& relativniSlozka) const;

    /// Plans a file with new contents and last-write time.
    void Zapis(const QString& relativni, const QByteArray& obsah, qint64 cas);
    /// Plans a copy of a file as it will be, keeping its last-write time. A missing source
    /// plans nothing (the target stays as planned), as a failed copy changes nothing; a target
    /// that already holds the same bytes with the same time is left alone.
    void Kopiruj(const QString& zdroj, const QString& cil);
    /// Plans the deletion of a file.
    void Smaz(const QString& relativni);
    /// Plans the deletion of every file of a folder, or of those whose names end with pripona
    /// in any letter case.
    void SmazSoubory(const QString& relativniSlozka, const QString& pripona = {});

    /// The program folder the change is made in.
    const ProgramFolder& slozka() const { return m_slozka; }
    /// True when nothing is planned.
    bool prazdna() const { return m_zmeny.isEmpty(); }
    /// Forgets what was read from disk, after the files changed under the plan.
    void Zapomen();

    /// Makes the planned change, whole. Neprovedeno: nothing has changed (an earlier change
    /// that could not be finished also stops this one); RozpracovanoPoPotvrzeni: committed, and
    /// the next DokonciZapisy finishes it.
    VysledekZapisu Proved();

    /// The time the register gives files it writes now: whole seconds, which every file
    /// system keeps exactly, so the times the seal counts are the ones stored.
    static qint64 Ted();

private:
    struct Zmena {
        QString relativni;
        std::optional<QByteArray> obsah; ///< nothing: delete
        qint64 cas = 0;
    };
    void Naplanuj(Zmena zmena);
    const Zmena* planovana(const QString& relativni) const;

    ProgramFolder m_slozka;
    QList<Zmena> m_zmeny;
    QHash<QString, qsizetype> m_podleCesty;
    // What was read from disk, by key: the check reads the register, the change plans on it.
    mutable QHash<QString, QList<qint64>> m_casyNaDisku;
    mutable QHash<QString, std::optional<QByteArray>> m_obsahNaDisku;
    std::optional<QByteArray> naDisku(const QString& relativni) const;
};

/// Finishes a change that a crash or a failed write interrupted after its commit point and
/// throws away one interrupted before it; run before the register is read. False, with the
/// reason in duvod, when a committed change cannot be finished (its files stay for the next
/// attempt) or another process keeps the journal.
bool DokonciZapisy(const ProgramFolder& slozka, QString* duvod = nullptr);

/// After a change that was committed but whose last steps failed: tries them again and, where
/// they still fail, tells the operator that coSeStalo ("Logistické jednotky byly zaevidovány")
/// holds and that the rest is finished before the next write or at the next start. Nothing
/// for a change that was made or not made.
/// zapisCeho names what was written ("do evidence", "databáze") and titulek the box's caption.
void DokonciNeboOznam(const ProgramFolder& slozka, Obsluha& obsluha, const VysledekZapisu& vysledek,
                      const QString& coSeStalo,
                      const QString& zapisCeho = QStringLiteral("do evidence"),
                      const QString& titulek = QStringLiteral("Evidence"));
