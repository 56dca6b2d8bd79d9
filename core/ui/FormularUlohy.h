#pragma once

#include "common/Obsluha.h"
#include "database/Minule.h"
#include "database/Zaznamy.h"
#include "label/Tisk.h"
#include "ui/PoleFormulare.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

// The job form of the main window without its widgets: the customer and product lists, the
// text fields of one label job, their captions, placeholders and the words of the date rows,
// and every handler that ties them together. The widgets render what this holds, forward the
// operator's events as plain calls and carry out the focus and selection moves it asks for.
// Whether the form takes input while a label job composes belongs to NahledTisku
// (formularPovolen); the widgets combine both.

/// The controls of the form that take the focus; Zadne is any other control.
enum class Pole {
    Zadne,
    PocetLJ,           ///< LJ count
    Sarze,             ///< batch
    PosunVyroby,       ///< production or packing date: day offset
    Objednavka,        ///< order number
    PosunDodani,       ///< delivery date: day offset
    DodaciList,        ///< delivery-note number
    PosunTrvanlivosti, ///< durability date: day offset
    DatumVyroby,       ///< production or packing date
    DatumTrvanlivosti, ///< durability date
    DatumDodani,       ///< delivery date
    PocetOJ,           ///< OJ count
    SeznamVyrobku,     ///< product list
    SeznamOdberatelu,  ///< customer list
};

Q_DECLARE_METATYPE(Pole)

/// The key filter a text field applies to typed characters.
enum class FiltrPole {
    Zadny,          ///< free text
    DesetinneCislo, ///< FiltrujZnak with the comma
    CeleCislo,      ///< FiltrujCeleCislo
    Datum,          ///< FiltrujZnak with the point
};

/// One text field as the widgets show it.
struct StavPole {
    QString text;
    int maxDelka = 0; ///< most characters the operator may type; 0 for the lists
    bool viditelne = true;
    bool znacka = false; ///< the master mark (tag "X"): this side of its pair is the source
    FiltrPole filtr = FiltrPole::Zadny;
};

/// Captions, placeholders and the two buttons of the form.
enum class Popisek {
    Vyrobek,               ///< "Výrobek:"
    Pocty,                 ///< the count row
    Sarze,                 ///< "Šarže:"
    Vyroba,                ///< the production or packing row
    Dodani,                ///< "Datum dodání:"
    Objednavka,            ///< "Objednávka:"
    DodaciList,            ///< "Dodací list:"
    Trvanlivost,           ///< the durability row
    Odberatel,             ///< "Odběratel:"
    ZastupceObjednavky,    ///< placeholder over the empty order number, with its white box
    ZastupceDodacihoListu, ///< placeholder over the empty delivery-note number, with its box
    ZastupceSarze,         ///< placeholder over the empty batch, with its box
    Obnovit,               ///< "Obnovit": the batch from today
    VysvetleniPoctu,       ///< "?": what the two counts mean; its caption animates
};

/// One caption or button as the widgets show it.
struct StavPopisku {
    QString text;
    QString tip; ///< tooltip; empty for none
    bool viditelny = true;

    bool operator==(const StavPopisku&) const = default;
};

/// The word box of date row k: its three words (direction, number, noun) side by side.
struct SlovaRadku {
    SlovaPosunu slova;
    bool viditelne = false;
};

/// An entry of the product list: its text and the product's index in the product table.
struct PolozkaVyrobku {
    QString text;
    int index = 0;

    bool operator==(const PolozkaVyrobku&) const = default;
};

/// The current date and time; tests stand on a day of their own.
using Hodiny = std::function<QDateTime()>;

class FormularUlohy : public QObject {
    Q_OBJECT

public:
    /// An empty form. Without a clock it reads the system's; the day stamp of the midnight
    /// check is taken now.
    explicit FormularUlohy(Obsluha& obsluha, Hodiny hodiny = {}, QObject* rodic = nullptr);

    /// A loaded database: the customer list is filled anew with nothing chosen; a chosen
    /// product entry stays only while it still names the same product.
    void NastavDatabazi(const Databaze& databaze);
    /// The form at start: the first customer (which chooses a product), the batch from today,
    /// the delivery offset 0.
    void ZacniFormular();
    /// The lists' own choices again: the chosen customer (the first when none) runs its
    /// handler, which keeps a product it still offers with every value of the form.
    void ObnovVyber();

    // What the widgets render.
    const StavPole& pole(Pole pole) const;
    const StavPopisku& popisek(Popisek popisek) const;
    /// Word box 0 delivery, 1 production, 2 durability.
    const SlovaRadku& slova(int radek) const { return m_slova.at(static_cast<size_t>(radek)); }
    /// The durability row with its frame shapes.
    bool radekTrvanlivosti() const { return m_radekTrvanlivosti; }
    const QList<PolozkaOdberatele>& seznamOdberatelu() const { return m_seznamOdberatelu; }
    /// Position of the chosen customer entry, -1 for none.
    int vybranyOdberatel() const { return m_odberatel; }
    const QList<PolozkaVyrobku>& seznamVyrobku() const { return m_seznamVyrobku; }
    /// Position of the chosen product entry, -1 for none.
    int vybranyVyrobek() const { return m_vyrobek; }
    /// The field the form takes to have the focus.
    Pole fokus() const { return m_fokus; }
    /// The caption of the counts' help button animates.
    bool animaceBezi() const { return m_animace.isActive(); }
    int fazeAnimace() const { return m_faze; }
    bool ponechatHodnoty() const { return m_ponechat; }
    bool preskocitOznaceni() const { return m_preskocit; }
    /// Today as "DDMMYYYY", as the midnight check last saw it.
    QString denniRazitko() const { return m_razitko; }

    /// The job values the label job reads.
    UdajeFormulare Udaje() const;
    /// The form's part of the last dialog; the window's place is the caller's to add.
    StavMinule Minule() const;

    // Events the widgets forward.
    /// The operator chose a customer; false, with nothing changed, outside the list.
    bool VyberOdberatele(int pozice);
    /// The operator chose a product, or -1 none (as the last dialog may say); false,
    /// with nothing changed, for any other position outside the list.
    bool VyberVyrobek(int pozice);
    /// The text of a field has changed (typed, pasted or set); the same text changes nothing.
    void ZmenaTextu(Pole pole, const QString& text);
    /// The focus is now in this field (Zadne: in no field of the form).
    void Fokus(Pole pole);
    /// A typed character through the field's key filter; a null QChar discards the key.
    QChar ZnakKlavesy(Pole pole, QChar znak) const;
    /// A key went down in a field whose selection starts at `zacatek` and is `delka` long;
    /// true when the form moved the focus and the key must do nothing more.
    bool Klavesa(Pole pole, int klavesa, int zacatek, int delka);
    /// A click on a placeholder (one of the three Zastupce… captions).
    void KlikNaZastupce(Popisek zastupce);
    /// A click on word i of the word boxes (row i % 3) or on the box of row i.
    void KlikNaSlova(int i);
    /// The "Obnovit" button (and F5): the batch from today, focus into the batch. Nothing while
    /// hidden.
    void ObnovSarzi();
    /// The "?" button: explains the two counts, then the focus goes into the LJ count.
    void VysvetliPocty();
    /// Animation tick: the next phase of the "?" button's caption.
    void TikAnimace();
    /// Clock tick (every minute): after midnight the dates move on and the offsets keep their
    /// numbers.
    void TikCasu();

signals:
    /// Something the widgets show has changed; emitted once per event.
    void Zmeneno();
    /// The form moved the focus into a field (after Zmeneno, its own handlers already ran).
    void PresunFokus(Pole pole);
    /// Select `delka` characters from `zacatek` in a field (0: only the caret moves there).
    void Oznac(Pole pole, int zacatek, int delka);

private:
    struct Pozadavek {
        Pole pole;
        bool fokus;
        int zacatek;
        int delka;
    };
    class Davka;

    StavPole& P(Pole pole) { return m_pole.at(static_cast<size_t>(pole)); }
    const StavPole& P(Pole pole) const { return m_pole.at(static_cast<size_t>(pole)); }
    StavPopisku& L(Popisek popisek) { return m_popisky.at(static_cast<size_t>(popisek)); }
    QDateTime Ted() const { return m_hodiny(); }
    QDate Dnes() const { return Ted().date(); }
    const Vyrobek* ZvolenyVyrobek() const;
    QString TextVyrobku() const;

    void OdberatelVybran();
    void ViditelnostVyrobku();
    void VyrobekVybran();
    void NastavText(Pole pole, const QString& text);
    void NastavAProved(Pole pole, const QString& text);
    void PoZmene(Pole pole);
    void PresunFokusu(Pole pole);
    void ZiskalFokus(Pole pole);
    void ZtratilFokus(Pole pole);
    void PozadujFokus(Pole pole);
    void PozadujVyber(Pole pole, int zacatek, int delka);
    void OznacText(Pole pole);
    void VazbaPoctu();
    void Vazba(Pole offset, Pole datum);
    void ZajistiCislo(Pole offset);
    std::optional<qint64> Offset(Pole offset) const;
    void VyplnTextove(Pole offset, int radek);
    void ZastavAnimaci();
    void Odvod();
    void SarzeZDneska();

    Obsluha& m_obsluha;
    Hodiny m_hodiny;
    Databaze m_db;
    std::array<StavPole, 14> m_pole;
    std::array<StavPopisku, 14> m_popisky;
    std::array<SlovaRadku, 3> m_slova;
    bool m_radekTrvanlivosti = false;
    QList<PolozkaOdberatele> m_seznamOdberatelu;
    int m_odberatel = -1;
    QList<PolozkaVyrobku> m_seznamVyrobku;
    int m_vyrobek = -1;
    Pole m_fokus = Pole::Zadne;
    bool m_ponechat = false;
    bool m_preskocit = false;
    int m_faze = 0;
    QString m_razitko;
    QTimer m_animace;
    QTimer m_kontrolaPulnoci;
    int m_hloubka = 0;
    bool m_zmeneno = false;
    QList<Pozadavek> m_pozadavky;
};

/// Restoring the last dialog into the job form through its own handlers; the window's place
/// and state are kept here for the main window to apply.
class ObnovaFormulare : public FormularMinule {
public:
    struct PolohaOkna {
        int vlevo = 0;
        int nahore = 0;
        int sirka = 0;
        int vyska = 0;
        bool operator==(const PolohaOkna&) const = default;
    };

    explicit ObnovaFormulare(FormularUlohy& formular) : m_formular(formular) {}

    std::optional<PolohaOkna> poloha; ///< in twips, when the file gave it
    std::optional<int> stavOkna;      ///< 0 normal, 1 minimised, 2 maximised, when given

    bool VyberOdberatele(int pozice) override;
    bool VyberVyrobek(int pozice) override;
    void NastavObjednavku(const QString& text) override;
    void NastavDodaciList(const QString& text) override;
    void NastavPocetLJ(const QString& text) override;
    void NastavDodani(const QString& text) override;
    void NastavVyrobu(const QString& text) override;
    void NastavPolohuOkna(int vlevo, int nahore, int sirka, int vyska) override;
    void NastavStavOkna(int stav) override;
    void NastavSarzi(const QString& text) override;
    void ObnovVyber() override;

private:
    FormularUlohy& m_formular;
};
