#include "app/ui/frmPrompt.h"

#include "common/Obsluha.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <tuple>

namespace {

// Design geometry in pixels at 96 dpi. The numbers the layout depends on (label widths,
// button columns, the offsets below the question) are the dialog's; the rest are ours.
constexpr int Okraj = 12;              // left edge of the question and the answer
constexpr int HorniOkraj = 16;         // top edge of the question
constexpr int VnitrniSirka = 452;      // room for the wide question and both margins
constexpr int SirkaSKlicem = 324;      // the question beside a key picture
constexpr int SirkaBezKlice = 428;     // the question alone
constexpr int MistoNapovedy = 24;      // the answer gives this up to the help button
constexpr int VyskaOdpovedi = 24;      // m_odpoved and m_tlacitkoNapovedy
constexpr int SirkaNapovedy = 20;      // m_tlacitkoNapovedy
constexpr int SirkaTlacitka = 107;     // m_ok and m_storno
constexpr int VyskaTlacitka = 30;      // m_ok and m_storno
constexpr int RamecKlice = 92;         // the frame shape around a key picture
constexpr int ObrazekKlice = 80;       // the key picture inside it
constexpr int OdpovedPodOtazkou = 32;  // m_odpoved top = question height + this
constexpr int TlacitkaPodOtazkou = 78; // m_ok top = question height + this
constexpr int VyskaPodOtazkou = 127;   // inner height = question height + this

constexpr char16_t Odrazka = u'\u2022';

// Masks the answer with the bullet whatever bullet the desktop style prefers.
class ZnakHesla : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* volba, const QWidget* prvek,
                  QStyleHintReturn* navrat) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return Odrazka;
        return QProxyStyle::styleHint(hint, volba, prvek, navrat);
    }
};

/// A key lying diagonally, drawn in the given colour on a transparent square.
QPixmap KresliKlic(const QColor& barva, int strana, qreal pomer)
{
    QPixmap obraz(QSize(strana, strana) * pomer);
    obraz.setDevicePixelRatio(pomer);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(strana / 64.0, strana / 64.0);
    p.translate(32, 32);
    p.rotate(-45);
    p.translate(-32, -32);

    QPainterPath ucho;
    ucho.addEllipse(QPointF(15, 32), 12, 12);
    QPainterPath dirka;
    dirka.addEllipse(QPointF(11, 32), 4, 4);
    QPainterPath drik;
    drik.addRect(25, 29, 34, 7);
    drik.addRect(45, 35, 5, 10);
    drik.addRect(53, 35, 6, 7);
    const QPainterPath klic = ucho.united(drik).subtracted(dirka);

    QLinearGradient prechod(0, 20, 0, 44);
    prechod.setColorAt(0, barva.lighter(150));
    prechod.setColorAt(1, barva.darker(130));
    p.setPen(QPen(barva.darker(180), 1.5));
    p.setBrush(prechod);
    p.drawPath(klic);
    return obraz;
}

} // namespace

bool OtevriVychozimProgramem(const QString& cesta)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(cesta));
}

FrmPrompt::FrmPrompt(Obsluha& obsluha, ProgramFolder slozka, QWidget* rodic)
    : QDialog(rodic), m_obsluha(obsluha), m_slozka(std::move(slozka)),
      m_otevri(OtevriVychozimProgramem), m_otazka(new QLabel(this)), m_odpoved(new QLineEdit(this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_storno(new QPushButton(QStringLiteral("Storno"), this)),
      m_tlacitkoNapovedy(new QPushButton(QStringLiteral("?"), this)),
      m_ramecekModrehoKlice(new QFrame(this)), m_modryKlic(new QLabel(this)),
      m_ramecekCervenehoKlice(new QFrame(this)), m_cervenyKlic(new QLabel(this))
{
    setObjectName(QStringLiteral("frmPrompt"));
    setWindowTitle(QStringLiteral("Dotaz"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Trebuchet MS where the desktop has it, else the nearest sans-serif face.
    QFont pismo(QStringLiteral("Trebuchet MS"), 10);
    pismo.setStyleHint(QFont::SansSerif);
    setFont(pismo);

    m_otazka->setObjectName(QStringLiteral("lblText"));
    m_odpoved->setObjectName(QStringLiteral("txtPrompt"));
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_storno->setObjectName(QStringLiteral("btnCancel"));
    m_tlacitkoNapovedy->setObjectName(QStringLiteral("btnHelp"));
    m_ramecekModrehoKlice->setObjectName(QStringLiteral("shpKeyBlue"));
    m_modryKlic->setObjectName(QStringLiteral("imgKeyBlue"));
    m_ramecekCervenehoKlice->setObjectName(QStringLiteral("shpKeyRed"));
    m_cervenyKlic->setObjectName(QStringLiteral("imgKeyRed"));

    // A question is plain text: a "<" in it must not switch the label to rich text.
    m_otazka->setTextFormat(Qt::PlainText);
    m_otazka->setWordWrap(true);
    m_otazka->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_ok->setDefault(true);

    const qreal pomer = devicePixelRatioF();
    for (auto [tvar, obrazek, barva] :
         {std::tuple(m_ramecekModrehoKlice, m_modryKlic, QColor(0x1f, 0x5f, 0xc8)),
          std::tuple(m_ramecekCervenehoKlice, m_cervenyKlic, QColor(0xc8, 0x24, 0x24))}) {
        tvar->setFrameStyle(QFrame::Box | QFrame::Plain);
        tvar->setGeometry(px(Okraj + SirkaSKlicem + Okraj), px(HorniOkraj), px(RamecKlice),
                          px(RamecKlice));
        const int okraj = (RamecKlice - ObrazekKlice) / 2;
        obrazek->setGeometry(tvar->x() + px(okraj), tvar->y() + px(okraj), px(ObrazekKlice),
                             px(ObrazekKlice));
        obrazek->setPixmap(KresliKlic(barva, px(ObrazekKlice), pomer));
        obrazek->raise();
    }

    connect(m_odpoved, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_ok->setEnabled(!text.isEmpty()); });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_vysledek = m_odpoved->text();
        accept();
    });
    connect(m_storno, &QPushButton::clicked, this, [this] {
        m_vysledek.clear();
        reject();
    });
    connect(m_tlacitkoNapovedy, &QPushButton::clicked, this, &FrmPrompt::Napoveda);
    m_odpoved->installEventFilter(this);

    // Created last so that it is deleted after the line edit that uses it.
    auto* styl = new ZnakHesla;
    styl->setParent(this);
    m_odpoved->setStyle(styl);
}

void FrmPrompt::Priprav(const QString& otazka, const QString& titulek,
                        const QString& vychoziOdpoved, RezimDotazu rezim, bool stornoUkoncuje,
                        const QString& napoveda)
{
    const bool heslo = rezim == RezimDotazu::HesloDatabaze || rezim == RezimDotazu::HesloEvidence;
    const bool sNapovedou = !napoveda.isEmpty();
    m_vysledek.clear();
    m_napoveda = napoveda;
    m_vybratVse = true;

    setWindowTitle(titulek);

    const int sirkaOtazky = px(heslo ? SirkaSKlicem : SirkaBezKlice);
    QString radky = otazka;
    radky.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    m_otazka->setText(radky);
    const int h = std::max(m_otazka->heightForWidth(sirkaOtazky), m_otazka->fontMetrics().height());
    m_otazka->setGeometry(px(Okraj), px(HorniOkraj), sirkaOtazky, h);

    m_odpoved->setEchoMode(heslo ? QLineEdit::Password : QLineEdit::Normal);
    m_odpoved->setText(vychoziOdpoved);
    const int sirkaOdpovedi = sirkaOtazky - (sNapovedou ? px(MistoNapovedy) : 0);
    m_odpoved->setGeometry(px(Okraj), h + px(OdpovedPodOtazkou), sirkaOdpovedi, px(VyskaOdpovedi));
    m_tlacitkoNapovedy->setGeometry(sirkaOdpovedi + px(16), h + px(OdpovedPodOtazkou),
                                    px(SirkaNapovedy), px(VyskaOdpovedi));
    m_ok->setGeometry(px(heslo ? 63 : 115), h + px(TlacitkaPodOtazkou), px(SirkaTlacitka),
                      px(VyskaTlacitka));
    m_storno->setGeometry(px(heslo ? 186 : 238), h + px(TlacitkaPodOtazkou), px(SirkaTlacitka),
                          px(VyskaTlacitka));

    m_tlacitkoNapovedy->setVisible(sNapovedou);
    m_ok->setEnabled(!vychoziOdpoved.isEmpty());
    m_storno->setText(stornoUkoncuje ? QStringLiteral("Ukončit") : QStringLiteral("Storno"));
    m_ramecekModrehoKlice->setVisible(rezim == RezimDotazu::HesloDatabaze);
    m_modryKlic->setVisible(rezim == RezimDotazu::HesloDatabaze);
    m_ramecekCervenehoKlice->setVisible(rezim == RezimDotazu::HesloEvidence);
    m_cervenyKlic->setVisible(rezim == RezimDotazu::HesloEvidence);

    setFixedSize(px(VnitrniSirka), h + px(VyskaPodOtazkou));

    const QWidget* hlavni = parentWidget() ? parentWidget()->window() : nullptr;
    setWindowIcon(stornoUkoncuje ? VlastniIkona()
                  : hlavni       ? hlavni->windowIcon()
                                 : QApplication::windowIcon());
}

QString FrmPrompt::ZadejHodnotu(const QString& otazka, const QString& titulek,
                                const QString& vychoziOdpoved, RezimDotazu rezim,
                                bool stornoUkoncuje, const QString& napoveda)
{
    Priprav(otazka, titulek, vychoziOdpoved, rezim, stornoUkoncuje, napoveda);
    // Esc and the close box reject without touching the result, so it stays empty.
    return exec() == QDialog::Accepted ? m_vysledek : QString();
}

QIcon FrmPrompt::VlastniIkona()
{
    // A white question mark on a blue rounded square.
    constexpr int strana = 32;
    QPixmap obraz(strana, strana);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x12, 0x3c, 0x82), 1.5));
    p.setBrush(QColor(0x2a, 0x6c, 0xd0));
    p.drawRoundedRect(QRectF(1.5, 1.5, strana - 3, strana - 3), 6, 6);
    QFont pismo(QStringLiteral("Trebuchet MS"));
    pismo.setStyleHint(QFont::SansSerif);
    pismo.setBold(true);
    pismo.setPixelSize(24);
    p.setFont(pismo);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, strana, strana), Qt::AlignCenter, QStringLiteral("?"));
    p.end();
    return QIcon(obraz);
}

void FrmPrompt::showEvent(QShowEvent* udalost)
{
    QDialog::showEvent(udalost);
    // Focus goes to the answer when the window becomes active; the focus filter selects it.
    m_odpoved->setFocus(Qt::ActiveWindowFocusReason);
}

bool FrmPrompt::eventFilter(QObject* objekt, QEvent* udalost)
{
    // Typing replaces the offered answer instead of appending to it. Only when the dialog
    // opens: after switching away and back the operator goes on with what was typed.
    if (objekt == m_odpoved && udalost->type() == QEvent::FocusIn && m_vybratVse) {
        m_vybratVse = false;
        m_odpoved->selectAll();
    }
    return QDialog::eventFilter(objekt, udalost);
}

void FrmPrompt::Napoveda()
{
    if (m_napoveda.startsWith(u'\\'))
        m_otevri(m_slozka.cesta(QStringLiteral("\\Napoveda") + m_napoveda));
    else
        m_obsluha.Zprava(m_napoveda, QStringLiteral("Rada k vyplnění"), Ikona::Informace);
}

int FrmPrompt::px(int delka) const
{
    const QScreen* obrazovka = screen();
    const qreal dpi = obrazovka ? obrazovka->logicalDotsPerInch() : 96.0;
    return qRound(delka * dpi / 96.0);
}
