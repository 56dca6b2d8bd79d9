#pragma once

#include <QByteArrayView>
#include <QStringView>
#include <QtGlobal>

// The check value of the database and of the register: a weighted sum of the Windows-1250
// codes of a text, modulo 1069. It reveals any change made outside the program.

/// The check value (0–1068) of a text, over the Windows-1250 codes of its characters.
int KontrolniSoucet(QStringView text);

/// The check value of a text given in pieces, as if they were one text; the pieces may be
/// Windows-1250 bytes as read from a file or texts.
class PrubeznySoucet {
public:
    /// Adds Windows-1250 bytes.
    void pridej(QByteArrayView bajty);
    /// Adds a text through the Windows-1250 codes of its characters.
    void pridej(QStringView text);
    /// The check value of everything added so far.
    int hodnota() const;

private:
    void pridejKod(int kod)
    {
        // position i from 1 weighs (i mod 6) + 1; the modulo is taken once at the end
        m_soucet += static_cast<quint64>(kod) * static_cast<quint64>(m_vaha + 1);
        m_vaha = (m_vaha == 5) ? 0 : m_vaha + 1;
    }

    quint64 m_soucet = 1;
    int m_vaha = 1; // (position of the next character) mod 6
};
