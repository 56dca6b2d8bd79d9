#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The database as the editor holds it while the operator edits it. Unlike the loader's records
// (database/Zaznamy.h) every value stays the text the operator sees, so a value that fails its
// check is kept, shown with its error and saved as an excluded line rather than lost.

namespace pole {
/// Names of the fields, as the page and the save report's links name them.
inline const QString Nazev = QStringLiteral("nazev");
inline const QString EanSJ = QStringLiteral("eanSJ");
inline const QString EanOJ = QStringLiteral("eanOJ");
inline const QString Brutto = QStringLiteral("brutto");
inline const QString Pocet = QStringLiteral("pocet");
inline const QString Trvanlivost = QStringLiteral("trvanlivost");
inline const QString Druh = QStringLiteral("druh");
inline const QString Skupina = QStringLiteral("skupina");
inline const QString Typ = QStringLiteral("typ");
inline const QString Ai90 = QStringLiteral("ai90");
} // namespace pole

/// The kind of date a product's label shows, as the shelf-life cell encodes it.
enum class DruhData : char16_t {
    Trvanlivost = u't', ///< best before, N days after production: cell "0" + N
    Spotrebujte = u's', ///< use by, N days: cell "x" + N
    Vyroba = u'v',      ///< production date, no durability date: cell "00"
    Baleni = u'b',      ///< packing date, no durability date: cell "x0"
};

/// True for the kinds that print a durability date and so need a day count.
inline bool MaDobu(DruhData druh)
{
    return druh == DruhData::Trvanlivost || druh == DruhData::Spotrebujte;
}

/// One product row of the editor.
struct VyrobekEditoru {
    int id = 0;          ///< stable for the editor's lifetime; 0 until the model takes it
    QString nazev;       ///< may begin with "*": excluded by the operator
    QString eanSJ;       ///< consumer-unit GTIN, normalised; "" when none
    QString eanOJ;       ///< trade-unit GTIN, normalised (written padded to 14)
    QString brutto;      ///< kg with a decimal comma; "0" for a weighed product
    QString trvanlivost; ///< day count; "0" for the kinds without a durability date
    DruhData druh = DruhData::Trvanlivost;
    QString pocet;       ///< trade units on a full pallet
    QList<bool> skupiny; ///< membership, parallel to the group list in display order

    bool operator==(const VyrobekEditoru&) const = default;
};

/// Label types as the editor numbers them: 0 the settings' default (customers only), then the
/// old type and the five languages.
namespace TypEtikety {
enum : int {
    Vychozi = 0,
    StaryTyp = 1,
    Cesky = 2,
    Anglicky = 3,
    Nemecky = 4,
    Slovensky = 5,
    Polsky = 6
};
} // namespace TypEtikety

/// One customer row of the editor.
struct OdberatelEditoru {
    int id = 0;
    QString nazev;
    QString skupina; ///< a group name; "" offers every product ("Vše")
    int typ = TypEtikety::Vychozi;
    bool ai90 = false;

    bool operator==(const OdberatelEditoru&) const = default;
};

/// The settings of prepinace.txt as the editor shows and writes them.
struct NastaveniEditoru {
    QString formatSarze;    ///< line 1 as it stands ("RRMMDD", "", "DMRRRR" …)
    QString hmotnostPalety; ///< kg, the panel's text
    QString etiketNaPaletu; ///< the panel's text
    int maxJednotek = 20;   ///< a word or 0 in the file reads as 20
    int desetinnaMista = 0;
    int vychoziTyp = TypEtikety::StaryTyp; ///< 1–6
    bool ptatSeNaTiskarnu = false;

    bool operator==(const NastaveniEditoru&) const = default;
};

/// Everything the editor edits.
struct DatabazeEditoru {
    QStringList skupiny; ///< group names in display order (the file's header reversed)
    QList<VyrobekEditoru> vyrobky;
    QList<OdberatelEditoru> odberatele;
    NastaveniEditoru nastaveni;
    bool staryTyp = false;  ///< the old label type was in use when read: the editor offers it
    bool stredniky = false; ///< the product file was separated by ";"

    bool operator==(const DatabazeEditoru&) const = default;
};
