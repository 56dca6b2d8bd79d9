#pragma once

#include "ui/HlavniOkno.h"

#include <QHash>
#include <QWidget>
#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class OknoHledani;
class ProhlizecWebEngine;
class QtObsluha;

// The main window's widgets. They show what the main window's logic holds (the form, the
// preview states, the layout) and forward every click, key, focus change, timer tick and
// browser event to it; nothing here decides anything a test would want to check.
class OknoVardeku : public QWidget {
    Q_OBJECT

public:
    /// The window over the logic, with the browser component in its preview panel.
    OknoVardeku(HlavniOkno& logika, ProhlizecWebEngine& web, QWidget* rodic = nullptr);
    ~OknoVardeku() override;

    /// After the load step: the caption, the restored place and state, and the first render.
    void PoNacteni();

    /// Runs an event handler of the logic; when it ends the program, the window closes
    /// without writing anything more.
    void Bezpecne(const std::function<void()>& obsluha);

    /// "Hledat v evidenci" (Ctrl+F): shows the search window.
    void UkazHledani();

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void resizeEvent(QResizeEvent* udalost) override;
    void closeEvent(QCloseEvent* udalost) override;
    void changeEvent(QEvent* udalost) override;

private:
    void VytvorOvladaciPrvky();
    void Vykresli();
    void Rozvrhni();
    QLineEdit* Text(Pole pole) const;
    Pole PoleWidgetu(const QWidget* widget) const;
    void FokusZmenen(QWidget* stary, QWidget* novy);
    QPushButton* B(TlacitkoOkna t) const { return m_tlacitka.at(static_cast<size_t>(t)); }

    HlavniOkno& m_logika;
    ProhlizecWebEngine& m_web;
    QHash<Pole, QWidget*> m_pole;
    std::array<QPushButton*, 13> m_tlacitka{};
    QHash<Popisek, QLabel*> m_popisky;
    std::array<std::array<QLabel*, 3>, 3> m_slova{};
    QComboBox* m_combo1 = nullptr;
    QComboBox* m_combo2 = nullptr;
    QFrame* m_picture2 = nullptr;
    QFrame* m_ramecek = nullptr;
    QGroupBox* m_frame1 = nullptr;
    QFrame* m_picture1 = nullptr;
    QLabel* m_picture4 = nullptr;
    QProgressBar* m_prubeh = nullptr;
    QTimer* m_timer1 = nullptr;
    OknoHledani* m_oknoHledani = nullptr;
    bool m_vykresluji = false;
    bool m_konci = false;
};
