/*
 * Plays the operator's side of message boxes and prompts for tests. The test queues expectations
 * with expectMessage and expectPrompt and may chain answer to choose the reply. Zprava and
 * ZadejHodnotu log every box and prompt they see, and they consume the front of the queue only on
 * an exact match, in order. A mismatch or an empty queue fails the running test once through
 * Neocekavane and answers as a cautious operator would. The destructor reports expectations left
 * over, and allAnswered tells whether the script ran out without surprises.
 */
#include "ScriptedObsluha.h"

#include <QTest>

namespace {

QString Popis(const ScriptedObsluha::VidenaZprava& z)
{
    return QStringLiteral("message box \"%1\" (caption \"%2\", %3, %4)")
        .arg(z.text, z.titulek, JmenoIkony(z.ikona), JmenoTlacitek(z.tlacitka));
}

QString Popis(const ScriptedObsluha::Dotaz& d)
{
    // The mode is shown as its numeric value.
    return QStringLiteral("prompt \"%1\" (title \"%2\", default \"%3\", mode %4, %5, help \"%6\")")
        .arg(d.otazka, d.titulek, d.vychoziOdpoved)
        .arg(int(d.rezim))
        .arg(d.stornoUkoncuje ? QStringLiteral("cancel ends") : QStringLiteral("cancel returns"))
        .arg(d.napoveda);
}

// The default reply to an expected box is its first button: OK, Yes or Retry.
Tlacitko PrvniTlacitko(Tlacitka tlacitka)
{
    switch (tlacitka) {
    case Tlacitka::Ok:
    case Tlacitka::OkStorno:
        return Tlacitko::Ok;
    case Tlacitka::AnoNe:
    case Tlacitka::AnoNeStorno:
        return Tlacitko::Ano;
    case Tlacitka::ZnovuStorno:
        return Tlacitko::Znovu;
    }
    // Reached only for a value outside the listed enumerators.
    return Tlacitko::Ok;
}

// What an operator who does not know the question would do: back out where the box allows it.
Tlacitko Ustup(Tlacitka tlacitka)
{
    // OK for an OK-only box, No for Yes/No, and Cancel for every box that has Cancel.
    switch (tlacitka) {
    case Tlacitka::Ok:
        return Tlacitko::Ok;
    case Tlacitka::AnoNe:
        return Tlacitko::Ne;
    default:
        return Tlacitko::Storno;
    }
}

} // namespace

QString JmenoIkony(Ikona ikona)
{
    static const char* const jmena[] = {"no icon", "stop icon", "question icon", "exclamation icon",
                                        "information icon"};
    // Indexes by the enum's underlying value, so the order of the names must follow the enum's
    // declaration order.
    return QString::fromLatin1(jmena[static_cast<int>(ikona)]);
}

QString JmenoTlacitek(Tlacitka tlacitka)
{
    static const char* const jmena[] = {"OK", "OK/Cancel", "Yes/No", "Yes/No/Cancel",
                                        "Retry/Cancel"};
    return QString::fromLatin1(jmena[static_cast<int>(tlacitka)]);
}

ScriptedObsluha::Ocekavani& ScriptedObsluha::Ocekavani::answer(Tlacitko t)
{
    tlacitko = t;
    return *this;
}

ScriptedObsluha::Ocekavani& ScriptedObsluha::Ocekavani::answer(const QString& t)
{
    text = t;
    return *this;
}

ScriptedObsluha::~ScriptedObsluha()
{
    // Left-over answers mean the program skipped a question; report it unless the test has
    // already failed for a reason of its own.
    if (!m_ocekavani.isEmpty() && !QTest::currentTestFailed() && QTest::currentTestFunction()) {
        // Only the first unconsumed expectation is named.
        const Ocekavani& dalsi = m_ocekavani.first();
        QTest::qFail(qPrintable(QStringLiteral("the program never asked the expected ") +
                                (dalsi.jeZprava ? Popis(dalsi.zprava) : Popis(dalsi.dotaz))),
                     __FILE__, __LINE__);
    }
}

ScriptedObsluha::Ocekavani& ScriptedObsluha::expectMessage(const QString& text,
                                                           const QString& titulek, Ikona ikona,
                                                           Tlacitka tlacitka)
{
    Ocekavani o;
    o.zprava = {text, titulek, ikona, tlacitka};
    // A later answer(Tlacitko) overrides this default.
    o.tlacitko = PrvniTlacitko(tlacitka);
    m_ocekavani.append(o);
    // The reference lets answer() chain. Use it before the next expect call, since appending to a
    // QList can move its elements.
    return m_ocekavani.last();
}

ScriptedObsluha::Ocekavani& ScriptedObsluha::expectPrompt(const QString& otazka,
                                                          const QString& titulek, RezimDotazu rezim,
                                                          bool stornoUkoncuje,
                                                          const QString& vychoziOdpoved,
                                                          const QString& napoveda)
{
    // No answer text is set here, so the prompt returns Ocekavani's text unless answer(QString) is
    // chained.
    Ocekavani o;
    o.jeZprava = false;
    o.dotaz = {otazka, titulek, vychoziOdpoved, rezim, stornoUkoncuje, napoveda};
    m_ocekavani.append(o);
    return m_ocekavani.last();
}

bool ScriptedObsluha::allAnswered() const
{
    return m_ocekavani.isEmpty() && !m_neocekavane;
}

void ScriptedObsluha::Neocekavane(const QString& popis)
{
    // Only the first surprise fails the test, to avoid a cascade of reports. The flag then keeps
    // allAnswered false for good.
    if (!m_neocekavane)
        QTest::qFail(qPrintable(popis), __FILE__, __LINE__);
    m_neocekavane = true;
}

Tlacitko ScriptedObsluha::Zprava(const QString& text, const QString& titulek, Ikona ikona,
                                 Tlacitka tlacitka)
{
    const VidenaZprava videna{text, titulek, ikona, tlacitka};
    // Logged before the check, so m_zpravy also holds boxes that did not match.
    m_zpravy.append(videna);
    // On a mismatch the front expectation stays queued, so the next call is compared with it
    // again.
    if (m_ocekavani.isEmpty() || !m_ocekavani.first().jeZprava ||
        !(m_ocekavani.first().zprava == videna)) {
        QString popis = QStringLiteral("unexpected ") + Popis(videna);
        if (!m_ocekavani.isEmpty()) {
            const Ocekavani& dalsi = m_ocekavani.first();
            popis += QStringLiteral("; expected ") +
                     (dalsi.jeZprava ? Popis(dalsi.zprava) : Popis(dalsi.dotaz));
        }
        Neocekavane(popis);
        return Ustup(tlacitka);
    }
    // On a match the expectation is dropped and its button returned.
    return m_ocekavani.takeFirst().tlacitko;
}

QString ScriptedObsluha::ZadejHodnotu(const QString& otazka, const QString& titulek,
                                      const QString& vychoziOdpoved, RezimDotazu rezim,
                                      bool stornoUkoncuje, const QString& napoveda)
{
    const Dotaz videny{otazka, titulek, vychoziOdpoved, rezim, stornoUkoncuje, napoveda};
    m_dotazy.append(videny);
    // A message expected at the front fails a prompt just as a different prompt would.
    if (m_ocekavani.isEmpty() || m_ocekavani.first().jeZprava ||
        !(m_ocekavani.first().dotaz == videny)) {
        QString popis = QStringLiteral("unexpected ") + Popis(videny);
        if (!m_ocekavani.isEmpty()) {
            const Ocekavani& dalsi = m_ocekavani.first();
            popis += QStringLiteral("; expected ") +
                     (dalsi.jeZprava ? Popis(dalsi.zprava) : Popis(dalsi.dotaz));
        }
        Neocekavane(popis);
        // An unexpected prompt gets an empty text.
        return {};
    }
    return m_ocekavani.takeFirst().text;
}
