#include "register/Hledani.h"

#include "common/CasySouboru.h"
#include "common/Html.h"
#include "common/Soubory.h"
#include "common/Text1250.h"
#include "register/StrankaEvidence.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using namespace Qt::StringLiterals;
using std::string_view;

// A register page is compared as the Windows-1250 bytes it is stored in: decoding a thousand
// pages into texts would cost more than reading them, and a search must keep up with the
// disk. Only the rows that match are decoded. The query's texts are brought into the same
// form: escaped as the label job escapes the operator's texts before they enter a row, encoded
// and folded to one letter case.

// Each byte's character folded to one letter case, as a byte again; the code page holds both
// cases of each of its letters, so folding never leaves it.
const std::array<char, 256>& TabulkaSlozeni()
{
    static const std::array<char, 256> tabulka = [] {
        std::array<char, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const QChar znak = ZCp1250(QByteArray(1, char(b))).at(0);
            const QChar slozeny = znak.toCaseFolded();
            const int kod = KodCp1250(slozeny);
            t[size_t(b)] = char(kod == '?' && slozeny != u'?' ? b : kod);
        }
        return t;
    }();
    return tabulka;
}

void Sloz(string_view text, std::string& cil)
{
    const std::array<char, 256>& t = TabulkaSlozeni();
    cil.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        cil[i] = t[static_cast<unsigned char>(text[i])];
}

string_view BezMezer(string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

string_view BezNulVpredu(string_view text)
{
    while (!text.empty() && text.front() == '0')
        text.remove_prefix(1);
    return text;
}

bool JenCislice(QStringView text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// One text field of a query in the stored, folded form, without the spaces around it (a space
// typed after a name must not hide it); nullopt when the text holds a character the register
// cannot hold, so that no row can match it.
std::optional<std::string> VeTvaruEvidence(const QString& text)
{
    const QString html = HtmlText(text.trimmed());
    const QByteArray bajty = DoCp1250(html);
    if (ZCp1250(bajty) != html)
        return std::nullopt;
    std::string slozeny;
    Sloz(string_view(bajty.constData(), size_t(bajty.size())), slozeny);
    return slozeny;
}

// The bytes that fold to each byte: its letter cases (the code page has no letter with more
// than two); a byte without another case is its only form.
struct Tvary {
    char a = 0;
    char b = 0;
};
const std::array<Tvary, 256>& TvaryBajtu()
{
    static const std::array<Tvary, 256> tvary = [] {
        const std::array<char, 256>& t = TabulkaSlozeni();
        std::array<Tvary, 256> v{};
        std::array<int, 256> pocet{};
        for (int b = 0; b < 256; ++b) {
            const auto x = static_cast<unsigned char>(t[size_t(b)]);
            if (pocet[x]++ == 0)
                v[x] = {char(b), char(b)};
            else
                v[x].b = char(b);
        }
        return v;
    }();
    return tvary;
}

const string_view ZacatekRadku = "<tr";
const string_view Bunka = "<td>";

using V16 = char __attribute__((vector_size(16)));

// The first place from i on (a multiple of sixteen before konec) where the three bytes of a
// kotva of length k (its first, middle and last, each in one of two forms) agree and shoda
// confirms it; npos for none, with i moved past the places tried.
template <bool DvaTvary, typename Shoda>
size_t ProjdiPoSestnacti(string_view text, size_t& i, size_t konec, size_t k,
                         const std::array<V16, 6>& v, const Shoda& shoda)
{
    const size_t stred = k / 2;
    for (; i + 16 <= konec; i += 16) {
        V16 a, c, b;
        std::memcpy(&a, text.data() + i, 16);
        std::memcpy(&c, text.data() + i + stred, 16);
        std::memcpy(&b, text.data() + i + k - 1, 16);
        V16 m;
        if constexpr (DvaTvary)
            m = V16(((a == v[0]) | (a == v[1])) & ((c == v[2]) | (c == v[3])) &
                    ((b == v[4]) | (b == v[5])));
        else
            m = V16((a == v[0]) & (c == v[2]) & (b == v[4]));
        quint64 x[2];
        std::memcpy(x, &m, 16);
        for (int polovina = 0; polovina < 2; ++polovina) {
            // Each place that agrees is a byte 0xFF; the lowest set bit names the first.
            for (quint64 bity = x[polovina]; bity != 0;) {
                const int bajt = __builtin_ctzll(bity) / 8;
                const size_t misto = i + size_t(polovina * 8 + bajt);
                if (shoda(misto))
                    return misto;
                bity &= ~(quint64(0xFF) << (bajt * 8));
            }
        }
    }
    return string_view::npos;
}

// Where the next "<tr" begins from od on; npos for none. Called for every row of a page, so the
// bytes it looks for are prepared once.
size_t DalsiRadek(string_view text, size_t od)
{
    static const std::array<V16, 6> v = [] {
        std::array<V16, 6> r{};
        for (int j = 0; j < 16; ++j) {
            r[0][j] = r[1][j] = '<';
            r[2][j] = r[3][j] = 't';
            r[4][j] = r[5][j] = 'r';
        }
        return r;
    }();
    const size_t k = ZacatekRadku.size();
    if (text.size() < od + k)
        return string_view::npos;
    const auto shoda = [&](size_t i) { return text.substr(i, k) == ZacatekRadku; };
    const size_t konec = text.size() - k + 1;
    size_t i = od;
    const size_t nalez = ProjdiPoSestnacti<false>(text, i, konec, k, v, shoda);
    if (nalez != string_view::npos)
        return nalez;
    for (; i < konec; ++i) {
        if (shoda(i))
            return i;
    }
    return string_view::npos;
}

// Where the folded text kotva first occurs in text from od on, in any letter case; npos for
// nowhere. Sixteen places are tried at once by three bytes of kotva (digits are frequent on a
// register page, three of them agree by chance only rarely), so that a thousand pages are
// searched at about the speed they are read; only where they agree are all bytes compared.
size_t NajdiKotvu(string_view text, size_t od, const std::string& kotva)
{
    const size_t k = kotva.size();
    if (k == 0 || text.size() < od + k)
        return string_view::npos;
    const std::array<char, 256>& t = TabulkaSlozeni();
    const auto shoda = [&](size_t i) {
        for (size_t j = 0; j < k; ++j) {
            if (t[static_cast<unsigned char>(text[i + j])] != kotva[j])
                return false;
        }
        return true;
    };
    const Tvary tvary[3] = {TvaryBajtu()[static_cast<unsigned char>(kotva.front())],
                            TvaryBajtu()[static_cast<unsigned char>(kotva[k / 2])],
                            TvaryBajtu()[static_cast<unsigned char>(kotva.back())]};
    std::array<V16, 6> v{};
    bool dvaTvary = false;
    for (int n = 0; n < 3; ++n) {
        dvaTvary = dvaTvary || tvary[n].a != tvary[n].b;
        for (int j = 0; j < 16; ++j) {
            v[size_t(2 * n)][j] = tvary[n].a;
            v[size_t(2 * n + 1)][j] = tvary[n].b;
        }
    }
    const size_t konec = text.size() - k + 1; // the places where kotva can start
    size_t i = od;
    const size_t nalez = dvaTvary ? ProjdiPoSestnacti<true>(text, i, konec, k, v, shoda)
                                  : ProjdiPoSestnacti<false>(text, i, konec, k, v, shoda);
    if (nalez != string_view::npos)
        return nalez;
    for (; i < konec; ++i) {
        if (shoda(i))
            return i;
    }
    return string_view::npos;
}

// A query prepared for comparing rows as bytes.
class Porovnani {
public:
    explicit Porovnani(const DotazHledani& d)
    {
        const QByteArray cislice =
            DoCp1250(d.sscc).removeIf([](char c) { return c < '0' || c > '9'; });
        m_sscc = cislice.toStdString();
        // A scanner reads the SSCC with its application identifier 00 in front.
        if (m_sscc.size() == 20 && m_sscc.starts_with("00"))
            m_sscc.erase(0, 2);
        m_maSscc = !d.sscc.trimmed().isEmpty();
        if (d.od.isValid())
            m_od = d.od.toString(Qt::ISODate).toStdString();
        if (d.doDne.isValid())
            m_do = d.doDne.toString(Qt::ISODate).toStdString();
        m_bunkaData = d.datum == DotazHledani::Datum::Dodani ? 3 : 4;
        Priprav(d.sarze, m_sarze);
        Priprav(d.dodaciList, m_dodaciList);
        Priprav(d.odberatel, m_odberatel);
        Priprav(d.vyrobek, m_vyrobek);
        const QString gtin = d.vyrobek.trimmed();
        if (JenCislice(gtin))
            m_gtin = BezNulVpredu(gtin.toStdString());
        m_jeGtin = JenCislice(gtin);

        const auto kandidat = [this](const std::string& text) {
            if (text.size() > m_kotva.size())
                m_kotva = text;
        };
        if (m_maSscc)
            kandidat(m_sscc);
        for (const Pole* p : {&m_sarze, &m_dodaciList, &m_odberatel})
            if (p->dotazan && p->text)
                kandidat(*p->text);
        // A product matches by its name or, for digits, by a GTIN without its leading zeros,
        // which the name then holds too.
        if (m_vyrobek.dotazan && m_vyrobek.text)
            kandidat(m_jeGtin ? m_gtin : *m_vyrobek.text);
        const auto bunka = [this](bool dotazana, size_t index) {
            if (dotazana)
                m_potrebnych = qMax(m_potrebnych, index + 1);
        };
        bunka(m_maSscc, 0);
        bunka(m_odberatel.dotazan, 1);
        bunka(m_dodaciList.dotazan, 2);
        bunka(!m_od.empty() || !m_do.empty(), size_t(m_bunkaData));
        bunka(m_vyrobek.dotazan, m_jeGtin ? 7 : 5);
        bunka(m_sarze.dotazan, 9);
        // A short anchor occurs in most rows (dates, weights) and would only slow the search.
        if (m_kotva.size() < 3)
            m_kotva.clear();
    }

    /// A folded text that every matching row holds (in some letter case): the longest text of
    /// a field that must match; "" when no field gives one long enough.
    const std::string& kotva() const { return m_kotva; }
    /// How many of a row's first cells Odpovida reads.
    size_t potrebnychBunek() const { return m_potrebnych; }

    /// Whether the row's cells (bytes of the page, at most eleven) match.
    bool Odpovida(const std::array<string_view, 11>& b)
    {
        if (m_maSscc && (m_sscc.empty() || b[0].find(m_sscc) == string_view::npos))
            return false;
        if (!m_od.empty() || !m_do.empty()) {
            const string_view datum = b[size_t(m_bunkaData)];
            // A row without a date ("-" of a product without shelf life) is outside any range.
            if (datum.size() != 10 || datum[4] != '-' || datum[7] != '-')
                return false;
            if (!m_od.empty() && datum < m_od)
                return false;
            if (!m_do.empty() && datum > m_do)
                return false;
        }
        if (m_sarze.dotazan && !Rovno(b[9], m_sarze))
            return false;
        if (m_dodaciList.dotazan && !Rovno(b[2], m_dodaciList))
            return false;
        if (m_odberatel.dotazan && !Obsahuje(b[1], m_odberatel))
            return false;
        if (m_vyrobek.dotazan && !Obsahuje(b[5], m_vyrobek) &&
            !(m_jeGtin &&
              (BezNulVpredu(BezMezer(b[6])) == m_gtin || BezNulVpredu(BezMezer(b[7])) == m_gtin)))
            return false;
        return true;
    }

private:
    struct Pole {
        bool dotazan = false;
        std::optional<std::string> text; ///< nothing: no row can match
    };

    static void Priprav(const QString& text, Pole& pole)
    {
        pole.dotazan = !text.trimmed().isEmpty();
        if (pole.dotazan)
            pole.text = VeTvaruEvidence(text);
    }

    bool Rovno(string_view bunka, const Pole& pole)
    {
        if (!pole.text)
            return false;
        bunka = BezMezer(bunka);
        if (bunka.size() != pole.text->size())
            return false;
        Sloz(bunka, m_buffer);
        return m_buffer == *pole.text;
    }

    bool Obsahuje(string_view bunka, const Pole& pole)
    {
        if (!pole.text)
            return false;
        Sloz(bunka, m_buffer);
        return m_buffer.find(*pole.text) != std::string::npos;
    }

    bool m_maSscc = false;
    std::string m_sscc;
    std::string m_od;
    std::string m_do;
    int m_bunkaData = 3;
    Pole m_sarze;
    Pole m_dodaciList;
    Pole m_odberatel;
    Pole m_vyrobek;
    bool m_jeGtin = false;
    std::string m_gtin;
    std::string m_kotva;
    size_t m_potrebnych = 0;
    std::string m_buffer;
};

// A cell as the register shows it: the entities the label job wrote decoded again.
QString Zobrazeni(string_view bunka)
{
    QString text = ZCp1250(QByteArray(bunka.data(), qsizetype(bunka.size())));
    if (text.contains(u'&')) {
        text.replace(u"&lt;"_s, u"<"_s);
        text.replace(u"&gt;"_s, u">"_s);
        text.replace(u"&amp;"_s, u"&"_s);
    }
    return text;
}

// Searches one page's bytes; the matching rows, newest (last) first.
// The row that begins after "<tr" (kus runs to the next "<tr"), when it is a unit row that
// matches.
// The first cells of a row's text after its "<tr …>" (at most as many as bunky holds).
void RozdelBunky(string_view kus, std::array<string_view, 11>& bunky, size_t kolik)
{
    for (size_t i = 0; i < kolik && !kus.empty(); ++i) {
        const size_t konec = kus.find(Bunka);
        bunky[i] = kus.substr(0, konec);
        kus = konec == string_view::npos ? string_view() : kus.substr(konec + Bunka.size());
    }
}

// The row that begins after "<tr" (kus runs to the next "<tr"), when it is a unit row that
// matches. Only the cells the query needs are split off before it is known to match.
std::optional<NalezenaJednotka> Radek(string_view kus, int radek, qint64 archiv,
                                      Porovnani& porovnani)
{
    static const std::string znacka = DoCp1250(evidence::ZnackaVyrazeni).toStdString();
    const bool vyskrtnuta = kus.starts_with(znacka);
    const size_t konecZnacky = kus.find('>');
    if (konecZnacky == string_view::npos ||
        kus.substr(konecZnacky + 1).substr(0, Bunka.size()) != Bunka)
        return std::nullopt; // a header row, or no row at all
    kus.remove_prefix(konecZnacky + 1 + Bunka.size());
    std::array<string_view, 11> bunky{};
    RozdelBunky(kus, bunky, porovnani.potrebnychBunek());
    if (!porovnani.Odpovida(bunky))
        return std::nullopt;
    RozdelBunky(kus, bunky, bunky.size());
    NalezenaJednotka j;
    j.archiv = archiv;
    j.radek = radek;
    j.vyskrtnuta = vyskrtnuta;
    j.bunky.reserve(11);
    for (const string_view b : bunky)
        j.bunky.append(Zobrazeni(b));
    return j;
}

// Searches one page's bytes; the matching rows, newest (last) first.
QList<NalezenaJednotka> ProhledejStranku(string_view stranka, qint64 archiv, Porovnani& porovnani)
{
    // The seal's spaces (and a line end a hand might have added) belong to no cell.
    while (!stranka.empty() &&
           (stranka.back() == ' ' || stranka.back() == '\r' || stranka.back() == '\n'))
        stranka.remove_suffix(1);
    const auto kus = [&](size_t zacatek, size_t dalsi) {
        return stranka.substr(zacatek,
                              dalsi == string_view::npos ? string_view::npos : dalsi - zacatek);
    };

    QList<NalezenaJednotka> nalezene;
    const std::string& kotva = porovnani.kotva();
    if (kotva.empty()) {
        // Every row is compared.
        // Rows are found sixteen places at a time, as an anchor is.
        int radek = -1;
        size_t pozice = DalsiRadek(stranka, 0);
        while (pozice != string_view::npos) {
            ++radek;
            const size_t zacatek = pozice + ZacatekRadku.size();
            pozice = DalsiRadek(stranka, zacatek);
            if (auto j = Radek(kus(zacatek, pozice), radek, archiv, porovnani))
                nalezene.append(std::move(*j));
        }
    } else {
        // Only the rows holding the anchor can match: the page is searched for it as a whole,
        // and rows are counted only up to a row found.
        int radek = -1;
        size_t spocitano = 0; // rows starting before this have been counted
        size_t hledat = 0;
        while (hledat < stranka.size()) {
            const size_t misto = NajdiKotvu(stranka, hledat, kotva);
            if (misto == string_view::npos)
                break;
            const size_t pozice = stranka.rfind(ZacatekRadku, misto);
            const size_t dalsi = stranka.find(ZacatekRadku, misto);
            hledat = dalsi == string_view::npos ? stranka.size() : dalsi;
            if (pozice == string_view::npos)
                continue; // in the page's head
            for (size_t p = stranka.find(ZacatekRadku, spocitano);
                 p != string_view::npos && p <= pozice;
                 p = stranka.find(ZacatekRadku, p + ZacatekRadku.size()))
                ++radek;
            spocitano = pozice + ZacatekRadku.size();
            if (auto j = Radek(kus(pozice + ZacatekRadku.size(), dalsi), radek, archiv, porovnani))
                nalezene.append(std::move(*j));
        }
    }
    std::reverse(nalezene.begin(), nalezene.end());
    return nalezene;
}

// The archive page the page's head links to ("Předchozí evidence z archivu"); -1 for none.
qint64 OdkazNaArchiv(string_view stranka)
{
    const string_view odkaz = "<a href=\"";
    const size_t zacatek = stranka.find(odkaz);
    const size_t tabulka = stranka.find("<table");
    if (zacatek == string_view::npos || (tabulka != string_view::npos && zacatek > tabulka))
        return -1;
    const size_t od = zacatek + odkaz.size();
    const size_t konec = stranka.find('"', od);
    if (konec == string_view::npos)
        return -1;
    const QString jmeno =
        QString::fromLatin1(stranka.substr(od, konec - od).data(), qsizetype(konec - od));
    if (!jmeno.startsWith(evidence::PredponaArchivu, Qt::CaseInsensitive) ||
        !jmeno.endsWith(evidence::PriponaArchivu, Qt::CaseInsensitive))
        return -1;
    const QStringView cislo = QStringView(jmeno).sliced(
        evidence::PredponaArchivu.size(),
        jmeno.size() - evidence::PredponaArchivu.size() - evidence::PriponaArchivu.size());
    bool ok = false;
    const qint64 k = cislo.toLongLong(&ok);
    return ok && JenCislice(cislo) && k >= 0 ? k : -1;
}

} // namespace

bool DotazHledani::prazdny() const
{
    return sscc.trimmed().isEmpty() && sarze.trimmed().isEmpty() && vyrobek.trimmed().isEmpty() &&
           odberatel.trimmed().isEmpty() && dodaciList.trimmed().isEmpty() && !od.isValid() &&
           !doDne.isValid();
}

QString ChybaDotazu(const DotazHledani& dotaz)
{
    if (dotaz.prazdny())
        return u"Zadejte alespoň jeden údaj, podle kterého se má v evidenci hledat."_s;
    if (!dotaz.sscc.trimmed().isEmpty() &&
        !std::any_of(dotaz.sscc.begin(), dotaz.sscc.end(),
                     [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return u"SSCC číslo se hledá podle číslic, zadejte alespoň jednu."_s;
    if (dotaz.od.isValid() && dotaz.doDne.isValid() && dotaz.od > dotaz.doDne)
        return u"Počáteční datum je pozdější než koncové."_s;
    return QString();
}

std::optional<QDate> DatumDotazu(QStringView text)
{
    const QString t = text.trimmed().toString();
    QDate datum = QDate::fromString(t, Qt::ISODate);
    if (!datum.isValid()) {
        const QStringList casti = t.split(u'.');
        if (casti.size() == 3 && casti[2].size() == 4) {
            bool d = false, m = false, r = false;
            datum = QDate(casti[2].toInt(&r), casti[1].toInt(&m), casti[0].toInt(&d));
            if (!d || !m || !r)
                datum = QDate();
        }
    }
    if (!datum.isValid())
        return std::nullopt;
    return datum;
}

QString JmenoStrankyHledani(qint64 archiv)
{
    return archiv < 0 ? u"evidence.html"_s : JmenoArchivniStranky(archiv);
}

QString SouborStrankyHledani(qint64 archiv)
{
    return archiv < 0 ? evidence::Stranka
                      : evidence::SlozkaEvidence + u'\\' + JmenoArchivniStranky(archiv);
}

QString ZpravaNecitelneStranky(qint64 archiv)
{
    return u"Stránku "_s + JmenoStrankyHledani(archiv) +
           u" nelze přečíst, jednotky zapsané na ní nebyly prohledány."_s;
}

void HledejVEvidenci(const ProgramFolder& slozka, const DotazHledani& dotaz,
                     const std::function<bool(const StrankaHledani&)>& naStranku)
{
    Porovnani porovnani(dotaz);
    const auto prohledej = [&](qint64 archiv, qint64* odkaz) {
        StrankaHledani s;
        s.archiv = archiv;
        s.soubor = SouborStrankyHledani(archiv);
        const std::optional<QByteArray> obsah = CtiSoubor(slozka, s.soubor);
        s.prectena = obsah.has_value();
        if (obsah) {
            const string_view bajty(obsah->constData(), size_t(obsah->size()));
            if (odkaz)
                *odkaz = OdkazNaArchiv(bajty);
            s.jednotky = ProhledejStranku(bajty, archiv, porovnani);
        }
        return naStranku(s);
    };

    qint64 odkaz = -1;
    if (!prohledej(-1, &odkaz))
        return;
    // The archive pages the check counts (from page 0 to the first missing one); the current
    // page's link names the newest, so a page missing in between is reported, not skipped.
    const qint64 stranek =
        qMax<qint64>(CasyRady(slozka, evidence::SlozkaEvidence, evidence::PredponaArchivu,
                              evidence::PriponaArchivu)
                         .size(),
                     odkaz + 1);
    for (qint64 k = stranek - 1; k >= 0; --k) {
        if (!prohledej(k, nullptr))
            return;
    }
}

VysledekHledani HledejVse(const ProgramFolder& slozka, const DotazHledani& dotaz, int limit)
{
    VysledekHledani v;
    HledejVEvidenci(slozka, dotaz, [&](const StrankaHledani& s) {
        ++v.stranek;
        if (!s.prectena)
            v.necitelne.append(s.archiv);
        for (const NalezenaJednotka& j : s.jednotky) {
            if (limit > 0 && v.jednotky.size() >= limit) {
                v.omezeno = true;
                return false;
            }
            v.jednotky.append(j);
        }
        return true;
    });
    return v;
}
