/*
 * Runs the register search behind the search window. Hledej turns the typed fields into a
 * DotazHledani, searches with a cap of NejvyseJednotek and stores both the query and the result.
 * The table accessors, the summary line and the two exports all read that stored state. Ukaz shows
 * a found unit's page through the shared preview and browser. Problems are shown to the operator
 * under TitulekHledani, and the method then returns false.
 */
#include "ui/HledaniVEvidenci.h"

#include "common/Soubory.h"
#include "register/VyvozHledani.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

HledaniVEvidenci::HledaniVEvidenci(const ProgramFolder& slozka, Obsluha& obsluha,
                                   NahledTisku& nahled, Prohlizec& webTisk, QObject* rodic)
    : QObject(rodic), m_slozka(slozka), m_obsluha(obsluha), m_nahled(nahled), m_web(webTisk)
{
}

bool HledaniVEvidenci::Hledej(const PoleHledani& pole)
{
    DotazHledani dotaz;
    dotaz.sscc = pole.sscc;
    dotaz.sarze = pole.sarze;
    dotaz.vyrobek = pole.vyrobek;
    dotaz.odberatel = pole.odberatel;
    dotaz.dodaciList = pole.dodaciList;
    dotaz.datum = pole.trvanlivost ? DotazHledani::Datum::Trvanlivost : DotazHledani::Datum::Dodani;
    // Pairs each date text with its bound. A blank field leaves the bound unset, meaning no limit
    // on that side.
    for (const auto& [text, datum] :
         {std::pair{&pole.od, &dotaz.od}, {&pole.doDne, &dotaz.doDne}}) {
        if (text->trimmed().isEmpty())
            continue;
        const std::optional<QDate> d = DatumDotazu(*text);
        // The first invalid date stops the search, and the previous query and results stay as they
        // were.
        if (!d) {
            m_obsluha.Zprava(u"Datum „"_s + text->trimmed() +
                                 u"“ není platné. Zadejte den.měsíc.rok, například 1.2.2026."_s,
                             TitulekHledani, Ikona::Stop);
            return false;
        }
        *datum = *d;
    }
    // An empty text from ChybaDotazu means the query is acceptable; otherwise nothing is stored.
    const QString chyba = ChybaDotazu(dotaz);
    if (!chyba.isEmpty()) {
        m_obsluha.Zprava(chyba, TitulekHledani, Ikona::Vykricnik);
        return false;
    }

    // The query is stored alongside the result because the overview export prints it.
    m_dotaz = dotaz;
    m_vysledek = HledejVse(m_slozka, dotaz, NejvyseJednotek);
    // m_hledano is set even when nothing is found, so Souhrn reports zero units instead of an
    // empty line.
    m_hledano = true;
    emit Zmeneno();
    QStringList upozorneni;
    // The warnings are shown after Zmeneno, so the table is already filled when the message
    // appears. All warnings are joined into one message.
    for (const qint64 archiv : m_vysledek.necitelne)
        upozorneni << ZpravaNecitelneStranky(archiv);
    if (m_vysledek.omezeno)
        upozorneni << u"Nalezeno je více než "_s + QString::number(NejvyseJednotek) +
                          u" jednotek, zobrazeno je prvních "_s + QString::number(NejvyseJednotek) +
                          u". Zpřesněte hledání."_s;
    if (!upozorneni.isEmpty())
        m_obsluha.Zprava(upozorneni.join(u"\r\n"_s), TitulekHledani, Ikona::Vykricnik);
    return true;
}

QStringList HledaniVEvidenci::Sloupce()
{
    return SloupceHledani();
}

QStringList HledaniVEvidenci::Radek(int i) const
{
    return BunkyVysledku(m_vysledek.jednotky.at(i));
}

QString HledaniVEvidenci::Souhrn() const
{
    if (!m_hledano)
        return QString();
    // Searched pages are all pages minus the unreadable ones. For example, 12 pages with 2
    // unreadable give 10 searched and 2 unreadable.
    QString souhrn = u"Nalezeno jednotek: "_s + QString::number(m_vysledek.jednotky.size()) +
                     u", prohledáno stránek: "_s +
                     QString::number(m_vysledek.stranek - m_vysledek.necitelne.size()) + u"."_s;
    if (!m_vysledek.necitelne.isEmpty())
        souhrn += u" Nečitelné stránky: "_s + QString::number(m_vysledek.necitelne.size()) + u"."_s;
    return souhrn;
}

bool HledaniVEvidenci::Uloz(const QString& cesta, const QByteArray& obsah)
{
    // A protected target is refused before anything is written.
    if (ChranenyCil(m_slozka, cesta)) {
        m_obsluha.Zprava(u"Do evidence, do její zálohy ani přes soubory databáze se výsledky "
                         u"hledání ukládat nesmějí."_s,
                         TitulekHledani, Ikona::Stop);
        return false;
    }
    const QFileInfo cil(cesta);
    const VysledekSouboru zapis =
        ZapisSoubor(ProgramFolder(cil.absolutePath()), cil.fileName(), obsah);
    if (!zapis) {
        m_obsluha.Zprava(u"Soubor se nepodařilo uložit.\r\n("_s + zapis.duvod() + u")"_s,
                         TitulekHledani, Ikona::Stop);
        return false;
    }
    return true;
}

bool HledaniVEvidenci::UlozCsv(const QString& cesta)
{
    return Uloz(cesta, CsvHledani(m_vysledek.jednotky));
}

bool HledaniVEvidenci::UlozPrehled(const QString& cesta, const QDateTime& kdy)
{
    // The time is formatted as day.month.year hours:minutes, for example 01.02.2026 14:05.
    return Uloz(cesta, HtmlHledani(m_dotaz, m_vysledek, kdy.toString(u"dd.MM.yyyy HH:mm"_s)));
}

bool HledaniVEvidenci::Ukaz(int i)
{
    // An out-of-range row is refused without a message.
    if (i < 0 || i >= m_vysledek.jednotky.size())
        return false;
    // The register buttons are disabled while labels are composed, shown or printed: showing
    // a register page then would drop the labels from the preview.
    if (!m_nahled.tlacitko(TlacitkoOkna::Aktualni).povoleno) {
        m_obsluha.Zprava(u"Stránku evidence lze zobrazit, až bude tisk etiket dokončen nebo "
                         u"zrušen."_s,
                         TitulekHledani, Ikona::Informace);
        return false;
    }
    const NalezenaJednotka& j = m_vysledek.jednotky[i];
    // The row is set before the page opens; StrankaNactena applies it once the page has loaded and
    // then clears it.
    m_nahled.NastavZvyraznenyRadek(j.radek);
    m_web.Otevri(m_slozka.cesta(SouborStrankyHledani(j.archiv)));
    emit Ukazano();
    return true;
}
