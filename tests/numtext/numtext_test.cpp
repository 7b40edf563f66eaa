/*
 * Checks the conversions between numbers and text: decimals with a comma, radians shown as
 * degrees, and integers read from script text. Two tables drive parameterised tests, and separate
 * tests cover rounding and the sign of zero. The case types share the member name text, which
 * caseName relies on.
 */
#include "numtext/numtext.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>
#include <string>

namespace {

// The expected text is UTF-8 and includes any padding blanks.
struct DecimalCase
{
    long double value;
    int width;
    int decimals;
    const char *text;
};

// GoogleTest finds this overload through the namespace of the case type and uses it to describe a
// case.
void PrintTo(const DecimalCase &c, std::ostream *out)
{
    *out << static_cast<double>(c.value) << " to " << c.decimals << " decimals, width " << c.width << ": \""
         << c.text << '"';
}

// A case's name in the test list: its index and its text, letters and digits only.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case> &info)
{
    // Test names must be unique within a suite. The texts alone are not: "-" and "$" both turn
    // into "_", and several decimal cases read "0".
    std::string name = std::to_string(info.index) + "_";
    for (const char *c = info.param.text; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

class DecimalTextCases : public ::testing::TestWithParam<DecimalCase>
{
};

// Halves go away from zero (2.5 to "3"), and zeros at the end of the decimals are dropped along
// with a bare comma: 1.499 becomes 1,50 and then "1,5". The width applies before that: 2.0 at
// width 6 is padded to "   2,0" and ends as "   2", four characters long.
TEST_P(DecimalTextCases, WritesGermanFixedPoint)
{
    const DecimalCase &c = GetParam();
    EXPECT_EQ(DecimalText(c.value, c.width, c.decimals), QString::fromUtf8(c.text))
        << "value " << static_cast<double>(c.value) << " decimals " << c.decimals;
}

// Values are passed as the doubles the system stores, so 2.675 lies just below 2.675.
INSTANTIATE_TEST_SUITE_P(Table, DecimalTextCases,
                         ::testing::Values(DecimalCase{2.5, 1, 1, "2,5"}, DecimalCase{75.0, 1, 1, "75"},
                                           DecimalCase{150.0, 1, 1, "150"}, DecimalCase{75.25, 1, 1, "75,3"},
                                           DecimalCase{9.94, 1, 1, "9,9"}, DecimalCase{9.96, 1, 1, "10"},
                                           DecimalCase{0.0, 1, 1, "0"}, DecimalCase{-0.04, 1, 1, "0"},
                                           DecimalCase{-0.05, 1, 1, "-0,1"}, DecimalCase{-3.1, 1, 1, "-3,1"},
                                           DecimalCase{0.125, 1, 2, "0,13"}, DecimalCase{2.675, 1, 2, "2,67"},
                                           DecimalCase{1.499, 1, 2, "1,5"}, DecimalCase{2.004, 1, 2, "2"},
                                           DecimalCase{-0.004, 1, 2, "0"}, DecimalCase{123.456, 1, 2, "123,46"},
                                           DecimalCase{2.0, 6, 1, "   2"}, DecimalCase{-0.0, 1, 1, "0"},
                                           DecimalCase{2.5, 1, 0, "3"}, DecimalCase{999.96, 1, 1, "1000"},
                                           DecimalCase{1e17, 1, 1, "100000000000000000"}),
                         caseName<DecimalCase>);

TEST(DecimalText, RoundsTheStoredDoubleNotItsShortestText)
{
    // 2.675 and 1.005 are stored just below the half; 0.125 is exact.
    EXPECT_EQ(DecimalText(static_cast<double>(2.675), 1, 2), "2,67");
    // Just below the half it rounds down to 1,00, and the empty decimals are dropped.
    EXPECT_EQ(DecimalText(static_cast<double>(1.005), 1, 2), "1");
    EXPECT_EQ(DecimalText(static_cast<double>(0.125), 1, 2), "0,13");
}

TEST(DecimalText, FirstRoundsToTheDigitsOfPrintfWithHalvesToEven)
{
    // Exact halves at the 17th place (below 10) or the 18th digit (above):
    // the even neighbour is kept, as C's printf keeps it.
    EXPECT_EQ(DecimalText(std::ldexp(1.0L, -18), 1, 17), "0,00000381469726562");
    // ldexp gives exact binary fractions, so these are true halves. The value is
    // 0.000011444091796875: the last kept digit would be an odd 7, so it goes up to 8. In the case
    // before, that digit is an even 2 and stays.
    EXPECT_EQ(DecimalText(std::ldexp(3.0L, -18), 1, 17), "0,00001144409179688");
    EXPECT_EQ(DecimalText(std::ldexp(1310721.0L, -17), 1, 17), "10,0000076293945312");
    // Above 10 the limit is 18 digits in all, which leaves 16 decimals: the digits end in 9375,
    // and the odd 7 before the half becomes 8.
    EXPECT_EQ(DecimalText(std::ldexp(1310723.0L, -17), 1, 17), "10,0000228881835938");
    // Just below a power of ten the digits carry into the next one.
    EXPECT_EQ(DecimalText(std::nextafter(1000.0L, 0.0L), 1, 17), "1000");
    EXPECT_EQ(DecimalText(std::nextafter(10.0L, 0.0L), 1, 17), "10");
}

// The sign depends on the rounded value, not on the input: -0.04 with one decimal loses its minus,
// whereas -0.05 in the table keeps it as "-0,1".
TEST(DecimalText, NeverWritesNegativeZero)
{
    const std::pair<long double, int> roundingToZero[] = {{-0.0L, 0}, {-1e-9L, 0}, {-0.49L, 0}, {-0.04L, 1},
                                                         {-1e-12L, 1}, {-0.0049L, 2}, {-0.0L, 2}};
    for (const auto &[value, decimals] : roundingToZero)
        EXPECT_EQ(DecimalText(value, 1, decimals), "0") << static_cast<double>(value);
}

// The angles arrive as doubles in radians. asin(0.6) is about 36.87 degrees, shown as "36,9";
// whole degrees appear without decimals.
TEST(DegreeText, ConvertsRadiansInExtendedPrecision)
{
    EXPECT_EQ(DegreeText(M_PI / 6, 1, 1), "30");
    EXPECT_EQ(DegreeText(std::asin(0.6), 1, 1), "36,9");
    EXPECT_EQ(DegreeText(std::asin(1.0), 1, 1), "90");
}

struct IntCase
{
    const char *text;
    int value;
};

void PrintTo(const IntCase &c, std::ostream *out)
{
    *out << '"' << c.text << "\" reads " << c.value;
}

class TextToIntCases : public ::testing::TestWithParam<IntCase>
{
};

// Leading blanks, a sign and the hexadecimal prefixes "$", "x" and "0x" in either case are
// accepted; a leading tab or anything after the digits makes the result 0. Failure therefore looks
// the same as a real zero.
TEST_P(TextToIntCases, ReadsScriptNumbers)
{
    EXPECT_EQ(TextToInt(QString::fromUtf8(GetParam().text)), GetParam().value) << GetParam().text;
}

// Hexadecimal input is taken as a 32-bit pattern, so "$FFFFFFFF" is -1, while nine digits are too
// many and give 0. Decimal input must fit the int range: 2147483648 gives 0 rather than wrapping.
INSTANTIATE_TEST_SUITE_P(Table, TextToIntCases,
                         ::testing::Values(IntCase{"116", 116}, IntCase{" 42", 42}, IntCase{"+7", 7}, IntCase{"-5", -5},
                                           IntCase{"$1F", 31}, IntCase{"0x1f", 31}, IntCase{"X10", 16},
                                           IntCase{"-$10", -16}, IntCase{"$FFFFFFFF", -1},
                                           IntCase{"2147483647", 2147483647}, IntCase{"-2147483648", INT32_MIN},
                                           IntCase{"42 ", 0}, IntCase{"", 0}, IntCase{"4a", 0}, IntCase{"-", 0},
                                           IntCase{"2147483648", 0}, IntCase{"99999999999", 0}, IntCase{"$", 0},
                                           IntCase{"$123456789", 0}, IntCase{"1 2", 0}, IntCase{"\t5", 0}),
                         caseName<IntCase>);

} // namespace
