#pragma once

#include "ui/FormularUlohy.h"

#include "ScriptedObsluha.h"

#include <QDateTime>
#include <QTest>
#include <memory>

// A small database for the job form and a form standing on 5 December 2026, 10:30.
namespace formular {

using namespace Qt::StringLiterals;

inline Vyrobek V(const QString& nazev, qint16 pocet, qint16 trvanlivost, bool spotrebujte,
                 const QString& skupiny, int jazyk = -1)
{
    Vyrobek v;
    v.nazev = nazev;
    v.eanOJ = u"8594001234561"_s;
    v.brutto = 1.5f;
    v.pocet = pocet;
    v.trvanlivost = trvanlivost;
    v.spotrebujte = spotrebujte;
    v.skupiny = u"\t\t"_s + skupiny;
    v.jazyk = jazyk;
    return v;
}

/// Products by group: A has Eidam, Gouda, Tvaroh, Máslo, Vzorek; B has Gouda and the English
/// Cheddar; every group has the heterogeneous unit. Customers: Alfa (A), Beta (b, in another
/// case), Gama (no group: everything), Delta (C: nothing).
inline Databaze TestovaciDatabaze()
{
    Databaze db;
    db.vyrobky = {
        V(u"Eidam"_s, 40, 10, false, u"\tA\t"_s),   V(u"Gouda"_s, 30, 10, false, u"\tA\t\tB\t"_s),
        V(u"Cheddar"_s, 4, 0, true, u"\tB\t"_s, 2), V(u"Tvaroh"_s, 20, 14, true, u"\tA\t"_s),
        V(u"Máslo"_s, 10, 0, false, u"\tA\t"_s),    V(u"Vzorek"_s, 0, 5, false, u"\tA\t"_s),
    };
    Vyrobek h = V(NazevHeterogenni, 1, 1, false, u"\tA\t\tB\t\tC\t"_s);
    h.eanOJ.clear();
    h.heterogenni = true;
    db.vyrobky.append(h);
    // Delta's group C offers nothing but the heterogeneous unit; Epsilon's group D nothing.
    const QList<std::pair<QString, QString>> odberatele = {{u"A"_s, u"Alfa"_s},
                                                           {u"b"_s, u"Beta"_s},
                                                           {QString(), u"Gama"_s},
                                                           {u"C"_s, u"Delta"_s},
                                                           {u"D"_s, u"Epsilon"_s}};
    for (const auto& [skupina, nazev] : odberatele) {
        Odberatel o;
        o.skupina = skupina;
        o.typ = 1;
        o.nazev = nazev;
        db.seznamOdberatelu.append(
            {nazev + u" (čeština)"_s, static_cast<int>(db.odberatele.size())});
        db.odberatele.append(o);
    }
    db.nastaveni.formatSarze = u"yyMMDD"_s;
    db.nastaveni.maxJednotek = 20;
    return db;
}

inline constexpr int Alfa = 0;
inline constexpr int Beta = 1;
inline constexpr int Gama = 2;
inline constexpr int Delta = 3;
inline constexpr int Epsilon = 4;

/// A form on a settable clock, with the test database loaded and started as the main window
/// starts it (first customer, batch, delivery offset 0).
struct Stojan {
    QDateTime ted{QDate(2026, 12, 5), QTime(10, 30)};
    ScriptedObsluha obsluha;
    std::unique_ptr<FormularUlohy> f;

    explicit Stojan(const Databaze& db = TestovaciDatabaze(), bool zacit = true)
    {
        f = std::make_unique<FormularUlohy>(obsluha, [this] { return ted; });
        f->NastavDatabazi(db);
        if (zacit)
            f->ZacniFormular();
    }

    /// Position of a product entry in the current product list.
    int Pozice(const QString& text) const
    {
        for (int i = 0; i < f->seznamVyrobku().size(); ++i) {
            if (f->seznamVyrobku()[i].text == text)
                return i;
        }
        return -1;
    }

    /// Chooses a customer and then a product by its entry text.
    void Vyber(int odberatel, const QString& vyrobek)
    {
        QVERIFY(f->VyberOdberatele(odberatel));
        const int pozice = Pozice(vyrobek);
        QVERIFY2(pozice >= 0, qPrintable(vyrobek));
        QVERIFY(f->VyberVyrobek(pozice));
    }

    /// The operator enters a field and types its whole text.
    void Napis(Pole pole, const QString& text)
    {
        f->Fokus(pole);
        f->ZmenaTextu(pole, text);
    }

    QString T(Pole pole) const { return f->pole(pole).text; }
};

/// A field's name as its Pole value is spelt.
inline QString Jmeno(Pole pole)
{
    // clang-format off
    static const QStringList jmena = {
        u"Zadne"_s,
        u"PocetLJ"_s,
        u"Sarze"_s,
        u"PosunVyroby"_s,
        u"Objednavka"_s,
        u"PosunDodani"_s,
        u"DodaciList"_s,
        u"PosunTrvanlivosti"_s,
        u"DatumVyroby"_s,
        u"DatumTrvanlivosti"_s,
        u"DatumDodani"_s,
        u"PocetOJ"_s,
        u"SeznamVyrobku"_s,
        u"SeznamOdberatelu"_s,
    };
    // clang-format on
    return jmena.at(static_cast<int>(pole));
}

/// The focus and selection moves the form asks of the widgets, in order: "fokus PocetOJ",
/// "oznac PocetOJ 0 0" (field, start, length).
struct Pozadavky {
    QStringList seznam;

    explicit Pozadavky(FormularUlohy& f)
    {
        QObject::connect(&f, &FormularUlohy::PresunFokus,
                         [this](Pole p) { seznam << u"fokus "_s + Jmeno(p); });
        QObject::connect(&f, &FormularUlohy::Oznac, [this](Pole p, int zacatek, int delka) {
            seznam << u"oznac %1 %2 %3"_s.arg(Jmeno(p)).arg(zacatek).arg(delka);
        });
    }
};

} // namespace formular

Q_DECLARE_METATYPE(PolozkaVyrobku)
