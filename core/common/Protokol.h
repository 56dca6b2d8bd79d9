#pragma once

#include "common/ProgramFolder.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The support log: a line for every label job prepared, printed, confirmed or cancelled, every
// change, check and repair of the register, every refused password and every error the
// operator is shown, in "\Uloziste\vardek.log" of the program folder. UTF-8, one line an event,
// each beginning with its local time. At its size limit the log becomes vardek.log.1 (the
// older one goes) and a new log begins. The log serves support, not the data: a line that
// cannot be written is dropped and the program goes on as if it had been.

namespace protokol {
/// The log, relative to the program folder.
inline const QString Soubor = QStringLiteral("\\Uloziste\\vardek.log");
/// The log before the last rotation.
inline const QString StarySoubor = QStringLiteral("\\Uloziste\\vardek.log.1");
/// The size in bytes that the log does not outgrow.
constexpr qint64 VychoziLimit = 1024 * 1024;
} // namespace protokol

/// From now on the process logs into the log of the program folder, rotating it at limit bytes.
void ZacniProtokol(const ProgramFolder& slozka, qint64 limit = protokol::VychoziLimit);

/// From now on the process logs nothing (the state before ZacniProtokol).
void UkonciProtokol();

/// Appends one line for the event to the process's log. Never throws and never waits for the
/// disk; true only when the line was written (false when no log was started or it cannot be
/// written, which is otherwise ignored).
bool Zaloguj(const QString& udalost);

/// The bytes of one log line: "2026-12-13 01:45:07 " and the event, its line breaks and tabs
/// turned into " | ", surrounding spaces dropped, UTF-8, ending with "\n".
QByteArray RadekProtokolu(const QDateTime& cas, const QString& udalost);
