// Fuzz target: any bytes as the three files the database editor reads (vyrobky.txt,
// odberatele.txt and prepinace.txt, separated by NUL bytes), then what the editor does with
// them: its table of the page, a derived product, a search, the texts a save writes, and those
// texts read back, which must keep every product and every named customer.
#include "Spolecne.h"

#include "common/Text1250.h"
#include "editor/CteniEditoru.h"
#include "editor/KontrolyEditoru.h"
#include "editor/MapyStranky.h"
#include "editor/ModelEditoru.h"
#include "editor/UlozeniEditoru.h"
#include "editor/ZapisDatabaze.h"

#include <cstdlib>

namespace {

// A name as a cell of the file holds it: tabs and line ends become spaces.
QString JakoBunka(QString text)
{
    for (QChar& znak : text) {
        if (znak == u'\t' || znak == u'\r' || znak == u'\n')
            znak = u' ';
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray vstup(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> casti = vstup.split('\0');
    const auto cast = [&](qsizetype i) { return ZCp1250(casti.value(i)); };

    ModelEditoru model(CtiDatabaziEditoru(cast(0), cast(1), cast(2)));
    const DatabazeEditoru prvni = model.databaze();
    const QVariantMap stav = MapaStavu(prvni, model.staryTyp(), false, QString());
    (void)stav;

    const TextyUlozeni texty = TextyKUlozeni(prvni);
    (void)KontrolniSoucetDatabaze(texty);
    const DatabazeEditoru znovu =
        CtiDatabaziEditoru(texty.vyrobky, texty.odberatele, texty.prepinace);
    if (znovu.vyrobky.size() != prvni.vyrobky.size() ||
        znovu.skupiny.size() != prvni.skupiny.size())
        std::abort(); // a product or a group lost by a save
    for (qsizetype i = 0; i < prvni.vyrobky.size(); ++i) {
        if (znovu.vyrobky[i].nazev != JakoBunka(prvni.vyrobky[i].nazev) ||
            znovu.vyrobky[i].skupiny != prvni.vyrobky[i].skupiny ||
            Chyby(znovu.vyrobky[i]).nejaka() != Chyby(prvni.vyrobky[i]).nejaka())
            std::abort(); // a product changed by a save
    }
    qsizetype pojmenovanych = 0;
    for (const OdberatelEditoru& o : prvni.odberatele)
        pojmenovanych += ChybaNazvuOdberatele(o.nazev.left(32)).isEmpty() ? 1 : 0;
    if (znovu.odberatele.size() != pojmenovanych)
        std::abort(); // a named customer lost, or a nameless one kept

    // The commands that compute over every product.
    model.PridejVyrobek({});
    if (!prvni.vyrobky.isEmpty()) {
        model.VlozOdvozeny(prvni.vyrobky.constLast().id, {});
        const QString nazev = prvni.vyrobky.constFirst().nazev;
        model.Hledej(nazev.left(3) + QStringLiteral("*?") + nazev.right(2));
        model.Hledej(nazev.left(3) + QStringLiteral("*?") + nazev.right(2));
    }
    model.OdstranNepouziteSkupiny();
    (void)model.snimek();
    return 0;
}
