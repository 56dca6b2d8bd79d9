/*
 * Keeps the single process-wide test hook and passes each announced file operation to it, turning
 * a nonzero answer into errno and a false result.
 */
#include "common/HlidacOperaci.h"

#include <cerrno>

namespace {

std::function<int(const UdalostSouboru&)>& Hlidac()
{
    // The hook is a function-local static, so it exists from its first use, whatever order static
    // objects start in.
    static std::function<int(const UdalostSouboru&)> hlidac;
    return hlidac;
}

} // namespace

void NastavHlidaceOperaci(std::function<int(const UdalostSouboru&)> hlidac)
{
    Hlidac() = std::move(hlidac);
}

bool OhlasOperaci(const UdalostSouboru& udalost)
{
    if (!Hlidac())
        return true;
    const int chyba = Hlidac()(udalost);
    if (chyba == 0)
        return true;
    // The hook's code goes into errno so the caller reports it exactly as it would a real disk
    // error.
    errno = chyba;
    return false;
}

bool OhlasOperaci(OperaceSouboru operace, const QString& cesta, const QString& zdroj)
{
    return OhlasOperaci(UdalostSouboru{operace, cesta, zdroj});
}
