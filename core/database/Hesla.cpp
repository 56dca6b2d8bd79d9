/*
 * Both password locks run through one loop. Each public function fills a Zamek with its texts,
 * prompt mode and configured password, and hands it to ZeptejSe. ZeptejSe asks through Obsluha
 * until the answer matches, comes back empty, or the error box is left other than by retry. It
 * logs an empty answer and each refused password, but not success.
 */
#include "database/Hesla.h"

#include "Konfigurace.h"
#include "common/Protokol.h"

namespace {

using namespace Qt::StringLiterals;

// Everything that differs between the two locks: prompt and title, prompt mode, the sentence added
// to the error box for a required request, and the password to compare.
struct Zamek {
    QString otazka;
    QString titulek;
    RezimDotazu rezim;
    QString povinnaVeta;
    QString heslo;
};

bool ZeptejSe(Obsluha& obsluha, const Zamek& zamek, bool povinne)
{
    for (;;) {
        // The field opens empty: the password is what the operator knows, never a default.
        const QString odpoved =
            obsluha.ZadejHodnotu(zamek.otazka, zamek.titulek, QString(), zamek.rezim, povinne, {});
        // Exact comparison: another letter case or an extra space is refused.
        if (odpoved == zamek.heslo)
            return true;
        // What was typed stays out of the log: a wrong password is often a right one mistyped.
        if (odpoved.isEmpty()) {
            Zaloguj(zamek.titulek + u": nezadáno, zadání zrušeno"_s);
            return false;
        }
        Zaloguj(zamek.titulek + u": nesprávné heslo odmítnuto"_s);
        const QString text =
            (povinne ? zamek.povinnaVeta + u"\r\n"_s : QString()) + u"Nesprávné heslo!"_s;
        // Only Znovu reopens the prompt; any other answer, including closing the box, gives false.
        if (obsluha.Zprava(text, u"Chyba"_s, Ikona::Stop, Tlacitka::ZnovuStorno) != Tlacitko::Znovu)
            return false;
    }
}

} // namespace

bool HesloDatabaze(Obsluha& obsluha, const QString& zprava, bool povinne)
{
    return ZeptejSe(obsluha,
                    {zprava + u"\r\nZadejte heslo k databázi:"_s, u"Heslo k databázi"_s,
                     RezimDotazu::HesloDatabaze,
                     u"Zadání hesla pro změnu databáze je za této situace povinné."_s,
                     QString::fromUtf8(konfigurace::HesloKDatabazi)},
                    povinne);
}

bool HesloEvidence(Obsluha& obsluha, const QString& zprava, bool povinne, const QString& dodatek)
{
    // With no reason given, the request itself starts the text, so no empty line comes before it.
    const QString uvod = zprava.isEmpty() ? QString() : zprava + u"\r\n"_s;
    return ZeptejSe(obsluha,
                    {uvod + u"Zadejte heslo k evidenci:"_s + dodatek, u"Heslo k evidenci"_s,
                     RezimDotazu::HesloEvidence,
                     u"Zadání hesla pro úpravu evidence je za této situace povinné."_s,
                     QString::fromUtf8(konfigurace::HesloKEvidenci)},
                    povinne);
}
