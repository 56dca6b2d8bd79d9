#include "ui/OknoVardeku.h"

#include "Evidence.h"
#include "ScriptedObsluha.h"
#include "TestFolder.h"
#include "ui/ProhlizecWebEngine.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QDateTime ted(QDate(2026, 12, 5), QTime(10, 30));

TestFolder Slozka(const char* formatSarze)
{
    TestFolder slozka = Instalace(0);
    for (const char* jmeno : {"vyrobky.txt", "odberatele.txt"}) {
        QFile zdroj(QStringLiteral(VARDEK_DEMO "/") + QString::fromLatin1(jmeno));
        zdroj.open(QIODevice::ReadOnly);
        slozka.writeBytes(QString::fromLatin1(jmeno), zdroj.readAll());
    }
    // Settings written by hand: the changed seal asks for the database password at start.
    slozka.write(QStringLiteral("prepinace.txt"),
                 QStringLiteral("(bez významu)\r\n") + QString::fromLatin1(formatSarze) +
                     QStringLiteral("\r\n25\r\n1\r\n20\r\n2\r\n(bez významu)\r\ncs\r\n"));
    return slozka;
}

// Types a text into a widget as a keyboard would, any character included.
void Napis(QWidget* widget, const QString& text)
{
    for (const QChar znak : text) {
        const int klavesa =
            znak.isLetterOrNumber() && znak.unicode() < 128 ? QChar(znak.toUpper()).unicode() : 0;
        QKeyEvent stisk(QEvent::KeyPress, klavesa, Qt::NoModifier, QString(znak));
        QApplication::sendEvent(widget, &stisk);
        QKeyEvent uvolneni(QEvent::KeyRelease, klavesa, Qt::NoModifier, QString(znak));
        QApplication::sendEvent(widget, &uvolneni);
    }
}

struct Okno {
    explicit Okno(const TestFolder& slozka)
        : web(obsluha), logika(
                            slozka.folder(), obsluha, web, {}, [] { return ted; }, QString()),
          okno(logika, web)
    {
        obsluha
            .expectPrompt(QStringLiteral("Byla zjištěna změna v databázi.\r\nZadejte heslo k "
                                         "databázi:"),
                          QStringLiteral("Heslo k databázi"), HesloKDatabazi, true)
            .answer(QStringLiteral("zlutyzamek"));
        logika.Nacti();
        okno.PoNacteni();
        okno.show();
        QTest::qWaitForWindowExposed(&okno);
    }
    template <typename T>
    T* Prvek(const char* jmeno)
    {
        return okno.findChild<T*>(QString::fromLatin1(jmeno));
    }
    ScriptedObsluha obsluha;
    ProhlizecWebEngine web;
    HlavniOkno logika;
    OknoVardeku okno;
};

} // namespace

class TestOkno : public QObject {
    Q_OBJECT

private slots:
    void controlsCarryTheirNames();
    void typedKeysGoThroughTheFilters_data();
    void typedKeysGoThroughTheFilters();
    void enterPreparesAndEscapeCancels();
    void f5DoesNothingWhileTheBatchButtonIsHidden();
    void theWindowKeepsItsMinimumSize();
};

void TestOkno::controlsCarryTheirNames()
{
    const TestFolder slozka = Slozka("RRMMDD");
    Okno o(slozka);
    for (int i = 1; i <= 11; ++i) {
        const QString jmeno = QStringLiteral("Text%1").arg(i);
        QVERIFY2(o.okno.findChild<QLineEdit*>(jmeno), qPrintable(jmeno));
        QVERIFY2(o.okno.findChild<QPushButton*>(QStringLiteral("Command%1").arg(i)),
                 qPrintable(jmeno));
    }
    QVERIFY(o.Prvek<QComboBox>("Combo1"));
    QVERIFY(o.Prvek<QComboBox>("Combo2"));
    QVERIFY(o.okno.findChild<QWidget*>(QStringLiteral("webTisk")));
    QCOMPARE(o.Prvek<QPushButton>("Command1")->text(), QStringLiteral("Připravit etikety"));
    QCOMPARE(o.Prvek<QPushButton>("Command1")->toolTip(),
             QStringLiteral("Klávesová zkratka: Enter"));
    QCOMPARE(o.Prvek<QPushButton>("Command3")->toolTip(), QStringLiteral("Klávesová zkratka: Esc"));
    QCOMPARE(o.Prvek<QPushButton>("Command6")->toolTip(), QStringLiteral("Klávesová zkratka: F1"));
    QVERIFY(o.okno.windowTitle().endsWith(QStringLiteral(" - Hlavní okno")));
    QVERIFY(o.obsluha.allAnswered());
}

void TestOkno::typedKeysGoThroughTheFilters_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ě is 2 in the trade-unit count") << "Text11"
                                                    << "ě"
                                                    << "2";
    QTest::newRow("letters do not enter a count") << "Text11"
                                                  << "x1"
                                                  << "1";
    QTest::newRow("free text in the order") << "Text4"
                                            << "ě"
                                            << "ě";
}

void TestOkno::typedKeysGoThroughTheFilters()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const TestFolder slozka = Slozka("RRMMDD");
    Okno o(slozka);
    auto* pole = o.okno.findChild<QLineEdit*>(field);
    pole->setFocus();
    pole->selectAll();
    Napis(pole, typed);
    QCOMPARE(pole->text(), shown);
}

void TestOkno::enterPreparesAndEscapeCancels()
{
    const TestFolder slozka = Slozka("RRMMDD");
    Okno o(slozka);
    auto* text4 = o.Prvek<QLineEdit>("Text4");
    text4->setFocus();
    QTest::keyClick(text4, Qt::Key_Return);
    QCOMPARE(o.logika.nahled().stav(), StavNahledu::Nahled);
    QCOMPARE(o.Prvek<QPushButton>("Command1")->text(), QStringLiteral("Vytisknout"));
    QVERIFY(!text4->isEnabled());
    QTest::keyClick(&o.okno, Qt::Key_Escape);
    QCOMPARE(o.logika.nahled().stav(), StavNahledu::Priprava);
    QVERIFY(text4->isEnabled());

    // Enter in the closed product list prepares as well.
    auto* combo1 = o.Prvek<QComboBox>("Combo1");
    combo1->setFocus();
    QTest::keyClick(combo1, Qt::Key_Return);
    QCOMPARE(o.logika.nahled().stav(), StavNahledu::Nahled);
    QVERIFY(o.obsluha.allAnswered());
}

void TestOkno::f5DoesNothingWhileTheBatchButtonIsHidden()
{
    const TestFolder slozka = Slozka("");
    Okno o(slozka);
    QVERIFY(!o.Prvek<QPushButton>("Command9")->isVisible());
    auto* text2 = o.Prvek<QLineEdit>("Text2");
    QCOMPARE(text2->text(), QString());
    QTest::keyClick(&o.okno, Qt::Key_F5);
    QCOMPARE(text2->text(), QString());
    QVERIFY(o.obsluha.allAnswered());
}

void TestOkno::theWindowKeepsItsMinimumSize()
{
    const TestFolder slozka = Slozka("RRMMDD");
    Okno o(slozka);
    o.okno.resize(400, 300);
    QTRY_VERIFY(o.okno.width() >= 600 && o.okno.height() >= 594);
}

QTEST_MAIN(TestOkno)
#include "tst_okno.moc"
