#include "register/Transakce.h"

#include "common/CasySouboru.h"
#include "common/Soubory.h"
#include "common/TrvalyZapis.h"
#include "register/StrankaEvidence.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString SlozkaZurnalu = QStringLiteral("\\.zurnal");
const QString Zurnal = QStringLiteral("\\.zurnal\\zurnal");
const QByteArray KonecZurnalu = QByteArrayLiteral("KONEC");
const QString SouborZamku = QStringLiteral("\\.zurnal-zamek");

QString Klic(const QString& relativni)
{
    QString klic = relativni.toLower();
    klic.replace(u'/', u'\\');
    if (!klic.startsWith(u'\\'))
        klic.prepend(u'\\');
    return klic;
}

// One step of a committed change: a staged file to rename over its target, or a target to
// delete.
struct Krok {
    QString docasny;   ///< name of the staged file in "\.zurnal", "" for a deletion
    QString cil;       ///< the target, relative to the program folder
    qint64 delka = -1; ///< the staged file's length and time: a replay that finds it gone
    qint64 cas = -1;   ///< checks the target got it; -1 in journals that do not say
};

// FNV-1a: enough to tell a journal written whole from one a crash cut short or left with
// blocks of garbage.
QByteArray Otisk(QByteArrayView text)
{
    quint64 h = 14695981039346656037ULL;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return QByteArray::number(h, 16);
}

QByteArray TextZurnalu(const QList<Krok>& kroky)
{
    QByteArray text;
    for (const Krok& k : kroky) {
        if (k.docasny.isEmpty())
            text += "S\t" + k.cil.toUtf8() + '\n';
        else
            text += "P\t" + k.docasny.toUtf8() + '\t' + k.cil.toUtf8() + '\t' +
                    QByteArray::number(k.delka) + '\t' + QByteArray::number(k.cas) + '\n';
    }
    return text + KonecZurnalu + ' ' + Otisk(text) + '\n';
}

// The steps of a journal; nothing for a journal that is not whole.
std::optional<QList<Krok>> CtiZurnal(const QByteArray& text)
{
    QList<Krok> kroky;
    const qsizetype konec = text.lastIndexOf(KonecZurnalu + ' ');
    if (konec < 0 || (konec > 0 && text[konec - 1] != '\n') ||
        text.sliced(konec) != KonecZurnalu + ' ' + Otisk(text.first(konec)) + '\n')
        return std::nullopt;
    const QList<QByteArray> radky = text.first(konec).split('\n');
    for (qsizetype i = 0; i + 1 < radky.size(); ++i) {
        const QList<QByteArray> casti = radky[i].split('\t');
        if (casti.size() == 2 && casti[0] == "S")
            kroky.append({QString(), QString::fromUtf8(casti[1])});
        else if ((casti.size() == 3 || casti.size() == 5) && casti[0] == "P")
            kroky.append({QString::fromUtf8(casti[1]), QString::fromUtf8(casti[2]),
                          casti.size() == 5 ? casti[3].toLongLong() : -1,
                          casti.size() == 5 ? casti[4].toLongLong() : -1});
        else
            return std::nullopt;
    }
    return kroky;
}

// Whether a staged file that is gone was renamed over its target: the target holds what was
// staged. Journals that do not say what was staged take a missing file as renamed.
bool CilJeHotov(const QString& cil, const Krok& k)
{
    if (k.delka < 0)
        return true;
    const QFileInfo info(cil);
    return info.isFile() && info.size() == k.delka && CasZapisuSouboru(cil) == k.cas;
}

// Carries out the steps of a committed journal; each can be repeated after a crash. The
// folders that changed are flushed, so that once this returns true the change survives a
// power loss. False, with the reason, when a step fails.
bool ProvedKroky(const ProgramFolder& slozka, const QList<Krok>& kroky, QString& duvod)
{
    const QString zurnaly = slozka.cesta(SlozkaZurnalu);
    bool ok = true;
    // The first failure is the reason; the steps after it are still tried.
    const auto zkus = [&](const VysledekSouboru& v) {
        if (!v && ok) {
            duvod = v.duvod();
            ok = false;
        }
        return bool(v);
    };
    QSet<QString> slozky;
    for (const Krok& k : kroky) {
        const QString cil = slozka.cesta(k.cil);
        const QString slozkaCile = QFileInfo(cil).absolutePath();
        if (k.docasny.isEmpty()) {
            zkus(SmazCestu(cil));
        } else {
            const QString docasny = zurnaly + u'/' + k.docasny;
            if (!QFileInfo::exists(docasny)) {
                if (!CilJeHotov(cil, k)) {
                    if (ok)
                        duvod = QDir::toNativeSeparators(docasny) +
                                QStringLiteral(": připravený soubor chybí");
                    ok = false;
                }
                continue;
            }
            if (zkus(VytvorSlozku(slozkaCile)))
                zkus(Prejmenuj(docasny, cil));
        }
        slozky.insert(slozkaCile);
    }
    for (const QString& s : std::as_const(slozky))
        zkus(SynchronizujSlozku(s));
    return ok;
}

// Deletes what an interrupted change left in "\.zurnal"; false when something stays.
bool Uklid(const ProgramFolder& slozka)
{
    const QString zurnaly = slozka.cesta(SlozkaZurnalu);
    const QStringList zbytky = SouboryVeSlozce(slozka, SlozkaZurnalu);
    bool ok = true;
    for (const QString& jmeno : zbytky)
        ok = bool(SmazCestu(zurnaly + u'/' + jmeno)) && ok;
    if (!zbytky.isEmpty())
        ok = bool(SynchronizujSlozku(zurnaly)) && ok;
    return ok;
}

// The exclusive lock on the journal, held for as long as the object lives. A process that
// cannot create the lock file cannot write the journal either; it goes on without the lock
// and its writes fail with their own reasons.
class ZamekZurnalu {
public:
    explicit ZamekZurnalu(const ProgramFolder& slozka)
    {
        const QByteArray cesta = QFile::encodeName(slozka.cesta(SouborZamku));
        m_fd = ::open(cesta.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd < 0)
            return;
        struct flock zamek {};
        zamek.l_type = F_WRLCK;
        zamek.l_whence = SEEK_SET;
        // Another computer holds it only for the milliseconds of its change: wait a while.
        for (int pokus = 0; pokus < 40; ++pokus) {
            if (::fcntl(m_fd, F_SETLK, &zamek) == 0) {
                m_drzi = true;
                return;
            }
            if (errno != EACCES && errno != EAGAIN && errno != EINTR)
                break;
            ::usleep(50000);
        }
        m_jinyProces = errno == EACCES || errno == EAGAIN;
    }
    ~ZamekZurnalu()
    {
        if (m_fd >= 0)
            ::close(m_fd); // releases the lock
    }
    /// False when another process keeps the journal.
    bool volny() const { return m_drzi || !m_jinyProces; }

private:
    int m_fd = -1;
    bool m_drzi = false;
    bool m_jinyProces = false;
};

const QString ObsazenyZurnal =
    QStringLiteral("Evidenci právě mění Vardek na jiném počítači (zámek \\.zurnal-zamek).");

// DokonciZapisy with the lock held.
bool Dokonci(const ProgramFolder& slozka, QString& duvod)
{
    if (!slozka.existuje(SlozkaZurnalu))
        return true;
    if (const std::optional<QByteArray> text = CtiSoubor(slozka, Zurnal)) {
        if (const std::optional<QList<Krok>> kroky = CtiZurnal(*text)) {
            if (!ProvedKroky(slozka, *kroky, duvod))
                return false;
        }
        // Once the steps are done the journal may go; until its deletion reaches the disk a
        // power loss brings it back, and repeating it changes nothing.
        if (const VysledekSouboru smazano = SmazCestu(slozka.cesta(Zurnal)); !smazano) {
            duvod = smazano.duvod();
            return false;
        }
    }
    Uklid(slozka);
    return true;
}

} // namespace

Transakce::Transakce(const ProgramFolder& slozka) : m_slozka(slozka) {}

qint64 Transakce::Ted()
{
    return QDateTime::currentSecsSinceEpoch() * 1000000000;
}

const Transakce::Zmena* Transakce::planovana(const QString& relativni) const
{
    const auto i = m_podleCesty.constFind(Klic(relativni));
    return i == m_podleCesty.cend() ? nullptr : &m_zmeny[*i];
}

std::optional<QByteArray> Transakce::naDisku(const QString& relativni) const
{
    const QString klic = Klic(relativni);
    auto i = m_obsahNaDisku.constFind(klic);
    if (i == m_obsahNaDisku.cend())
        i = m_obsahNaDisku.insert(klic, CtiSoubor(m_slozka, relativni));
    return *i;
}

void Transakce::Zapomen()
{
    m_obsahNaDisku.clear();
    m_casyNaDisku.clear();
}

std::optional<QByteArray> Transakce::obsah(const QString& relativni) const
{
    if (const Zmena* z = planovana(relativni))
        return z->obsah;
    return naDisku(relativni);
}

std::optional<qint64> Transakce::cas(const QString& relativni) const
{
    if (const Zmena* z = planovana(relativni))
        return z->obsah ? std::optional<qint64>(z->cas) : std::nullopt;
    return CasZapisuSouboru(m_slozka.cesta(relativni));
}

QList<qint64> Transakce::casyArchivu(const QString& relativniSlozka) const
{
    const QString klicSlozky = Klic(relativniSlozka);
    auto naDisku = m_casyNaDisku.find(klicSlozky);
    if (naDisku == m_casyNaDisku.end())
        naDisku = m_casyNaDisku.insert(klicSlozky, CasyRady(m_slozka, relativniSlozka,
                                                            evidence::PredponaArchivu,
                                                            evidence::PriponaArchivu));
    // Planned archive pages of this folder, by number; nearly always none or one.
    QHash<qint64, const Zmena*> planovane;
    const QString predpona = klicSlozky + u'\\' + evidence::PredponaArchivu;
    for (auto i = m_podleCesty.cbegin(); i != m_podleCesty.cend(); ++i) {
        if (!i.key().startsWith(predpona) || !i.key().endsWith(evidence::PriponaArchivu))
            continue;
        bool cislo = false;
        const qint64 k = QStringView(i.key())
                             .sliced(predpona.size(), i.key().size() - predpona.size() -
                                                          evidence::PriponaArchivu.size())
                             .toLongLong(&cislo);
        if (cislo && Klic(relativniSlozka + u'\\' + JmenoArchivniStranky(k)) == i.key())
            planovane.insert(k, &m_zmeny[*i]);
    }
    if (planovane.isEmpty())
        return *naDisku;
    QList<qint64> casy;
    for (qint64 k = 0;; ++k) {
        if (const Zmena* z = planovane.value(k)) {
            if (!z->obsah)
                break;
            casy.append(z->cas);
        } else if (k < naDisku->size()) {
            casy.append((*naDisku)[k]);
        } else if (const std::optional<qint64> c = CasZapisuSouboru(
                       m_slozka.cesta(relativniSlozka) + u'/' + JmenoArchivniStranky(k))) {
            // A page beyond a gap on disk joins the series once the plan fills the gap.
            casy.append(*c);
        } else {
            break;
        }
    }
    return casy;
}

void Transakce::Naplanuj(Zmena zmena)
{
    const QString klic = Klic(zmena.relativni);
    const auto i = m_podleCesty.constFind(klic);
    if (i != m_podleCesty.cend()) {
        m_zmeny[*i] = std::move(zmena);
    } else {
        m_podleCesty.insert(klic, m_zmeny.size());
        m_zmeny.append(std::move(zmena));
    }
}

void Transakce::Zapis(const QString& relativni, const QByteArray& obsah, qint64 cas)
{
    Naplanuj({relativni, obsah, cas});
}

void Transakce::Kopiruj(const QString& zdroj, const QString& cil)
{
    const std::optional<QByteArray> bajty = obsah(zdroj);
    const std::optional<qint64> casZdroje = cas(zdroj);
    if (!bajty || !casZdroje)
        return;
    if (!planovana(cil) && cas(cil) == casZdroje && naDisku(cil) == bajty)
        return;
    Naplanuj({cil, bajty, *casZdroje});
}

void Transakce::Smaz(const QString& relativni)
{
    Naplanuj({relativni, std::nullopt, 0});
}

void Transakce::SmazSoubory(const QString& relativniSlozka, const QString& pripona)
{
    for (const QString& jmeno : SouboryVeSlozce(m_slozka, relativniSlozka)) {
        if (jmeno.endsWith(pripona, Qt::CaseInsensitive))
            Smaz(relativniSlozka + u'\\' + jmeno);
    }
}

VysledekZapisu Transakce::Proved()
{
    using Stav = VysledekZapisu::Stav;
    Zapomen();
    const ZamekZurnalu zamek(m_slozka);
    if (!zamek.volny())
        return {Stav::Neprovedeno, ObsazenyZurnal};
    QString duvod;
    if (!Dokonci(m_slozka, duvod))
        return {Stav::Neprovedeno, duvod};
    QList<Krok> kroky;
    const QString zurnaly = m_slozka.cesta(SlozkaZurnalu);
    const QString zurnal = m_slozka.cesta(Zurnal);
    // Every step until the commit point, stopping at the first that fails.
    VysledekSouboru ok = m_zmeny.isEmpty() ? VysledekSouboru() : VytvorSlozku(zurnaly);
    for (qsizetype i = 0; i < m_zmeny.size() && ok; ++i) {
        const Zmena& z = m_zmeny[i];
        if (!z.obsah) {
            // Deleting a file that is not there is no change at all.
            if (m_slozka.existuje(z.relativni))
                kroky.append({QString(), z.relativni});
            continue;
        }
        const QString docasny = QString::number(i);
        ok = ZapisSCasem(zurnaly + u'/' + docasny, *z.obsah, z.cas, false);
        kroky.append({docasny, z.relativni, z.obsah->size(), z.cas});
    }
    if (kroky.isEmpty() && ok)
        return {};
    // Flushed together, after all are written, so that the file system commits them at once.
    for (const Krok& k : std::as_const(kroky)) {
        if (ok && !k.docasny.isEmpty())
            ZacniZapisNaDisk(zurnaly + u'/' + k.docasny);
    }
    for (const Krok& k : std::as_const(kroky)) {
        if (ok && !k.docasny.isEmpty())
            ok = SynchronizujSoubor(zurnaly + u'/' + k.docasny);
    }
    if (ok)
        ok = SynchronizujSlozku(zurnaly);
    if (ok)
        ok = ZapisSCasem(zurnal, TextZurnalu(kroky), Ted());
    if (!ok) {
        duvod = ok.duvod();
        // A journal that stays after a failed clean-up may be whole: the next start would obey
        // it, so the change is not reported as not made.
        if (Uklid(m_slozka) || !QFileInfo::exists(zurnal))
            return {Stav::Neprovedeno, duvod};
        return {Stav::RozpracovanoPoPotvrzeni, duvod};
    }
    // Committed: the journal is on disk. A failed flush of its folder leaves it there for
    // this run, and the steps below flush all they change, so the change goes on.
    SynchronizujSlozku(zurnaly);
    if (!ProvedKroky(m_slozka, kroky, duvod))
        return {Stav::RozpracovanoPoPotvrzeni, duvod};
    // Made and on disk. A journal that cannot be deleted is finished again, to no effect, by
    // the next change or start.
    if (SmazCestu(zurnal))
        SynchronizujSlozku(zurnaly);
    return {};
}

bool DokonciZapisy(const ProgramFolder& slozka, QString* duvod)
{
    if (!slozka.existuje(SlozkaZurnalu))
        return true;
    const ZamekZurnalu zamek(slozka);
    QString proc = ObsazenyZurnal;
    const bool ok = zamek.volny() && Dokonci(slozka, proc);
    if (!ok && duvod)
        *duvod = proc;
    return ok;
}

void DokonciNeboOznam(const ProgramFolder& slozka, Obsluha& obsluha, const VysledekZapisu& vysledek,
                      const QString& coSeStalo, const QString& zapisCeho, const QString& titulek)
{
    QString duvod = vysledek.duvod;
    if (vysledek.stav != VysledekZapisu::Stav::RozpracovanoPoPotvrzeni ||
        DokonciZapisy(slozka, &duvod))
        return;
    obsluha.Zprava(coSeStalo + QStringLiteral(", ale zápis ") + zapisCeho +
                       QStringLiteral(" se nepodařilo dokončit.\r\n(") + duvod +
                       QStringLiteral(")\r\nDokončí se před příštím zápisem ") + zapisCeho +
                       QStringLiteral(" nebo při příštím spuštění Vardeku."),
                   titulek, Ikona::Vykricnik);
}
