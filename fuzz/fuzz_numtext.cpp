// Number text: any bytes as a script number; any double, width and decimals
// as a German decimal text, whose form is checked for finite values.
#include "numtext/numtext.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The text C's printf gives for all 17 decimals below 10 or 18 significant
// digits above, trimmed and with a comma: what DecimalText must show for
// 17 decimals, whichever way it finds the digits.
QString printfDigits(long double magnitude)
{
    char text[256];
    if (magnitude < 10) {
        std::snprintf(text, sizeof text, "%.17Lf", magnitude);
    } else {
        char scientific[64];
        std::snprintf(scientific, sizeof scientific, "%.17Le", magnitude);
        const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
        std::snprintf(text, sizeof text, "%.*Lf", std::max(0, 17 - exponent), magnitude);
    }
    QString result = QString::fromLatin1(text);
    if (result.contains(u'.')) {
        while (result.endsWith(u'0'))
            result.chop(1);
        if (result.endsWith(u'.'))
            result.chop(1);
    }
    return result.replace(u'.', u',');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TextToInt(QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    TextToInt(QString::fromLatin1(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));

    if (size < sizeof(double) + 2)
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const int width = 1 + data[sizeof value] % 255;
    const int decimals = data[sizeof value + 1] % 20;
    const QString text = DecimalText(value, width, decimals);
    const QString degrees = DegreeText(value, width, decimals);
    if (!std::isfinite(value) || std::fabs(value) >= 1e18)
        return 0;
    // Width 1 never adds blanks; other widths may put blanks in front.
    static const QRegularExpression form(QStringLiteral("^ *-?[0-9]+(,[0-9]*[1-9])?$"));
    if (!form.match(text).hasMatch() || text == QLatin1String("-0") || (width == 1 && text.startsWith(u' ')))
        std::abort();
    if (std::fabs(value * 57.29577951308232) < 1e18 && !form.match(degrees).hasMatch())
        std::abort();
    const long double magnitude = std::fabs(static_cast<long double>(value));
    if (magnitude < 1e17L && DecimalText(magnitude, 1, 17) != printfDigits(magnitude))
        std::abort();
    return 0;
}
