/*
 * Builds the HTML of a label. It picks one of four templates by label type and by whether the unit
 * is mixed, appends the footer, and replaces each mark with a product, order or configuration
 * value. Values are escaped for HTML where needed. Templates are read from the library's resources
 * once and kept for the program's life. Replacements run in a fixed order: some insert new marks
 * that later replacements fill, and fixed text is replaced before any value goes in.
 */
#include "label/Sablona.h"

#include "Konfigurace.h"
#include "common/Html.h"
#include "common/Jazyky.h"

#include <QFile>

// The templates live in the core library's resources, which a static library must register.
static void ZaregistrujSablony()
{
    Q_INIT_RESOURCE(sablony);
}

namespace {

QString NactiZdroj(const QString& jmeno)
{
    // The comma expression runs the registration once, in a thread-safe static initialisation,
    // before the first resource is opened.
    static const bool zaregistrovano = (ZaregistrujSablony(), true);
    Q_UNUSED(zaregistrovano);
    QFile soubor(QStringLiteral(":/sablony/") + jmeno);
    // A template the resources lack is a build error, not an operator's one, so it throws instead
    // of returning empty text.
    if (!soubor.open(QIODevice::ReadOnly))
        throw std::logic_error("label template missing from the program's resources");
    return QString::fromUtf8(soubor.readAll());
}

const QString& Sablona(int typ, bool heterogenni)
{
    // All four templates load on the first call, whichever is asked for. The returned references
    // stay valid because the strings are function statics.
    static const QString vyrobek = NactiZdroj(QStringLiteral("vyrobek.html"));
    static const QString smesna = NactiZdroj(QStringLiteral("smesna.html"));
    static const QString staryVyrobek = NactiZdroj(QStringLiteral("stary-vyrobek.html"));
    static const QString staraSmesna = NactiZdroj(QStringLiteral("stary-smesna.html"));
    // Only typ == StaryTyp chooses the old templates; every other value gets the new ones.
    if (typ == IndexJazyka::StaryTyp)
        return heterogenni ? staraSmesna : staryVyrobek;
    return heterogenni ? smesna : vyrobek;
}

// Captions of the old label type, which has no caption record.
QString StaryPopisekData(DruhData druh)
{
    switch (druh) {
    case DruhData::Baleni:
        return QStringLiteral("Datum balení");
    case DruhData::Vyroba:
        return QStringLiteral("Datum výroby");
    case DruhData::Spotrebujte:
        return QStringLiteral("Spotřebujte do");
    case DruhData::Trvanlivost:
        return QStringLiteral("Minimální trvanlivost do");
    }
    Q_UNREACHABLE();
}

// These are indices into the language's captions, read at the date caption of a new-type label.
int CisloPopiskuData(DruhData druh)
{
    switch (druh) {
    case DruhData::Baleni:
        return 12;
    case DruhData::Vyroba:
        return 13;
    case DruhData::Spotrebujte:
        return 14;
    case DruhData::Trvanlivost:
        return 15;
    }
    Q_UNREACHABLE();
}

// Replaces every occurrence of co in text, as QString::replace does. The marks begin with a
// character that is rare in a template, so a fast scan for it finds the few candidates; the
// general search of QString::replace would compare at almost every position.
void Nahrad(QString& text, QStringView co, QStringView cim)
{
    // The view stays valid because text is not touched until the end. Scanning runs over the
    // original only, so inserted text is never searched again, and the search resumes after each
    // mark it replaced. co must not be empty, as co.front() is read.
    const QStringView puvodni(text);
    QString novy;
    qsizetype od = 0;
    qsizetype i = puvodni.indexOf(co.front());
    while (i >= 0 && i + co.size() <= puvodni.size()) {
        if (puvodni.sliced(i, co.size()) == co) {
            // novy stays null until the first match, so text without the mark returns unchanged
            // with no copy.
            if (novy.isNull())
                novy.reserve(puvodni.size() + cim.size());
            novy += puvodni.sliced(od, i - od);
            novy += cim;
            od = i + co.size();
            i = puvodni.indexOf(co.front(), od);
        } else {
            i = puvodni.indexOf(co.front(), i + 1);
        }
    }
    if (novy.isNull())
        return;
    novy += puvodni.sliced(od);
    text = std::move(novy);
}

QString BlokDodavatele()
{
    // Each ';'-separated part of the configured supplier becomes a line, escaped for HTML, joined
    // by a break and a two-space indent.
    QStringList radky = QString::fromUtf8(konfigurace::Dodavatel).split(u';');
    for (QString& radek : radky)
        radek = HtmlDoSablony(radek);
    return radky.join(QStringLiteral("<br>&nbsp;&nbsp;"));
}

} // namespace

DruhData DruhDataVyrobku(const Vyrobek& vyrobek)
{
    // There are four cases: spotrebujte with a shelf life gives Spotrebujte, without one Baleni;
    // no spotrebujte with a shelf life gives Trvanlivost, without one Vyroba.
    if (vyrobek.spotrebujte)
        return vyrobek.trvanlivost != 0 ? DruhData::Spotrebujte : DruhData::Baleni;
    return vyrobek.trvanlivost != 0 ? DruhData::Trvanlivost : DruhData::Vyroba;
}

AiData AiDruhu(DruhData druh)
{
    switch (druh) {
    case DruhData::Vyroba:
        return AiData::Vyroba11;
    case DruhData::Baleni:
        return AiData::Baleni13;
    case DruhData::Trvanlivost:
        return AiData::MinimalniTrvanlivost15;
    case DruhData::Spotrebujte:
        return AiData::Spotrebujte17;
    }
    Q_UNREACHABLE();
}

bool PodminkaAi90(const Vyrobek& vyrobek, const Odberatel& odberatel)
{
    // An EAN of thirteen zeros counts as no EAN, like an empty one.
    return odberatel.ai90 && !vyrobek.eanSJ.isEmpty() &&
           vyrobek.eanSJ != QStringLiteral("0000000000000");
}

QString PatickaEtikety()
{
    // The footer is filled in once on first use.
    static const QString paticka =
        NactiZdroj(QStringLiteral("paticka.html"))
            .replace(QStringLiteral("%verze%"), QString::fromUtf8(konfigurace::Verze))
            .replace(QStringLiteral("%web%"),
                     HtmlDoSablony(QString::fromUtf8(konfigurace::WebVyrobce)));
    return paticka;
}

QString SablonaEtikety(const UdajeEtikety& u)
{
    const Vyrobek& v = u.vyrobek;
    const bool staryTyp = u.typ == IndexJazyka::StaryTyp;
    const Jazyk& jazyk = JazykPodleIndexu(u.typ);
    const auto popisek = [&jazyk](size_t cislo) { return jazyk.popisky[cislo]; };
    // One trade unit per logistic unit prints AI (01) with no (37) and hides the count. More than
    // one prints (02) and (37), as the GS1 pair rules require.
    const bool jedinaOJ = v.pocet == 1;
    // A zero gross weight makes the label show net weight, AI 3102; otherwise it shows AI 3302.
    const bool cista = v.brutto == 0;
    const DruhData druh = DruhDataVyrobku(v);

    QString t = Sablona(u.typ, u.heterogenni) + PatickaEtikety();
    const auto nahrad = [&t](const QString& co, const QString& cim) { Nahrad(t, co, cim); };

    // The old label type's template has "(90)" under the SSCC barcode; without a consumer-unit
    // EAN that would be an AI with no value, which the barcode does not carry either.
    if (staryTyp && v.eanSJ.isEmpty())
        nahrad(QStringLiteral("(90)%1%"), QString());

    // "859" is replaced before any value is inserted, so product, order or supplier text holding
    // those digits is left alone.
    nahrad(QStringLiteral("859"), gs1::Prefix);
    nahrad(QStringLiteral("%6%"), CisloFirmy());
    // This inserts the "%1%" mark that the next replacement fills.
    nahrad(QStringLiteral("%ai90%"),
           PodminkaAi90(v, u.odberatel) ? QStringLiteral("(90)%1%") : QString());
    nahrad(QStringLiteral("%1%"), SudaDelka(v.eanSJ));
    nahrad(QStringLiteral("%10%"), HtmlDoSablony(v.eanSJ));
    nahrad(QStringLiteral("%2%"), HtmlDoSablony(v.eanOJ));
    nahrad(QStringLiteral("%j%"), HtmlDoSablony(v.nazev));
    nahrad(QStringLiteral("%obj%"), HtmlDoSablony(u.objednavka));
    // The customer's name is printed only with an order number.
    nahrad(QStringLiteral("%odb%"),
           u.objednavka.isEmpty() ? QString() : HtmlDoSablony(u.odberatel.nazev));
    nahrad(QStringLiteral("%ddl%"), HtmlDoSablony(u.dodaciList));
    nahrad(QStringLiteral("%sarzeschovat%"),
           u.sarze.isEmpty() ? QStringLiteral(";visibility:hidden") : QString());
    nahrad(QStringLiteral("%pocetschovat%"),
           jedinaOJ ? QStringLiteral(";visibility:hidden") : QString());
    nahrad(QStringLiteral("%sarzeAI%"), u.sarze.isEmpty() ? QString() : QStringLiteral("(10)"));
    nahrad(QStringLiteral("%pocetAI%"), jedinaOJ ? QString() : QStringLiteral("(37)"));
    nahrad(QStringLiteral("%vyrobekAI%"),
           jedinaOJ ? QStringLiteral("(01)") : QStringLiteral("(02)"));
    nahrad(QStringLiteral("%7%"), BlokDodavatele());
    // Captions of the new type come from the language's caption list by index; the old type's
    // templates carry fixed Czech text, except for weight and date.
    if (!staryTyp) {
        nahrad(QStringLiteral("%ttobjednavka%"),
               u.objednavka.isEmpty() ? QString() : popisek(1) + u':');
        nahrad(QStringLiteral("%ttdodacilist%"),
               u.dodaciList.isEmpty() ? QString() : QStringLiteral("<br>") + popisek(2) + u':');
        nahrad(QStringLiteral("%ttdodavatel%"), popisek(3));
        nahrad(QStringLiteral("%ttvyrobek%"), popisek(4));
        nahrad(QStringLiteral("%ttsmesna%"), popisek(5));
        nahrad(QStringLiteral("%ttobchj%"), jedinaOJ ? popisek(7) : popisek(6));
        nahrad(QStringLiteral("%ttpocet%"), popisek(8));
        nahrad(QStringLiteral("%ttsarze%"), popisek(9));
    }
    if (staryTyp) {
        nahrad(QStringLiteral("%vaha%"),
               cista ? QStringLiteral("Netto") : QStringLiteral("Brutto"));
        nahrad(QStringLiteral("%sdn%"), StaryPopisekData(druh));
    } else {
        nahrad(QStringLiteral("%vaha%"), cista ? popisek(10) : popisek(11));
        nahrad(QStringLiteral("%sdn%"), popisek(static_cast<size_t>(CisloPopiskuData(druh))));
    }
    nahrad(QStringLiteral("%vk%"), cista ? QStringLiteral("3102") : QStringLiteral("3302"));
    nahrad(QStringLiteral("%dn%"), KodAi(AiDruhu(druh)));
    // Under the barcode the GTIN reads as the barcode carries it: 14 digits.
    nahrad(QStringLiteral("%2+%"), Gtin14(v.eanOJ));
    nahrad(QStringLiteral("%CS%"), HtmlDoSablony(u.sarze));
    nahrad(QStringLiteral("%CS+%"), HtmlDoSablony(SudaDelka(u.sarze)));
    // The printed date reads as dd.MM.yyyy; the "%5-%" mark takes the form DatumAi gives for the
    // barcode.
    nahrad(QStringLiteral("%5%"), u.datumEtikety.toString(QStringLiteral("dd.MM.yyyy")));
    nahrad(QStringLiteral("%5-%"), DatumAi(u.datumEtikety));
    return t;
}
