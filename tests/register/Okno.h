#pragma once

#include "FakeProhlizec.h"
#include "Konfigurace.h"
#include "ScriptedObsluha.h"
#include "TestFolder.h"
#include "register/OvladaniEvidence.h"

#include <memory>

// The register's side of the main window with a recording browser and a scripted operator.
struct Okno {
    explicit Okno(const TestFolder& slozka, const QString& programSoubor = QString())
        : nahled(web), evidence(slozka.folder(), obsluha, nahled, web, programSoubor)
    {
    }
    FakeProhlizec web;
    ScriptedObsluha obsluha;
    NahledTisku nahled;
    OvladaniEvidence evidence;
};

/// The register password as the operator types it.
inline QString HesloEvidenceText()
{
    return QString::fromUtf8(konfigurace::HesloKEvidenci);
}

/// The prompt of the register password with its reason and appendix.
inline ScriptedObsluha::Ocekavani& OcekavejHeslo(ScriptedObsluha& obsluha, const QString& zprava,
                                                 bool povinne, const QString& dodatek = {})
{
    return obsluha.expectPrompt((zprava.isEmpty() ? QString() : zprava + QStringLiteral("\r\n")) +
                                    QStringLiteral("Zadejte heslo k evidenci:") + dodatek,
                                QStringLiteral("Heslo k evidenci"), HesloKEvidenci, povinne);
}

inline const QString Zasah = QStringLiteral("Došlo k zásahu do souborů evidence!");
