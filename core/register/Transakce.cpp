#include "register/Transakce.h"

#include "common/Soubory.h"
#include "register/StrankaEvidence.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSet>

namespace {

const QString SlozkaZurnalu = QStringLiteral("\\.zurnal");
const QString Zurnal = QStringLiteral("\\.zurnal\\zurnal");
const QByteArray KonecZurnalu = QByteArrayLiteral("KONEC");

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
    QString docasny; ///< name of the staged file in "\.zurnal", "" for a deletion
    QString cil;     ///< the target, relative to the program folder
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
        text += k.docasny.isEmpty() ? QByteArrayLiteral("S\t") : "P\t" + k.docasny.toUtf8() + '\t';
        text += k.cil.toUtf8() + '\n';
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
        else if (casti.size() == 3 && casti[0] == "P")
            kroky.append({QString::fromUtf8(casti[1]), QString::fromUtf8(casti[2])});
        else
            return std::nullopt;
    }
    return kroky;
}

// Carries out the steps of a committed journal; each can be repeated after a crash: a staged
// file that is gone has been renamed already.
bool ProvedKroky(const ProgramFolder& slozka, const QList<Krok>& kroky)
{
    const QString zurnaly = slozka.cesta(SlozkaZurnalu);
    bool ok = true;
    QSet<QString> slozky;
    for (const Krok& k : kroky) {
        const QString cil = slozka.cesta(k.cil);
        const QString slozkaCile = QFileInfo(cil).absolutePath();
        if (k.docasny.isEmpty()) {
            ok = SmazCestu(cil) && ok;
        } else {
            const QString docasny = zurnaly + u'/' + k.docasny;
            if (!QFileInfo::exists(docasny))
                continue;
            ok = VytvorSlozku(slozkaCile) && Prejmenuj(docasny, cil) && ok;
        }
        slozky.insert(slozkaCile);
    }
    for (const QString& s : std::as_const(slozky))
        SynchronizujSlozku(s);
    return ok;
}

// Deletes what an interrupted change left in "\.zurnal".
void Uklid(const ProgramFolder& slozka)
{
    const QString zurnaly = slozka.cesta(SlozkaZurnalu);
    const QStringList zbytky = SouboryVeSlozce(slozka, SlozkaZurnalu);
    for (const QString& jmeno : zbytky)
        SmazCestu(zurnaly + u'/' + jmeno);
    if (!zbytky.isEmpty())
        SynchronizujSlozku(zurnaly);
}

} // namespace

Transakce::Transakce(const ProgramFolder& slozka) : m_slozka(slozka) {}

qint64 Transakce::Ted()
{
    return QDateTime::currentSecsSinceEpoch() * 1000000000;
}

const Transakce::Zmena* Transakce::Planovana(const QString& relativni) const
{
    const auto i = m_podleCesty.constFind(Klic(relativni));
    return i == m_podleCesty.cend() ? nullptr : &m_zmeny[*i];
}

std::optional<QByteArray> Transakce::NaDisku(const QString& relativni) const
{
    const QString klic = Klic(relativni);
    auto i = m_obsahNaDisku.constFind(klic);
    if (i == m_obsahNaDisku.cend())
        i = m_obsahNaDisku.insert(klic, CtiSoubor(m_slozka, relativni));
    return *i;
}

void Transakce::zapomen()
{
    m_obsahNaDisku.clear();
    m_casyNaDisku.clear();
}

std::optional<QByteArray> Transakce::obsah(const QString& relativni) const
{
    if (const Zmena* z = Planovana(relativni))
        return z->obsah;
    return NaDisku(relativni);
}

std::optional<qint64> Transakce::cas(const QString& relativni) const
{
    if (const Zmena* z = Planovana(relativni))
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

void Transakce::zapis(const QString& relativni, const QByteArray& obsah, qint64 cas)
{
    Naplanuj({relativni, obsah, cas});
}

void Transakce::kopiruj(const QString& zdroj, const QString& cil)
{
    const std::optional<QByteArray> bajty = obsah(zdroj);
    const std::optional<qint64> casZdroje = cas(zdroj);
    if (!bajty || !casZdroje)
        return;
    if (!Planovana(cil) && cas(cil) == casZdroje && NaDisku(cil) == bajty)
        return;
    Naplanuj({cil, bajty, *casZdroje});
}

void Transakce::smaz(const QString& relativni)
{
    Naplanuj({relativni, std::nullopt, 0});
}

void Transakce::smazSoubory(const QString& relativniSlozka, const QString& pripona)
{
    for (const QString& jmeno : SouboryVeSlozce(m_slozka, relativniSlozka)) {
        if (jmeno.endsWith(pripona, Qt::CaseInsensitive))
            smaz(relativniSlozka + u'\\' + jmeno);
    }
}

bool Transakce::Proved()
{
    zapomen();
    if (!DokonciZapisy(m_slozka))
        return false;
    QList<Krok> kroky;
    const QString zurnaly = m_slozka.cesta(SlozkaZurnalu);
    bool ok = VytvorSlozku(zurnaly);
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
        kroky.append({docasny, z.relativni});
    }
    if (kroky.isEmpty())
        return ok;
    // Flushed together, after all are written, so that the file system commits them at once.
    for (const Krok& k : std::as_const(kroky)) {
        if (ok && !k.docasny.isEmpty())
            ZacniZapisNaDisk(zurnaly + u'/' + k.docasny);
    }
    for (const Krok& k : std::as_const(kroky)) {
        if (ok && !k.docasny.isEmpty())
            ok = SynchronizujSoubor(zurnaly + u'/' + k.docasny);
    }
    if (ok) {
        SynchronizujSlozku(zurnaly);
        ok = ZapisSCasem(m_slozka.cesta(Zurnal), TextZurnalu(kroky), Ted());
    }
    if (!ok) {
        Uklid(m_slozka);
        return false;
    }
    SynchronizujSlozku(zurnaly);
    // Committed: from here on the change is made, now or by the next start.
    if (!ProvedKroky(m_slozka, kroky))
        return false;
    SmazCestu(m_slozka.cesta(Zurnal));
    SynchronizujSlozku(zurnaly);
    return true;
}

bool DokonciZapisy(const ProgramFolder& slozka)
{
    if (!slozka.existuje(SlozkaZurnalu))
        return true;
    if (const std::optional<QByteArray> text = CtiSoubor(slozka, Zurnal)) {
        if (const std::optional<QList<Krok>> kroky = CtiZurnal(*text)) {
            if (!ProvedKroky(slozka, *kroky))
                return false;
        }
        SmazCestu(slozka.cesta(Zurnal));
    }
    Uklid(slozka);
    return true;
}
