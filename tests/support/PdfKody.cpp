#include "PdfKody.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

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

// One page: each horizontal band of ink is read on its own, as a scanner aims at one symbol
// at a time (ZXing 1.4 cannot gather several one-dimensional symbols of a page: it asserts).
// Bands that hold no barcode, such as lines of text, give nothing.
QStringList DekodujObraz(const Obraz& obraz)
{
    const auto* pixely = reinterpret_cast<const uint8_t*>(obraz.pixely.constData());
    const auto maInkoust = [&](int y) {
        const uint8_t* radek = pixely + qsizetype(y) * obraz.sirka;
        return std::any_of(radek, radek + obraz.sirka, [](uint8_t p) { return p < 128; });
    };
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::Code128);
    hints.setTryRotate(false);

    QStringList texty;
    int y = 0;
    while (y < obraz.vyska) {
        if (!maInkoust(y)) {
            ++y;
            continue;
        }
        const int zacatek = y;
        while (y < obraz.vyska && maInkoust(y))
            ++y;
        // The band with a little white above and below.
        const int od = std::max(0, zacatek - 8);
        const int vyska = std::min(obraz.vyska, y + 8) - od;
        const ZXing::Result r = ZXing::ReadBarcode(
            {pixely + qsizetype(od) * obraz.sirka, obraz.sirka, vyska, ZXing::ImageFormat::Lum},
            hints);
        if (r.isValid())
            texty << QString::fromStdString(r.symbologyIdentifier()) +
                         QString::fromStdString(r.text());
    }
    return texty;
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

QList<QStringList> DekodujStranky(const QString& pdf)
{
    QTemporaryDir slozka;
    QString chyba;
    if (!Spust(QStringLiteral(PDFTOPPM_EXECUTABLE),
               {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"), pdf,
                slozka.filePath(QStringLiteral("strana"))},
               chyba))
        return {{QStringLiteral("chyba: ") + chyba}};
    QList<QStringList> stranky;
    // pdftoppm numbers the pages with as many digits as the last one needs.
    QStringList soubory = QDir(slozka.path()).entryList({QStringLiteral("strana-*.pgm")});
    std::sort(soubory.begin(), soubory.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    for (const QString& soubor : soubory) {
        const Obraz obraz = NactiPgm(slozka.filePath(soubor));
        if (obraz.sirka == 0)
            stranky << QStringList{QStringLiteral("chyba: ") + soubor +
                                   QStringLiteral(" is not an 8-bit PGM")};
        else
            stranky << DekodujObraz(obraz);
    }
    return stranky;
}
