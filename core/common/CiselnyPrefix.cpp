/*
 * Reads the leading decimal number of a text by hand, summing whole digits and then place-valued
 * decimals, with blanks allowed anywhere inside it and no regard to the locale.
 */
#include "common/CiselnyPrefix.h"

namespace {

bool JeMezera(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

double CiselnyPrefix(QStringView text)
{
    qsizetype i = 0;
    const auto preskocMezery = [&] {
        while (i < text.size() && JeMezera(text[i]))
            ++i;
    };
    preskocMezery();
    double znamenko = 1;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        znamenko = text[i] == u'-' ? -1 : 1;
        ++i;
    }
    double hodnota = 0;
    double rad = 0; // 0 before the point; then 0.1, 0.01, …
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (JeMezera(c))
            continue;
        // A second point fails this test, since rad is nonzero once a point is read, and so ends
        // the number: " -1 2.5.3kg" reads 12.5, negated to -12.5.
        if (c == u'.' && rad == 0) {
            rad = 0.1;
        } else if (c >= u'0' && c <= u'9') {
            if (rad == 0) {
                hodnota = hodnota * 10 + (c.unicode() - u'0');
            } else {
                hodnota += rad * (c.unicode() - u'0');
                rad /= 10;
            }
        } else {
            break;
        }
    }
    return znamenko * hodnota;
}
