/*
 * Builds print pages for the browser and printing tests in two ways. DataEtikety and
 * ZapisStrankuEtiket assemble a page by hand: each element string goes through Preved to a bitmap,
 * and the HTML is saved as Windows-1250. ZapisUlohuEtiket instead runs a whole label job through
 * Tisk on the sample records and returns the page that job wrote. Both return an absolute path, or
 * an empty string when a conversion or the job fails.
 */
#include "StrankaEtiket.h"

#include "AutomatickaObsluha.h"
#include "VzorovaDatabaze.h"
#include "label/Gs1.h"
#include "label/Preved.h"
#include "label/Tisk.h"
#include "label/TiskovaStranka.h"

#include <QFile>

#include <QDate>

QStringList DataEtikety(int poradi)
{
    // The SSCC and the other fields all vary with the serial, so each unit's label scans
    // differently. Serial 3 gives a count of 43 and a weight of 15.5, and for non-negative serials
    // the modulo keeps the weight at or below 1011.5.
    const QString sscc = Sscc(poradi).value();
    return {DataC1a(QStringLiteral("08594001234561"), false, 40 + poradi, AiHmotnosti::Cista3102,
                    Hmotnost6(12.5 + poradi % 1000).value()),
            DataC1b(AiData::MinimalniTrvanlivost15, QDate(2026, 12, 24), QStringLiteral("A12")),
            DataC2(sscc, true, QStringLiteral("8594001234562"))};
}

QString ZapisStrankuEtiket(const TestFolder& slozka, const QList<QStringList>& stranky)
{
    // Created before any conversion, because the img tags point at Kody/ beside the page in
    // Uloziste.
    slozka.mkdir(QStringLiteral("Uloziste/Kody"));
    QString html =
        QStringLiteral("<meta charset=\"windows-1250\"><title>%1</title>"
                       "<style media=screen>body{margin:0;background:window}"
                       "img{image-rendering:pixelated}table{background:white}</style>"
                       "<style media=print>center {zoom:1 !important}</style><center><br>")
            .arg(TitulekEtiket);
    for (qsizetype s = 0; s < stranky.size(); ++s) {
        // Pages are numbered from one against the list count, so two lists give "1 ze 2" and "2 ze
        // 2".
        html += QStringLiteral("<table style=\"width:140mm;border:0\"><tr><td style=\"font:12pt "
                               "sans-serif\">Logistická jednotka %1 ze %2</td></tr>")
                    .arg(s + 1)
                    .arg(stranky.size());
        for (const QString& data : stranky[s]) {
            const VysledekPrevodu kod = Preved(slozka.folder(), data);
            // The first failed conversion ends the call with an empty string, and no page file is
            // written.
            if (!kod.ok())
                return {};
            // The width is twice kod.sirka, so a sirka of 202 gives 404 pixels. The height is
            // fixed in millimetres.
            html += QStringLiteral("<tr><td style=\"text-align:center;padding:3mm 0\">"
                                   "<img src=\"Kody/%1\" width=\"%2\" "
                                   "style=\"height:32mm;image-rendering:pixelated\"></td></tr>")
                        .arg(kod.soubor)
                        .arg(2 * kod.sirka);
        }
        html += QStringLiteral("</table>");
        // Every page but the last ends with a page break, as the label footer does.
        if (s + 1 < stranky.size())
            html += QStringLiteral("<div style=\"page-break-after:always\"></div>");
    }
    // write encodes to Windows-1250, matching the charset in the head. An empty list still yields
    // a page holding only the head.
    slozka.write(QStringLiteral("Uloziste/proTisk.html"), html);
    return slozka.path(QStringLiteral("Uloziste/proTisk.html"));
}

QString ZapisUlohuEtiket(const TestFolder& slozka)
{
    slozka.mkdir(QStringLiteral("Uloziste/Kody"));
    // Copied from the demo folder so the composed labels find the logo under Uloziste.
    QFile::copy(QStringLiteral(VARDEK_DEMO "/Uloziste/logo.jpg"),
                slozka.path(QStringLiteral("Uloziste/logo.jpg")));
    Databaze db = VzoroveZaznamy();
    db.nastaveni.etiketNaPaletu = 1;
    UdajeFormulare f;
    f.vyrobek = VzorovyVyrobek::Eidam;
    f.odberatel = VzorovyOdberatel::Coop;
    f.textVyrobku = db.vyrobky[f.vyrobek].nazev;
    f.pocetOJ = QStringLiteral("120");
    f.sarze = QStringLiteral("A12");
    f.objednavka = QStringLiteral("OBJ-7");
    f.dodaciList = QStringLiteral("DL 15");
    f.dnyDodani = QStringLiteral("2");
    f.dnyVyroby = QStringLiteral("0");
    f.popisekData = QStringLiteral("Datum výroby:");
    AutomatickaObsluha obsluha;
    const ProgramFolder program = slozka.folder();
    const VysledekTisku vysledek =
        Tisk(KontextTisku{program, obsluha, db, 41, QDate(2026, 12, 5)}, f, 120);
    // Only a job ending Hotovo yields the page path.
    if (vysledek.konec != VysledekTisku::Konec::Hotovo)
        return {};
    return program.cesta(CestaTiskoveStranky);
}
