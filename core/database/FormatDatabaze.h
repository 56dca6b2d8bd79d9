#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <initializer_list>

// The plain-text form shared by the three database files and by everyone who reads or writes
// them (the loader, the editor, the backups): their names, lines and cells.

namespace databaze {
/// Names of the database files in the program folder (matched without regard to case).
inline const QString SouborVyrobku = QStringLiteral("vyrobky.txt");
inline const QString SouborOdberatelu = QStringLiteral("odberatele.txt");
inline const QString SouborPrepinacu = QStringLiteral("prepinace.txt");
/// The backup folder and the names of the copies in it.
inline const QString SlozkaZalohy = QStringLiteral("\\Zaloha");
inline const QString ZalohaVyrobku = QStringLiteral("\\Zaloha\\Vyrobky.txt");
inline const QString ZalohaOdberatelu = QStringLiteral("\\Zaloha\\Odberatele.txt");
inline const QString ZalohaPrepinacu = QStringLiteral("\\Zaloha\\Prepinace.txt");
/// The last-dialog file, tied to the product and customer lists.
inline const QString SouborMinule = QStringLiteral("\\Uloziste\\dialog.txt");
} // namespace databaze

/// Cells of one line, as views into it; a line usually has few enough cells to stay on the stack.
using Bunky = QVarLengthArray<QStringView, 24>;

/// Turns every doubled line end into one, in one pass from the left (three in a row become
/// two), then takes off one line end at the very end.
QString UpravRadky(const QString& text);

/// A text after UpravRadky, split at CR LF.
struct UpraveneRadky {
    QString zdroj;            ///< holds the characters the views below point into
    QStringView text;         ///< the text after UpravRadky
    QList<QStringView> radky; ///< its lines, as splitting it at CR LF gives them

    /// The text as a QString, shared with zdroj when it is the whole of it.
    QString Text() const { return text.size() == zdroj.size() ? zdroj : text.toString(); }
};

/// UpravRadky and the split at CR LF together: a text without doubled line ends, the usual
/// case, is scanned once and not copied.
UpraveneRadky UpravARozdel(const QString& obsah);

/// The cell separator of a file: TAB, or ";" when its first line holds no TAB.
QChar OddelovacBunek(QStringView prvniRadek);

/// Splits a line at every separator; a line without one is one cell.
Bunky RozdelBunky(QStringView radek, QChar oddelovac);

/// The next line of a text split at CR LF: returns the line before the next CR LF (or the rest)
/// and moves the position after it. Iterating from 0 while the position is at most the text's
/// size visits every line, as splitting at CR LF would, without copying any.
QStringView DalsiRadek(QStringView text, qsizetype& pozice);

/// Texts of the loaded records cut from one shared block: one allocation for all of them instead
/// of one each, and freeing the records frees the block once. Every text holds a reference to the
/// block and ends with its own '\0' in it; a text changed later detaches as any shared QString.
class BlokTextu {
public:
    /// A block for texts of at most kapacita characters in all, each counted with its '\0'.
    explicit BlokTextu(qsizetype kapacita);
    // A copy would write its texts over those of the original.
    BlokTextu(const BlokTextu&) = delete;
    BlokTextu& operator=(const BlokTextu&) = delete;

    /// The pieces joined as one QString in the block; a copy of its own when the block is full.
    QString Kus(std::initializer_list<QStringView> casti);

private:
    QArrayDataPointer<char16_t> m_blok; // the block's own reference; size: characters used
    qsizetype m_kapacita = 0;
};
