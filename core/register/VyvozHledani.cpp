/*
 * Turns search results into two outputs: a CSV file, with one row of cells per unit and columns
 * separated by ";", and an HTML page that HtmlHledani builds to be printed. BunkyVysledku is the
 * only place where a unit's cells are built, so the CSV lines and the table rows always match the
 * column list from SloupceHledani. ChranenyCil is separate from the export: it checks a chosen
 * target path against the register's folders and the database files.
 */
#include "register/VyvozHledani.h"

#include "common/Html.h"
#include "database/FormatDatabaze.h"
#include "register/StrankaEvidence.h"

#include <QDir>
#include <QFileInfo>

namespace {

using namespace Qt::StringLiterals;

// Quoting is needed only for text that a ";"-splitting reader would misread. That means a
// separator, a quote or a line break, or spaces at either end that a reader might trim. For
// example, `a"b` becomes `"a""b"`, and `abc` stays bare.
QByteArray PoleCsv(const QString& text)
{
    const bool uvozovky = text.contains(u';') || text.contains(u'"') || text.contains(u'\r') ||
                          text.contains(u'\n') || text.startsWith(u' ') || text.endsWith(u' ');
    if (!uvozovky)
        return text.toUtf8();
    QString t = text;
    t.replace(u"\""_s, u"\"\""_s);
    return '"' + t.toUtf8() + '"';
}

QByteArray RadekPoli(const QStringList& pole)
{
    // Fields are joined with ";" and the line ends in CR LF. An empty list gives just "\r\n".
    QByteArray radek;
    for (qsizetype i = 0; i < pole.size(); ++i) {
        if (i > 0)
            radek += ';';
        radek += PoleCsv(pole[i]);
    }
    return radek + "\r\n";
}

QString Datum(const QDate& datum)
{
    return datum.toString(u"dd.MM.yyyy"_s);
}

} // namespace

QStringList SloupceHledani()
{
    return {
        u"SSCC"_s,    u"Objednávka"_s,       u"Dodací list"_s,      u"Dodání"_s, u"Trvanlivost"_s,
        u"Výrobek"_s, u"GTIN spotřeb. j."_s, u"GTIN obchodní j."_s, u"Ks"_s,     u"Šarže"_s,
        u"kg"_s,      u"Stránka"_s,          u"Vyškrtnuta"_s};
}

QStringList BunkyVysledku(const NalezenaJednotka& jednotka)
{
    // The row is padded to the eleven register columns, so the page and the crossed-out mark
    // always land in columns 12 and 13, even when the stored row has fewer cells.
    QStringList bunky = jednotka.bunky;
    while (bunky.size() < 11)
        bunky.append(QString());
    bunky.append(JmenoStrankyHledani(jednotka.archiv));
    bunky.append(jednotka.vyskrtnuta ? u"ano"_s : QString());
    return bunky;
}

QByteArray ZacatekCsv()
{
    // The header line follows the three UTF-8 byte-order-mark bytes, so the mark appears once, at
    // the very start of the file.
    return "\xEF\xBB\xBF" + RadekPoli(SloupceHledani());
}

QByteArray RadekCsv(const NalezenaJednotka& jednotka)
{
    return RadekPoli(BunkyVysledku(jednotka));
}

QByteArray CsvHledani(const QList<NalezenaJednotka>& jednotky)
{
    QByteArray csv = ZacatekCsv();
    for (const NalezenaJednotka& j : jednotky)
        csv += RadekCsv(j);
    return csv;
}

QString PopisDotazu(const DotazHledani& d)
{
    QStringList casti;
    // Values that are empty or only blanks are left out, and the rest are shown trimmed inside
    // Czech quotes.
    const auto pridej = [&](const QString& nazev, const QString& hodnota) {
        if (!hodnota.trimmed().isEmpty())
            casti << nazev + u" „"_s + hodnota.trimmed() + u"“"_s;
    };
    pridej(u"SSCC"_s, d.sscc);
    pridej(u"šarže"_s, d.sarze);
    pridej(u"výrobek"_s, d.vyrobek);
    pridej(u"odběratel nebo objednávka"_s, d.odberatel);
    pridej(u"dodací list"_s, d.dodaciList);
    // A single date criterion covers both bounds. With only od set to 1.1.2026, the result is
    // "dodání od 01.01.2026". With neither bound set, no date part appears.
    const QString datum = d.datum == DotazHledani::Datum::Dodani ? u"dodání"_s : u"trvanlivost"_s;
    if (d.od.isValid() && d.doDne.isValid())
        casti << datum + u" od "_s + Datum(d.od) + u" do "_s + Datum(d.doDne);
    else if (d.od.isValid())
        casti << datum + u" od "_s + Datum(d.od);
    else if (d.doDne.isValid())
        casti << datum + u" do "_s + Datum(d.doDne);
    return casti.join(u", "_s);
}

QByteArray HtmlHledani(const DotazHledani& dotaz, const VysledekHledani& vysledek,
                       const QString& kdy)
{
    // Every piece of text that comes from the query, the time or the results goes through
    // HtmlText. Only the fixed markup is inserted as it stands.
    QString html =
        u"<!DOCTYPE html>\n<html lang=\"cs\"><head><meta charset=\"utf-8\">"
        u"<title>Hledání v evidenci logistických jednotek</title>\n"
        u"<style>body{font-family:Arial;font-size:9pt}table{border-collapse:collapse}"
        u"td,th{border:1px solid #000;padding:1px 3px;font-size:8pt}"
        u".vyrazena td{text-decoration:line-through}.chyba{color:#C00000;font-weight:bold}"
        u"@page{size:A4 landscape;margin:10mm}</style></head><body>\n"
        u"<h1>Hledání v evidenci logistických jednotek</h1>\n<p>Hledáno: "_s +
        HtmlText(PopisDotazu(dotaz)) + u"<br>Kdy: "_s + HtmlText(kdy) +
        u"<br>Nalezeno logistických jednotek: "_s + QString::number(vysledek.jednotky.size()) +
        u"</p>\n"_s;
    for (const qint64 archiv : vysledek.necitelne)
        html += u"<p class=\"chyba\">"_s + HtmlText(ZpravaNecitelneStranky(archiv)) + u"</p>\n"_s;
    // The count shown here is the number of units actually listed, which is also where the search
    // stopped.
    if (vysledek.omezeno)
        html += u"<p class=\"chyba\">Hledání skončilo po "_s +
                QString::number(vysledek.jednotky.size()) +
                u" nalezených jednotkách, další nejsou uvedeny.</p>\n"_s;
    html += u"<table>\n<tr>"_s;
    for (const QString& sloupec : SloupceHledani())
        html += u"<th>"_s + HtmlText(sloupec) + u"</th>"_s;
    html += u"</tr>\n"_s;
    for (const NalezenaJednotka& j : vysledek.jednotky) {
        // The class "vyrazena" strikes through every cell of a crossed-out unit's row, using the
        // style defined above.
        html += j.vyskrtnuta ? u"<tr class=\"vyrazena\">"_s : u"<tr>"_s;
        for (const QString& bunka : BunkyVysledku(j))
            html += u"<td>"_s + HtmlText(bunka) + u"</td>"_s;
        html += u"</tr>\n"_s;
    }
    html += u"</table>\n</body></html>\n"_s;
    return html.toUtf8();
}

bool ChranenyCil(const ProgramFolder& slozka, const QString& cesta)
{
    // The folder that will hold the file is what gets compared, not the file itself, because the
    // file may not exist yet.
    const QString absolutni = QFileInfo(cesta).absolutePath();
    QString rodic = QFileInfo(absolutni).canonicalFilePath();
    // canonicalFilePath is empty for a folder that does not exist. The cleaned absolute path is
    // used instead, so links are resolved only where the folder exists.
    if (rodic.isEmpty())
        rodic = QDir::cleanPath(absolutni);
    const auto kanonicka = [&](const QString& relativni) {
        const QString k = QFileInfo(slozka.cesta(relativni)).canonicalFilePath();
        return k.isEmpty() ? QDir::cleanPath(slozka.cesta(relativni)) : k;
    };
    for (const QString& s : {evidence::SlozkaEvidence, evidence::SlozkaZalohy}) {
        // Both sides get a trailing "/", so "…/Evidence2" is not taken as lying inside
        // "…/Evidence", while "…/Evidence" and anything below it match.
        if ((rodic + u'/').startsWith(kanonicka(s) + u'/', Qt::CaseInsensitive))
            return true;
    }
    // The database files are protected only directly in the program folder. A file with the same
    // name in any other folder is allowed.
    if (rodic.compare(kanonicka(QString()), Qt::CaseInsensitive) != 0)
        return false;
    const QString jmeno = QFileInfo(cesta).fileName();
    for (const QString& db :
         {databaze::SouborVyrobku, databaze::SouborOdberatelu, databaze::SouborPrepinacu}) {
        if (jmeno.compare(db, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
