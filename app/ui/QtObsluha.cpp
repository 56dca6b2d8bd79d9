/*
 * Shows the operator's messages as Qt message boxes with Czech button captions, and asks for
 * values through the prompt dialog. Each dialog opens over the active window, else over the window
 * set on the operator. Zprava maps the caller's button set onto QMessageBox roles and reads the
 * answer back from a property stored on each button. While the prompt is open, the operator's
 * window points at the prompt itself, and it is put back once the prompt closes.
 */
#include "app/ui/QtObsluha.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace {

QMessageBox::Icon IkonaQt(Ikona ikona)
{
    switch (ikona) {
    case Ikona::Zadna:
        return QMessageBox::NoIcon;
    case Ikona::Stop:
        return QMessageBox::Critical;
    case Ikona::Otaznik:
        return QMessageBox::Question;
    case Ikona::Vykricnik:
        return QMessageBox::Warning;
    case Ikona::Informace:
        return QMessageBox::Information;
    }
    // Reached only for a value outside the enumeration, which gets no icon.
    return QMessageBox::NoIcon;
}

// A Yes/No question has no cancel. Qt makes the No button the escape button of such a box, so
// Esc or the window's close button would answer No (and, asked about the pallet board, leave
// the pallet's weight out); here both do nothing, and only Yes or No answers.
class BezZruseni : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        // Esc matches QKeySequence::Cancel; returning true swallows it before the box can turn it
        // into a click on No.
        if (udalost->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(udalost)->matches(QKeySequence::Cancel))
            return true;
        // Ignoring the close event keeps the box open, and returning true stops the box from
        // handling it.
        if (udalost->type() == QEvent::Close) {
            udalost->ignore();
            return true;
        }
        return QObject::eventFilter(objekt, udalost);
    }
};

} // namespace

QWidget* QtObsluha::Rodic() const
{
    QWidget* aktivni = QApplication::activeWindow();
    // m_okno may be null, so the box can open without a parent.
    return aktivni ? aktivni : m_okno;
}

Tlacitko QtObsluha::Zprava(const QString& text, const QString& titulek, Ikona ikona,
                           Tlacitka tlacitka)
{
    QMessageBox box(IkonaQt(ikona), titulek, text, QMessageBox::NoButton, Rodic());
    // Czech captions on the buttons, whatever the desktop's language.
    const auto pridej = [&box](const QString& popis, QMessageBox::ButtonRole role,
                               Tlacitko tlacitko) {
        QPushButton* b = box.addButton(popis, role);
        // The answer is read back from this property after exec, so the caption does not matter to
        // the caller.
        b->setProperty("tlacitko", static_cast<int>(tlacitko));
        return b;
    };
    switch (tlacitka) {
    case Tlacitka::Ok:
        // On a box with a lone OK button, Esc clicks OK.
        box.setEscapeButton(pridej(QStringLiteral("OK"), QMessageBox::AcceptRole, Tlacitko::Ok));
        break;
    case Tlacitka::OkStorno:
        pridej(QStringLiteral("OK"), QMessageBox::AcceptRole, Tlacitko::Ok);
        box.setEscapeButton(
            pridej(QStringLiteral("Storno"), QMessageBox::RejectRole, Tlacitko::Storno));
        break;
    case Tlacitka::AnoNe:
        pridej(QStringLiteral("Ano"), QMessageBox::YesRole, Tlacitko::Ano);
        pridej(QStringLiteral("Ne"), QMessageBox::NoRole, Tlacitko::Ne);
        // No escape button is set here. The filter is a child of the box, so it is deleted with
        // the box.
        box.installEventFilter(new BezZruseni(&box));
        break;
    case Tlacitka::AnoNeStorno:
        pridej(QStringLiteral("Ano"), QMessageBox::YesRole, Tlacitko::Ano);
        pridej(QStringLiteral("Ne"), QMessageBox::NoRole, Tlacitko::Ne);
        box.setEscapeButton(
            pridej(QStringLiteral("Storno"), QMessageBox::RejectRole, Tlacitko::Storno));
        break;
    case Tlacitka::ZnovuStorno:
        pridej(QStringLiteral("Opakovat"), QMessageBox::AcceptRole, Tlacitko::Znovu);
        box.setEscapeButton(
            pridej(QStringLiteral("Storno"), QMessageBox::RejectRole, Tlacitko::Storno));
        break;
    }
    box.exec();
    const QAbstractButton* stisknuto = box.clickedButton();
    // When no button was clicked, the answer is OK for a plain message and Storno for every other
    // button set.
    if (!stisknuto)
        return tlacitka == Tlacitka::Ok ? Tlacitko::Ok : Tlacitko::Storno;
    return static_cast<Tlacitko>(stisknuto->property("tlacitko").toInt());
}

QString QtObsluha::ZadejHodnotu(const QString& otazka, const QString& titulek,
                                const QString& vychoziOdpoved, RezimDotazu rezim,
                                bool stornoUkoncuje, const QString& napoveda)
{
    FrmPrompt dialog(
        *this, m_slozka.value_or(ProgramFolder(QCoreApplication::applicationDirPath())), Rodic());
    if (m_otevri)
        dialog.NastavOtevirani(m_otevri);
    // The advice box of the help button belongs over the dialog, not behind it.
    QWidget* const okno = std::exchange(m_okno, &dialog);
    const QString odpoved =
        dialog.ZadejHodnotu(otazka, titulek, vychoziOdpoved, rezim, stornoUkoncuje, napoveda);
    // Put back right after exec, so later dialogs open over the previous window again.
    m_okno = okno;
    return odpoved;
}
