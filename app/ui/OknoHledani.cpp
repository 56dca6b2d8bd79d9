/*
 * Builds the "Hledat v evidenci" window and keeps it as a thin view over HledaniVEvidenci. Enter
 * in any field or the default Hledat button runs Hledej, which copies the fields into a
 * PoleHledani and hands it to the search. The search announces new results with Zmeneno, and
 * Vykresli then rebuilds the whole table from vysledek() and Radek(). A double-click passes the
 * row number back to the search, and the two export buttons ask for a file and leave the writing
 * to the search. The constructor draws once at the end, so a reopened window shows the results the
 * search already holds.
 */
#include "app/ui/OknoHledani.h"

#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

OknoHledani::OknoHledani(HledaniVEvidenci& logika, QWidget* rodic)
    : QWidget(rodic, Qt::Window), m_logika(logika)
{
    setObjectName(u"frmHledani"_s);
    setWindowTitle(TitulekHledani);
    resize(1000, 560);

    // Every text field is made the same way: Enter in any of them runs the search, exactly as the
    // default button does.
    const auto pole = [this](const QString& jmeno, const QString& napoveda) {
        auto* t = new QLineEdit(this);
        t->setObjectName(jmeno);
        t->setPlaceholderText(napoveda);
        t->setClearButtonEnabled(true);
        connect(t, &QLineEdit::returnPressed, this, &OknoHledani::Hledej);
        return t;
    };
    m_sscc = pole(u"Sscc"_s, u"celé nebo část, např. posledních 8 číslic"_s);
    m_sarze = pole(u"Sarze"_s, u"celá šarže"_s);
    m_vyrobek = pole(u"Vyrobek"_s, u"část názvu nebo celý GTIN"_s);
    m_odberatel = pole(u"Odberatel"_s, u"část názvu odběratele nebo čísla objednávky"_s);
    m_dodaciList = pole(u"DodaciList"_s, u"celé číslo dodacího listu"_s);
    m_od = pole(u"Od"_s, u"D.M.RRRR"_s);
    m_do = pole(u"Do"_s, u"D.M.RRRR"_s);
    m_datum = new QComboBox(this);
    m_datum->setObjectName(u"Datum"_s);
    // The item order matters: Hledej treats index 1 as a search by shelf life and index 0 as a
    // search by delivery date.
    m_datum->addItems({u"Dodání"_s, u"Trvanlivost"_s});

    auto* formular = new QGridLayout;
    // Each form row holds two label and field pairs: logical column sloupec takes grid columns
    // 2*sloupec and 2*sloupec+1 (column 1 gives grid columns 2 and 3); the buddy lets the label's
    // & mnemonic focus the field.
    const auto radek = [&](int r, int sloupec, const QString& popisek, QWidget* w) {
        auto* l = new QLabel(popisek, this);
        l->setBuddy(w);
        formular->addWidget(l, r, sloupec * 2);
        formular->addWidget(w, r, sloupec * 2 + 1);
    };
    radek(0, 0, u"&SSCC:"_s, m_sscc);
    radek(1, 0, u"Š&arže:"_s, m_sarze);
    radek(2, 0, u"&Výrobek nebo GTIN:"_s, m_vyrobek);
    radek(0, 1, u"&Odběratel nebo objednávka:"_s, m_odberatel);
    radek(1, 1, u"Dodací &list:"_s, m_dodaciList);
    auto* datumy = new QHBoxLayout;
    datumy->addWidget(m_datum);
    datumy->addWidget(new QLabel(u"od"_s, this));
    datumy->addWidget(m_od);
    datumy->addWidget(new QLabel(u"do"_s, this));
    datumy->addWidget(m_do);
    auto* popisekData = new QLabel(u"&Datum:"_s, this);
    popisekData->setBuddy(m_datum);
    // The date row is a nested layout rather than one widget, so it is placed by hand in the cell
    // radek(2, 1, …) would have used.
    formular->addWidget(popisekData, 2, 2);
    formular->addLayout(datumy, 2, 3);

    m_hledat = new QPushButton(u"&Hledat"_s, this);
    m_hledat->setObjectName(u"Hledat"_s);
    m_hledat->setDefault(true);
    m_csv = new QPushButton(u"Uložit &CSV…"_s, this);
    m_csv->setObjectName(u"UlozitCsv"_s);
    m_prehled = new QPushButton(u"Uložit &přehled k tisku…"_s, this);
    m_prehled->setObjectName(u"UlozitPrehled"_s);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(m_hledat);
    tlacitka->addStretch();
    tlacitka->addWidget(m_csv);
    tlacitka->addWidget(m_prehled);

    m_tabulka = new QTableWidget(this);
    m_tabulka->setObjectName(u"Vysledky"_s);
    // The column count and the headers come from the same list, so the table always has one column
    // per header.
    m_tabulka->setColumnCount(int(HledaniVEvidenci::Sloupce().size()));
    m_tabulka->setHorizontalHeaderLabels(HledaniVEvidenci::Sloupce());
    m_tabulka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabulka->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabulka->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabulka->verticalHeader()->hide();
    m_tabulka->setToolTip(u"Dvojklik ukáže jednotku na její stránce evidence v hlavním okně."_s);
    m_souhrn = new QLabel(this);
    m_souhrn->setObjectName(u"Souhrn"_s);

    auto* sloupec = new QVBoxLayout(this);
    sloupec->addLayout(formular);
    sloupec->addLayout(tlacitka);
    sloupec->addWidget(m_tabulka, 1);
    sloupec->addWidget(m_souhrn);

    connect(m_hledat, &QPushButton::clicked, this, &OknoHledani::Hledej);
    connect(m_csv, &QPushButton::clicked, this, [this] { Uloz(true); });
    connect(m_prehled, &QPushButton::clicked, this, [this] { Uloz(false); });
    // The table is not sorted, so a table row number is the same as the index of the unit in the
    // result, and the search can use it directly.
    connect(m_tabulka, &QTableWidget::cellDoubleClicked, this,
            [this](int radekTabulky, int) { m_logika.Ukaz(radekTabulky); });
    connect(&m_logika, &HledaniVEvidenci::Zmeneno, this, &OknoHledani::Vykresli);
    Vykresli();
}

void OknoHledani::Hledej()
{
    PoleHledani p;
    p.sscc = m_sscc->text();
    p.sarze = m_sarze->text();
    p.vyrobek = m_vyrobek->text();
    p.odberatel = m_odberatel->text();
    p.dodaciList = m_dodaciList->text();
    p.od = m_od->text();
    p.doDne = m_do->text();
    // Only the combo index chooses the kind of date; the texts in the od and do fields are passed
    // as typed and are not checked here.
    p.trvanlivost = m_datum->currentIndex() == 1;
    m_logika.Hledej(p);
}

void OknoHledani::Vykresli()
{
    const VysledekHledani& v = m_logika.vysledek();
    // Setting the count to zero first deletes every old item, so no cell from an earlier result
    // stays behind when the new result has fewer columns in a row.
    m_tabulka->setRowCount(0);
    m_tabulka->setRowCount(int(v.jednotky.size()));
    for (int r = 0; r < v.jednotky.size(); ++r) {
        const QStringList bunky = m_logika.Radek(r);
        for (int s = 0; s < bunky.size(); ++s) {
            auto* polozka = new QTableWidgetItem(bunky[s]);
            if (v.jednotky[r].vyskrtnuta) {
                // Struck through, as the register shows a crossed-out unit.
                QFont pismo = polozka->font();
                pismo.setStrikeOut(true);
                polozka->setFont(pismo);
            }
            m_tabulka->setItem(r, s, polozka);
        }
    }
    m_tabulka->resizeColumnsToContents();
    m_souhrn->setText(m_logika.Souhrn());
    // Nothing can be exported from an empty result, and this also applies right after
    // construction, before any search.
    m_csv->setEnabled(!v.jednotky.isEmpty());
    m_prehled->setEnabled(!v.jednotky.isEmpty());
}

void OknoHledani::Uloz(bool csv)
{
    const QString cesta =
        csv ? QFileDialog::getSaveFileName(this, u"Uložit výsledky jako CSV"_s,
                                           u"vysledek-hledani.csv"_s, u"CSV (*.csv)"_s)
            : QFileDialog::getSaveFileName(this, u"Uložit přehled k tisku"_s,
                                           u"vysledek-hledani.html"_s, u"Stránka HTML (*.html)"_s);
    // An empty path means the dialog was cancelled.
    if (cesta.isEmpty())
        return;
    // The printable overview gets the moment of saving, taken here rather than inside the search.
    if (csv)
        m_logika.UlozCsv(cesta);
    else
        m_logika.UlozPrehled(cesta, QDateTime::currentDateTime());
}
