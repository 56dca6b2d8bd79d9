#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// A message of the save report: a sentence, the field it concerns and the parts listed after
// it. The first words in square brackets of each text link to a field; a sentence with parts
// reads as the text, the parts separated by ", " with " a " before the last, then ".".

/// The field a message or a part of it points at.
struct Odkaz {
    int id = 0;   ///< the record's id
    QString pole; ///< the field's name (ZaznamyEditoru.h)
    bool operator==(const Odkaz&) const = default;
};

/// One part listed after a message's text.
struct CastZpravy {
    QString text;
    std::optional<Odkaz> odkaz;
    bool operator==(const CastZpravy&) const = default;
};

/// One message of the report.
struct ZpravaEditoru {
    enum class Typ { Ok, Chyba, Varovani } typ = Typ::Ok;
    QString text;
    std::optional<Odkaz> odkaz;
    QList<CastZpravy> podrizene;
    bool operator==(const ZpravaEditoru&) const = default;
};

/// The message as one sentence: text alone when it has no parts, else the text, the parts
/// joined with ", " and " a " before the last, and ".".
QString CelyText(const ZpravaEditoru& zprava);

/// The message as the page receives it: { typ: "ok" | "chyba" | "varovani", text, odkaz,
/// podrizene: [{ text, odkaz }] }, an odkaz { id, pole } or null.
QVariantMap NaMapu(const ZpravaEditoru& zprava);
