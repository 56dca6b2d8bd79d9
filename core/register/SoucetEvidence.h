#pragma once

#include "register/Transakce.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>

// The register's seal: its check value, stored as the number of spaces at the end of the
// register page. It covers the page, the logo and the archive index by their contents and the
// archive pages by their last-write times, so any change to them outside the program shows.

/// One copy of the register: the page, the logo and the index, and the folder of its archive
/// pages (the register set in "\Evidence", or its backup in "\Zaloha").
struct SadaEvidence {
    QString stranka;
    QString logo;
    QString archiv;
    QString slozkaArchivu;
};

/// The register set and the backup set.
extern const SadaEvidence SadaRegistru;
extern const SadaEvidence SadaZalohy;

/// The number of space characters (bytes 0x20) at the end of a text.
int KoncoveMezery(QByteArrayView text);

/// KodCasuSouboru: the part of the check value that an archive page's last-write time gives:
/// the time as a Windows file time (100-ns intervals since 1601 UTC), its low and high 32-bit
/// halves read as signed numbers and added exactly, the absolute value modulo 1069.
int KodCasuSouboru(qint64 casZapisu);

/// SoucetEvidence of the three files' bytes and the times of the archive pages: the check
/// value of the page without its trailing spaces, the logo and the index, joined and without
/// trailing spaces, plus KodCasuSouboru of each archive page, modulo 1069. A missing file is
/// an empty text.
int SoucetEvidence(QByteArrayView stranka, QByteArrayView logo, QByteArrayView archiv,
                   const QList<qint64>& casyArchivu);

/// SoucetEvidence of a set as the files stand, or as a change will leave them.
int SoucetEvidence(const Transakce& pohled, const SadaEvidence& sada);

/// A file time (nanoseconds since 1970) as a UTC calendar date and time.
QDateTime CasUtc(qint64 ns);

/// JeNovejsi: true when a is later than b to the minute; seconds are ignored, equal gives
/// false.
bool JeNovejsi(const QDateTime& a, const QDateTime& b);

/// soucet: the check value (0–842) of the older register format, of the 13 digits of the
/// company number and serial of the last unit's SSCC.
int soucet(QStringView cislice);
