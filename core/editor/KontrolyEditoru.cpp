/*
 * Checks the text of each product and customer field and returns a Czech message with the linked
 * words in square brackets, or an empty string when the value passes. Number checks use
 * HodnotaCisla and JeCeleCislo, and GTIN checks use KontrolniCislice and OverKontrolniCislici.
 * Chyby gathers the product checks into one ChybyVyrobku. UpravenaHodnota prepares typed text
 * before the record stores it, so the checks see trimmed, normalised values.
 */
#include "editor/KontrolyEditoru.h"

#include "common/KontrolniCislice.h"
#include "editor/HodnotyEditoru.h"

#include <cmath>

namespace {

using namespace Qt::StringLiterals;

constexpr qsizetype MaxDelkaNazvu = 32;
constexpr double MaxBrutto = 1000;
constexpr double MaxPocet = 1000;
constexpr double MaxDni = 3653;

// Only ASCII digits count, so a sign or decimal comma that HodnotaCisla accepts fails here. An
// empty text passes.
bool JenCislice(QStringView text)
{
    for (const QChar znak : text) {
        if (znak < u'0' || znak > u'9')
            return false;
    }
    return true;
}

// The check digit the GTIN should end with; a code of odd length counts with a leading "0".
int OcekavanaCislice(QStringView ean)
{
    // Example: a 13-digit code becomes 14 digits with "0" in front. Its last digit is then dropped
    // before the digit is computed.
    const QString kod = (ean.size() % 2 == 1) ? u'0' + ean.toString() : ean.toString();
    return KontrolniCislice(QStringView(kod).chopped(1));
}

QString ChybaEan(QStringView ean, const QString& co, const QString& coU, qsizetype delka1,
                 qsizetype delka2)
{
    // The order picks the message. "1e5" fails as no number; "12,5" is a number but fails the
    // digits-and-length test; only a code of the right length is tested for its check digit.
    if (!HodnotaCisla(ean))
        return u"["_s + co + u"] musí být číslo"_s;
    if ((ean.size() != delka1 && ean.size() != delka2) || !JenCislice(ean))
        return u"["_s + co + u"] musí mít "_s + QString::number(delka1) + u" nebo "_s +
               QString::number(delka2) + u" číslic"_s;
    if (!OverKontrolniCislici(ean))
        return u"u ["_s + coU + u"] nepasuje kontrolní číslice (měla by být "_s +
               QString::number(OcekavanaCislice(ean)) + u")"_s;
    return {};
}

QString Znaku(qsizetype n)
{
    // Czech plural: 1 gives "znak", 2–4 give "znaky", and 0 or 5 and more give "znaků".
    if (n == 1)
        return u"znak"_s;
    if (n >= 2 && n <= 4)
        return u"znaky"_s;
    return u"znaků"_s;
}

} // namespace

QString ChybaNazvu(QStringView nazev)
{
    if (nazev.isEmpty())
        return u"[název] nesmí být prázdný"_s;
    if (nazev.size() > MaxDelkaNazvu) {
        // Example: a 35-character name gives navic 3 and "zkraťte jej o 3 znaky". The no-break
        // space keeps the number and the word on one line.
        const qsizetype navic = nazev.size() - MaxDelkaNazvu;
        return u"[název] je příliš dlouhý (zkraťte jej o "_s + QString::number(navic) + u'\u00a0' +
               Znaku(navic) + u')';
    }
    return {};
}

QString ChybaEanSJ(QStringView ean)
{
    // An empty code is allowed, and so is a digits-only text that Normalizuj reduces to nothing.
    if (ean.isEmpty() || (JenCislice(ean) && Normalizuj(ean).isEmpty()))
        return {};
    return ChybaEan(ean, u"GTIN spotřebitelské jednotky"_s, u"GTINu spotřebitelské jednotky"_s, 8,
                    13);
}

QString ChybaEanOJ(QStringView ean)
{
    // There is no empty exemption here. HodnotaCisla takes an empty text as 0, so a blank code
    // passes the number test and fails with "musí mít 13 nebo 14 číslic".
    return ChybaEan(ean, u"GTIN obchodní jednotky"_s, u"GTINu obchodní jednotky"_s, 13, 14);
}

QString ChybaBrutta(QStringView brutto)
{
    // A blank weight is checked as 0, the value UpravenaHodnota stores for it.
    const std::optional<double> hodnota = HodnotaCisla(brutto.isEmpty() ? u"0" : brutto);
    if (!hodnota)
        return u"[brutto] jednotky musí být číslo"_s;
    if (*hodnota < 0)
        return u"[brutto] musí být větší nebo rovno nule"_s;
    if (*hodnota > MaxBrutto)
        return u"[brutto] nesmí být větší než 1000"_s;
    const double setiny = *hodnota * 100;
    // The tolerance absorbs binary rounding. 1.15 × 100 is stored as 114.99999999999999 and
    // passes, while 1.155 gives 115.5 and fails.
    if (std::abs(setiny - std::round(setiny)) > 1e-8)
        return u"[brutto] musí být zaokrouhleno na setiny"_s;
    return {};
}

QString ChybaPoctu(QStringView pocet)
{
    const QString p = u"[počet obchodních jednotek] na plnou paletu"_s;
    // The whole-number test comes first, so the dereference below always has a value. "12,0"
    // passes; "12,5" fails.
    if (!JeCeleCislo(pocet))
        return p + u" musí být celé číslo"_s;
    const double hodnota = *HodnotaCisla(pocet);
    if (hodnota <= 0)
        return p + u" musí být větší než nula"_s;
    if (hodnota > MaxPocet)
        return p + u" nesmí být větší než 1000"_s;
    return {};
}

QString ChybaTrvanlivosti(QStringView dni, DruhData druh)
{
    // Kinds without a durability date have no day check; ZmenVyrobek stores "0" for them.
    if (!MaDobu(druh))
        return {};
    const QString d =
        druh == DruhData::Trvanlivost ? u"[doba trvanlivosti]"_s : u"[doba spotřeby]"_s;
    if (!JeCeleCislo(dni))
        return d + u" musí být celé číslo"_s;
    const double hodnota = *HodnotaCisla(dni);
    // The accepted range is 1 to 3653 days.
    if (hodnota < 1)
        return d + u" nesmí být kratší než jeden den"_s;
    if (hodnota > MaxDni)
        return d + u" nesmí být delší než deset let"_s;
    return {};
}

QString ChybaNazvuOdberatele(QStringView nazev)
{
    // A name of blanks only counts as empty.
    if (nazev.trimmed().isEmpty())
        return u"[název] nesmí být prázdný"_s;
    return {};
}

ChybyVyrobku Chyby(const VyrobekEditoru& v)
{
    return {ChybaNazvu(v.nazev),   ChybaEanSJ(v.eanSJ), ChybaEanOJ(v.eanOJ),
            ChybaBrutta(v.brutto), ChybaPoctu(v.pocet), ChybaTrvanlivosti(v.trvanlivost, v.druh)};
}

QString UpravenaHodnota(const QString& pole, const QString& text)
{
    QString hodnota = text;
    // Tabs and line ends are replaced before trimming, so a trailing line end is trimmed away as
    // well.
    for (QChar& znak : hodnota) {
        if (znak == u'\t' || znak == u'\r' || znak == u'\n')
            znak = u' ';
    }
    hodnota = hodnota.trimmed();
    if (pole == pole::Nazev)
        return hodnota;
    // Example: " 007.50\t" becomes "7,50"; a blank weight becomes "0".
    hodnota = Normalizuj(hodnota);
    if (pole == pole::Brutto && hodnota.isEmpty())
        return u"0"_s;
    return hodnota;
}
