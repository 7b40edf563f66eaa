#include "numtext/numtext.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// 180 / pi as an 80-bit constant.
constexpr long double DegreesPerRadian = 57.29577951308232088L;

// The magnitude as an exact decimal digit string: 17 places below 10,
// 18 significant digits otherwise, rounded to nearest with ties to even
// (glibc's printf rounds the exact binary value that way).
// Returns the integer digits and the fraction digits separately.
void magnitudeDigits(long double magnitude, std::string &whole, std::string &fraction)
{
    char buffer[128];
    if (magnitude < 10.0L) {
        std::snprintf(buffer, sizeof buffer, "%.17Lf", magnitude);
        const std::string text(buffer);
        const auto point = text.find('.');
        whole = text.substr(0, point);
        fraction = text.substr(point + 1);
        return;
    }
    std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);
    const std::string text(buffer);
    const auto exponentAt = text.find('e');
    const int exponent = std::stoi(text.substr(exponentAt + 1));
    std::string digits = text.substr(0, 1) + text.substr(2, exponentAt - 2); // 18 digits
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
        text += "." + kept.substr(wholeLength);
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
        text[point] = ',';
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
