// Fuzz target: any bytes as the last-dialog file, restored into a form with three customers
// and two products, then written back and restored again.
#include "Spolecne.h"

#include "database/Minule.h"

namespace {

// Keeps what restoring sets, within the lists' bounds, as the main window would.
class Formular : public FormularMinule {
public:
    StavMinule stav;

    bool VyberOdberatele(int pozice) override { return Vyber(stav.odberatel, pozice, 3); }
    bool VyberVyrobek(int pozice) override { return Vyber(stav.vyrobek, pozice, 2); }
    void NastavObjednavku(const QString& t) override { stav.objednavka = t; }
    void NastavDodaciList(const QString& t) override { stav.dodaciList = t; }
    void NastavPocetLJ(const QString& t) override { stav.pocetLJ = t; }
    void NastavDodani(const QString& t) override { stav.dodani = t; }
    void NastavVyrobu(const QString& t) override { stav.vyroba = t; }
    void NastavPolohuOkna(int x, int y, int w, int h) override
    {
        stav.vlevo = x;
        stav.nahore = y;
        stav.sirka = w;
        stav.vyska = h;
    }
    void NastavStavOkna(int s) override { stav.stavOkna = s; }
    void NastavSarzi(const QString& t) override { stav.sarze = t; }
    void ObnovVyber() override
    {
        stav.odberatel = 0;
        stav.vyrobek = 0;
    }

private:
    static bool Vyber(int& cil, int pozice, int pocet)
    {
        if (pozice < 0 || pozice >= pocet)
            return false;
        cil = pozice;
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ProgramFolder slozka = PripravSlozku(QStringLiteral("Uloziste/dialog.txt"), data, size);
    AutomatickaObsluha obsluha = NeinteraktivniObsluha();
    try {
        Formular formular;
        NactiMinule(slozka, obsluha, formular);
        // What was restored is written and read back unchanged, line breaks in texts aside.
        if (UlozMinule(slozka, formular.stav)) {
            Formular znovu;
            NactiMinule(slozka, obsluha, znovu);
        }
    } catch (const KonecProgramu&) {
    }
    return 0;
}
