#pragma once

// Each benchmark file names the pairs it compares; the closing lines of a run give each pair's
// ratio (ours / reference, medians when repeated) against its target.

struct Pomer {
    const char* jmeno;
    const char* nase;
    const char* vzor;
    double cil;
};

/// Registers a ratio to print at the end of the run.
bool ZaregistrujPomer(Pomer pomer);

#define VARDEK_POMER(jmeno, nase, vzor, cil)                                                       \
    static const bool pomer_##jmeno = ZaregistrujPomer(Pomer{#jmeno, nase, vzor, cil})

#include <QByteArray>
#include <utility>
#include <vector>

/// Files for a floor: each an encoded path and its bytes.
using SouboryPodlahy = std::vector<std::pair<QByteArray, QByteArray>>;

/// The floor of file work: each file written with one open, write and close, emptied on open
/// as a plain write does (vyprazdnit), or written over in place, which is the least work when
/// the files already have these lengths; false when one cannot be written.
bool ZapisPodlahu(const SouboryPodlahy& soubory, bool vyprazdnit = true);
