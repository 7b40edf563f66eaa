#include "numtext/numtext.h"

#include <QRegularExpression>

#include <QLocale>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// 180 / pi as an 80-bit constant.
constexpr long double DegreesPerRadian = 57.29577951308232088L;

// The digits of n, at least places of them (zeros in front).
std::string digitsOf(std::uint64_t n, int places)
{
    char buffer[24];
    int at = sizeof buffer;
    do {
        buffer[--at] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0 || static_cast<int>(sizeof buffer) - at < places);
    return std::string(buffer + at, buffer + sizeof buffer);
}

// magnitude · 10^places rounded to a whole number, ties to even, exactly:
// the 64-bit mantissa times the power of ten fits in 128 bits for the
// places used here (at most 17, magnitude below 10^17).
std::uint64_t scaledRounded(long double magnitude, int places)
{
    int exponent = 0;
    const long double fraction = std::frexp(magnitude, &exponent); // in [0.5, 1)
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    std::uint64_t power = 1;
    for (int i = 0; i < places; ++i)
        power *= 10;
    __extension__ using Wide = unsigned __int128;
    const Wide product = Wide(mantissa) * power;
    const int shift = 64 - exponent; // magnitude = mantissa · 2^-shift
    if (shift <= 0)
        return static_cast<std::uint64_t>(product << -shift);
    if (shift >= 128)
        return 0; // below half a unit
    const Wide whole = product >> shift;
    const Wide rest = product - (whole << shift);
    const Wide half = Wide(1) << (shift - 1);
    const bool up = rest > half || (rest == half && (whole & 1) != 0);
    return static_cast<std::uint64_t>(whole + up);
}

// The magnitude as an exact decimal digit string: 17 places below 10,
// 18 significant digits otherwise, rounded to nearest with ties to even
// (glibc's printf rounds the exact binary value that way).
// Returns the integer digits and the fraction digits separately.
void magnitudeDigits(long double magnitude, std::string &whole, std::string &fraction)
{
    constexpr std::uint64_t Places17 = 100000000000000000ull;
    if (magnitude < 10.0L) {
        const std::uint64_t scaled = scaledRounded(magnitude, 17);
        whole = digitsOf(scaled / Places17, 1);
        fraction = digitsOf(scaled % Places17, 17);
        return;
    }
    int exponent = 1; // of the leading digit
    std::string digits;
    if (magnitude < 1e17L) { // powers of ten up to 10^27 are exact in long double
        long double power = 100.0L;
        while (magnitude >= power) {
            power *= 10;
            ++exponent;
        }
        std::uint64_t scaled = scaledRounded(magnitude, 17 - exponent);
        if (scaled == 10 * Places17) { // rounded up to the next power of ten
            scaled = Places17;
            ++exponent;
        }
        digits = digitsOf(scaled, 18);
    } else {
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);
        const std::string text(buffer);
        const auto exponentAt = text.find('e');
        exponent = std::stoi(text.substr(exponentAt + 1));
        digits = text.substr(0, 1) + text.substr(2, exponentAt - 2); // 18 digits
    }
    if (exponent + 1 >= static_cast<int>(digits.size())) {
        whole = digits + std::string(exponent + 1 - digits.size(), '0');
        fraction.clear();
    } else {
        whole = digits.substr(0, exponent + 1);
        fraction = digits.substr(exponent + 1);
    }
}

// Adds one unit in the last place of a digit string; may grow it by a digit.
void incrementDigits(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

QString nonFiniteText(long double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

QLocale numberLocale()
{
    const QLocale set;
    return set.language() == QLocale::C ? QLocale(QLocale::German, QLocale::Germany) : set;
}

QString DecimalText(long double value, int width, int decimals)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    decimals = std::max(decimals, 0);

    std::string whole, fraction;
    magnitudeDigits(std::fabs(value), whole, fraction);
    if (static_cast<int>(fraction.size()) < decimals)
        fraction.append(decimals - fraction.size(), '0');

    // Cut after the requested decimals; the first cut digit decides.
    const bool roundUp = static_cast<int>(fraction.size()) > decimals && fraction[decimals] >= '5';
    std::string kept = whole + fraction.substr(0, decimals);
    if (roundUp)
        incrementDigits(kept);
    const std::size_t wholeLength = kept.size() - decimals;

    std::string text = std::signbit(value) ? "-" : "";
    text += kept.substr(0, wholeLength);
    if (decimals > 0)
        // Appended piece by piece: GCC 12 at -O3 wrongly warns of an
        // overlapping copy (-Wrestrict) in the operator+ that inserts at the front.
        text.append(1, '.').append(kept, wholeLength);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, width - text.size(), ' ');

    if (decimals > 0) {
        while (text.size() > 1 && text.back() == '0')
            text.pop_back();
        if (text.size() > 1 && text.back() == '.')
            text.pop_back();
    }
    if (text == "-0")
        text = "0";
    const auto point = text.find('.');
    if (point != std::string::npos)
        text[point] = numberLocale().decimalPoint().front().toLatin1();
    return QString::fromLatin1(text);
}

QString DegreeText(long double radians, int width, int decimals)
{
    return DecimalText(radians * DegreesPerRadian, width, decimals);
}

int TextToInt(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    bool hex = false;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    if (i >= n)
        return 0;

    if (hex) {
        std::uint32_t pattern = 0;
        int significant = 0;
        for (; i < n; ++i) {
            const int digit = hexValue(text[i]);
            if (digit < 0)
                return 0;
            if (significant > 0 || digit > 0)
                ++significant;
            if (significant > 8)
                return 0;
            pattern = pattern << 4 | static_cast<std::uint32_t>(digit);
        }
        const auto value = static_cast<std::int32_t>(pattern);
        // Negating the 32-bit pattern wraps, as the pattern itself does.
        return negative ? static_cast<std::int32_t>(0u - pattern) : value;
    }

    std::int64_t value = 0;
    for (; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u < '0' || u > '9')
            return 0;
        value = value * 10 + (u - '0');
        if (value > std::int64_t{1} << 31)
            return 0;
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX || value < INT32_MIN)
        return 0;
    return static_cast<int>(value);
}

QString withUnitsKept(const QString &text)
{
    static const QRegularExpression numberThenUnit(QStringLiteral("(\\d) (mm²|mm|cm²|cm|m²|m|°)(?!\\w)"));
    return QString(text).replace(numberThenUnit, QStringLiteral("\\1\u00A0\\2"));
}
