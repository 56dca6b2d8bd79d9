#pragma once

#include "app/ui/ProhlizecWebEngine.h"
#include "editor/HostitelEditoru.h"

#include <QWidget>
#include <functional>

// The database editor's window: a browser over its whole client area showing the editor page,
// which reaches the editor's host over the web channel. The window decides nothing: whether it
// may close is asked of the main window's logic, which asks the editor.
class OknoEditoru : public QWidget {
    Q_OBJECT

public:
    /// Caption of the editor window.
    static inline const QString Titulek =
        QStringLiteral("Editor databáze výrobků, odběratelů a nastavení");
    /// The smallest client area the editor keeps.
    static constexpr int MinimalniSirka = 900;
    static constexpr int MinimalniVyska = 400;

    /// The window over the editor's host; smiZavrit answers whether a close the operator asks
    /// for may happen (it asks about unsaved changes). Deletes itself when closed.
    OknoEditoru(HostitelEditoru& hostitel, Obsluha& obsluha, std::function<bool()> smiZavrit,
                QWidget* rodic = nullptr);

    /// The browser with the editor page.
    ProhlizecWebEngine& web() { return m_web; }
    /// Brings the window to the front.
    void Ukaz();
    /// The editor has gone: the window closes without asking.
    void ZavriBezOtazek();

signals:
    /// The page has taken its data from the host and shows them.
    void StrankaZobrazena();

protected:
    void closeEvent(QCloseEvent* udalost) override;
    void resizeEvent(QResizeEvent* udalost) override;
    void focusInEvent(QFocusEvent* udalost) override;
    void changeEvent(QEvent* udalost) override;

private:
    std::function<bool()> m_smiZavrit;
    ProhlizecWebEngine m_web;
    bool m_zavreno = false; ///< the editor has gone: the window closes without asking
};
