/*
 * Reads printer resolutions from print-system text and PPD files and picks the one a job is
 * rasterised at, with words saying where it came from. RozliseniZPpd finds the default-resolution
 * line and hands its value to RozliseniZTextu, which does all the parsing. ZvolRozliseni prefers
 * the print dialog's value, then the printer's default, then RozliseniBezTiskarny; RozliseniPdf
 * always takes the last.
 */
#include "label/RozliseniTisku.h"

#include "label/TiskovaMrizka.h"

#include <QList>
#include <QRegularExpression>

#include <cmath>

QString RozliseniTisku::popis() const
{
    return QString::number(dpi) + QStringLiteral(" dpi (") + puvod + u')';
}

std::optional<int> RozliseniZTextu(const QString& text)
{
    // The second number of "300x600dpi" is matched but never read, so only the horizontal 300
    // counts. Case is ignored and surrounding spaces are allowed.
    static const QRegularExpression tvar(
        QStringLiteral("^\\s*(\\d+)(?:x(\\d+))?\\s*(dpi|dpcm)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = tvar.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong hodnota = m.captured(1).toLongLong(&ok);
    // This rejects 0 and anything above 100000 before the cast to int. A run of digits too long
    // for qlonglong fails toLongLong and is rejected too.
    if (!ok || hodnota < 1 || hodnota > 100000)
        return std::nullopt;
    if (m.captured(3).compare(QStringLiteral("dpcm"), Qt::CaseInsensitive) == 0)
        return static_cast<int>(std::lround(double(hodnota) * 2.54));
    return static_cast<int>(hodnota);
}

std::optional<int> RozliseniZPpd(const QByteArray& ppd)
{
    static const QRegularExpression radek(QStringLiteral("^\\*DefaultResolution:\\s*(\\S+)\\s*$"),
                                          QRegularExpression::MultilineOption);
    // The pattern is multiline, so ^ matches at any line of the file, and the first matching line
    // wins.
    const QRegularExpressionMatch m = radek.match(QString::fromLatin1(ppd));
    if (!m.hasMatch())
        return std::nullopt;
    return RozliseniZTextu(m.captured(1));
}

RozliseniTisku ZvolRozliseni(const QString& tiskarna, std::optional<int> zDialogu,
                             std::optional<int> vychoziTiskarny)
{
    const QString jmeno = QStringLiteral("„") + tiskarna + QStringLiteral("“");
    if (zDialogu)
        return {*zDialogu,
                QStringLiteral("rozlišení zvolené v dialogu tisku pro tiskárnu ") + jmeno};
    if (vychoziTiskarny)
        return {*vychoziTiskarny, QStringLiteral("výchozí rozlišení tiskárny ") + jmeno};
    return {RozliseniBezTiskarny,
            QStringLiteral("tiskárna ") + jmeno + QStringLiteral(" své rozlišení neuvádí")};
}

RozliseniTisku RozliseniPdf()
{
    return {RozliseniBezTiskarny, QStringLiteral("PDF")};
}
