/*
 * Supplies the shared sample data. VzoroveZaznamy builds the records in memory, while the file
 * helpers read the sample database and the demo folder, and KopirujDemo copies the demo tree.
 * Every file read goes through Precti, which aborts the process on any file it cannot open rather
 * than returning nothing.
 */
#include "VzorovaDatabaze.h"

#include "TestDatabaze.h"
#include "common/Jazyky.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace {

// Without its sample a run proves nothing: stop at once, with the reason.
QByteArray Precti(const QString& cesta)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning("cannot read the sample file %s", qPrintable(cesta));
        std::abort();
    }
    // A readable but empty file returns empty bytes; only a failed open aborts.
    return f.readAll();
}

} // namespace

Databaze VzoroveZaznamy()
{
    Databaze db;
    // The order must follow the VzorovyVyrobek enum, whose values are used as indices here and in
    // the tests. Inserting an entry shifts every later index.
    db.vyrobky = {
        NovyVyrobek("Eidam 30%", "8594001234561", "18594001234568", 12.0f, 60, false, 40),
        NovyVyrobek("Krůtí šunka vážená", "8594001234578", "8594001234585", 0.0f, 21, true, 10),
        NovyVyrobek(NazevHeterogenni, "", "", 1.0f, 1, false, 1),
        NovyVyrobek("Máslo 250 g", "8594001234592", "18594001234599", 5.0f, 0, true, 100),
        NovyVyrobek("Sýrový dort", "", "8594001234608", 250.0f, 0, false, 1),
        NovyVyrobek("Edam cheese", "8594001234561", "18594001234568", 12.0f, 60, false, 40,
                    IndexJazyka::Anglicky),
        // The longest name a product may have.
        NovyVyrobek("Eidam 30% plátky 100 g karton 10", "8594001234561", "18594001234568", 12.0f,
                    60, false, 40),
    };
    db.vyrobky[VzorovyVyrobek::Smesna].heterogenni = true;
    // Likewise kept in VzorovyOdberatel order: Coop, Tesco, Jednota, Albert, Druzstvo.
    db.odberatele = {{"", IndexJazyka::Cesky, true, "Coop Tábor"},
                     {"", IndexJazyka::Anglicky, false, "Tesco UK"},
                     {"", IndexJazyka::StaryTyp, true, "Jednota"},
                     {"", IndexJazyka::Cesky, false, "Albert"},
                     // The longest name a customer may have.
                     {"", IndexJazyka::Cesky, true, "Zemědělské družstvo Vysočina a.s"}};
    db.nastaveni.hmotnostPalety = 25;
    db.nastaveni.etiketNaPaletu = 1;
    db.nastaveni.maxJednotek = 20;
    db.nastaveni.desetinnaMista = 2;
    db.nastaveni.vychoziJazyk = IndexJazyka::Cesky;
    return db;
}

const QStringList& SouboryVzoroveDatabaze()
{
    // Built once on the first call, so the returned reference stays valid for the rest of the run.
    static const QStringList soubory = {
        QStringLiteral("vyrobky.txt"), QStringLiteral("odberatele.txt"),
        QStringLiteral("prepinace.txt"), QStringLiteral("Uloziste/dialog.txt")};
    return soubory;
}

QByteArray VzorovySoubor(const QString& relativni)
{
    return Precti(QStringLiteral(VARDEK_TEST_DATA "/databaze/") + relativni);
}

QByteArray SouborDema(const QString& relativni)
{
    return Precti(QStringLiteral(VARDEK_DEMO "/") + relativni);
}

void KopirujDemo(const QString& cil)
{
    const QString demo = QStringLiteral(VARDEK_DEMO);
    // Hidden files are included and subfolders are walked. Folders holding no files are not
    // recreated, because only files are visited.
    QDirIterator it(demo, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString zdroj = it.next();
        // Each file keeps its path relative to the demo folder, so demo/Uloziste/x lands at
        // cil/Uloziste/x.
        const QString cesta = cil + u'/' + QDir(demo).relativeFilePath(zdroj);
        QDir().mkpath(QFileInfo(cesta).absolutePath());
        QFile soubor(cesta);
        const QByteArray obsah = Precti(zdroj);
        // Existing targets are truncated, so copying again over the same folder still leaves exact
        // copies.
        if (!soubor.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            soubor.write(obsah) != obsah.size()) {
            qWarning("cannot write %s", qPrintable(cesta));
            std::abort();
        }
    }
}
