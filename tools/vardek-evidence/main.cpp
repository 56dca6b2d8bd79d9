// vardek-evidence FOLDER [options]: searches the register of logistic units of a program
// folder, as the window "Hledat v evidenci" does, and writes the units found as CSV. For
// support staff and scripts: a recall list of a batch, or where a unit with an SSCC went.
// Reads the register only.

#include "common/Soubory.h"
#include "register/Hledani.h"
#include "register/VyvozHledani.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

using namespace Qt::StringLiterals;

// Exit codes, as scripts test them.
constexpr int Nalezeno = 0;
// An unreadable register page also ends with 2, even when units were found on other pages.
constexpr int Nenalezeno = 1;
constexpr int Chyba = 2;

const QString Napoveda =
    u"Použití: vardek-evidence SLOŽKA [volby]\n"
    u"Prohledá evidenci logistických jednotek programu Vardek ve SLOŽCE (aktuální stránku\n"
    u"i všechny archivní, od nejnovějších) a nalezené jednotky vypíše jako CSV (UTF-8,\n"
    u"oddělovač středník) na standardní výstup nebo do souboru. Evidenci jen čte.\n"
    u"\n"
    u"Volby (jednotka musí odpovídat všem zadaným):\n"
    u"  --sscc ČÍSLO          SSCC celé nebo jeho část (posledních 8 číslic, …)\n"
    u"  --sarze ŠARŽE         šarže celá (na velikosti písmen nezáleží)\n"
    u"  --vyrobek TEXT        část názvu výrobku, nebo celý GTIN spotřebitelské či\n"
    u"                        obchodní jednotky\n"
    u"  --odberatel TEXT      část názvu odběratele nebo čísla objednávky\n"
    u"  --dodaci-list ČÍSLO   číslo dodacího listu celé\n"
    u"  --od DATUM            od data (RRRR-MM-DD nebo D.M.RRRR), včetně\n"
    u"  --do DATUM            do data, včetně\n"
    u"  --datum DRUH          na které datum se --od a --do vztahují: dodani (výchozí)\n"
    u"                        nebo trvanlivost\n"
    u"  --csv SOUBOR          zapíše CSV do SOUBORU místo na standardní výstup\n"
    u"  --help                vypíše tuto nápovědu\n"
    u"\n"
    u"Návratový kód: 0 jednotky nalezeny, 1 žádná nenalezena, 2 chybné volby nebo evidenci\n"
    u"(některou její stránku) nelze přečíst.\n"
    u"Příklad: vardek-evidence /srv/vardek --sarze 261212 --od 2026-01-01 --do 2026-12-31 "
    u"--csv vysledek.csv"_s;

void Vypis(FILE* kam, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), kam);
    std::fputc('\n', kam);
}

// Returns Chyba, so each parsing error can end main with one return statement.
int Chybne(const QString& zprava)
{
    Vypis(stderr, zprava);
    Vypis(stderr, u"Nápovědu vypíše vardek-evidence --help."_s);
    return Chyba;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication aplikace(argc, argv);
    const QStringList argumenty = aplikace.arguments().mid(1);
    // "--help" anywhere wins before parsing, even as the value of another option. For example,
    // "--csv --help" prints the help.
    if (argumenty.contains(u"--help"_s)) {
        Vypis(stdout, Napoveda);
        return 0;
    }

    QString slozka;
    QString csv;
    DotazHledani dotaz;
    // Each argument without a leading "--" is the folder, and a second such argument is an error.
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        QString volba = argumenty[i];
        if (!volba.startsWith(u"--"_s)) {
            if (!slozka.isEmpty())
                return Chybne(u"Složka evidence je zadána dvakrát: "_s + volba);
            slozka = volba;
            continue;
        }
        QString hodnota;
        // An option takes its value as "--x=value" or from the next argument. The next argument is
        // taken as it stands, even if it starts with "--", so "--sscc --od" sets sscc to "--od".
        // An unknown option also takes the next argument before it is rejected. When it is the
        // last argument, the error says it needs a value.
        const qsizetype rovnitko = volba.indexOf(u'=');
        if (rovnitko >= 0) {
            hodnota = volba.mid(rovnitko + 1);
            volba.truncate(rovnitko);
        } else if (i + 1 < argumenty.size()) {
            hodnota = argumenty[++i];
        } else {
            return Chybne(u"Volba "_s + volba + u" potřebuje hodnotu."_s);
        }
        // A repeated option silently replaces the earlier value.
        if (volba == u"--sscc"_s)
            dotaz.sscc = hodnota;
        else if (volba == u"--sarze"_s)
            dotaz.sarze = hodnota;
        else if (volba == u"--vyrobek"_s)
            dotaz.vyrobek = hodnota;
        else if (volba == u"--odberatel"_s)
            dotaz.odberatel = hodnota;
        else if (volba == u"--dodaci-list"_s)
            dotaz.dodaciList = hodnota;
        else if (volba == u"--csv"_s)
            csv = hodnota;
        else if (volba == u"--od"_s || volba == u"--do"_s) {
            const std::optional<QDate> datum = DatumDotazu(hodnota);
            if (!datum)
                return Chybne(u"Datum „"_s + hodnota + u"“ volby "_s + volba +
                              u" není platné (RRRR-MM-DD nebo D.M.RRRR)."_s);
            (volba == u"--od"_s ? dotaz.od : dotaz.doDne) = *datum;
        } else if (volba == u"--datum"_s) {
            if (hodnota == u"dodani"_s)
                dotaz.datum = DotazHledani::Datum::Dodani;
            else if (hodnota == u"trvanlivost"_s)
                dotaz.datum = DotazHledani::Datum::Trvanlivost;
            else
                return Chybne(u"Volba --datum bere dodani nebo trvanlivost, ne „"_s + hodnota +
                              u"“."_s);
        } else {
            return Chybne(u"Neznámá volba "_s + volba + u"."_s);
        }
    }
    // The folder checks run only after every option parsed without error.
    if (slozka.isEmpty())
        return Chybne(u"Zadejte složku programu Vardek, jejíž evidenci prohledat."_s);
    if (!QFileInfo(slozka).isDir())
        return Chybne(u"Složka "_s + slozka + u" neexistuje."_s);
    // An empty string from ChybaDotazu means the query is accepted.
    const QString chyba = ChybaDotazu(dotaz);
    if (!chyba.isEmpty())
        return Chybne(chyba);

    const ProgramFolder program(QFileInfo(slozka).absoluteFilePath());
    // The search never writes a register file, and neither may its output.
    if (!csv.isEmpty() && ChranenyCil(program, csv))
        return Chybne(
            u"Soubor CSV nelze zapsat do evidence, do její zálohy ani přes soubory databáze."_s);

    // To standard output the lines go as each page is searched, so a script sees the newest
    // units at once and memory holds one page; a file is written whole, atomically.
    QByteArray obsah = ZacatekCsv();
    // To stdout, each call writes what has gathered in obsah and clears it. With --csv it does
    // nothing, so obsah grows to the header plus every row, to be written once at the end.
    const auto vydej = [&] {
        if (csv.isEmpty()) {
            std::fwrite(obsah.constData(), 1, size_t(obsah.size()), stdout);
            std::fflush(stdout);
            obsah.clear();
        }
    };
    qint64 nalezeno = 0;
    bool necitelna = false;
    // The callback runs once per searched page and returns true every time. Units of a page are
    // added even when the page is flagged unreadable.
    HledejVEvidenci(program, dotaz, [&](const StrankaHledani& s) {
        // An unreadable page is reported at once, but the search goes on. Only the exit code
        // remembers it.
        if (!s.prectena) {
            necitelna = true;
            Vypis(stderr, ZpravaNecitelneStranky(s.archiv));
        }
        for (const NalezenaJednotka& j : s.jednotky)
            obsah += RadekCsv(j);
        nalezeno += s.jednotky.size();
        vydej();
        return true;
    });
    // A relative --csv path resolves against the current directory. The file is written only after
    // the whole search has finished.
    if (!csv.isEmpty()) {
        const QFileInfo cil(csv);
        const VysledekSouboru zapis =
            ZapisSoubor(ProgramFolder(cil.absolutePath()), cil.fileName(), obsah);
        if (!zapis) {
            Vypis(stderr, u"Soubor CSV nelze zapsat: "_s + zapis.duvod());
            return Chyba;
        }
    }
    // Any unreadable page gives exit code 2 even when units were found. The CSV file or stdout has
    // already received the found rows.
    if (necitelna)
        return Chyba;
    return nalezeno > 0 ? Nalezeno : Nenalezeno;
}
