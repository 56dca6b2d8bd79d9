#pragma once

#include "common/ProgramFolder.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A program folder in a temporary directory, removed when the test ends: empty, or a copy of
// a fixture folder from tests/data.
class TestFolder {
public:
    TestFolder();

    /// The program folder rooted here.
    ProgramFolder folder() const { return ProgramFolder(root()); }
    QString root() const { return m_dir->path(); }
    /// Absolute path of a relative one, as given (no case matching).
    QString path(const QString& relative) const;

    /// Writes a text as Windows-1250 bytes, creating folders as needed.
    void write(const QString& relative, const QString& text) const;
    /// Writes bytes, creating folders as needed.
    void writeBytes(const QString& relative, const QByteArray& bytes) const;
    /// Reads a whole file's bytes; empty when it is missing.
    QByteArray readBytes(const QString& relative) const;
    /// Creates a folder and its parents.
    void mkdir(const QString& relative) const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

/// A TestFolder holding a copy of tests/data/<name>.
TestFolder fixtureFolder(const QString& name);

/// Absolute path of a file or folder in tests/data.
QString testData(const QString& relative);
