#pragma once

#include "database/Zaznamy.h"

#include <QString>

// prepinace.txt as the loader reads it: nine settings lines, numbered from 0, followed by the
// database check value as a run of spaces (the seal).

/// The settings, the file's text without its seal and the stored check value.
struct NactenaNastaveni {
    Nastaveni nastaveni;
    QString obsah; ///< the text trimmed of spaces at both ends: what the check value covers
    int pecet = 0; ///< the stored check value: the number of spaces trimmed
    QString
        chyba; ///< message of the first broken rule (without the contact sentence); "" when none
};

/// Reads the text of prepinace.txt exactly as the file holds it.
NactenaNastaveni CtiPrepinace(const QString& text);
