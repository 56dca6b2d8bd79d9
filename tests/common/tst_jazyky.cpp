/*
 * Checks the language table of Jazyky.h. It covers how codes and their aliases map to indexes, the
 * captions of each language as labels print them, the empty entry of the old label type, and which
 * language a label takes. The five languages have indexes 1 to 5, the code xx has 0, and an
 * unknown code gives -1.
 */
#include "common/Jazyky.h"

#include <QTest>

class TestJazyky : public QObject {
    Q_OBJECT

private slots:
    void codesAndAliases_data();
    void codesAndAliases();
    void captionsStandAsPrinted_data();
    void captionsStandAsPrinted();
    void oldLabelTypeHasNoCaptions();
    void productLanguageWinsOverCustomers();
};

void TestJazyky::codesAndAliases_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("index");
    // Codes are matched after trimming and regardless of case, as " EN ", "English" and "\tXX "
    // show. A blank inside, as in "c s", or a word not on the list, as in "česky", gives -1, as
    // does the empty text.
    const QList<QPair<const char*, int>> rows = {
        {"cs", 1},      {"ces", 1},     {"cz", 1},     {"cze", 1},    {"czech", 1},  {"en", 2},
        {"eng", 2},     {"english", 2}, {"videz", 2},  {"de", 3},     {"ge", 3},     {"deu", 3},
        {"ger", 3},     {"deutsch", 3}, {"german", 3}, {"sk", 4},     {"slovak", 4}, {"slk", 4},
        {"slo", 4},     {"pl", 5},      {"pol", 5},    {"polish", 5}, {"xx", 0},     {" EN ", 2},
        {"English", 2}, {"Videz", 2},   {"\tXX ", 0},  {"hu", -1},    {"", -1},      {"c s", -1},
        {"česky", -1},
    };
    // clang-format off
    for (const auto& [code, index] : rows)
        QTest::newRow(code) << QString::fromUtf8(code) << index;
    // clang-format on
}

void TestJazyky::codesAndAliases()
{
    QFETCH(QString, code);
    QFETCH(int, index);
    QCOMPARE(JazykIndex(code), index);
}

void TestJazyky::captionsStandAsPrinted_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("caption");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("cs 7 single trade unit") << 1 << 7 << "GTIN standardní LJ";
    QTest::newRow("cs 15") << 1 << 15 << "Min. trvanlivost do";
    QTest::newRow("en 5 heterogenous") << 2 << 5 << "Non-standard heterogenous unit";
    QTest::newRow("de 5") << 3 << 5 << "Mixed logistischen Einheiten";
    QTest::newRow("de 15") << 3 << 15 << "Mindesthaltbarkeits";
    QTest::newRow("sk 3") << 4 << 3 << "Dodávatel";
    QTest::newRow("sk 15") << 4 << 15 << "Dátum min. trvanlivosti";
    QTest::newRow("pl 2") << 5 << 2 << "Podaż liczba";
    QTest::newRow("pl 3 Supplier") << 5 << 3 << "Supplier";
    QTest::newRow("pl 14") << 5 << 14 << "Spożyć do";
    // clang-format on
}

void TestJazyky::captionsStandAsPrinted()
{
    QFETCH(int, language);
    QFETCH(int, caption);
    QFETCH(QString, text);
    // Besides the one caption compared, every caption from 1 to 15 must be filled for the
    // language; entry 0 is not checked here.
    QCOMPARE(JazykPodleIndexu(language).popisky[static_cast<size_t>(caption)], text);
    for (size_t i = 1; i <= 15; ++i)
        QVERIFY2(!JazykPodleIndexu(language).popisky[i].isEmpty(), qPrintable(QString::number(i)));
}

void TestJazyky::oldLabelTypeHasNoCaptions()
{
    const Jazyk& xx = JazykPodleIndexu(0);
    QCOMPARE(xx.kod, QStringLiteral("xx"));
    QCOMPARE(xx.nazev, QStringLiteral("starý typ etikety"));
    // The old label type prints no captions, so each of its popisky entries is empty.
    for (const QString& popisek : xx.popisky)
        QVERIFY(popisek.isEmpty());
    QCOMPARE(JazykPodleIndexu(3).nazev, QStringLiteral("německy"));
}

void TestJazyky::productLanguageWinsOverCustomers()
{
    // The first argument, the product's language, wins over the second, the customer's. Only -1
    // falls back to the customer's, and the old label type 0 wins like any other chosen language.
    QCOMPARE(JazykEtikety(IndexJazyka::Slovensky, IndexJazyka::Cesky), int(IndexJazyka::Slovensky));
    QCOMPARE(JazykEtikety(-1, IndexJazyka::Cesky), int(IndexJazyka::Cesky));
    QCOMPARE(JazykEtikety(IndexJazyka::StaryTyp, IndexJazyka::Anglicky),
             int(IndexJazyka::StaryTyp));
}

QTEST_APPLESS_MAIN(TestJazyky)
#include "tst_jazyky.moc"
