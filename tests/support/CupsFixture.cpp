/*
 * Connects the CUPS client to the fixture's daemons, reads what the queue's backend wrote, and
 * sends administrative requests to the queue. The folder comes from VARDEK_CUPS: Pouzij builds
 * each daemon's socket path from it, and Uloha and VolbyUlohy read files named after the job
 * number.
 */
#include "CupsFixture.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <cups/cups.h>

namespace cups_test {

namespace {

bool Pouzij(const QString& demon)
{
    // Without the fixture the client's server is left as it was.
    if (Slozka().isEmpty())
        return false;
    cupsSetServer(QFile::encodeName(Slozka() + u'/' + demon + QStringLiteral("/cups.sock")));
    return true;
}

QString Vystup(int uloha)
{
    return Slozka() + QStringLiteral("/tiskarna/vystup/uloha-") + QString::number(uloha);
}

} // namespace

QString Slozka()
{
    return qEnvironmentVariable("VARDEK_CUPS");
}

bool PouzijTiskarnu()
{
    return Pouzij(QStringLiteral("tiskarna"));
}

bool PouzijPrazdny()
{
    return Pouzij(QStringLiteral("prazdny"));
}

void PouzijNedostupny()
{
    cupsSetServer("/nonexistent/vardek/cups.sock");
}

std::optional<QByteArray> Uloha(int uloha, int limitMs)
{
    QFile soubor(Vystup(uloha));
    const QDeadlineTimer limit(limitMs);
    // The backend writes under a temporary name and renames the complete file.
    while (!soubor.exists()) {
        if (limit.hasExpired())
            return std::nullopt;
        QThread::msleep(50);
    }
    if (!soubor.open(QIODevice::ReadOnly))
        return std::nullopt;
    return soubor.readAll();
}

QString VolbyUlohy(int uloha)
{
    QFile soubor(Vystup(uloha) + QStringLiteral(".volby"));
    // A job with no options file gives an empty string.
    if (!soubor.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(soubor.readAll()).trimmed();
}

namespace {

// One administrative operation on the queue.
bool Sprava(ipp_op_t operace)
{
    ipp_t* dotaz = ippNewRequest(operace);
    const QByteArray uri = "ipp://localhost/printers/" + Fronta.toUtf8();
    ippAddString(dotaz, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(dotaz, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    // The response is deleted unread: success is judged only by cupsLastError.
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, dotaz, "/admin/"));
    // Every status up to IPP_STATUS_OK_CONFLICTING counts as success.
    return cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}

} // namespace

bool ZastavFrontu(bool zastavit)
{
    return Sprava(zastavit ? IPP_OP_PAUSE_PRINTER : IPP_OP_RESUME_PRINTER);
}

bool PrijimejUlohy(bool prijimat)
{
    return Sprava(prijimat ? IPP_OP_CUPS_ACCEPT_JOBS : IPP_OP_CUPS_REJECT_JOBS);
}

void ZrusUlohy()
{
    // CUPS_JOBID_ALL selects every job on the queue; purge 0 cancels the jobs without purging
    // them.
    cupsCancelJob2(CUPS_HTTP_DEFAULT, Fronta.toUtf8().constData(), CUPS_JOBID_ALL, 0);
}

} // namespace cups_test
