#include "editor/ZapisDatabaze.h"

#include "common/KontrolniSoucet.h"
#include "common/Pecet.h"
#include "common/Text1250.h"
#include "database/FormatDatabaze.h"
#include "database/SouborOdberatelu.h"
#include "database/SouborPrepinacu.h"

namespace {

using namespace Qt::StringLiterals;

// The names a file gets where the program folder has none; an existing file keeps its own
// spelling, since the path resolves to it.
const QString Vyrobky = u"\\Vyrobky.txt"_s;
const QString Odberatele = u"\\Odberatele.txt"_s;
const QString Prepinace = u"\\Prepinace.txt"_s;

int KontrolniSoucet(const QByteArray& vyrobky, const TextyUlozeni& texty)
{
    // Computed on what the loader will read back: the texts through the code page, and the
    // settings and customers as its own readers take them.
    const NactenaNastaveni n = CtiPrepinace(ZCp1250(DoCp1250(texty.prepinace)));
    const NacteniOdberatele o =
        CtiOdberatele(ZCp1250(DoCp1250(texty.odberatele)), n.nastaveni.vychoziJazyk);
    PrubeznySoucet soucet;
    soucet.pridej(vyrobky);
    soucet.pridej(n.obsah);
    soucet.pridej(o.text);
    return soucet.hodnota();
}

} // namespace

int KontrolniSoucetDatabaze(const TextyUlozeni& texty)
{
    return KontrolniSoucet(DoCp1250(texty.vyrobky), texty);
}

VysledekZapisu ZapisDatabazi(const ProgramFolder& slozka, const TextyUlozeni& texty)
{
    const QByteArray vyrobky = DoCp1250(texty.vyrobky);
    const int pecet = KontrolniSoucet(vyrobky, texty);
    const qint64 ted = Transakce::Ted();
    Transakce zmena(slozka);
    // A file that already holds these bytes stays as it is: one edited product rewrites
    // neither the customers nor their time.
    const auto zapis = [&](const QString& jmeno, const QByteArray& obsah) {
        if (zmena.obsah(jmeno) != obsah)
            zmena.Zapis(jmeno, obsah, ted);
    };
    zapis(Vyrobky, vyrobky);
    zapis(Odberatele, DoCp1250(texty.odberatele));
    zapis(Prepinace, DoCp1250(Zapecetene(texty.prepinace, pecet)));
    if (slozka.existuje(databaze::SouborMinule))
        zmena.Smaz(databaze::SouborMinule);
    return zmena.Proved();
}
