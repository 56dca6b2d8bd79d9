#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The private print system of the printing tests, started by tests/cups/cupsd-test.sh as the
// CTest fixture "cups" (a test that uses it says FIXTURES_REQUIRED cups and gets VARDEK_CUPS,
// the fixture's folder, and CUPS_SERVER in its environment). Two daemons: one whose default
// queue "vardek" keeps every job it receives as a file, and one without any printer.
namespace cups_test {

/// The name of the fixture's queue.
inline const QString Fronta = QStringLiteral("vardek");

/// The fixture's folder, or "" when the test runs without the fixture.
QString Slozka();

/// Points this thread's CUPS client at the daemon with the queue "vardek"; false without
/// the fixture.
bool PouzijTiskarnu();

/// Points this thread's CUPS client at the daemon that has no printer; false without the
/// fixture.
bool PouzijPrazdny();

/// Points this thread's CUPS client at a socket where no daemon listens.
void PouzijNedostupny();

/// The document that the queue received as a job, exactly as sent, once the queue has
/// written it; nothing when it has not come within the time limit.
std::optional<QByteArray> Uloha(int uloha, int limitMs = 30000);

/// The copies and options the queue's backend received with a job ("copies=2 sides=…").
QString VolbyUlohy(int uloha);

/// Stops or starts the queue (a stopped queue keeps new jobs waiting).
bool ZastavFrontu(bool zastavit);

/// Lets the queue accept new jobs or refuse them.
bool PrijimejUlohy(bool prijimat);

/// Cancels every job that is not finished, so one test's job cannot reach the next.
void ZrusUlohy();

} // namespace cups_test
