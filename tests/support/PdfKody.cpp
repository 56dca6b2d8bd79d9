#include "PdfKody.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>
#include <cups/raster.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

namespace {

// Runs a poppler tool; its standard output, or nothing when it failed.
std::optional<QByteArray> Spust(const QString& program, const QStringList& argumenty,
                                QString& chyba)
{
    QProcess proces;
    proces.start(program, argumenty);
    if (!proces.waitForFinished(120000) || proces.exitStatus() != QProcess::NormalExit ||
        proces.exitCode() != 0) {
        chyba = program + QStringLiteral(" failed: ") +
                QString::fromLocal8Bit(proces.readAllStandardError());
        return std::nullopt;
    }
    return proces.readAllStandardOutput();
}

// A binary greyscale PGM (P5, 8 bits) as pixels; empty when it is not one.
struct Obraz {
    int sirka = 0;
    int vyska = 0;
    QByteArray pixely;
};

Obraz NactiPgm(const QString& soubor)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = f.readAll();
    // Header: "P5", width, height, maximum, each separated by whitespace, then one whitespace.
    QList<QByteArray> pole;
    qsizetype i = 0;
    while (pole.size() < 4 && i < data.size()) {
        while (i < data.size() && QChar::isSpace(uchar(data[i])))
            ++i;
        const qsizetype zacatek = i;
        while (i < data.size() && !QChar::isSpace(uchar(data[i])))
            ++i;
        pole << data.mid(zacatek, i - zacatek);
    }
    ++i;
    if (pole.size() < 4 || pole[0] != "P5" || pole[3] != "255")
        return {};
    Obraz obraz{pole[1].toInt(), pole[2].toInt(), data.mid(i)};
    if (obraz.pixely.size() != qsizetype(obraz.sirka) * obraz.vyska)
        return {};
    return obraz;
}

// A pixel row crosses this many separate stretches of ink at least where it runs through bars
// or a line of text; the frame of a label, its table rules and a lone glyph edge cross fewer.
constexpr int UsekuObsahu = 8;

// How a symbol lies on the page: its text and its size, measured along the rows ZXing read.
RozmerKodu Zmer(const Obraz& obraz, const ZXing::Result& r, int od, double mmNaBod);

// One page: each horizontal band of content is read on its own, as a scanner aims at one
// symbol at a time (ZXing 1.4 cannot gather several one-dimensional symbols of a page: it
// asserts). Bands are parted by rows that cross only a few stretches of ink, so the vertical
// lines of a label's frame, which run through every row beside the barcodes, do not join the
// barcodes into one band. Bands that hold no barcode, such as lines of text, give nothing.
QList<RozmerKodu> CtiObraz(const Obraz& obraz, double mmNaBod)
{
    const auto* pixely = reinterpret_cast<const uint8_t*>(obraz.pixely.constData());
    const auto maInkoust = [&](int y) {
        const uint8_t* radek = pixely + qsizetype(y) * obraz.sirka;
        int useky = 0;
        bool tmavy = false;
        for (int x = 0; x < obraz.sirka && useky < UsekuObsahu; ++x) {
            const bool t = radek[x] < 128;
            if (t && !tmavy)
                ++useky;
            tmavy = t;
        }
        return useky >= UsekuObsahu;
    };
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::Code128);
    hints.setTryRotate(false);

    // The bands, each as its first row and the row after its last.
    QList<std::pair<int, int>> pasy;
    int y = 0;
    while (y < obraz.vyska) {
        if (!maInkoust(y)) {
            ++y;
            continue;
        }
        const int zacatek = y;
        while (y < obraz.vyska && maInkoust(y))
            ++y;
        pasy.append({zacatek, y});
    }

    QList<RozmerKodu> kody;
    for (qsizetype i = 0; i < pasy.size(); ++i) {
        // The band with a little white above and below, but none of its neighbours' rows: a
        // few rows of the next symbol would be read as one more symbol.
        const int predchozi = i > 0 ? pasy[i - 1].second : 0;
        const int dalsi = i + 1 < pasy.size() ? pasy[i + 1].first : obraz.vyska;
        const int od = std::max(predchozi, pasy[i].first - 8);
        const int vyska = std::min(dalsi, pasy[i].second + 8) - od;
        const ZXing::Result r = ZXing::ReadBarcode(
            {pixely + qsizetype(od) * obraz.sirka, obraz.sirka, vyska, ZXing::ImageFormat::Lum},
            hints);
        if (r.isValid())
            kody << Zmer(obraz, r, od, mmNaBod);
    }
    return kody;
}

constexpr int DpiKodu = 300;
constexpr double MmNaBodKodu = 25.4 / DpiKodu;
// A quiet zone is looked for only this far: more than any requirement asks.
constexpr double NejvicKlidu = 20;

RozmerKodu Zmer(const Obraz& obraz, const ZXing::Result& r, int od, double mmNaBod)
{
    RozmerKodu kod;
    kod.text = QString::fromStdString(r.symbologyIdentifier()) + QString::fromStdString(r.text());
    const auto* pixely = reinterpret_cast<const uint8_t*>(obraz.pixely.constData());
    const auto tmavy = [&](int x, int y) {
        return x >= 0 && x < obraz.sirka && y >= 0 && y < obraz.vyska &&
               pixely[qsizetype(y) * obraz.sirka + x] < 128;
    };
    const ZXing::Position& p = r.position();
    const int y = od + (p.topLeft().y + p.bottomLeft().y) / 2;
    // ZXing gives the ends of the bars within a pixel or two; the row itself says where exactly.
    int x0 = std::min(p.topLeft().x, p.bottomLeft().x);
    int x1 = std::max(p.topRight().x, p.bottomRight().x);
    if (tmavy(x0, y)) {
        while (tmavy(x0 - 1, y))
            --x0;
    } else {
        for (int i = 0; i < 4 && !tmavy(x0, y); ++i)
            ++x0;
    }
    if (tmavy(x1, y)) {
        while (tmavy(x1 + 1, y))
            ++x1;
    } else {
        for (int i = 0; i < 4 && !tmavy(x1, y); ++i)
            --x1;
    }
    if (!tmavy(x0, y) || !tmavy(x1, y) || x1 <= x0)
        return kod;

    // Every Code 128 character is three bars and three spaces over 11 modules, the stop
    // pattern four bars and three spaces over 13.
    int useky = 1;
    for (int x = x0 + 1; x <= x1; ++x)
        useky += tmavy(x, y) != tmavy(x - 1, y);
    if (useky < 13 || (useky - 7) % 6 != 0)
        return kod;
    kod.moduly = 11 * ((useky - 7) / 6) + 13;
    kod.zacatek = x0;
    int prvek = 1;
    for (int x = x0 + 1; x <= x1 + 1; ++x) {
        if (x <= x1 && tmavy(x, y) == tmavy(x - 1, y)) {
            ++prvek;
        } else {
            kod.prvky << prvek;
            prvek = 1;
        }
    }
    const double modulBodu = double(x1 + 1 - x0) / kod.moduly;
    kod.modul = modulBodu * mmNaBod;

    // The bars run up and down as far as rows repeat the measured row's pattern.
    const auto jakoRadek = [&](int y2) {
        if (y2 < 0 || y2 >= obraz.vyska)
            return false;
        int shodnych = 0;
        for (int x = x0; x <= x1; ++x)
            shodnych += tmavy(x, y2) == tmavy(x, y);
        return shodnych >= 0.95 * (x1 + 1 - x0);
    };
    int nahore = y, dole = y;
    while (jakoRadek(nahore - 1))
        --nahore;
    while (jakoRadek(dole + 1))
        ++dole;
    kod.vyska = (dole + 1 - nahore) * mmNaBod;

    // The quiet zones must be light along the whole height of the bars.
    const int nejvic = int(NejvicKlidu * modulBodu);
    int vlevo = nejvic, vpravo = nejvic;
    for (int y2 = nahore; y2 <= dole; ++y2) {
        for (int d = 1; d <= vlevo; ++d) {
            if (x0 - d < 0 || tmavy(x0 - d, y2)) {
                vlevo = d - 1;
                break;
            }
        }
        for (int d = 1; d <= vpravo; ++d) {
            if (x1 + d >= obraz.sirka || tmavy(x1 + d, y2)) {
                vpravo = d - 1;
                break;
            }
        }
    }
    kod.klidVlevo = std::min(NejvicKlidu, vlevo / modulBodu);
    kod.klidVpravo = std::min(NejvicKlidu, vpravo / modulBodu);
    return kod;
}

// The pages of a PDF as greyscale images at a resolution; nothing when they cannot be made.
std::optional<QList<Obraz>> Rastr(const QString& pdf, int dpi, QString& chyba,
                                  bool bezVyhlazeni = false)
{
    QTemporaryDir slozka;
    QStringList argumenty{QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray")};
    if (bezVyhlazeni)
        argumenty << QStringLiteral("-aa") << QStringLiteral("no") << QStringLiteral("-aaVector")
                  << QStringLiteral("no");
    argumenty << pdf << slozka.filePath(QStringLiteral("strana"));
    if (!Spust(QStringLiteral(PDFTOPPM_EXECUTABLE), argumenty, chyba))
        return std::nullopt;
    // pdftoppm numbers the pages with as many digits as the last one needs.
    QStringList soubory = QDir(slozka.path()).entryList({QStringLiteral("strana-*.pgm")});
    std::sort(soubory.begin(), soubory.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    QList<Obraz> obrazy;
    for (const QString& soubor : soubory) {
        Obraz obraz = NactiPgm(slozka.filePath(soubor));
        if (obraz.sirka == 0) {
            chyba = soubor + QStringLiteral(" is not an 8-bit PGM");
            return std::nullopt;
        }
        obrazy << std::move(obraz);
    }
    return obrazy;
}

} // namespace

QString CteniGs1(const QString& data)
{
    return QStringLiteral("]C1") + QString(data).replace(QStringLiteral("--"), QChar(0x1D));
}

PopisPdf PopisDokumentu(const QString& pdf)
{
    PopisPdf popis;
    const auto info = Spust(QStringLiteral(PDFINFO_EXECUTABLE), {pdf}, popis.chyba);
    if (!info)
        return popis;
    const QRegularExpression stranky(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                     QRegularExpression::MultilineOption);
    const int pocet = stranky.match(QString::fromUtf8(*info)).captured(1).toInt();
    if (pocet == 0) {
        popis.chyba = QStringLiteral("pdfinfo gives no pages");
        return popis;
    }
    const auto velikosti = Spust(QStringLiteral(PDFINFO_EXECUTABLE),
                                 {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                  QString::number(pocet), pdf},
                                 popis.chyba);
    if (!velikosti)
        return popis;
    const QRegularExpression velikost(QStringLiteral("^Page\\s+\\d+ size:\\s+(.*)$"),
                                      QRegularExpression::MultilineOption);
    for (auto it = velikost.globalMatch(QString::fromUtf8(*velikosti)); it.hasNext();)
        popis.velikosti << it.next().captured(1).trimmed();

    const auto text = Spust(QStringLiteral(PDFTOTEXT_EXECUTABLE),
                            {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, popis.chyba);
    if (!text)
        return popis;
    // pdftotext ends every page with a form feed.
    const QStringList strany = QString::fromUtf8(*text).split(QChar(0x0C));
    for (int s = 0; s < pocet; ++s) {
        QStringList radky;
        for (const QString& r : strany.value(s).split(u'\n')) {
            if (!r.trimmed().isEmpty())
                radky << r.trimmed();
        }
        popis.radky << radky;
    }
    popis.ok = popis.velikosti.size() == pocet;
    if (!popis.ok)
        popis.chyba = QStringLiteral("pdfinfo gives %1 page sizes for %2 pages")
                          .arg(popis.velikosti.size())
                          .arg(pocet);
    return popis;
}

bool VsechnyA5(const QStringList& velikosti, qsizetype pocet)
{
    if (velikosti.size() != pocet)
        return false;
    static const QRegularExpression tvar(QStringLiteral("^([\\d.]+) x ([\\d.]+) pts"));
    for (const QString& v : velikosti) {
        const QRegularExpressionMatch m = tvar.match(v);
        if (!m.hasMatch() || qAbs(m.captured(1).toDouble() - 419.53) > 1 ||
            qAbs(m.captured(2).toDouble() - 595.28) > 1)
            return false;
    }
    return true;
}

QList<QStringList> DekodujStranky(const QString& pdf)
{
    QString chyba;
    const std::optional<QList<Obraz>> obrazy = Rastr(pdf, DpiKodu, chyba);
    if (!obrazy)
        return {{QStringLiteral("chyba: ") + chyba}};
    QList<QStringList> stranky;
    for (const Obraz& obraz : *obrazy) {
        QStringList texty;
        for (const RozmerKodu& kod : CtiObraz(obraz, MmNaBodKodu))
            texty << kod.text;
        stranky << texty;
    }
    return stranky;
}

std::optional<QList<QList<RozmerKodu>>> RozmeryKodu(const QString& pdf)
{
    QString chyba;
    const std::optional<QList<Obraz>> obrazy = Rastr(pdf, DpiKodu, chyba);
    if (!obrazy)
        return std::nullopt;
    QList<QList<RozmerKodu>> stranky;
    for (const Obraz& obraz : *obrazy)
        stranky << CtiObraz(obraz, MmNaBodKodu);
    return stranky;
}

std::optional<QList<QList<RozmerKodu>>> RozmeryKoduPriRozliseni(const QString& pdf, int dpi)
{
    QString chyba;
    const std::optional<QList<Obraz>> obrazy = Rastr(pdf, dpi, chyba, true);
    if (!obrazy)
        return std::nullopt;
    QList<QList<RozmerKodu>> stranky;
    for (const Obraz& obraz : *obrazy)
        stranky << CtiObraz(obraz, 25.4 / dpi);
    return stranky;
}

RastrKodu RozmeryKoduRastru(const QString& rastr)
{
    RastrKodu vysledek;
    const int fd = ::open(QFile::encodeName(rastr).constData(), O_RDONLY);
    if (fd < 0) {
        vysledek.chyba = rastr + QStringLiteral(" cannot be opened");
        return vysledek;
    }
    cups_raster_t* cteni = cupsRasterOpen(fd, CUPS_RASTER_READ);
    QList<QList<RozmerKodu>> stranky;
    cups_page_header2_t hlavicka;
    while (cteni && cupsRasterReadHeader2(cteni, &hlavicka)) {
        if (hlavicka.cupsBitsPerPixel != 8 || hlavicka.cupsBytesPerLine != hlavicka.cupsWidth) {
            vysledek.chyba = QStringLiteral("not an 8-bit greyscale raster: %1 bits a pixel")
                                 .arg(hlavicka.cupsBitsPerPixel);
            break;
        }
        vysledek.dpi = int(hlavicka.HWResolution[0]);
        Obraz obraz{int(hlavicka.cupsWidth), int(hlavicka.cupsHeight), {}};
        obraz.pixely.resize(qsizetype(hlavicka.cupsBytesPerLine) * hlavicka.cupsHeight);
        auto* radek = reinterpret_cast<unsigned char*>(obraz.pixely.data());
        bool cele = true;
        for (unsigned y = 0; y < hlavicka.cupsHeight && cele; ++y)
            cele = cupsRasterReadPixels(cteni, radek + qsizetype(y) * hlavicka.cupsBytesPerLine,
                                        hlavicka.cupsBytesPerLine) == hlavicka.cupsBytesPerLine;
        if (!cele) {
            vysledek.chyba = QStringLiteral("the raster ends inside a page");
            break;
        }
        // Black is 0 in a white-based colour space (sGray, sw), 255 in a black-based one (K).
        if (hlavicka.cupsColorSpace == CUPS_CSPACE_K)
            for (char& p : obraz.pixely)
                p = char(255 - uchar(p));
        stranky << CtiObraz(obraz, 25.4 / vysledek.dpi);
    }
    if (cteni)
        cupsRasterClose(cteni);
    ::close(fd);
    if (vysledek.chyba.isEmpty() && stranky.isEmpty())
        vysledek.chyba = rastr + QStringLiteral(" holds no raster page");
    if (vysledek.chyba.isEmpty())
        vysledek.stranky = stranky;
    return vysledek;
}

std::optional<QList<QRectF>> ObsahStranek(const QString& pdf)
{
    constexpr int dpi = 100;
    QString chyba;
    const std::optional<QList<Obraz>> obrazy = Rastr(pdf, dpi, chyba);
    if (!obrazy)
        return std::nullopt;
    constexpr double mmNaBod = 25.4 / dpi;
    QList<QRectF> obsahy;
    for (const Obraz& obraz : *obrazy) {
        const auto* pixely = reinterpret_cast<const uint8_t*>(obraz.pixely.constData());
        int vlevo = obraz.sirka, vpravo = -1, nahore = obraz.vyska, dole = -1;
        for (int y = 0; y < obraz.vyska; ++y) {
            for (int x = 0; x < obraz.sirka; ++x) {
                // Light grey print counts too: the label's smallest text is grey.
                if (pixely[qsizetype(y) * obraz.sirka + x] < 224) {
                    vlevo = std::min(vlevo, x);
                    vpravo = std::max(vpravo, x);
                    nahore = std::min(nahore, y);
                    dole = std::max(dole, y);
                }
            }
        }
        if (vpravo < 0)
            obsahy << QRectF();
        else
            obsahy << QRectF(vlevo * mmNaBod, nahore * mmNaBod, (vpravo + 1 - vlevo) * mmNaBod,
                             (dole + 1 - nahore) * mmNaBod);
    }
    return obsahy;
}
