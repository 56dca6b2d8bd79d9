/*
 * Backs each test with a throw-away program folder. The constructor creates the temporary
 * directory, and path maps relative names written with either slash onto it. The write helpers go
 * through path and create parent folders, and text is stored as Windows-1250. fixtureFolder fills
 * a fresh folder with every file of a tests/data fixture.
 */
#include "TestFolder.h"

#include "common/Text1250.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

// Holding QTemporaryDir through a unique_ptr lets fixtureFolder return the folder by move, with
// the directory living on in the returned object.
TestFolder::TestFolder() : m_dir(std::make_unique<QTemporaryDir>())
{
    if (!m_dir->isValid())
        qFatal("cannot create a temporary program folder");
}

QString TestFolder::path(const QString& relative) const
{
    // The copy is needed because replace edits in place. For example, "Kody\\..\\a.txt" becomes
    // root + "/a.txt".
    return QDir::cleanPath(root() + u'/' + QString(relative).replace(u'\\', u'/'));
}

void TestFolder::write(const QString& relative, const QString& text) const
{
    writeBytes(relative, DoCp1250(text));
}

void TestFolder::writeBytes(const QString& relative, const QByteArray& bytes) const
{
    const QString target = path(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    // A short write ends the run, just like a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(target));
}

QByteArray TestFolder::readBytes(const QString& relative) const
{
    QFile file(path(relative));
    // A missing file and an empty file both give empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestFolder::mkdir(const QString& relative) const
{
    QDir().mkpath(path(relative));
}

QString testData(const QString& relative)
{
    return QStringLiteral(VARDEK_TEST_DATA "/") + relative;
}

TestFolder fixtureFolder(const QString& name)
{
    TestFolder folder;
    const QString source = testData(name);
    if (!QFileInfo(source).isDir())
        qFatal("no fixture folder %s", qPrintable(source));
    // Only files are visited, so empty fixture folders are not recreated.
    QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            qFatal("cannot read fixture %s", qPrintable(file));
        folder.writeBytes(QDir(source).relativeFilePath(file), in.readAll());
    }
    return folder;
}
