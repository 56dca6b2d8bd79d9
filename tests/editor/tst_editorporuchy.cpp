// A save of the editor against a failing disk and a crash at every file operation it makes:
// afterwards (once the journal is finished, as the next start does) the program folder holds
// the old database or the new one, whole and sealed, never a mix; a save reported as made is
// there, and one reported as not made left the old files.

#include "AutomatickaObsluha.h"
#include "TestFolder.h"
#include "VzorovaDatabaze.h"

#include "common/HlidacOperaci.h"
#include "database/NactiDatabazi.h"
#include "editor/HostitelEditoru.h"
#include "register/Transakce.h"

#include <QSignalSpy>
#include <QTest>

#include <cerrno>

namespace {
using namespace Qt::StringLiterals;

const QStringList Soubory = {u"vyrobky.txt"_s, u"odberatele.txt"_s, u"prepinace.txt"_s,
                             u"Uloziste/dialog.txt"_s};

TestFolder VzorovaSlozka()
{
    TestFolder slozka;
    for (const QString& soubor : SouboryVzoroveDatabaze())
        slozka.writeBytes(soubor, VzorovySoubor(soubor));
    return slozka;
}

QList<QByteArray> Obsah(const TestFolder& slozka)
{
    QList<QByteArray> obsah;
    for (const QString& s : Soubory)
        obsah << slozka.readBytes(s);
    return obsah;
}

// The operator's edits of the test: a renamed product, a new customer and a changed setting.
void Uprav(HostitelEditoru& hostitel)
{
    const QVariantMap stav = hostitel.stav();
    const int id = stav.value(u"vyrobky"_s).toList().at(0).toMap().value(u"id"_s).toInt();
    hostitel.zmenVyrobek(id, u"nazev"_s, u"Eidam 45%"_s);
    const int novy = hostitel.pridejOdberatele().value(u"novy"_s).toInt();
    hostitel.zmenOdberatele(novy, u"nazev"_s, u"Nový odběratel"_s);
    hostitel.nastav(u"hmotnostPalety"_s, u"30"_s);
}

// The files a save of the edits writes on a sound disk.
QList<QByteArray> NovyObsah()
{
    const TestFolder slozka = VzorovaSlozka();
    AutomatickaObsluha obsluha;
    HostitelEditoru hostitel(slozka.folder(), obsluha, QString());
    Uprav(hostitel);
    hostitel.uloz();
    return Obsah(slozka);
}

} // namespace

class TestEditorPoruchy : public QObject {
    Q_OBJECT

private slots:
    void everyOperationOfASave_data();
    void everyOperationOfASave();
};

void TestEditorPoruchy::everyOperationOfASave_data()
{
    QTest::addColumn<bool>("havarie"); // the process ends at the operation: none after it happens
    QTest::addColumn<int>("chyba");

    // clang-format off
    QTest::newRow("a write fails: I/O error")      << false << EIO;
    QTest::newRow("a write fails: disk full")      << false << ENOSPC;
    QTest::newRow("a write fails: no permission")  << false << EACCES;
    QTest::newRow("a crash")                       << true  << EIO;
    // clang-format on
}

void TestEditorPoruchy::everyOperationOfASave()
{
    QFETCH(bool, havarie);
    QFETCH(int, chyba);
    const QList<QByteArray> novy = NovyObsah();
    int operaci = 0;
    for (int n = 1;; ++n) {
        const TestFolder slozka = VzorovaSlozka();
        QVERIFY(DatabazeNeporusena(slozka.folder()));
        const QList<QByteArray> stary = Obsah(slozka);
        QVERIFY(stary != novy);
        AutomatickaObsluha obsluha;
        HostitelEditoru hostitel(slozka.folder(), obsluha, QString());
        QSignalSpy ulozeno(&hostitel, &HostitelEditoru::ulozeno);
        Uprav(hostitel);

        operaci = 0;
        NastavHlidaceOperaci([&](const UdalostSouboru&) {
            ++operaci;
            return (operaci == n || (havarie && operaci > n)) ? chyba : 0;
        });
        const QVariantMap vysledek = hostitel.uloz();
        NastavHlidaceOperaci({});
        if (operaci < n)
            break; // the save made fewer operations: every one has had its turn

        const bool hlaseno = ulozeno.size() == 1;
        if (!havarie) {
            // what the operator was told: a save not made says so in the report
            const QString typ =
                vysledek.value(u"zpravy"_s).toList().at(0).toMap().value(u"typ"_s).toString();
            QCOMPARE(typ, hlaseno ? u"ok"_s : u"chyba"_s);
            QCOMPARE(hostitel.kontrolaZmen(), hlaseno);
        }
        // a save told as made but pending names the database, never the register
        for (const QString& text : obsluha.textyZprav())
            QVERIFY2(!text.contains(u"evidence"_s), qPrintable(text));
        // the next start finishes or throws away what the journal holds
        QString duvod;
        QVERIFY2(DokonciZapisy(slozka.folder(), &duvod), qPrintable(duvod));
        const QList<QByteArray> po = Obsah(slozka);
        QVERIFY2(po == stary || po == novy,
                 qPrintable(u"operation %1: neither the old nor the new database"_s.arg(n)));
        QVERIFY2(DatabazeNeporusena(slozka.folder()),
                 qPrintable(u"operation %1: not sealed"_s.arg(n)));
        if (!havarie && hlaseno)
            QVERIFY2(po == novy, qPrintable(u"operation %1: reported made, not there"_s.arg(n)));
        if (!havarie && !hlaseno)
            QVERIFY2(po == stary, qPrintable(u"operation %1: reported not made, changed"_s.arg(n)));
    }
    QVERIFY(operaci > 5);
}

QTEST_GUILESS_MAIN(TestEditorPoruchy)
#include "tst_editorporuchy.moc"
