/*
 * Computes the register's check value. The page, logo and archive index lose their trailing spaces
 * and are fed through a running checksum. Each archive page's last-write time is then folded in as
 * a code modulo 1069. Helpers convert file times to UTC, compare times to the minute, and give the
 * weighted check value of the older format.
 */
#include "register/SoucetEvidence.h"

#include "common/Cisla.h"
#include "common/KontrolniSoucet.h"
#include "register/StrankaEvidence.h"

#include <cstdlib>

// The two sets list the same files in the same order, so both sets are sealed by the same
// computation.
const SadaEvidence SadaRegistru{evidence::Stranka, evidence::Logo, evidence::Archiv,
                                evidence::SlozkaEvidence};
const SadaEvidence SadaZalohy{evidence::ZalohaStranky, evidence::ZalohaLoga,
                              evidence::ZalohaArchivu, evidence::SlozkaZalohy};

namespace {

// 100-ns intervals between 1601-01-01 and 1970-01-01, both UTC.
constexpr qint64 PosunWindows = 116444736000000000LL;

QByteArrayView BezKoncovychMezer(QByteArrayView text)
{
    return text.first(text.size() - KoncoveMezery(text));
}

} // namespace

int KoncoveMezery(QByteArrayView text)
{
    qsizetype konec = text.size();
    while (konec > 0 && text[konec - 1] == ' ')
        --konec;
    return static_cast<int>(text.size() - konec);
}

int KodCasuSouboru(qint64 casZapisu)
{
    // Floor division, so a time before 1970 still gives its 100-ns interval.
    qint64 intervaly = casZapisu / 100;
    // Floor division example: -150 ns gives -150/100 = -1, and the remainder -50 is negative, so
    // the result is -2.
    if (casZapisu % 100 < 0)
        --intervaly;
    const quint64 cas = static_cast<quint64>(intervaly + PosunWindows);
    // Each half is reinterpreted as signed 32-bit, so a low half of 0xFFFFFFFF counts as -1. The
    // sum of two such values cannot overflow qint64.
    const qint64 nizsi = static_cast<qint32>(static_cast<quint32>(cas & 0xFFFFFFFFu));
    const qint64 vyssi = static_cast<qint32>(static_cast<quint32>(cas >> 32));
    return static_cast<int>(std::llabs(nizsi + vyssi) % 1069);
}

int SoucetEvidence(QByteArrayView stranka, QByteArrayView logo, QByteArrayView archiv,
                   const QList<qint64>& casyArchivu)
{
    // The joined text loses its trailing spaces: an index or a logo that ends in spaces, or
    // is empty, gives them up together with what stands before it.
    QByteArrayView casti[3] = {BezKoncovychMezer(stranka), logo, archiv};
    // Trailing spaces are stripped from the last part. If it becomes empty, the part before it is
    // stripped too, and so on. So when the index is "   ", the logo also loses its trailing
    // spaces.
    for (int i = 2; i >= 0; --i) {
        casti[i] = BezKoncovychMezer(casti[i]);
        if (!casti[i].isEmpty())
            break;
    }
    PrubeznySoucet soucet;
    for (const QByteArrayView cast : casti)
        soucet.pridej(cast);
    qint64 c = soucet.hodnota();
    // Archive times are folded in list order, each one reduced modulo 1069 again.
    for (const qint64 cas : casyArchivu)
        c = (c + KodCasuSouboru(cas)) % 1069;
    return static_cast<int>(c);
}

int SoucetEvidence(const Transakce& pohled, const SadaEvidence& sada)
{
    // A file that is missing, or planned for deletion, counts as empty.
    const QByteArray stranka = pohled.obsah(sada.stranka).value_or(QByteArray());
    const QByteArray logo = pohled.obsah(sada.logo).value_or(QByteArray());
    const QByteArray archiv = pohled.obsah(sada.archiv).value_or(QByteArray());
    return SoucetEvidence(stranka, logo, archiv, pohled.casyArchivu(sada.slozkaArchivu));
}

QDateTime CasUtc(qint64 ns)
{
    // The value is floored, so -1 ns becomes -1 ms rather than 0.
    qint64 ms = ns / 1000000;
    if (ns % 1000000 < 0)
        --ms;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

bool JeNovejsi(const QDateTime& a, const QDateTime& b)
{
    const QDate da = a.date();
    const QDate db = b.date();
    // Months are counted from year 0, so a later month wins whatever the day. Otherwise day, hour
    // and minute become one minute count. For example, 12:30:59 against 12:30:00 on the same day
    // is equal and gives false.
    const int mesicA = da.year() * 12 + da.month();
    const int mesicB = db.year() * 12 + db.month();
    if (mesicA != mesicB)
        return mesicA > mesicB;
    const QTime ta = a.time();
    const QTime tb = b.time();
    return (da.day() * 24 + ta.hour()) * 60 + ta.minute() >
           (db.day() * 24 + tb.hour()) * 60 + tb.minute();
}

int soucet(QStringView cislice)
{
    static constexpr int vahyA[7] = {11, 13, 7, 17, 23, 51, 43};
    static constexpr int vahyB[6] = {11, 13, 7, 17, 23, 51};
    // The first seven digits go to vahyA and the next six to vahyB; anything after the thirteenth
    // digit is not read.
    qint64 a = static_cast<qint64>(CisloNaZacatku(cislice.left(7), TvarCisla::Cislice));
    qint64 b = static_cast<qint64>(CisloNaZacatku(cislice.mid(7, 6), TvarCisla::Cislice));
    int s = 0;
    // From the units up: the last weight belongs to the units digit.
    for (int i = 6; i >= 0; --i, a /= 10)
        s += static_cast<int>(a % 10) * vahyA[i];
    // Example: digits "0000000000001" give b = 1, so 1 × 51 = 51, and 51 % 843 = 51.
    for (int i = 5; i >= 0; --i, b /= 10)
        s += static_cast<int>(b % 10) * vahyB[i];
    return s % 843;
}
