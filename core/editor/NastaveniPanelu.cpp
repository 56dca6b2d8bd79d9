/*
 * Limits a typed settings value to a range, keeping the operator's own trimmed text whenever it
 * already lies inside it, so a valid entry is not reformatted.
 */
#include "editor/NastaveniPanelu.h"

#include "editor/HodnotyEditoru.h"

#include <cmath>

namespace {

QString Omez(const QString& text, const QString& predchozi, double od, double do_)
{
    const QString t = text.trimmed();
    const std::optional<double> hodnota = HodnotaCisla(t);
    // A text with no number, or NaN, leaves the field at its previous value.
    if (!hodnota || std::isnan(*hodnota))
        return predchozi;
    if (*hodnota < od)
        return TextCisla(od);
    if (*hodnota > do_)
        return TextCisla(do_);
    return t;
}

} // namespace

QString OmezHmotnostPalety(const QString& text, const QString& predchozi)
{
    return Omez(text, predchozi, 0, 100);
}

QString OmezEtiketNaPaletu(const QString& text, const QString& predchozi)
{
    return Omez(text, predchozi, 1, 12);
}
