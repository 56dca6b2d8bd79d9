// Faults beyond a clean crash. A disk that fails one operation (every one in turn), a power
// loss that keeps only what was flushed (every moment in turn), and a register damaged before
// the start (seeded, reproducible). After each, and after a following normal start: every unit
// the operator was told was registered is in the register and its backup exactly once, no unit
// is there that the operator was told was not, the next serial is above every registered one,
// no archive page is lost, and the register is sealed and equal to its backup.

#include "Evidence.h"
#include "Okno.h"

#include "common/CasySouboru.h"
#include "common/HlidacOperaci.h"
#include "common/Soubory.h"
#include "common/Text1250.h"
#include "common/TrvalyZapis.h"
#include "label/Gs1.h"
#include "label/Poradi.h"
#include "register/Kontrola.h"
#include "register/Skrtani.h"
#include "register/StrankaEvidence.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <functional>

#include <cerrno>

namespace {

const QString E = QStringLiteral("Evidence/evidence.html");

// The serials of every unit row of the register (or of its backup): the current page and the
// series of archive pages, with repeats.
QList<qint64> Serialy(const TestFolder& slozka, const QString& podslozka)
{
    static const QRegularExpression radek(QStringLiteral("<tr[^>]*><td>(\\d{18})"));
    QList<qint64> serialy;
    QStringList stranky{QStringLiteral("evidence.html")};
    for (int k = 0;
         QFile::exists(slozka.path(podslozka + QStringLiteral("/evidence-%1.html").arg(k))); ++k)
        stranky << QStringLiteral("evidence-%1.html").arg(k);
    for (const QString& stranka : std::as_const(stranky)) {
        const QString text = ZCp1250(slozka.readBytes(podslozka + u'/' + stranka));
        for (const QRegularExpressionMatch& m : radek.globalMatch(text)) {
            if (OverKontrolniCislici(m.captured(1)))
                serialy << m.captured(1).mid(10, 7).toLongLong();
        }
    }
    std::sort(serialy.begin(), serialy.end());
    return serialy;
}

QStringList ArchivniStranky(const TestFolder& slozka, const QString& podslozka)
{
    return QDir(slozka.path(podslozka))
        .entryList({QStringLiteral("evidence-*.html")}, QDir::Files, QDir::Name);
}

// A normal start: the check (with the password at hand) and the serial. Returns what failed,
// or "" with the serial in poradi.
QString NormalniStart(const TestFolder& slozka, qint32& poradi, AutomatickaObsluha& obsluha)
{
    try {
        Kontrola(slozka.folder(), obsluha, QString());
        poradi = NactiPoradi(slozka.folder(), obsluha);
    } catch (const KonecProgramu&) {
        return QStringLiteral("the start ended: ") + obsluha.textyZprav().join(u" | ");
    }
    if (!EvidenceNeporusena(slozka.folder()) || !EvidenceNeporusena(slozka.folder(), true))
        return QStringLiteral("not sealed after the start");
    if (slozka.readBytes(E) != slozka.readBytes(QStringLiteral("Zaloha/evidence.html")))
        return QStringLiteral("the backup differs from the register");
    if (Serialy(slozka, QStringLiteral("Evidence")) != Serialy(slozka, QStringLiteral("Zaloha")))
        return QStringLiteral("the backup holds other units");
    return {};
}

// What the disk keeps across a power loss. Files are inodes with the contents last flushed
// and the contents written since; folders have the entries last flushed and those since. A
// power loss keeps flushed entries and flushed contents; what was not flushed is lost, or
// torn, or (for renames) kept while the contents it names are lost.
class ModelDisku {
public:
    enum class Ztrata { Vse, PrejmenovaniZustala, Roztrzeno };

    explicit ModelDisku(const QString& koren) : m_koren(koren)
    {
        m_slozkyTrvale.insert(koren);
        QDirIterator it(koren, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo f(it.next());
            if (f.isDir()) {
                m_slozkyTrvale.insert(f.filePath());
                continue;
            }
            QFile soubor(f.filePath());
            soubor.open(QIODevice::ReadOnly);
            m_trvale.insert(f.filePath(),
                            Nova(soubor.readAll(), *CasZapisuSouboru(f.filePath()), true));
        }
        m_zive = m_trvale;
        m_slozkyZive = m_slozkyTrvale;
    }

    void Proved(const UdalostSouboru& u)
    {
        switch (u.operace) {
        case OperaceSouboru::Zapis: {
            const qint64 cas = u.cas >= 0 ? u.cas : Transakce::Ted();
            if (u.novy || !m_zive.contains(u.cesta)) {
                m_zive[u.cesta] = Nova(*u.obsah, cas, u.naDisk);
            } else {
                Inoda& i = m_inody[m_zive[u.cesta]];
                i.zive = *u.obsah;
                i.casZivy = cas;
                if (u.naDisk)
                    Synchronizuj(i);
            }
            break;
        }
        case OperaceSouboru::Synchronizace:
            Synchronizuj(m_inody[m_zive.value(u.cesta)]);
            break;
        case OperaceSouboru::Prejmenovani:
            m_zive[u.cesta] = m_zive.take(u.zdroj);
            break;
        case OperaceSouboru::Kopie: {
            const Inoda& zdroj = m_inody[m_zive.value(u.zdroj)];
            m_zive[u.cesta] = Nova(zdroj.zive, zdroj.casZivy, true);
            break;
        }
        case OperaceSouboru::Smazani:
            m_zive.remove(u.cesta);
            break;
        case OperaceSouboru::VytvoreniSlozky:
            m_slozkyZive.insert(u.cesta);
            break;
        case OperaceSouboru::SynchronizaceSlozky:
            for (auto i = m_trvale.begin(); i != m_trvale.end();)
                i = Rodic(i.key()) == u.cesta ? m_trvale.erase(i) : std::next(i);
            for (auto i = m_zive.cbegin(); i != m_zive.cend(); ++i)
                if (Rodic(i.key()) == u.cesta)
                    m_trvale.insert(i.key(), i.value());
            for (const QString& s : std::as_const(m_slozkyZive))
                if (Rodic(s) == u.cesta)
                    m_slozkyTrvale.insert(s);
            break;
        }
    }

    // Writes what the disk holds after a power loss into the empty folder cil.
    void Obnov(const QString& cil, Ztrata ztrata) const
    {
        const bool zive = ztrata == Ztrata::PrejmenovaniZustala;
        const QMap<QString, int>& polozky = zive ? m_zive : m_trvale;
        const QSet<QString>& slozky = zive ? m_slozkyZive : m_slozkyTrvale;
        for (auto i = polozky.cbegin(); i != polozky.cend(); ++i) {
            bool dosazitelny = true;
            for (QString s = Rodic(i.key()); s.size() > m_koren.size(); s = Rodic(s))
                dosazitelny = dosazitelny && slozky.contains(s);
            if (!dosazitelny)
                continue;
            const Inoda& n = m_inody[i.value()];
            const bool synchronizovano =
                n.maTrvale && n.trvale == n.zive && n.casTrvaly == n.casZivy;
            QByteArray obsah = synchronizovano ? n.zive : n.trvale;
            qint64 cas = synchronizovano ? n.casZivy : n.casTrvaly;
            if (!synchronizovano && ztrata == Ztrata::Roztrzeno) {
                obsah = n.zive.first(n.zive.size() / 2);
                cas = Transakce::Ted();
            }
            const QString cesta = cil + i.key().mid(m_koren.size());
            QDir().mkpath(QFileInfo(cesta).absolutePath());
            ZapisSCasem(cesta, obsah, cas, false);
        }
    }

private:
    struct Inoda {
        QByteArray trvale, zive;
        qint64 casTrvaly = 0, casZivy = 0;
        bool maTrvale = false;
    };
    int Nova(const QByteArray& obsah, qint64 cas, bool naDisku)
    {
        m_inody.append({naDisku ? obsah : QByteArray(), obsah, naDisku ? cas : Transakce::Ted(),
                        cas, naDisku});
        return int(m_inody.size() - 1);
    }
    static void Synchronizuj(Inoda& i)
    {
        i.trvale = i.zive;
        i.casTrvaly = i.casZivy;
        i.maTrvale = true;
    }
    static QString Rodic(const QString& cesta) { return QFileInfo(cesta).absolutePath(); }

    QString m_koren;
    QList<Inoda> m_inody;
    QMap<QString, int> m_trvale, m_zive;
    QSet<QString> m_slozkyTrvale, m_slozkyZive;
};

// A recorded operation with its own copy of the bytes.
struct Zaznam {
    UdalostSouboru udalost;
    QByteArray obsah;
};

// The changes under test: each is run on a folder made from its installation and says what
// the operator was told (true: made, false: not made) and the serial kept in memory.
struct Zmena {
    qint64 instalace;
    std::function<bool(const TestFolder&, AutomatickaObsluha&, qint32&)> proved;
};

Zmena Zaevidovani()
{
    return {997, [](const TestFolder& slozka, AutomatickaObsluha& obsluha, qint32& poradi) {
                FakeProhlizec web;
                NahledTisku nahled(web);
                OvladaniEvidence evidence(slozka.folder(), obsluha, nahled, web, QString());
                return evidence.PotvrdTisk(5, RadkyJednotek(poradi, 5), 1, poradi);
            }};
}

Zmena Skrtnuti(qint64 serial)
{
    return {1500, [serial](const TestFolder& slozka, AutomatickaObsluha& obsluha, qint32& poradi) {
                bool odemcena = true;
                return Vyskrtnout({slozka.folder(), obsluha, QString(), odemcena, poradi},
                                  SsccSerialu(serial));
            }};
}

bool Vyskrtnuta(const TestFolder& slozka, qint64 serial)
{
    QDirIterator it(slozka.path(QStringLiteral("Evidence")), {QStringLiteral("evidence*.html")},
                    QDir::Files);
    while (it.hasNext()) {
        if (ZCp1250(slozka.readBytes(QStringLiteral("Evidence/") + QFileInfo(it.next()).fileName()))
                .contains(evidence::ZnackaVyrazeni + QStringLiteral("><td>") + SsccSerialu(serial)))
            return true;
    }
    return false;
}

} // namespace

class TestPoruchy : public QObject {
    Q_OBJECT

private slots:
    void aFailingDiskNeverLiesToTheOperator_data();
    void aFailingDiskNeverLiesToTheOperator();
    void aFailingDiskDuringARepairOrAReplay_data();
    void aFailingDiskDuringARepairOrAReplay();
    void aPowerLossKeepsTheRegisterBeforeOrAfter_data();
    void aPowerLossKeepsTheRegisterBeforeOrAfter();
    void damageAtStartNeverGivesSerialsBack();
};

void TestPoruchy::aFailingDiskNeverLiesToTheOperator_data()
{
    QTest::addColumn<QString>("druh");
    // clang-format off
    QTest::newRow("entry of 998 to 1002 across a thousand") << "zapis";
    QTest::newRow("crossing out on the current page") << "1490";
    QTest::newRow("crossing out on an archive page") << "500";
    // clang-format on
}

void TestPoruchy::aFailingDiskNeverLiesToTheOperator()
{
    QFETCH(QString, druh);
    const bool zapis = druh == u"zapis";
    const Zmena zmena = zapis ? Zaevidovani() : Skrtnuti(druh.toLongLong());
    const TestFolder vzor = Instalace(zmena.instalace);
    const QList<qint64> predtim = Serialy(vzor, QStringLiteral("Evidence"));
    const QStringList archivPredtim = ArchivniStranky(vzor, QStringLiteral("Evidence"));
    const int chyby[] = {EIO, ENOSPC, EACCES};
    for (int krok = 1;; ++krok) {
        TestFolder slozka = Instalace(zmena.instalace); // fixed times: the same every time
        ModelDisku model(slozka.root());
        const QByteArray popis = druh.toUtf8() + ", operation " + QByteArray::number(krok) +
                                 " fails with errno " + QByteArray::number(chyby[krok % 3]);
        int operace = 0;
        NastavHlidaceOperaci([&](const UdalostSouboru& u) {
            if (++operace == krok)
                return chyby[krok % 3];
            model.Proved(u);
            return 0;
        });
        AutomatickaObsluha obsluha = ZnalaObsluha();
        qint32 poradi = zapis ? 998 : 1501;
        bool oznameno = false;
        try {
            oznameno = zmena.proved(slozka, obsluha, poradi);
        } catch (const KonecProgramu&) {
            QFAIL(popis + ": the change ended the program");
        }
        NastavHlidaceOperaci({});
        const bool selhalo = operace >= krok;

        // In memory: no serial the register holds is handed out again.
        for (const qint64 s : Serialy(slozka, QStringLiteral("Evidence")))
            QVERIFY2(poradi > s, popis);
        if (zapis)
            QCOMPARE(poradi, oznameno ? 1003 : 998);
        // Not made is said only where nothing changed.
        const bool nejiste = obsluha.textyZprav().join(u' ').contains(u"nepodařilo dokončit");
        QVERIFY2(oznameno || !nejiste, popis);

        // A power loss right after the failure must keep what the operator was told.
        TestFolder poVypadku;
        model.Obnov(poVypadku.root(), ModelDisku::Ztrata::Vse);

        // The operator goes on: a normal start, and for the entry a second job.
        for (TestFolder* dale : {&slozka, &poVypadku}) {
            AutomatickaObsluha start = ZnalaObsluha();
            qint32 dalsi = 0;
            const QString chyba = NormalniStart(*dale, dalsi, start);
            QVERIFY2(chyba.isEmpty(), popis + ": " + chyba.toUtf8());
            QVERIFY2(start.dotazy().isEmpty(), popis + ": the start asked for the password");
            const QList<qint64> serialy = Serialy(*dale, QStringLiteral("Evidence"));
            QVERIFY2(std::adjacent_find(serialy.begin(), serialy.end()) == serialy.end(),
                     popis + ": a unit is registered twice");
            const QStringList archiv = ArchivniStranky(*dale, QStringLiteral("Evidence"));
            for (const QString& stranka : archivPredtim)
                QVERIFY2(archiv.contains(stranka), popis + ": archive page lost");
            if (zapis) {
                QList<qint64> ocekavane = predtim;
                if (oznameno)
                    ocekavane << 998 << 999 << 1000 << 1001 << 1002;
                QVERIFY2(serialy == ocekavane,
                         popis + ": the register holds other units than told");
                QVERIFY2(dalsi == (oznameno ? 1003 : 998), popis);
                qint32 druhe = qMax(poradi, dalsi);
                AutomatickaObsluha druhy = ZnalaObsluha();
                QVERIFY2(Zaevidovani().proved(*dale, druhy, druhe), popis + ": the next job");
                QVERIFY2(Serialy(*dale, QStringLiteral("Evidence")).size() == serialy.size() + 5,
                         popis);
            } else {
                QVERIFY2(serialy == predtim, popis);
                QVERIFY2(dalsi == 1501, popis);
                QVERIFY2(Vyskrtnuta(*dale, druh.toLongLong()) == oznameno,
                         popis + ": the unit's mark differs from what the operator was told");
            }
        }
        if (!selhalo)
            break; // the change ran past its last operation
    }
}

void TestPoruchy::aFailingDiskDuringARepairOrAReplay_data()
{
    QTest::addColumn<QString>("pripad");
    // clang-format off
    QTest::newRow("restore of a register edited by hand") << "upraveny";
    QTest::newRow("backup rebuilt after its page was deleted") << "zaloha";
    QTest::newRow("replay of an entry committed but not finished") << "rozpracovany";
    // clang-format on
}

void TestPoruchy::aFailingDiskDuringARepairOrAReplay()
{
    // The check at start meets the fault: it either repairs (or finishes) the register, or ends
    // with a message; the next start, on a working disk, must then get it right.
    QFETCH(QString, pripad);
    QList<qint64> ocekavane;
    const auto priprav = [&pripad, &ocekavane] {
        TestFolder slozka = Instalace(997);
        ocekavane = Serialy(slozka, QStringLiteral("Evidence"));
        if (pripad == u"upraveny") {
            QByteArray stranka = slozka.readBytes(E);
            stranka.replace("Coop", "Spar");
            slozka.writeBytes(E, stranka);
        } else if (pripad == u"zaloha") {
            QFile::remove(slozka.path(QStringLiteral("Zaloha/evidence.html")));
        } else {
            // Every rename fails: the entry is committed and waits in the journal.
            NastavHlidaceOperaci([](const UdalostSouboru& u) {
                return u.operace == OperaceSouboru::Prejmenovani ? EACCES : 0;
            });
            AutomatickaObsluha obsluha = ZnalaObsluha();
            qint32 poradi = 998;
            const bool oznameno = Zaevidovani().proved(slozka, obsluha, poradi);
            NastavHlidaceOperaci({});
            if (!oznameno || poradi != 1003)
                qFatal("the entry was not committed");
            ocekavane << 998 << 999 << 1000 << 1001 << 1002;
        }
        return slozka;
    };
    const int chyby[] = {EIO, ENOSPC, EACCES};
    for (int krok = 1;; ++krok) {
        TestFolder slozka = priprav();
        const QByteArray popis = pripad.toUtf8() + ", operation " + QByteArray::number(krok) +
                                 " fails with errno " + QByteArray::number(chyby[krok % 3]);
        int operace = 0;
        NastavHlidaceOperaci(
            [&](const UdalostSouboru&) { return ++operace == krok ? chyby[krok % 3] : 0; });
        AutomatickaObsluha obsluha = ZnalaObsluha();
        bool skoncil = false;
        try {
            Kontrola(slozka.folder(), obsluha, QString());
        } catch (const KonecProgramu&) {
            skoncil = true;
        }
        NastavHlidaceOperaci({});
        if (skoncil) {
            QVERIFY2(obsluha.textyZprav().join(u' ').contains(u"nepodařilo"), popis);
        } else {
            QVERIFY2(EvidenceNeporusena(slozka.folder()) &&
                         EvidenceNeporusena(slozka.folder(), true),
                     popis + ": the check went on with a damaged register");
            QVERIFY2(Serialy(slozka, QStringLiteral("Evidence")) == ocekavane, popis);
        }
        AutomatickaObsluha start = ZnalaObsluha();
        qint32 dalsi = 0;
        const QString chyba = NormalniStart(slozka, dalsi, start);
        QVERIFY2(chyba.isEmpty(), popis + ": " + chyba.toUtf8());
        QVERIFY2(Serialy(slozka, QStringLiteral("Evidence")) == ocekavane, popis);
        QVERIFY2(dalsi == ocekavane.last() + 1, popis);
        QVERIFY2(QFile::exists(slozka.path(QStringLiteral("Evidence/evidence-0.html"))) ==
                     (pripad == u"rozpracovany"),
                 popis);
        if (operace < krok)
            break;
    }
}

void TestPoruchy::aPowerLossKeepsTheRegisterBeforeOrAfter_data()
{
    aFailingDiskNeverLiesToTheOperator_data();
}

void TestPoruchy::aPowerLossKeepsTheRegisterBeforeOrAfter()
{
    QFETCH(QString, druh);
    const bool zapis = druh == u"zapis";
    const Zmena zmena = zapis ? Zaevidovani() : Skrtnuti(druh.toLongLong());
    const TestFolder vzor = Instalace(zmena.instalace);
    const QList<qint64> predtim = Serialy(vzor, QStringLiteral("Evidence"));

    // The change once, recorded with paths relative to its folder.
    QList<Zaznam> zaznamy;
    {
        TestFolder pracovni = Instalace(zmena.instalace);
        NastavHlidaceOperaci([&](const UdalostSouboru& u) {
            Zaznam z{u, u.obsah ? *u.obsah : QByteArray()};
            z.udalost.cesta = z.udalost.cesta.mid(pracovni.root().size());
            z.udalost.zdroj = z.udalost.zdroj.mid(pracovni.root().size());
            z.udalost.obsah = nullptr;
            zaznamy.append(z);
            return 0;
        });
        AutomatickaObsluha obsluha = ZnalaObsluha();
        qint32 poradi = zapis ? 998 : 1501;
        const bool oznameno = zmena.proved(pracovni, obsluha, poradi);
        NastavHlidaceOperaci({});
        QVERIFY(oznameno);
    }
    QVERIFY(zaznamy.size() > 10);

    bool vzdyPotom = false;
    for (qsizetype k = 0; k <= zaznamy.size(); ++k) {
        // A fresh installation for each moment: its files are the same as the recorded one's
        // (fixed times), so the recorded operations apply to it.
        TestFolder slozka = Instalace(zmena.instalace);
        ModelDisku model(slozka.root());
        for (qsizetype i = 0; i < k; ++i) {
            UdalostSouboru u = zaznamy[i].udalost;
            u.cesta = slozka.root() + u.cesta;
            if (!u.zdroj.isEmpty())
                u.zdroj = slozka.root() + u.zdroj;
            u.obsah = &zaznamy[i].obsah;
            model.Proved(u);
        }
        bool vsechnyPotom = true;
        for (const ModelDisku::Ztrata ztrata :
             {ModelDisku::Ztrata::Vse, ModelDisku::Ztrata::PrejmenovaniZustala,
              ModelDisku::Ztrata::Roztrzeno}) {
            const QByteArray popis =
                druh.toUtf8() + ", power lost after operation " + QByteArray::number(k) + " of " +
                QByteArray::number(zaznamy.size()) + ", variant " + QByteArray::number(int(ztrata));
            TestFolder poVypadku;
            model.Obnov(poVypadku.root(), ztrata);
            AutomatickaObsluha start = ZnalaObsluha();
            qint32 dalsi = 0;
            const QString chyba = NormalniStart(poVypadku, dalsi, start);
            QVERIFY2(chyba.isEmpty(), popis + ": " + chyba.toUtf8());
            QVERIFY2(start.dotazy().isEmpty(), popis + ": the start asked for the password");
            const QList<qint64> serialy = Serialy(poVypadku, QStringLiteral("Evidence"));
            bool potom = false;
            if (zapis) {
                QList<qint64> po = predtim;
                po << 998 << 999 << 1000 << 1001 << 1002;
                QVERIFY2(serialy == predtim || serialy == po, popis);
                potom = serialy == po;
                QVERIFY2(dalsi == (potom ? 1003 : 998), popis);
            } else {
                QVERIFY2(serialy == predtim, popis);
                potom = Vyskrtnuta(poVypadku, druh.toLongLong());
            }
            vsechnyPotom = vsechnyPotom && potom;
            // Once every kind of loss keeps the change, no later moment may lose it.
            QVERIFY2(!vzdyPotom || potom, popis + ": a change already on disk was lost");
        }
        vzdyPotom = vzdyPotom || vsechnyPotom;
    }
    // When the change returned to the operator it was on disk, whatever the loss.
    QVERIFY(vzdyPotom);
}

void TestPoruchy::damageAtStartNeverGivesSerialsBack()
{
    // Installations with archive pages in both copies; random damage to any files of the
    // register and its backup; the start with the password given.
    const TestFolder vzor = Instalace(2345);
    const QStringList soubory = {
        QStringLiteral("Evidence/evidence.html"),   QStringLiteral("Evidence/archiv.html"),
        QStringLiteral("Evidence/evidence-0.html"), QStringLiteral("Evidence/evidence-1.html"),
        QStringLiteral("Uloziste/logo.jpg"),        QStringLiteral("Zaloha/evidence.html"),
        QStringLiteral("Zaloha/archiv.html"),       QStringLiteral("Zaloha/evidence-0.html"),
        QStringLiteral("Zaloha/evidence-1.html"),   QStringLiteral("Zaloha/logo.jpg")};
    QRandomGenerator nahoda(20261212);
    for (int pripad = 0; pripad < 150; ++pripad) {
        TestFolder slozka = Instalace(2345);
        QStringList popisPoskozeni;
        const int poskozeni = 1 + int(nahoda.bounded(3));
        for (int i = 0; i < poskozeni; ++i) {
            const QString soubor = soubory[nahoda.bounded(soubory.size())];
            if (!QFile::exists(slozka.path(soubor)))
                continue;
            QByteArray obsah = slozka.readBytes(soubor);
            switch (nahoda.bounded(6)) {
            case 0:
                QFile::remove(slozka.path(soubor));
                popisPoskozeni << QStringLiteral("deleted ") + soubor;
                break;
            case 1:
                slozka.writeBytes(soubor, obsah.first(nahoda.bounded(obsah.size() + 1)));
                popisPoskozeni << QStringLiteral("truncated ") + soubor;
                break;
            case 2:
                if (!obsah.isEmpty())
                    obsah[nahoda.bounded(obsah.size())] ^= char(1 + nahoda.bounded(255));
                slozka.writeBytes(soubor, obsah);
                popisPoskozeni << QStringLiteral("byte changed in ") + soubor;
                break;
            case 3:
                slozka.writeBytes(soubor, obsah + ' ');
                popisPoskozeni << QStringLiteral("space added to ") + soubor;
                break;
            case 4:
                NastavCas(slozka, soubor,
                          QDateTime::currentDateTimeUtc().addSecs(-nahoda.bounded(100000)));
                popisPoskozeni << QStringLiteral("time changed of ") + soubor;
                break;
            default:
                QDir(slozka.path(QFileInfo(soubor).path())).removeRecursively();
                popisPoskozeni << QStringLiteral("folder removed: ") + QFileInfo(soubor).path();
                break;
            }
        }
        const QByteArray popis =
            "case " + QByteArray::number(pripad) + ": " + popisPoskozeni.join(u", ").toUtf8();
        // The highest serial any copy still shows, and the archive pages either copy still has.
        qint64 nejvyssi = 0;
        for (const QString& s : {QStringLiteral("Evidence"), QStringLiteral("Zaloha")}) {
            for (const qint64 serial : Serialy(slozka, s))
                nejvyssi = qMax(nejvyssi, serial);
        }
        QSet<QString> archiv;
        for (const QString& s : {QStringLiteral("Evidence"), QStringLiteral("Zaloha")})
            for (const QString& stranka : ArchivniStranky(slozka, s))
                archiv.insert(stranka);
        const Snimek predtim = Snimkuj(slozka);

        AutomatickaObsluha obsluha = ZnalaObsluha();
        qint32 poradi = 0;
        const QString chyba = NormalniStart(slozka, poradi, obsluha);
        if (chyba.startsWith(u"the start ended")) {
            // Ending is allowed with a clear message and the files as they were.
            QVERIFY2(!obsluha.zpravy().isEmpty(), popis);
            QVERIFY2(Snimkuj(slozka) == predtim,
                     popis + ": ended after changing files: " + chyba.toUtf8());
            continue;
        }
        QVERIFY2(chyba.isEmpty(), popis + ": " + chyba.toUtf8());
        QVERIFY2(poradi > nejvyssi, popis + ": serial " + QByteArray::number(poradi) + " after " +
                                        QByteArray::number(nejvyssi));
        // The archive pages also stand for the serial that opened the current page.
        QVERIFY2(poradi > 1000 * archiv.size(), popis + ": below what the archive holds");
        for (const QString& stranka : std::as_const(archiv))
            QVERIFY2(QFile::exists(slozka.path(QStringLiteral("Evidence/") + stranka)) ||
                         QFile::exists(slozka.path(QStringLiteral("Evidence/") + stranka +
                                                   QStringLiteral(".odlozena"))),
                     popis + ": archive page " + stranka.toUtf8() + " lost");
    }
}

QTEST_GUILESS_MAIN(TestPoruchy)
#include "tst_poruchy.moc"
