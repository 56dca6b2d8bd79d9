/*
 * Derives the window's part sizes from its size and offsets: a non-maximised window is held to its
 * minimum, and the browser and frame exceed the preview by 4 and 2 px.
 */
#include "ui/Rozvrzeni.h"

#include <algorithm>

Rozvrzeni Rozvrhni(const VstupRozvrzeni& v)
{
    Rozvrzeni r;
    r.sirka = v.maximalizovano ? v.sirka : std::max(v.sirka, MinimalniSirkaOkna);
    r.vyska = v.maximalizovano ? v.vyska : std::max(v.vyska, MinimalniVyskaOkna);
    r.sirkaNahledu = SirkaKOkraji(v.levyOkrajNahledu, r.sirka, v.okraj);
    r.vyskaNahledu = std::max(0, r.vyska - v.horniOkrajNahledu - 17);
    r.sirkaProhlizece = r.sirkaNahledu + 4;
    r.vyskaProhlizece = r.vyskaNahledu + 4;
    r.sirkaRamecku = r.sirkaNahledu + 2;
    r.vyskaRamecku = r.vyskaNahledu + 2;
    r.priblizeniViditelne = r.sirkaProhlizece < 590;
    if (v.stranaEtiket) {
        // A label page is 148 mm wide, 560 px at 96 dpi.
        if (!v.priblizeno && r.sirkaProhlizece < 590)
            r.zvetseniStranky = (r.sirkaProhlizece - 30) / 560.0;
        else
            r.zvetseniStranky = 1.0;
    }
    r.horniOkrajPanelu = r.vyska - 16 - v.vyskaPanelu;
    r.horniOkrajEvidence = r.horniOkrajPanelu - 38;
    return r;
}

int SirkaKOkraji(int levyOkraj, int sirkaOkna, int okraj)
{
    // Clamped at zero, so a window that is too narrow gives no negative width.
    return std::max(0, sirkaOkna - levyOkraj - okraj);
}
