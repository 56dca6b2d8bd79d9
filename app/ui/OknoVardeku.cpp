/*
 * Lays out the main window's controls at fixed design positions and mirrors the state of the
 * logic, FormularUlohy and NahledTisku, into them. Each Zmeneno signal triggers Vykresli, which
 * copies texts, visibility and enabled states, setting a property only when it differs. Rozvrhni
 * sizes the preview and panels through ::Rozvrhni on each resize or state change. Every click,
 * key, edit and focus change goes back to the logic through Bezpecne. Bezpecne turns a
 * KonecProgramu thrown by the logic into leaving the event loop with code 0, and from then on
 * every handler is skipped. An event filter installed on the application sees keys before the
 * controls do, so the window gets Enter, Esc and F1–F9 first and the form can filter the
 * characters of each field.
 */
#include "app/ui/OknoVardeku.h"
#include "app/ui/OknoEditoru.h"
#include "app/ui/OknoHledani.h"

#include "app/ui/ProhlizecWebEngine.h"
#include "ui/Rozvrzeni.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWebEngineView>
#include <algorithm>

namespace {

// Twips as the last dialog keeps them: fifteen to a pixel at 96 dpi.
constexpr int twipuNaPixel = 15;

// Design positions of the left column (pixels).
constexpr int levyOkraj = 16;
// sloupecPoli is the horizontal offset of the left column's fields from its captions; sirkaSloupce
// is the width of the register frame and of the bottom panel.
constexpr int sloupecPoli = 120;
constexpr int sirkaSloupce = 312;

// Ties the offset field of one date row to its caption and its top edge.
struct Radek {
    Pole pole;
    Popisek popisek;
    int y;
};

// The window redraws the form many times a second (the blinking help button, the clock), and
// a line edit that is given its maximum length or its text again drops the selection and puts
// the caret at the end. So a redraw sets each property only when its value differs, and a
// text the form rewrites keeps the caret and the selection where they were.

void NastavViditelnost(QWidget* w, bool viditelny)
{
    // The widget's own hidden flag equals the wanted visibility only when the state must change
    // (hidden but wanted visible, or shown but wanted hidden).
    if (w->isHidden() == viditelny)
        w->setVisible(viditelny);
}

void NastavPovoleni(QWidget* w, bool povolen)
{
    // As with visibility, the disabled attribute equals the wanted enabled flag exactly when the
    // state must change.
    if (w->testAttribute(Qt::WA_Disabled) == povolen)
        w->setEnabled(povolen);
}

void NastavPopisek(QLabel* l, const QString& text)
{
    if (l->text() != text)
        l->setText(text);
}

void NastavTip(QWidget* w, const QString& tip)
{
    if (w->toolTip() != tip)
        w->setToolTip(tip);
}

void NastavPole(QLineEdit* t, const QString& text, int maxDelka)
{
    if (t->maxLength() != maxDelka)
        t->setMaxLength(maxDelka);
    // The field shows at most its maximum length, so a longer text of the form is compared
    // as shown, or it would be set again on every pass.
    const QString zobrazeny = text.left(maxDelka);
    // For example, if the form holds "ABCDEFG" and maxDelka is 5, then "ABCDE" is compared; a
    // field that already shows it is left untouched.
    if (t->text() == zobrazeny)
        return;
    // The caret or selection is recorded before setText, which moves the caret to the end and
    // clears the selection.
    const bool oznaceno = t->hasSelectedText();
    const int zacatek = oznaceno ? t->selectionStart() : t->cursorPosition();
    const int delka = oznaceno ? static_cast<int>(t->selectedText().size()) : 0;
    t->setText(zobrazeny);
    // Only the focused field gets its caret back; an unfocused one shows no caret, so the end
    // position left by setText does no harm.
    if (!t->hasFocus())
        return;
    const int konec = static_cast<int>(zobrazeny.size());
    // The old position is clamped to the new text. For example, a selection from 1 of length 4 in
    // "ABCDE" becomes a selection from 1 of length 2 when the text becomes "XYZ", and a caret at 4
    // in the same text moves to 3.
    const int od = std::min(zacatek, konec);
    if (oznaceno)
        t->setSelection(od, std::min(delka, konec - od));
    else
        t->setCursorPosition(od);
}

} // namespace

OknoVardeku::OknoVardeku(HlavniOkno& logika, ProhlizecWebEngine& web, QWidget* rodic)
    : QWidget(rodic), m_logika(logika), m_web(web)
{
    setObjectName(QStringLiteral("frmHlavni"));
    // This must come first: it creates m_timer1, m_prubeh, the buttons and the fields that the
    // connections below use.
    VytvorOvladaciPrvky();

    FormularUlohy& f = m_logika.formular();
    connect(&f, &FormularUlohy::Zmeneno, this, &OknoVardeku::Vykresli);
    connect(&f, &FormularUlohy::PresunFokus, this, [this](Pole pole) {
        if (QWidget* w = m_pole.value(pole))
            w->setFocus();
    });
    connect(&f, &FormularUlohy::Oznac, this, [this](Pole pole, int zacatek, int delka) {
        if (QLineEdit* t = Text(pole))
            t->setSelection(zacatek, delka);
    });
    connect(&m_logika.nahled(), &NahledTisku::Zmeneno, this, &OknoVardeku::Vykresli);
    connect(&m_logika.nahled(), &NahledTisku::Rozvrhnout, this, &OknoVardeku::Rozvrhni);
    connect(&m_logika, &HlavniOkno::PozadujFokus, this, [this](Pole pole) {
        if (QWidget* w = m_pole.value(pole))
            w->setFocus();
    });
    // The timer is single-shot with a 5000 ms interval, so PotvrdTisk runs once, five seconds
    // after the last SpustPotvrzeni.
    connect(&m_logika, &HlavniOkno::SpustPotvrzeni, m_timer1, qOverload<>(&QTimer::start));
    connect(m_timer1, &QTimer::timeout, this,
            [this] { Bezpecne([this] { m_logika.PotvrdTisk(); }); });
    connect(&m_logika, &HlavniOkno::Prubeh, this, [this](int hotovo, int celkem) {
        m_prubeh->setMaximum(celkem);
        m_prubeh->setValue(hotovo);
        // The bar is shown only while work remains; hotovo reaching celkem hides it.
        m_prubeh->setVisible(hotovo < celkem);
        // A long job keeps the window painted; no input reaches it meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    connect(&m_web, &Prohlizec::TitulekZmenen, this,
            [this](const QString& titulek) { Bezpecne([&] { m_logika.TitulekZmenen(titulek); }); });
    connect(&m_web, &Prohlizec::NacteniDokonceno, this,
            [this] { Bezpecne([this] { m_logika.StrankaNactena(); }); });
    // The editor window is a child of this window and deletes itself when closed, and Qt drops its
    // connections when it is deleted. Its close answer is true when the logic closed the editor,
    // or when the program is ending, so an ending program is never held open by the editor.
    connect(&m_logika, &HlavniOkno::OtevriOknoEditoru, this, [this] {
        auto* okno = new OknoEditoru(
            *m_logika.editor(), m_logika.obsluha(),
            [this] {
                bool zavren = true;
                // If ZavriEditor ends the program, zavren stays true and Bezpecne has set m_konci.
                Bezpecne([&] { zavren = m_logika.ZavriEditor(); });
                return zavren || m_konci;
            },
            this);
        connect(&m_logika, &HlavniOkno::ZavriOknoEditoru, okno, &OknoEditoru::ZavriBezOtazek);
        connect(&m_logika, &HlavniOkno::UkazOknoEditoru, okno, &OknoEditoru::Ukaz);
        okno->Ukaz();
    });
    connect(&m_logika, &HlavniOkno::KonecProgramuNastal, this, [this] {
        // m_konci makes closeEvent accept without asking and turns every later Bezpecne call into
        // a no-op.
        m_konci = true;
        QCoreApplication::exit(0);
    });
    // Focus changes are watched across the application, but FokusZmenen keeps only those inside
    // this window.
    connect(qApp, &QApplication::focusChanged, this, &OknoVardeku::FokusZmenen);
    qApp->installEventFilter(this);
}

void OknoVardeku::UkazHledani()
{
    // The search window is created once, on first use, as a child of this one. The Ukazano
    // connection is therefore made only once, however often the window is shown.
    if (!m_oknoHledani) {
        m_oknoHledani = new OknoHledani(m_logika.hledani(), this);
        // A unit shown from the results comes up in this window's browser.
        connect(&m_logika.hledani(), &HledaniVEvidenci::Ukazano, this, [this] {
            raise();
            activateWindow();
        });
    }
    m_oknoHledani->show();
    m_oknoHledani->raise();
    m_oknoHledani->activateWindow();
}

OknoVardeku::~OknoVardeku()
{
    // The filter is installed on the application, which outlives this window, so it is removed
    // here.
    qApp->removeEventFilter(this);
}

void OknoVardeku::Bezpecne(const std::function<void()>& obsluha)
{
    // After the end has started, no handler reaches the logic again.
    if (m_konci)
        return;
    try {
        obsluha();
    } catch (const KonecProgramu&) {
        // exit(0) makes the event loop in main return 0. Exceptions of any other type are not
        // caught here.
        m_konci = true;
        QCoreApplication::exit(0);
    }
}

void OknoVardeku::VytvorOvladaciPrvky()
{
    // popisek registers a label under its Popisek key in m_popisky, and Vykresli and eventFilter
    // find it there.
    const auto popisek = [this](Popisek p, const char* jmeno, QRect misto) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(jmeno));
        l->setGeometry(misto);
        m_popisky.insert(p, l);
        return l;
    };
    // text registers a line edit in m_pole. textEdited fires only for the operator's typing, not
    // for setText, so a text that Vykresli writes is never sent back to the logic as an edit.
    const auto text = [this](Pole p, const char* jmeno, QRect misto) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QString::fromLatin1(jmeno));
        t->setGeometry(misto);
        t->installEventFilter(this);
        connect(t, &QLineEdit::textEdited, this, [this, p](const QString& s) {
            Bezpecne([&] { m_logika.formular().ZmenaTextu(p, s); });
        });
        m_pole.insert(p, t);
        return t;
    };
    // m_tlacitka is indexed by the enum value, which also gives the object name, for example
    // CommandN for value N. A button may have a panel as its parent instead of the window.
    const auto tlacitko = [this](TlacitkoOkna t, QRect misto, QWidget* rodic = nullptr) {
        auto* b = new QPushButton(rodic ? rodic : this);
        b->setObjectName(QStringLiteral("Command%1").arg(static_cast<int>(t)));
        b->setGeometry(misto);
        m_tlacitka[static_cast<size_t>(t)] = b;
        return b;
    };

    // Rows 1 and 2: the order and the customer, the product.
    popisek(Popisek::Objednavka, "Label6", {levyOkraj, 0, 100, 16});
    text(Pole::Objednavka, "Text4", {levyOkraj, 16, 100, 24});
    popisek(Popisek::Odberatel, "Label10", {levyOkraj + 110, 0, 120, 16});
    m_combo2 = new QComboBox(this);
    m_combo2->setObjectName(QStringLiteral("Combo2"));
    m_combo2->setGeometry(levyOkraj + 110, 16, 400, 24);
    m_pole.insert(Pole::SeznamOdberatelu, m_combo2);
    popisek(Popisek::Vyrobek, "Label1", {levyOkraj, 42, 100, 16});
    m_combo1 = new QComboBox(this);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->setGeometry(levyOkraj, 58, 510, 24);
    m_pole.insert(Pole::SeznamVyrobku, m_combo1);
    // activated fires only for the operator's choice, not for setCurrentIndex in Vykresli, so a
    // redraw does not select again.
    connect(m_combo2, &QComboBox::activated, this,
            [this](int i) { Bezpecne([&] { m_logika.formular().VyberOdberatele(i); }); });
    connect(m_combo1, &QComboBox::activated, this,
            [this](int i) { Bezpecne([&] { m_logika.formular().VyberVyrobek(i); }); });

    // The left column: delivery note, batch, counts and the three date rows.
    const int x = levyOkraj + sloupecPoli;
    // Fields start at x, which is levyOkraj + sloupecPoli = 136.
    popisek(Popisek::DodaciList, "Label7", {levyOkraj, 104, sloupecPoli, 20});
    text(Pole::DodaciList, "Text6", {x, 101, 150, 24});
    popisek(Popisek::Sarze, "Label3", {levyOkraj, 134, sloupecPoli, 20});
    text(Pole::Sarze, "Text2", {x, 131, 112, 24});
    tlacitko(TlacitkoOkna::Obnovit, {x + 116, 130, 72, 26});
    popisek(Popisek::Pocty, "Label2", {levyOkraj, 164, sloupecPoli, 20});
    text(Pole::PocetLJ, "Text1", {x, 161, 70, 24});
    text(Pole::PocetOJ, "Text11", {x + 74, 161, 86, 24});
    tlacitko(TlacitkoOkna::VysvetleniPoctu, {x + 164, 160, 24, 26});
    // The three date rows are 30 px apart. Each row holds an offset field 44 px wide at x and a
    // date field 88 px wide at x+48, followed by three word labels.
    const std::array<Radek, 3> radky = {{{Pole::PosunDodani, Popisek::Dodani, 194},
                                         {Pole::PosunVyroby, Popisek::Vyroba, 224},
                                         {Pole::PosunTrvanlivosti, Popisek::Trvanlivost, 254}}};
    const std::array<std::pair<Pole, const char*>, 3> datumy = {
        {{Pole::DatumDodani, "Text10"},
         {Pole::DatumVyroby, "Text8"},
         {Pole::DatumTrvanlivosti, "Text9"}}};
    // The names are indexed by row k: 0 delivery, 1 production, 2 shelf life, matching radky and
    // datumy.
    const char* jmenaOffsetu[] = {"Text5", "Text3", "Text7"};
    const char* jmenaPopisku[] = {"Label5", "Label4", "Label9"};
    for (size_t k = 0; k < 3; ++k) {
        popisek(radky[k].popisek, jmenaPopisku[k], {levyOkraj, radky[k].y + 3, sloupecPoli, 20});
        text(radky[k].pole, jmenaOffsetu[k], {x, radky[k].y, 44, 24});
        text(datumy[k].first, datumy[k].second, {x + 48, radky[k].y, 88, 24});
        for (size_t i = 0; i < 3; ++i) {
            auto* l = new QLabel(this);
            // The index is k+3*i; for example, row 1, word 2 becomes Label16_7, the same number
            // eventFilter passes to KlikNaSlova.
            l->setObjectName(QStringLiteral("Label16_%1").arg(k + 3 * i));
            // A click on the words goes into the row's offset field.
            l->installEventFilter(this);
            m_slova[k][i] = l;
        }
    }

    // Placeholders over the empty optional fields.
    const auto zastupce = [&](Popisek p, const char* jmeno, Pole pole) {
        // A placeholder is inset 3 px at the sides and 2 px at the top and bottom inside its
        // field. It reads the field's geometry, so it must be created after that field. Being in
        // m_popisky, a click on it goes to KlikNaZastupce.
        QLabel* l = popisek(p, jmeno, m_pole.value(pole)->geometry().adjusted(3, 2, -3, -2));
        l->setStyleSheet(QStringLiteral("color:grey;background:white"));
        l->setCursor(Qt::IBeamCursor);
        l->installEventFilter(this);
    };
    zastupce(Popisek::ZastupceObjednavky, "Label12", Pole::Objednavka);
    zastupce(Popisek::ZastupceDodacihoListu, "Label13", Pole::DodaciList);
    zastupce(Popisek::ZastupceSarze, "Label14", Pole::Sarze);

    // Preparing, printing, the zoom and the progress of long jobs.
    tlacitko(TlacitkoOkna::Storno, {levyOkraj, 294, 74, 32});
    // The main button shares its place with Storno; Vykresli sets its left edge and width from the
    // preview on every redraw.
    tlacitko(TlacitkoOkna::Hlavni, {levyOkraj, 294, 315, 32});
    // While the editor is open its notice stands where the print controls were; a click
    // brings the editor forward.
    m_picture4 = new QLabel(UpozorneniEditoru, this);
    // The editor notice covers the same rectangle as the main button; Vykresli shows one or the
    // other.
    m_picture4->setObjectName(QStringLiteral("Picture4"));
    m_picture4->setGeometry(levyOkraj, 294, 315, 32);
    m_picture4->setFrameShape(QFrame::Box);
    m_picture4->setAlignment(Qt::AlignCenter);
    m_picture4->setWordWrap(true);
    m_picture4->setCursor(Qt::PointingHandCursor);
    m_picture4->hide();
    m_picture4->installEventFilter(this);
    tlacitko(TlacitkoOkna::Priblizeni, {levyOkraj, 330, 315, 26});
    // The preview's labels as a PDF for a customer or another printer (also Ctrl+S).
    tlacitko(TlacitkoOkna::UlozitPdf, {levyOkraj, 360, 315, 26});
    auto* ulozitPdf = new QShortcut(QKeySequence::Save, this);
    connect(ulozitPdf, &QShortcut::activated, this,
            [this] { Bezpecne([this] { m_logika.UlozitPdf(); }); });
    m_prubeh = new QProgressBar(this);
    m_prubeh->setObjectName(QStringLiteral("Prubeh"));
    // The progress bar lies over the top of the zoom button and is shown only while a long job
    // runs.
    m_prubeh->setGeometry(levyOkraj, 330, 315, 12);
    m_prubeh->setTextVisible(false);
    m_prubeh->hide();

    // The register frame and the bottom panel.
    m_frame1 = new QGroupBox(QStringLiteral("Evidence"), this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setFlat(true);
    m_frame1->resize(sirkaSloupce, 38);
    // The register buttons are positioned relative to the group box, below its title.
    tlacitko(TlacitkoOkna::Skrtnout, {0, 16, 64, 22}, m_frame1);
    tlacitko(TlacitkoOkna::Aktualni, {67, 16, 64, 22}, m_frame1);
    tlacitko(TlacitkoOkna::Archiv, {134, 16, 54, 22}, m_frame1);
    // The register search opens a window of its own, beside the main one (also Ctrl+F).
    auto* hledat = new QPushButton(QStringLiteral("Hledat v evidenci"), m_frame1);
    hledat->setObjectName(QStringLiteral("HledatVEvidenci"));
    hledat->setGeometry(191, 16, 121, 22);
    hledat->setToolTip(QStringLiteral("Klávesová zkratka: Ctrl+F"));
    connect(hledat, &QPushButton::clicked, this, &OknoVardeku::UkazHledani);
    auto* zkratka = new QShortcut(QKeySequence::Find, this);
    connect(zkratka, &QShortcut::activated, this, &OknoVardeku::UkazHledani);
    m_picture1 = new QFrame(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->resize(sirkaSloupce, 28);
    tlacitko(TlacitkoOkna::EditorDatabaze, {0, 0, 110, 26}, m_picture1);
    tlacitko(TlacitkoOkna::WeboveStranky, {114, 0, 110, 26}, m_picture1);
    tlacitko(TlacitkoOkna::Napoveda, {228, 0, 84, 26}, m_picture1);

    // The preview panel with the browser; the panel clips the browser's own border.
    m_ramecek = new QFrame(this);
    m_ramecek->setObjectName(QStringLiteral("Shape1"));
    m_ramecek->setFrameShape(QFrame::Box);
    m_picture2 = new QFrame(this);
    m_picture2->setObjectName(QStringLiteral("Picture2"));
    // The browser is moved 2 px up and to the left inside its panel, and the panel clips what lies
    // outside, which hides the browser's own border.
    m_web.Pohled()->setParent(m_picture2);
    m_web.Pohled()->setObjectName(QStringLiteral("webTisk"));
    m_web.Pohled()->move(-2, -2);

    // clang-format off
    const QList<std::pair<TlacitkoOkna, const char*>> tipy = {
        {TlacitkoOkna::Hlavni, "Enter"},
        {TlacitkoOkna::Storno, "Esc"},
        {TlacitkoOkna::Napoveda, "F1"},
        {TlacitkoOkna::Archiv, "F2"},
        {TlacitkoOkna::Aktualni, "F3"},
        {TlacitkoOkna::EditorDatabaze, "F4"},
        {TlacitkoOkna::Obnovit, "F5"},
        {TlacitkoOkna::Skrtnout, "F8"},
        {TlacitkoOkna::WeboveStranky, "F9"},
        {TlacitkoOkna::UlozitPdf, "Ctrl+S"},
    };
    // clang-format on
    for (const auto& [t, klavesa] : tipy) {
        // B(t) is used here and below, so every button named in the two lists must already exist.
        B(t)->setToolTip(QStringLiteral("Klávesová zkratka: ") + QString::fromLatin1(klavesa));
    }
    const QList<std::pair<TlacitkoOkna, std::function<void()>>> akce = {
        {TlacitkoOkna::Hlavni, [this] { m_logika.PripravitNeboTisknout(); }},
        {TlacitkoOkna::Skrtnout, [this] { m_logika.Skrtnout(); }},
        {TlacitkoOkna::Storno, [this] { m_logika.Storno(); }},
        {TlacitkoOkna::Aktualni, [this] { m_logika.Aktualni(); }},
        {TlacitkoOkna::Archiv, [this] { m_logika.Archiv(); }},
        {TlacitkoOkna::Napoveda, [this] { m_logika.Napoveda(); }},
        {TlacitkoOkna::Priblizeni, [this] { m_logika.Priblizeni(); }},
        {TlacitkoOkna::WeboveStranky, [this] { m_logika.WeboveStranky(); }},
        {TlacitkoOkna::Obnovit, [this] { m_logika.formular().ObnovSarzi(); }},
        {TlacitkoOkna::EditorDatabaze, [this] { m_logika.EditorDatabaze(); }},
        {TlacitkoOkna::VysvetleniPoctu, [this] { m_logika.formular().VysvetliPocty(); }},
        {TlacitkoOkna::UlozitPdf, [this] { m_logika.UlozitPdf(); }},
    };
    for (const auto& [t, a] : akce) {
        // a = a copies the action into the connection: the list is local and is gone when this
        // function returns.
        connect(B(t), &QPushButton::clicked, this, [this, a = a] { Bezpecne(a); });
    }
    // Raised so that the main button lies above Storno, which occupies the same place.
    B(TlacitkoOkna::Hlavni)->raise();

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(5000);
    m_timer1->setSingleShot(true);

    // The window starts at 1000 by 720 and can be made no smaller than the minimum.
    setMinimumSize(MinimalniSirkaOkna, MinimalniVyskaOkna);
    resize(1000, 720);
}

QLineEdit* OknoVardeku::Text(Pole pole) const
{
    // Returns null for the combo boxes and for any field not registered.
    return qobject_cast<QLineEdit*>(m_pole.value(pole));
}

Pole OknoVardeku::PoleWidgetu(const QWidget* widget) const
{
    for (auto it = m_pole.cbegin(); it != m_pole.cend(); ++it) {
        // A registered widget or any widget inside it counts, for example a combo box's inner
        // parts. A null or unregistered widget gives Pole::Zadne.
        if (it.value() == widget || (widget && it.value()->isAncestorOf(widget)))
            return it.key();
    }
    return Pole::Zadne;
}

void OknoVardeku::FokusZmenen(QWidget*, QWidget* novy)
{
    // Showing, hiding or disabling controls during Vykresli can move focus, which is not the
    // operator's doing and is not reported. Focus in the editor or search window is ignored as
    // well.
    if (m_vykresluji || !novy || novy->window() != this)
        return;
    Bezpecne([&] { m_logika.formular().Fokus(PoleWidgetu(novy)); });
}

void OknoVardeku::PoNacteni()
{
    setWindowTitle(m_logika.Titulek());
    // The stored place is in twips and is divided by 15 here; 15000 twips wide gives 1000 px.
    if (const auto& poloha = m_logika.obnovenaPoloha()) {
        setGeometry(poloha->vlevo / twipuNaPixel, poloha->nahore / twipuNaPixel,
                    poloha->sirka / twipuNaPixel, poloha->vyska / twipuNaPixel);
    }
    // The last dialog's state: 1 minimised, 2 maximised; the place above stays the normal one.
    if (const auto& stav = m_logika.obnovenyStavOkna(); stav && *stav == 2)
        setWindowState(Qt::WindowMaximized);
    else if (stav && *stav == 1)
        setWindowState(Qt::WindowMinimized);
    // The first redraw and layout follow after the geometry and state are set, because Rozvrhni
    // needs the final size.
    Vykresli();
    Rozvrhni();
}

void OknoVardeku::Vykresli()
{
    // While this flag is set, FokusZmenen ignores focus moves caused by the redraw.
    m_vykresluji = true;
    const FormularUlohy& f = m_logika.formular();
    const NahledTisku& n = m_logika.nahled();
    const bool povolen = n.formularPovolen();

    for (auto it = m_pole.cbegin(); it != m_pole.cend(); ++it) {
        NastavPovoleni(it.value(), povolen);
        QLineEdit* t = qobject_cast<QLineEdit*>(it.value());
        if (!t)
            continue;
        const StavPole& s = f.pole(it.key());
        // A maxDelka of 0 or less means no limit; 32767 is the line edit's own default length.
        NastavPole(t, s.text, s.maxDelka > 0 ? s.maxDelka : 32767);
        NastavViditelnost(t, s.viditelne);
    }
    for (auto it = m_popisky.cbegin(); it != m_popisky.cend(); ++it) {
        const StavPopisku& s = f.popisek(it.key());
        NastavPopisek(it.value(), s.text);
        NastavTip(it.value(), s.tip);
        NastavViditelnost(it.value(), s.viditelny);
        // Captions grey while a job composes, as the form is then closed.
        NastavPovoleni(it.value(), povolen);
    }
    for (int k = 0; k < 3; ++k) {
        const SlovaRadku& s = f.slova(k);
        const QStringList casti = {s.slova.smer, s.slova.pocet, s.slova.podstatne};
        const QLineEdit* datum = Text(k == 0   ? Pole::DatumDodani
                                      : k == 1 ? Pole::DatumVyroby
                                               : Pole::DatumTrvanlivosti);
        // The three words of a row follow its date field, starting 6 px to its right; each next
        // word overlaps the previous one by 1 px.
        int x = datum->geometry().right() + 6;
        for (qsizetype i = 0; i < 3; ++i) {
            QLabel* l = m_slova[static_cast<size_t>(k)][static_cast<size_t>(i)];
            if (l->text() != casti[i]) {
                l->setText(casti[i]);
                l->adjustSize();
            }
            const QPoint misto(x, datum->y() + 4);
            if (l->pos() != misto)
                l->move(misto);
            x += l->width() - 1;
            NastavViditelnost(l, s.viditelne);
        }
    }

    // A list is refilled only when its texts differ, since clear() also resets the current item.
    // The index is then set on its own, and -1 leaves nothing selected.
    const auto naplnSeznam = [](QComboBox* c, const QStringList& texty, int vybrany) {
        QStringList stavajici;
        for (int i = 0; i < c->count(); ++i)
            stavajici << c->itemText(i);
        if (stavajici != texty) {
            c->clear();
            c->addItems(texty);
        }
        if (c->currentIndex() != vybrany)
            c->setCurrentIndex(vybrany);
    };
    QStringList odberatele, vyrobky;
    for (const PolozkaOdberatele& p : f.seznamOdberatelu())
        odberatele << p.text;
    for (const PolozkaVyrobku& p : f.seznamVyrobku())
        vyrobky << p.text;
    naplnSeznam(m_combo2, odberatele, f.vybranyOdberatel());
    naplnSeznam(m_combo1, vyrobky, f.vybranyVyrobek());

    const auto nastavTlacitko = [](QPushButton* b, const QString& text) {
        if (b->text() != text)
            b->setText(text);
    };
    // The batch and help buttons take their captions from the form, the others from the
    // preview states.
    for (int i = 1; i <= static_cast<int>(TlacitkoOkna::UlozitPdf); ++i) {
        const auto t = static_cast<TlacitkoOkna>(i);
        QPushButton* b = B(t);
        // Of all the buttons, only Obnovit and VysvetleniPoctu take their caption from the form.
        // Their enabled state still comes from the preview, like every button's.
        nastavTlacitko(b, t == TlacitkoOkna::Obnovit ? f.popisek(Popisek::Obnovit).text
                          : t == TlacitkoOkna::VysvetleniPoctu
                              ? f.popisek(Popisek::VysvetleniPoctu).text
                              : n.tlacitko(t).popisek);
        NastavPovoleni(b, n.tlacitko(t).povoleno);
    }
    NastavViditelnost(B(TlacitkoOkna::Obnovit), f.popisek(Popisek::Obnovit).viditelny);
    NastavViditelnost(B(TlacitkoOkna::Hlavni), !n.editorOtevren());
    NastavViditelnost(B(TlacitkoOkna::Storno), !n.editorOtevren());
    NastavViditelnost(m_picture4, n.editorOtevren());
    // While the editor is open, Enter selects the editor button, which brings the editor forward.
    if (B(TlacitkoOkna::EditorDatabaze)->isDefault() != n.editorOtevren())
        B(TlacitkoOkna::EditorDatabaze)->setDefault(n.editorOtevren());
    const bool vychozi = !n.editorOtevren() &&
                         (n.stav() == StavNahledu::Priprava || n.stav() == StavNahledu::Nahled);
    if (B(TlacitkoOkna::Hlavni)->isDefault() != vychozi)
        B(TlacitkoOkna::Hlavni)->setDefault(vychozi);
    // The preview gives the main button's left edge and width in twips; 240 twips gives 16 px.
    const int levy = n.levyOkrajHlavnihoTlacitka() / twipuNaPixel;
    const QRect misto(levy, B(TlacitkoOkna::Hlavni)->y(), n.sirkaHlavnihoTlacitka() / twipuNaPixel,
                      B(TlacitkoOkna::Hlavni)->height());
    if (B(TlacitkoOkna::Hlavni)->geometry() != misto)
        B(TlacitkoOkna::Hlavni)->setGeometry(misto);
    m_vykresluji = false;
}

void OknoVardeku::Rozvrhni()
{
    // A minimised or hidden window has no size worth laying out.
    if (isMinimized() || !isVisible())
        return;
    VstupRozvrzeni v;
    v.sirka = width();
    v.vyska = height();
    v.maximalizovano = isMaximized();
    v.priblizeno = m_logika.nahled().priblizeno();
    v.stranaEtiket = m_web.Titulek() == TitulekEtiket;
    v.vyskaPanelu = m_picture1->height();
    const Rozvrzeni r = ::Rozvrhni(v);
    if (r.sirka != width() || r.vyska != height()) {
        resize(r.sirka, r.vyska);
        // The resize raises resizeEvent, which calls Rozvrhni again with the size the layout asked
        // for.
        return; // the resize lays the window out again
    }
    m_combo2->resize(SirkaKOkraji(m_combo2->x(), r.sirka), m_combo2->height());
    m_combo1->resize(SirkaKOkraji(m_combo1->x(), r.sirka), m_combo1->height());
    m_picture2->setGeometry(v.levyOkrajNahledu, v.horniOkrajNahledu, r.sirkaNahledu,
                            r.vyskaNahledu);
    m_web.Pohled()->resize(r.sirkaProhlizece, r.vyskaProhlizece);
    // The frame starts one pixel above and left of the preview panel, so its line surrounds the
    // panel.
    m_ramecek->setGeometry(v.levyOkrajNahledu - 1, v.horniOkrajNahledu - 1, r.sirkaRamecku,
                           r.vyskaRamecku);
    B(TlacitkoOkna::Priblizeni)->setVisible(r.priblizeniViditelne);
    // The page zoom is set only when the layout returns one.
    if (r.zvetseniStranky)
        m_web.NastavZvetseni(*r.zvetseniStranky);
    m_picture1->move(levyOkraj, r.horniOkrajPanelu);
    m_frame1->move(levyOkraj, r.horniOkrajEvidence);
}

void OknoVardeku::resizeEvent(QResizeEvent* udalost)
{
    QWidget::resizeEvent(udalost);
    Rozvrhni();
}

void OknoVardeku::changeEvent(QEvent* udalost)
{
    QWidget::changeEvent(udalost);
    if (udalost->type() == QEvent::WindowStateChange)
        Rozvrhni();
}

void OknoVardeku::closeEvent(QCloseEvent* udalost)
{
    // Once the end has started, the window closes without asking anything.
    if (m_konci) {
        udalost->accept();
        return;
    }
    // The editor closes first; when it stays open (Cancel, or a save that failed) so does
    // the program.
    bool editorZavren = true;
    Bezpecne([&] { editorZavren = m_logika.ZavriEditor(); });
    // If ZavriEditor ended the program, m_konci is set and the window closes anyway.
    if (!editorZavren && !m_konci) {
        udalost->ignore();
        return;
    }
    // The normal geometry is the restored place of a maximised or minimised window, so the next
    // start reopens it there. For example, 1000 px is stored as 15000 twips, and the state codes 1
    // and 2 are the ones PoNacteni reads.
    const QRect normalni = normalGeometry().isValid() ? normalGeometry() : geometry();
    const int stav = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    Bezpecne([&] {
        m_logika.Ukonci({normalni.x() * twipuNaPixel, normalni.y() * twipuNaPixel,
                         normalni.width() * twipuNaPixel, normalni.height() * twipuNaPixel},
                        stav);
    });
    udalost->accept();
}

bool OknoVardeku::eventFilter(QObject* objekt, QEvent* udalost)
{
    // A click on the editor notice does what the editor button does and goes no further.
    if (udalost->type() == QEvent::MouseButtonPress && objekt == m_picture4) {
        Bezpecne([this] { m_logika.EditorDatabaze(); });
        return true;
    }
    if (udalost->type() == QEvent::MouseButtonPress) {
        for (auto it = m_popisky.cbegin(); it != m_popisky.cend(); ++it) {
            // Captions and placeholders respond to a click only while the form is open; otherwise
            // the click falls through to normal handling.
            if (it.value() == objekt && m_logika.nahled().formularPovolen()) {
                const Popisek p = it.key();
                Bezpecne([&] { m_logika.formular().KlikNaZastupce(p); });
                return true;
            }
        }
        for (size_t k = 0; k < 3; ++k) {
            for (size_t i = 0; i < 3; ++i) {
                if (m_slova[k][i] == objekt && m_logika.nahled().formularPovolen()) {
                    Bezpecne([&] { m_logika.formular().KlikNaSlova(static_cast<int>(k + 3 * i)); });
                    return true;
                }
            }
        }
    }
    if (udalost->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objekt, udalost);
    auto* klavesa = static_cast<QKeyEvent*>(udalost);
    auto* widget = qobject_cast<QWidget*>(objekt);
    // Keys aimed at the editor or search windows pass untouched.
    if (!widget || widget->window() != this)
        return QWidget::eventFilter(objekt, udalost);

    // The window sees its keys before its controls.
    const int k = klavesa->key();
    // The whole range F1–F9 is offered to the logic, and a key it does not handle returns false
    // and continues.
    const bool funkcni = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape ||
                         (k >= Qt::Key_F1 && k <= Qt::Key_F9);
    // An open list keeps its own Enter and Esc; a closed one passes them to the window.
    const auto* seznam = qobject_cast<QComboBox*>(objekt);
    // An open drop-down list keeps Enter and Esc for itself; a closed one passes them to the
    // window.
    const bool seznamOtevren = seznam && seznam->view() && seznam->view()->isVisible();
    if (funkcni && !seznamOtevren) {
        bool vyrizeno = false;
        Bezpecne([&] { vyrizeno = m_logika.Klavesa(k); });
        if (vyrizeno)
            return true;
    }
    QLineEdit* t = qobject_cast<QLineEdit*>(objekt);
    const Pole pole = t ? PoleWidgetu(t) : Pole::Zadne;
    if (pole == Pole::Zadne)
        return QWidget::eventFilter(objekt, udalost);
    FormularUlohy& f = m_logika.formular();
    bool spotrebovano = false;
    // The form receives where the selection starts, or the caret position when nothing is
    // selected, and how long the selection is.
    const int zacatek = t->hasSelectedText() ? t->selectionStart() : t->cursorPosition();
    Bezpecne([&] {
        spotrebovano = f.Klavesa(pole, k, zacatek, static_cast<int>(t->selectedText().size()));
    });
    if (spotrebovano)
        return true;
    const QString znaky = klavesa->text();
    // Ctrl with a letter is a shortcut of the field (Ctrl+A selects all), never a character;
    // Ctrl with Alt is AltGr on some keyboards, which does type characters.
    const bool zkratka =
        (klavesa->modifiers() & Qt::ControlModifier) && !(klavesa->modifiers() & Qt::AltModifier);
    // ZnakKlavesy decides each printable character. A null character swallows the key. A different
    // character is inserted in its place, replacing any selection, and is reported to the form.
    // The same character is typed by the field as usual.
    if (!zkratka && znaky.size() == 1 && znaky[0].isPrint()) {
        const QChar propusteny = f.ZnakKlavesy(pole, znaky[0]);
        if (propusteny.isNull())
            return true;
        if (propusteny != znaky[0]) {
            t->insert(QString(propusteny));
            Bezpecne([&] { f.ZmenaTextu(pole, t->text()); });
            return true;
        }
    }
    return QWidget::eventFilter(objekt, udalost);
}
