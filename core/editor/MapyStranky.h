#pragma once

#include "editor/HledaniEditoru.h"
#include "editor/ZaznamyEditoru.h"

#include <QVariantMap>

// The editor's records as the page receives them over the web channel (the shapes are
// described in HostitelEditoru.h): JavaScript objects of texts, numbers and Booleans.

/// Vyrobek: the product's fields, its kind as a letter, its group flags and the errors of the
/// fields that fail their checks.
QVariantMap MapaVyrobku(const VyrobekEditoru& v);

/// Odberatel: the customer's fields and the error of its name.
QVariantMap MapaOdberatele(const OdberatelEditoru& o);

/// The settings of the panel: { hmotnostPalety, etiketNaPaletu, formatSarze, vychoziTyp,
/// ptatSeNaTiskarnu }.
QVariantMap MapaNastaveni(const NastaveniEditoru& n);

/// Stav: groups, products, customers, settings and the flags of the page.
QVariantMap MapaStavu(const DatabazeEditoru& db, bool staryTyp, bool zaloha,
                      const QString& tiskarna);

/// A match of the search: { id, pole, od, delka }.
QVariantMap MapaNalezu(const Nalez& n);
