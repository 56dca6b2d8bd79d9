#pragma once

#include "common/Obsluha.h"
#include "common/ProgramFolder.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

class ModelEditoru;

// The database editor's host: what the editor page reaches over the web channel (under the
// name "hostitel"). The page is a view; the products, customers, groups and settings being
// edited, every check, the snapshot, the search, the commands and the save live here and in
// the model behind it, so all of it is tested without a browser. The page gets no file access:
// the host reads and writes only the three database files and their backup copies.
//
// Shapes of the values the slots return (QVariantMap, a JavaScript object on the page):
//
//   Vyrobek    { id: int, nazev, eanSJ, eanOJ, brutto, trvanlivost, pocet: text,
//                druh: "t" | "s" | "v" | "b", skupiny: [bool] in display order,
//                chyby: { pole: text } for each field whose value fails its check, the text
//                with its link part in square brackets ("[název] nesmí být prázdný") }
//   Odberatel  { id: int, nazev: text, skupina: group name or "" (all products),
//                typ: 0–6 (0 default, 1 old type, 2 cs, 3 en, 4 de, 5 sk, 6 pl), ai90: bool,
//                chyby: { nazev: text } }
//   Stav       { skupiny: [names in display order], vyrobky: [Vyrobek], odberatele: [Odberatel],
//                nastaveni: { hmotnostPalety: text, etiketNaPaletu: text, formatSarze: text,
//                             vychoziTyp: 1–6, ptatSeNaTiskarnu: bool },
//                staryTyp: bool (offer the old label type), zaloha: bool (show "Načíst ze
//                zálohy"), tiskarna: the default printer's name or "" }
//   Zprava     { typ: "ok" | "chyba" | "varovani", text, odkaz: Odkaz or null,
//                podrizene: [{ text, odkaz: Odkaz or null }] }; the page shows the text, then
//                the sub-entries separated by ", " with " a " before the last, then "."; the
//                first bracketed part of each text links to its field
//   Odkaz      { id: int, pole: field name }
//
// Field names: products "nazev", "eanSJ", "eanOJ", "brutto", "pocet", "trvanlivost", "druh";
// customers "nazev", "skupina", "typ", "ai90". Ids are stable for the editor's lifetime and
// never reused, so the page keeps a record's row across moves. Questions and alerts (the
// AI90 note, the 27th group, the search without a match, the confirmations) go to the
// operator through Obsluha before a slot returns: alerts as message boxes captioned "Editor
// databáze" with the exclamation icon and OK, the page's confirmations with the question icon
// ("Přidání nové skupiny" with Yes, No and Cancel; the load from the backup with OK and
// Cancel), and a save that could not be made with the stop icon and its reason.
//
// A Zprava ends with "." only when it has sub-entries; a text without them is a whole sentence.
class HostitelEditoru : public QObject {
    Q_OBJECT
    /// The default printer's name, "" when there is none.
    Q_PROPERTY(QString Printer READ tiskarna CONSTANT)

public:
    /// The editor of the program folder's database; reads it at once (the page's start).
    HostitelEditoru(const ProgramFolder& slozka, Obsluha& obsluha, QString tiskarna,
                    QObject* rodic = nullptr);
    ~HostitelEditoru() override;

    QString tiskarna() const { return m_tiskarna; }
    /// The model behind the page, for the window and for tests.
    ModelEditoru& model() { return *m_model; }

public slots:
    /// Stav: the whole editor as the page builds its table and settings panel from it.
    QVariantMap stav() const;

    /// A product field typed, pasted or left: the text is trimmed and checked; the updated
    /// Vyrobek (the text as it should now stand in the field, and its error) is returned.
    /// Number fields come back in their normal form (leading zeros off, a decimal comma, a
    /// blank weight "0"), so a page puts the returned text into a field when it is left, not
    /// while a leading zero is being typed; "druh" takes "t", "s", "v" or "b".
    QVariantMap zmenVyrobek(int id, const QString& pole, const QString& text);
    /// A product's membership in the group at a display position; the updated Vyrobek.
    QVariantMap zmenSkupinuVyrobku(int id, int skupina, bool clen);
    /// A customer's field ("nazev" text, "skupina" name or "", "typ" number, "ai90" Boolean);
    /// the updated Odberatel. The first AI90 tick of the session tells the operator why not.
    QVariantMap zmenOdberatele(int id, const QString& pole, const QVariant& hodnota);
    /// A setting of the panel changed; returns { hodnota } as the field should now show it
    /// (a weight outside 0–100 or a labels count outside 1–12 limited, a text that is not a
    /// number the previous value).
    QVariantMap nastav(const QString& klic, const QVariant& hodnota);

    /// "↑" / "↓": the records of the ids move one place; returns Stav.
    QVariantMap posun(const QVariantList& ids, bool nahoru);
    /// "Smazat": the records go; returns Stav.
    QVariantMap smaz(const QVariantList& ids);
    /// "Zduplikovat": a copy of each record above it; returns Stav.
    QVariantMap zduplikuj(const QVariantList& ids);
    /// "Přidat výrobek": a product derived from the selected products (more than one) or from
    /// all, appended; returns { stav, novy: id }.
    QVariantMap pridejVyrobek(const QVariantList& vybrane);
    /// Enter in a product row: a product derived with that product as the template, inserted
    /// after it; returns { stav, novy: id }.
    QVariantMap vlozOdvozeny(int zaId, const QVariantList& vybrane);
    /// "Přidat odběratele"; returns { stav, novy: id }.
    QVariantMap pridejOdberatele();
    /// "Přidat skupinu": refused at 26 groups, asks whether every product joins; returns
    /// { stav } when a group was added, {} when refused or cancelled.
    QVariantMap pridejSkupinu();
    /// "Odstranit nepoužívané skupiny"; returns Stav.
    QVariantMap odstranNepouzivaneSkupiny();

    /// "Hledat", F3, Enter after a find: { id, pole, od, delka } of the next match, or {}
    /// after the operator was told there is none (or the text was empty).
    QVariantMap hledej(const QString& text);

    /// True when nothing is unsaved.
    bool kontrolaZmen() const;
    /// "Uložit": writes the database (or nothing when unchanged) and returns
    /// { zpravy: [Zprava], zaloha: bool }; emits ulozeno after a save that wrote.
    QVariantMap uloz();
    /// "Načíst ze zálohy": Stav of the backup, or {} when the operator kept the unsaved work.
    QVariantMap nactiZeZalohy();

    /// "?": the editor's help.
    void napoveda();
    /// The page asks to close the editor (without further questions).
    void zavri();

signals:
    /// The database was saved: the main window reloads it.
    void ulozeno();
    /// The editor's help page is to be opened.
    void napovedaPozadovana();
    /// The editor is to close now.
    void zavritPozadovano();

private:
    /// An alert of the page, as a message box with OK.
    void Upozorni(const QString& text);

    ProgramFolder m_slozka;
    Obsluha& m_obsluha;
    QString m_tiskarna;
    std::unique_ptr<ModelEditoru> m_model;
    bool m_zaloha = false;       // "Načíst ze zálohy" shown
    bool m_ai90Oznameno = false; // the AI90 note was shown in this session
};
