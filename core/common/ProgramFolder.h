#pragma once

#include <QString>

// The program folder: the executable with its database files and the folders Uloziste,
// Evidence, Zaloha and Napoveda. Paths inside it are written as the program names them
// ("\Evidence\evidence.html") and matched without regard to letter case, so files copied in
// by an operator as "Vyrobky.TXT" are still found.
class ProgramFolder {
public:
    /// A program folder rooted at an existing directory.
    explicit ProgramFolder(const QString& koren);

    /// The directory itself, absolute, without a trailing slash.
    QString koren() const { return m_koren; }

    /// Absolute path for a relative one ("\a\b" or "a/b"): every part that exists under some
    /// spelling takes that spelling; the first part that does not exist and all after it stay
    /// as given.
    QString cesta(const QString& relativni) const;

    /// True when the relative path names an existing file or directory.
    bool existuje(const QString& relativni) const;

private:
    QString m_koren;
};
