#pragma once

#include "AutomatickaObsluha.h"
#include "FakeProhlizec.h"
#include "Konfigurace.h"
#include "ScriptedObsluha.h"
#include "TestFolder.h"
#include "ui/OvladaniEvidence.h"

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

/// An operator for runs whose questions are not scripted (crashes, faults): confirms the print,
/// types the register password into every prompt, and records what it was shown.
inline AutomatickaObsluha ZnalaObsluha()
{
    AutomatickaObsluha obsluha;
    obsluha.Potvrzuje().Zadava(HesloEvidenceText());
    return obsluha;
}

/// The prompt of the register password with its reason and appendix.
inline ScriptedObsluha::Ocekavani& OcekavejHeslo(ScriptedObsluha& obsluha, const QString& zprava,
                                                 bool povinne, const QString& dodatek = {})
{
    return obsluha.expectPrompt((zprava.isEmpty() ? QString() : zprava + QStringLiteral("\r\n")) +
                                    QStringLiteral("Zadejte heslo k evidenci:") + dodatek,
                                QStringLiteral("Heslo k evidenci"), RezimDotazu::HesloEvidence,
                                povinne);
}

inline const QString Zasah = QStringLiteral("Došlo k zásahu do souborů evidence!");

/// The notice after both copies were found damaged and the register was sealed as it stands.
inline ScriptedObsluha::Ocekavani& OcekavejPrezapecetenou(ScriptedObsluha& obsluha)
{
    return obsluha.expectMessage(
        QStringLiteral("Žádná neporušená kopie evidence neobsahuje všechny zaevidované logistické "
                       "jednotky, proto evidence nebyla obnovena ze zálohy. Byla znovu zapečetěna "
                       "tak, jak je (chybějící archivní stránky byly doplněny z druhé kopie), aby "
                       "se žádné SSCC nepoužilo dvakrát. Zkontrolujte prosím její poslední řádky."),
        QStringLiteral("Evidence"), Ikona::Vykricnik);
}
