// Fuzz target: any bytes as prepinace.txt, loaded as at start and as after an editor save.
#include "Spolecne.h"

#include "database/NactiDatabazi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The last byte decides which load it is, so both the password path and the resealing
    // path are reached.
    const bool poUlozeni = size > 0 && (data[size - 1] & 1);
    const ProgramFolder slozka = PripravSlozku(QStringLiteral("prepinace.txt"), data, size);
    AutomatickaObsluha obsluha = NeinteraktivniObsluha();
    try {
        NactiDatabazi(slozka, obsluha, poUlozeni);
    } catch (const KonecProgramu&) {
        // a refused file ends the program after its message: an accepted outcome
    }
    return 0;
}
