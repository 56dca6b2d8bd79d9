// The register on an installation with 999 archive pages (999 979 registered serials) and a
// nearly full current page (980 rows), with all its backups.
//   B7  the start: Kontrola and NactiPoradi, against the floor of reading the register set
//       (page, logo, index) once and stating every archive page (B7_Floor); Kontrola must
//       verify two copies, the register and its backup, so it is also measured against
//       doing that floor for both copies, each folder listed once as names are matched
//       without regard to letter case (B7_FloorObeKopie)
//   B8  one registration of a 20-unit job (check, entry, seal, backups, all through the
//       journal), against the floor of writing the files that change (page, index and their
//       backups) once each, atomically and durably

#include "InstalaceEvidence.h"
#include "AutomatickaObsluha.h"
#include "Pomery.h"
#include "common/Soubory.h"
#include "common/Text1250.h"
#include "label/Gs1.h"
#include "label/Poradi.h"
#include "register/Archiv.h"
#include "register/Kontrola.h"
#include "register/StrankaEvidence.h"
#include "ui/NahledTisku.h"
#include "ui/OvladaniEvidence.h"
#include "ui/Prohlizec.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An operator who confirms the print and is asked nothing else; keeps no record, so the loop
// measures the register alone.
AutomatickaObsluha Potvrzujici()
{
    AutomatickaObsluha obsluha;
    obsluha.Potvrzuje().Nezaznamenava();
    return obsluha;
}

// A browser that shows nothing.
class ZadnyProhlizec : public Prohlizec {
public:
    void Otevri(const QString&) override {}
    void OtevriText(const QString&) override {}
    void Zapis(const QString&) override {}
    VysledekTiskuStranky Vytiskni(bool) override { return {}; }
    std::optional<QByteArray> PdfStranky() override { return std::nullopt; }
    void SpustSkript(const QString&) override {}
    void Vyhodnot(const QString&, std::function<void(const QVariant&)>) override {}
    void ZavolejFunkci(const QString&, const QVariantList&,
                       std::function<void(const QVariant&)>) override
    {
    }
    void ZpristupniHostitele(const QString&, QObject*) override {}
    QString Titulek() const override { return {}; }
    void NastavTitulek(const QString&) override {}
    QString Umisteni() const override { return {}; }
    void Obnov() override {}
    void NastavStylTela(const QString&, const QString&) override {}
    void NastavZvetseni(double) override {}
    void Posun(int, int) override {}
    void Zaostri() override {}
    void Zobraz(bool) override {}
};

void Zapis(const QString& cesta, const QByteArray& obsah, const QDateTime& cas = {})
{
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(obsah) != obsah.size())
        qFatal("cannot write %s", qPrintable(cesta));
    if (cas.isValid())
        f.setFileTime(cas, QFileDevice::FileModificationTime);
}

using Instalace = InstalaceEvidence;

Instalace& Sdilena()
{
    return SdilenaInstalaceEvidence();
}

// The files a registration changes, to put them back between runs.
struct Zmenene {
    struct Soubor {
        QString cesta;
        QByteArray obsah;
        QDateTime cas;
    };
    std::vector<Soubor> soubory;

    explicit Zmenene(const Instalace& i)
    {
        for (const char* jmeno : {"Evidence/evidence.html", "Evidence/archiv.html",
                                  "Zaloha/evidence.html", "Zaloha/archiv.html"}) {
            QFile f(i.cesta(QString::fromLatin1(jmeno)));
            f.open(QIODevice::ReadOnly);
            soubory.push_back({f.fileName(), f.readAll(), QFileInfo(f).lastModified()});
        }
    }
    void Vrat() const
    {
        for (const Soubor& s : soubory)
            Zapis(s.cesta, s.obsah, s.cas);
    }
};

void B7_Kontrola(benchmark::State& state)
{
    Instalace& i = Sdilena();
    AutomatickaObsluha obsluha = Potvrzujici();
    for (auto _ : state) {
        Kontrola(i.slozka, obsluha, QString());
        benchmark::DoNotOptimize(NactiPoradi(i.slozka, obsluha));
    }
}

// Reads the three files of one copy and states its archive pages from k = 0 to the first
// missing one; with seznam the folder is listed first. Returns a value to keep.
qint64 PrectiKopii(const QByteArray soubory[3], const QByteArray& slozkaArchivu, bool seznam,
                   std::vector<char>& buffer)
{
    qint64 celkem = 0;
    for (int i = 0; i < 3; ++i) {
        const int fd = ::open(soubory[i].constData(), O_RDONLY | O_CLOEXEC);
        ssize_t n;
        while ((n = ::read(fd, buffer.data(), buffer.size())) > 0)
            celkem += n;
        ::close(fd);
    }
    DIR* adresar = ::opendir(slozkaArchivu.constData());
    if (seznam) {
        while (const struct dirent* polozka = ::readdir(adresar))
            celkem += polozka->d_name[0];
    }
    const int slozka = ::dirfd(adresar);
    char jmeno[64];
    struct stat info {};
    for (int k = 0;; ++k) {
        std::snprintf(jmeno, sizeof jmeno, "evidence-%d.html", k);
        if (::fstatat(slozka, jmeno, &info, 0) != 0)
            break;
        celkem += info.st_mtim.tv_nsec;
    }
    ::closedir(adresar);
    return celkem;
}

void B7_Floor(benchmark::State& state)
{
    Instalace& i = Sdilena();
    const QByteArray sada[] = {QFile::encodeName(i.cesta(QStringLiteral("Evidence/evidence.html"))),
                               QFile::encodeName(i.cesta(QStringLiteral("Uloziste/logo.jpg"))),
                               QFile::encodeName(i.cesta(QStringLiteral("Evidence/archiv.html")))};
    const QByteArray archiv = QFile::encodeName(i.cesta(QStringLiteral("Evidence")));
    std::vector<char> buffer(1 << 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(PrectiKopii(sada, archiv, false, buffer));
}

void B7_FloorObeKopie(benchmark::State& state)
{
    Instalace& i = Sdilena();
    const QByteArray registr[] = {
        QFile::encodeName(i.cesta(QStringLiteral("Evidence/evidence.html"))),
        QFile::encodeName(i.cesta(QStringLiteral("Uloziste/logo.jpg"))),
        QFile::encodeName(i.cesta(QStringLiteral("Evidence/archiv.html")))};
    const QByteArray zaloha[] = {QFile::encodeName(i.cesta(QStringLiteral("Zaloha/evidence.html"))),
                                 QFile::encodeName(i.cesta(QStringLiteral("Zaloha/logo.jpg"))),
                                 QFile::encodeName(i.cesta(QStringLiteral("Zaloha/archiv.html")))};
    const QByteArray archivRegistru = QFile::encodeName(i.cesta(QStringLiteral("Evidence")));
    const QByteArray archivZalohy = QFile::encodeName(i.cesta(QStringLiteral("Zaloha")));
    std::vector<char> buffer(1 << 20);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PrectiKopii(registr, archivRegistru, true, buffer));
        benchmark::DoNotOptimize(PrectiKopii(zaloha, archivZalohy, true, buffer));
    }
}

void B8_Zapis(benchmark::State& state)
{
    Instalace& i = Sdilena();
    const Zmenene puvodni(i);
    AutomatickaObsluha obsluha = Potvrzujici();
    ZadnyProhlizec web;
    NahledTisku nahled(web);
    OvladaniEvidence evidence(i.slozka, obsluha, nahled, web, QString());
    const QStringList radky = RadkyEvidence(Posledni + 1, 20);
    for (auto _ : state) {
        qint32 poradi = Posledni + 1;
        if (!evidence.PotvrdTisk(20, radky, 1, poradi)) {
            state.SkipWithError("the job was not registered");
            break;
        }
        state.PauseTiming();
        puvodni.Vrat();
        state.ResumeTiming();
    }
}

void B8_Floor(benchmark::State& state)
{
    Instalace& i = Sdilena();
    const Zmenene puvodni(i);
    // The bytes a registration writes: run one and keep what it wrote.
    {
        AutomatickaObsluha obsluha = Potvrzujici();
        ZadnyProhlizec web;
        NahledTisku nahled(web);
        OvladaniEvidence evidence(i.slozka, obsluha, nahled, web, QString());
        qint32 poradi = Posledni + 1;
        evidence.PotvrdTisk(20, RadkyEvidence(Posledni + 1, 20), 1, poradi);
    }
    const Zmenene zapsane(i);
    puvodni.Vrat();
    for (auto _ : state) {
        for (const Zmenene::Soubor& s : zapsane.soubory) {
            if (!ZapisSoubor(i.slozka, s.cesta.mid(i.adresar.path().size()), s.obsah)) {
                state.SkipWithError("write failed");
                break;
            }
        }
        state.PauseTiming();
        puvodni.Vrat();
        state.ResumeTiming();
    }
}

BENCHMARK(B7_Kontrola)->Unit(benchmark::kMillisecond);
BENCHMARK(B7_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(B7_FloorObeKopie)->Unit(benchmark::kMillisecond);
BENCHMARK(B8_Zapis)->Unit(benchmark::kMillisecond);
BENCHMARK(B8_Floor)->Unit(benchmark::kMillisecond);

} // namespace

VARDEK_POMER(B7, "B7_Kontrola", "B7_Floor", 1.5);
VARDEK_POMER(B7_obe_kopie, "B7_Kontrola", "B7_FloorObeKopie", 1.5);
VARDEK_POMER(B8, "B8_Zapis", "B8_Floor", 1.5);
