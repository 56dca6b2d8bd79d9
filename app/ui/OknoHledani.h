#pragma once

#include "ui/HledaniVEvidenci.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The widgets of the search window "Hledat v evidenci": the fields, the results table and the
// export buttons. They show what the search holds and forward every click to it.
class OknoHledani : public QWidget {
    Q_OBJECT

public:
    /// The window over the search; a separate top-level window beside the main one.
    explicit OknoHledani(HledaniVEvidenci& logika, QWidget* rodic = nullptr);

private:
    void Hledej();
    void Vykresli();
    void Uloz(bool csv);

    HledaniVEvidenci& m_logika;
    QLineEdit* m_sscc = nullptr;
    QLineEdit* m_sarze = nullptr;
    QLineEdit* m_vyrobek = nullptr;
    QLineEdit* m_odberatel = nullptr;
    QLineEdit* m_dodaciList = nullptr;
    QLineEdit* m_od = nullptr;
    QLineEdit* m_do = nullptr;
    QComboBox* m_datum = nullptr;
    QPushButton* m_hledat = nullptr;
    QPushButton* m_csv = nullptr;
    QPushButton* m_prehled = nullptr;
    QTableWidget* m_tabulka = nullptr;
    QLabel* m_souhrn = nullptr;
};
