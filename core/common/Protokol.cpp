#include "common/Protokol.h"

#include "common/Soubory.h"

#include <QRegularExpression>
#include <mutex>
#include <optional>

namespace {

struct Cil {
    QString cesta;
    QString stara;
    qint64 limit = protokol::VychoziLimit;
};

// The process's log; the label job reads its barcodes back on several threads, so the target
// is guarded although the program logs from its window thread.
std::mutex zamek;
std::optional<Cil> cil;

} // namespace

void ZacniProtokol(const ProgramFolder& slozka, qint64 limit)
{
    const std::lock_guard<std::mutex> drzi(zamek);
    cil = Cil{slozka.cesta(protokol::Soubor), slozka.cesta(protokol::StarySoubor), limit};
}

void UkonciProtokol()
{
    const std::lock_guard<std::mutex> drzi(zamek);
    cil.reset();
}

QByteArray RadekProtokolu(const QDateTime& cas, const QString& udalost)
{
    static const QRegularExpression zalomeni(QStringLiteral("\\s*[\\r\\n\\t]+\\s*"));
    QString text = udalost.trimmed();
    text.replace(zalomeni, QStringLiteral(" | "));
    return (cas.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")) + text).toUtf8() + '\n';
}

bool Zaloguj(const QString& udalost)
{
    try {
        const QByteArray radek = RadekProtokolu(QDateTime::currentDateTime(), udalost);
        const std::lock_guard<std::mutex> drzi(zamek);
        if (!cil)
            return false;
        return static_cast<bool>(PripojKSouboru(cil->cesta, radek, cil->limit, cil->stara));
    } catch (...) {
        return false; // even running out of memory must not end a job because of its log
    }
}
