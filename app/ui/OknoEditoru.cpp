#include "app/ui/OknoEditoru.h"

#include <QCloseEvent>
#include <QWebEngineView>

OknoEditoru::OknoEditoru(HostitelEditoru& hostitel, Obsluha& obsluha,
                         std::function<bool()> smiZavrit, QWidget* rodic)
    : QWidget(rodic, Qt::Window), m_smiZavrit(std::move(smiZavrit)), m_web(obsluha, this)
{
    setObjectName(QStringLiteral("frmEditor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Titulek);
    setMinimumSize(MinimalniSirka, MinimalniVyska);
    resize(1100, 700);
    setFocusPolicy(Qt::StrongFocus);
    m_web.Pohled()->setObjectName(QStringLiteral("wbEditor"));
    m_web.Pohled()->setGeometry(rect());

    // The page announces itself by its title; then it takes its data from the host.
    connect(&m_web, &Prohlizec::TitulekZmenen, this, [this](const QString& titulek) {
        if (titulek == QLatin1String("VBO"))
            m_web.ZavolejFunkci(QStringLiteral("prijmiVBO"));
        else if (titulek == QStringLiteral("Editor databáze"))
            emit StrankaZobrazena();
    });
    m_web.ZpristupniHostitele(QStringLiteral("hostitel"), &hostitel);
    m_web.OtevriZdroj(QStringLiteral("qrc:/editor/editor.html"));
}

void OknoEditoru::Ukaz()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    m_web.Zaostri();
}

void OknoEditoru::ZavriBezOtazek()
{
    m_zavreno = true;
    // Queued: the editor may be closing from inside a call of its own page.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void OknoEditoru::closeEvent(QCloseEvent* udalost)
{
    // The main window's logic asks about unsaved changes; when the editor stays open
    // (Cancel, or a save that failed) so does the window.
    if (!m_zavreno)
        m_zavreno = m_smiZavrit();
    if (m_zavreno)
        udalost->accept();
    else
        udalost->ignore();
}

void OknoEditoru::resizeEvent(QResizeEvent* udalost)
{
    QWidget::resizeEvent(udalost);
    if (!isMinimized())
        m_web.Pohled()->setGeometry(rect());
}

void OknoEditoru::focusInEvent(QFocusEvent* udalost)
{
    QWidget::focusInEvent(udalost);
    m_web.Zaostri();
}

void OknoEditoru::changeEvent(QEvent* udalost)
{
    QWidget::changeEvent(udalost);
    if (udalost->type() == QEvent::ActivationChange && isActiveWindow())
        m_web.Zaostri();
}
