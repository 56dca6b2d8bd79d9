/*
 * Checks UkazSlozku, which takes a program folder and the path of a dbus-send executable and
 * returns whether a file manager answered. Each row writes a shell script that records its
 * arguments and exits with the row's code, and Otevrene catches the file URLs the desktop would
 * open. When the call answers (exit 0), nothing may be opened. When the call fails or the program
 * is absent, the folder containing the program folder must be opened through QDesktopServices
 * instead.
 */
#include "app/ui/Plocha.h"

#include "TestFolder.h"

#include <QDesktopServices>
#include <QFile>
#include <QTest>
#include <QUrl>

namespace {

// Takes the URLs the desktop would open, so that no real file manager starts.
class Otevrene : public QObject {
    Q_OBJECT

public:
    // Registering this object for the file scheme sends every QDesktopServices::openUrl of a local
    // file to otevri. The destructor removes the handler, so it does not outlive the object.
    Otevrene() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "otevri"); }
    ~Otevrene() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> url;

public slots:
    void otevri(const QUrl& u) { url << u; }
};

} // namespace

class TestPlocha : public QObject {
    Q_OBJECT

private slots:
    void theParentFolderOpensWhenNoFileManagerAnswers_data();
    void theParentFolderOpensWhenNoFileManagerAnswers();
};

void TestPlocha::theParentFolderOpensWhenNoFileManagerAnswers_data()
{
    QTest::addColumn<int>("exitCode"); // of the D-Bus call; -1: the program is not there
    QTest::addColumn<bool>("answered");
    // clang-format off
    QTest::newRow("the file manager shows the folder") << 0 << true;
    // A nonzero exit means dbus-send ran but got no reply, so the parent folder must be opened
    // instead.
    QTest::newRow("no file manager on the bus") << 1 << false;
    // -1 makes the test pass a path that does not exist, so starting the program itself fails.
    QTest::newRow("no dbus-send") << -1 << false;
    // clang-format on
}

void TestPlocha::theParentFolderOpensWhenNoFileManagerAnswers()
{
    QFETCH(int, exitCode);
    QFETCH(bool, answered);
    TestFolder slozka;
    slozka.mkdir(QStringLiteral("Vardek"));
    // A stand-in for dbus-send that writes down its arguments and answers with the exit code.
    const QString volani = slozka.path(QStringLiteral("dbus-send"));
    const QString argumenty = slozka.path(QStringLiteral("argumenty.txt"));
    // The script writes all its arguments on one line to argumenty.txt and exits with the row's
    // code. For -1 it is written but never run.
    slozka.writeBytes(QStringLiteral("dbus-send"),
                      QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\nexit %2\n")
                          .arg(argumenty)
                          .arg(exitCode)
                          .toUtf8());
    // Without the owner's execute bit the script could not be started as a program.
    QFile::setPermissions(volani, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    Otevrene otevrene;
    const QString program = slozka.path(QStringLiteral("Vardek"));
    QCOMPARE(UkazSlozku(program, exitCode < 0 ? slozka.path(QStringLiteral("chybi")) : volani),
             answered);
    // The exact D-Bus ShowItems call, with the program folder as a file URL in the array and an
    // empty string as its last argument.
    if (exitCode >= 0) {
        QCOMPARE(QString::fromUtf8(slozka.readBytes(QStringLiteral("argumenty.txt"))).trimmed(),
                 QStringLiteral("--session --print-reply --reply-timeout=3000 "
                                "--dest=org.freedesktop.FileManager1 --type=method_call "
                                "/org/freedesktop/FileManager1 "
                                "org.freedesktop.FileManager1.ShowItems array:string:") +
                     QUrl::fromLocalFile(program).toString() + QStringLiteral(" string:"));
    }
    // The fallback must open exactly one URL, the folder that contains Vardek.
    const QList<QUrl> cekane =
        answered ? QList<QUrl>{} : QList<QUrl>{QUrl::fromLocalFile(slozka.root())};
    QCOMPARE(otevrene.url, cekane);
}

QTEST_MAIN(TestPlocha)
#include "tst_plocha.moc"
