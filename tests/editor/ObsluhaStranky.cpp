/*
 * Drives the editor's web page from tests. JsEditoru runs a script through the window's web view
 * and spins the event loop until the callback has stored the result or the limit passes.
 * PockejNaEditor repeats such a script until the body has the 'pripraven' class. KlikVEditoru asks
 * the page for an element's centre and sends a mouse click there.
 */
#include "ObsluhaStranky.h"

#include "app/ui/OknoEditoru.h"

#include <QTest>
#include <QWebEngineView>

namespace {
// Chromium starts its processes with the first page; later answers take milliseconds.
constexpr int Limit = 30000;
} // namespace

QVariant JsEditoru(OknoEditoru& okno, const QString& js)
{
    QVariant vysledek;
    bool hotovo = false;
    okno.web().Vyhodnot(js, [&](const QVariant& v) {
        vysledek = v;
        hotovo = true;
    });
    // On timeout only a warning is printed and an invalid QVariant is returned, so the caller sees
    // an empty value and the test goes on.
    if (!QTest::qWaitFor([&] { return hotovo; }, Limit))
        qWarning("no answer to %s", qPrintable(js));
    return vysledek;
}

bool PockejNaEditor(OknoEditoru& okno)
{
    return QTest::qWaitFor(
        [&] {
            return JsEditoru(okno, QStringLiteral("!!document.body && "
                                                  "document.body.classList.contains('pripraven')"))
                .toBool();
        },
        Limit);
}

void KlikVEditoru(OknoEditoru& okno, const QString& prvek, Qt::KeyboardModifiers klavesy)
{
    const QVariantList stred =
        JsEditoru(okno, QStringLiteral("(function(e) { e.scrollIntoView({block: 'center'}); "
                                       "const r = e.getBoundingClientRect(); return [r.left + "
                                       "r.width / 2, r.top + r.height / 2]; })(%1)")
                            .arg(prvek))
            .toList();
    // If the expression finds no element, the script throws and the result is not a two-value
    // list, so the test stops here.
    QVERIFY2(stred.size() == 2, qPrintable(prvek));
    QTest::mouseClick(okno.web().Pohled()->focusProxy(), Qt::LeftButton, klavesy,
                      QPoint(qRound(stred[0].toDouble()), qRound(stred[1].toDouble())));
}
