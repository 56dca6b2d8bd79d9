/*
 * Crosses out, or restores, one logistic unit's row on the register page or archive page that
 * holds it. The register password is asked once per run through the shared flag in the context.
 * The SSCC is taken from the caller or asked for, then checked by its length. The page is chosen
 * by the block of its serial, and the row is the last one naming it. Kontrola verifies the
 * register before the change. The rewritten page, its backup copy and the new seal are then
 * committed together as one Transakce, logged and reported.
 */
#include "register/Skrtani.h"

#include "common/Cisla.h"
#include "common/Protokol.h"
#include "common/Soubory.h"
#include "common/Text1250.h"
#include "database/Hesla.h"
#include "label/Gs1.h"
#include "register/Archiv.h"
#include "register/Kontrola.h"
#include "register/StrankaEvidence.h"
#include "register/Transakce.h"

#include <QStringList>

namespace {

using namespace Qt::StringLiterals;

// The piece (of the page split at "<tr") that names the SSCC after its first character, the
// last such piece; -1 for none.
qsizetype NajdiRadek(const QStringList& kusy, const QString& sscc)
{
    for (qsizetype i = kusy.size() - 1; i >= 0; --i) {
        // The search starts at position 1, so an SSCC that begins the piece right after "<tr" does
        // not count. Searching from the end makes the newest row win when a number repeats.
        if (kusy[i].indexOf(sscc, 1) >= 1)
            return i;
    }
    return -1;
}

void Neexistuje(Obsluha& obsluha)
{
    obsluha.Zprava(u"Logistická jednotka se zadaným SSCC číslem v evidenci neexistujte."_s,
                   NazevProgramu, Ikona::Zadna);
}

} // namespace

bool Vyskrtnout(const KontextSkrtani& k, const QString& sscc)
{
    const QString firma = CisloFirmy();
    // The flag is a reference, so setting it here keeps the register unlocked for the rest of the
    // run even though the context is const. Only the button's prompt adds the hint about double
    // clicks.
    if (!k.evidenceOdemcena) {
        k.evidenceOdemcena =
            sscc.isEmpty()
                ? HesloEvidence(k.obsluha, QString(), false,
                                u"\r\n\r\n(V evidenci zobrazené uvnitř Vardeku můžete škrtat i "
                                u"dvojklikem na řádek.)"_s)
                : HesloEvidence(k.obsluha, u"Škrtání v evidenci je chráněno heslem."_s, false,
                                QString());
        if (!k.evidenceOdemcena)
            return false;
    }
    QString x = sscc;
    if (sscc.isEmpty()) {
        x = k.obsluha.ZadejHodnotu(
            u"Zkopírujte celé SSCC číslo nebo opište z etikety zbytek SSCC čísla logistické "
            u"jednotky, kterou chcete vyškrtnout v\u00A0evidenci:\r\n\r\n"_s +
                gs1::RozsirujiciCislice + gs1::Prefix + firma + u"..."_s,
            u"Vyškrtnout logistickou jednotku"_s, QString(), RezimDotazu::ProstyDotaz, false,
            QString());
    }
    if (x.isEmpty())
        return false;
    // The length of the short form: with a six-digit company number it is 8, and x must have 8 or
    // 18 characters.
    const qsizetype kratka = 14 - firma.size();
    if (x.size() != 18 && x.size() != kratka) {
        k.obsluha.Zprava(u"Nesprávný formát čísla."_s, u"Chyba při škrtání."_s, Ikona::Stop);
        return false;
    }

    // The last kratka characters are read as a number and divided by 10000. For example, 12345678
    // gives block 1234.
    const qint64 blok =
        static_cast<qint64>(CisloNaZacatku(QStringView(x).right(kratka), TvarCisla::Cislice)) /
        10000;
    // The current page's block comes from the serial counter: poradoveCislo 2500 gives (2499)/1000
    // = 2.
    const StrankaBloku stranka = StrankaProBlok(blok, (k.poradoveCislo - 1) / 1000);
    if (!k.slozka.existuje(stranka.stranka)) {
        k.obsluha.Zprava(u"Hledaná logistická jednotka ani příslušný archivní soubor \"evidence"_s +
                             stranka.pripona + u".html\" neexistuje."_s,
                         u"Chyba!"_s, Ikona::Stop);
        return false;
    }
    // The short form is widened only after the page is known to exist, so the row search always
    // looks for the full 18 characters.
    if (x.size() == kratka)
        x = gs1::RozsirujiciCislice + gs1::Prefix + firma + x;

    const QString text = Nacist(k.slozka, stranka.stranka);
    QStringList kusy = text.split(u"<tr"_s);
    qsizetype nalez = NajdiRadek(kusy, x);
    if (nalez < 0) {
        Neexistuje(k.obsluha);
        return false;
    }

    // The check runs only once the unit is found. It can end the program, and it may restore the
    // page from the backup, which the comparison below detects.
    Kontrola(k.slozka, k.obsluha, k.programSoubor);
    // When Kontrola has restored the register from its backup, the page read above is not
    // the register any more: writing it back would seal the damage it repaired. The restored
    // page is the one changed.
    const QString poKontrole = Nacist(k.slozka, stranka.stranka);
    if (poKontrole != text) {
        kusy = poKontrole.split(u"<tr"_s);
        nalez = NajdiRadek(kusy, x);
        if (nalez < 0) {
            Neexistuje(k.obsluha);
            return false;
        }
    }

    QString& radek = kusy[nalez];
    // The button only crosses out, so a row that is crossed out already is rewritten unchanged and
    // reported as crossed out.
    if (radek.startsWith(evidence::ZnackaVyrazeni)) {
        if (!sscc.isEmpty())
            radek.remove(0, evidence::ZnackaVyrazeni.size()); // a double click restores it
    } else {
        radek.prepend(evidence::ZnackaVyrazeni);
    }

    Transakce zmena(k.slozka);
    // The page is written first, so that the backup copy and Vypocet both read the page as this
    // change leaves it, and the seal covers the new row.
    zmena.Zapis(stranka.stranka, DoCp1250(kusy.join(u"<tr"_s)), Transakce::Ted());
    if (!stranka.zaloha.isEmpty())
        zmena.Kopiruj(stranka.stranka, stranka.zaloha);
    Vypocet(zmena);
    const VysledekZapisu vysledek = zmena.Proved();
    if (!vysledek.platny()) {
        k.obsluha.Zprava(u"Zápis do evidence se nezdařil, logistická jednotka nebyla "
                         u"vyškrtnuta.\r\n("_s +
                             vysledek.duvod + u")"_s,
                         u"Chyba při škrtání."_s, Ikona::Stop);
        return false;
    }
    // Committed: the page has changed, even where the last steps wait.
    const bool vyskrtnuta = radek.startsWith(evidence::ZnackaVyrazeni);
    Zaloguj((vyskrtnuta ? u"Vyškrtnuta logistická jednotka SSCC "_s
                        : u"Obnovena vyškrtnutá logistická jednotka SSCC "_s) +
            x + u" ("_s + QString(stranka.stranka).remove(0, 1) + u")"_s);
    // This finishes steps left after the commit point, and tells the operator only if they still
    // cannot be done.
    DokonciNeboOznam(k.slozka, k.obsluha, vysledek,
                     vyskrtnuta ? u"Logistická jednotka byla vyškrtnuta"_s
                                : u"Logistická jednotka byla obnovena"_s);
    return true;
}
