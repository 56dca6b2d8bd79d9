#include "register/StavEvidence.h"

#include "common/CasySouboru.h"
#include "common/Soubory.h"
#include "database/FormatDatabaze.h"
#include "register/StrankaEvidence.h"

#include <QUrl>

namespace {

using namespace Qt::StringLiterals;

std::optional<QDateTime> Cas(const ProgramFolder& slozka, const QString& relativni)
{
    const std::optional<qint64> ns = CasZapisuSouboru(slozka.cesta(relativni));
    if (!ns)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*ns / 1000000);
}

} // namespace

QString CasStavu(const QDateTime& cas)
{
    return cas.toLocalTime().toString(u"d. M. yyyy 'v' HH:mm:ss"_s);
}

QString StavEvidence(const ProgramFolder& slozka)
{
    QString text;
    if (const std::optional<QDateTime> evidence = Cas(slozka, evidence::Archiv))
        text += u"<p>Poslední LJ (tj. logistická jednotka) byla zaevidována "_s +
                CasStavu(*evidence) + u'.';
    // The loader makes sure the settings file exists; one that has gone since leaves its
    // paragraph out.
    const std::optional<QDateTime> databaze = Cas(slozka, databaze::SouborPrepinacu);
    if (databaze)
        text += u"<p>Databáze byla naposledy upravena "_s + CasStavu(*databaze) + u'.';
    const std::optional<QDateTime> zaloha = Cas(slozka, databaze::ZalohaPrepinacu);
    // Times are compared to the second, as the platform reports them.
    if (zaloha && (!databaze || zaloha->toSecsSinceEpoch() != databaze->toSecsSinceEpoch()))
        text += u"<br>K záložní databázi upravené "_s + CasStavu(*zaloha) +
                u" se lze vrátit v editoru."_s;
    return text;
}

QString TextVychoziStranky(const QString& textStavu)
{
    return u"<meta http-equiv=\"MSThemeCompatible\" content=\"yes\"><style>a{color:blue}"
           u"a:hover{color:navy}p{margin: 0 0 0.5em 0}body{background:window no-repeat 95% "
           u"95%;padding:0;margin:16px}</style><body style=\"overflow:auto;font:12pt 'Trebuchet "
           u"MS'\"><p>Vyplňte údaje a stiskněte tlačítko „Připravit etikety“."_s +
           textStavu;
}

QString PozadiVychoziStranky(const ProgramFolder& slozka)
{
    // Chromium loads a local picture by its file URL where the original took a plain path.
    return u"url('"_s + QUrl::fromLocalFile(slozka.cesta(evidence::Logo)).toString() + u"')"_s;
}
