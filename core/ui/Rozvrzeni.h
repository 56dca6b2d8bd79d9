#pragma once

#include <optional>

// The main window's layout for a given inner size, in pixels: the lists and the preview grow
// with the window, the panels at the bottom follow its lower edge, and a label page is fitted
// into a narrow preview until the operator zooms in.

/// The smallest inner size of the window.
inline constexpr int MinimalniSirkaOkna = 600;
inline constexpr int MinimalniVyskaOkna = 594;

struct VstupRozvrzeni {
    int sirka = 0; ///< inner width of the window
    int vyska = 0; ///< inner height
    bool maximalizovano = false;
    bool priblizeno = false;    ///< the zoom button reads "Oddálit"
    bool stranaEtiket = false;  ///< the preview shows a label page
    int okraj = 16;             ///< the outer margin: the top of the customer list
    int levyOkrajNahledu = 344; ///< the preview panel's left edge
    int horniOkrajNahledu = 101;
    int vyskaPanelu = 0; ///< the bottom panel's height
};

struct Rozvrzeni {
    int sirka = 0; ///< the inner width after snapping to the minimum
    int vyska = 0;
    int sirkaNahledu = 0; ///< the preview panel
    int vyskaNahledu = 0;
    int sirkaProhlizece = 0; ///< the browser: 4 px more, its own border clipped by the panel
    int vyskaProhlizece = 0;
    int sirkaRamecku = 0; ///< the frame drawn around the panel: 2 px more
    int vyskaRamecku = 0;
    bool priblizeniViditelne = false;      ///< the zoom button only where the preview is narrow
    std::optional<double> zvetseniStranky; ///< the zoom of a label page's first element
    int horniOkrajPanelu = 0;              ///< the bottom panel
    int horniOkrajEvidence = 0;            ///< the register frame
};

/// The layout of the window for its size and what the preview shows.
Rozvrzeni Rozvrhni(const VstupRozvrzeni& vstup);

/// The width of a control from its left edge to the outer margin of the right edge.
int SirkaKOkraji(int levyOkraj, int sirkaOkna, int okraj = 16);
