/*
 * Asks the desktop for three independent services: showing a folder in the file manager over
 * D-Bus, with the parent folder opened when nobody answers; a save dialog for a PDF; and the name
 * of CUPS' default printer. The functions share no state and need no order of calls.
 */
#include "app/ui/Plocha.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <cups/cups.h>

namespace {

// dbus-send waits this long for the file manager's reply, and we a little longer for it.
constexpr int CekaniNaOdpoved = 3000;

} // namespace

bool UkazSlozku(const QString& slozka, const QString& dbusSend)
{
    const QString url = QUrl::fromLocalFile(slozka).toString();
    // The call waits for its reply: sent without one it would succeed whether or not any file
    // manager is there, and the fallback would never run.
    QProcess volani;
    // The trailing empty string is ShowItems' second argument, the startup id, left blank.
    volani.start(dbusSend, {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                            QStringLiteral("--reply-timeout=%1").arg(CekaniNaOdpoved),
                            QStringLiteral("--dest=org.freedesktop.FileManager1"),
                            QStringLiteral("--type=method_call"),
                            QStringLiteral("/org/freedesktop/FileManager1"),
                            QStringLiteral("org.freedesktop.FileManager1.ShowItems"),
                            QStringLiteral("array:string:") + url, QStringLiteral("string:")});
    // Counts as answered only when dbus-send started within 3 s, ended within 4 s and exited with
    // code 0, which an error or timed-out reply prevents.
    const bool odpovezeno = volani.waitForStarted(CekaniNaOdpoved) &&
                            volani.waitForFinished(CekaniNaOdpoved + 1000) &&
                            volani.exitStatus() == QProcess::NormalExit && volani.exitCode() == 0;
    // A process still running after the waits is killed and reaped so that none outlives this
    // call.
    if (volani.state() != QProcess::NotRunning) {
        volani.kill();
        volani.waitForFinished(1000);
    }
    // absolutePath gives the parent: for "/home/u/Stitky" it opens "/home/u".
    if (!odpovezeno)
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(slozka).absolutePath()));
    return odpovezeno;
}

QString ZvolSouborPdf(const QString& navrh)
{
    QString slozka = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A missing documents folder, or one that is not a directory, falls back to home.
    if (slozka.isEmpty() || !QFileInfo(slozka).isDir())
        slozka = QDir::homePath();
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), QStringLiteral("Uložit PDF"),
                                        QDir(slozka).filePath(navrh),
                                        QStringLiteral("Dokument PDF (*.pdf)"));
}

QString VychoziTiskarna()
{
    cups_dest_t* cile = nullptr;
    const int pocet = cupsGetDests2(CUPS_HTTP_DEFAULT, &cile);
    // A null name asks for the default destination among those listed.
    const cups_dest_t* vychozi = cupsGetDest(nullptr, nullptr, pocet, cile);
    const QString jmeno = vychozi ? QString::fromUtf8(vychozi->name) : QString();
    cupsFreeDests(pocet, cile);
    return jmeno;
}
