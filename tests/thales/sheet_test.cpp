// A worksheet's figures, numbers and key, without printing one.
#include "thales/sheet.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <map>
#include <numbers>

namespace {

bool whole(double value)
{
    return std::fabs(value - std::round(value)) < 1e-9;
}

// The 3-4-5 triangle on AB = 100 mm: AF = 36, so AC = √3600 = 60 and
// BC = √6400 = 80; tan α = 80 / 60; the triangle is 60 · 80 / 2 mm² = 24 cm²,
// and Hippocrates' lunes together are as large.
TEST(SheetNumbers, FollowFromABAndAFAlone)
{
    const SheetNumbers n = sheetNumbers({100, 36});
    EXPECT_DOUBLE_EQ(n.ac, 60);
    EXPECT_DOUBLE_EQ(n.bc, 80);
    EXPECT_NEAR(n.alpha, std::atan(80.0 / 60) * 180 / std::numbers::pi, 1e-12);
    EXPECT_NEAR(n.alpha + n.beta, 90, 1e-12);
    EXPECT_DOUBLE_EQ(n.triangle, 24);
    EXPECT_NEAR(n.luneAC + n.luneBC, 24, 1e-9);
    // The lune over a leg: the half disc on it less the segment it cuts off
    // the Thales circle (radius 50, the leg's central angle 2·asin(60/100)).
    const double angle = 2 * std::asin(0.6);
    EXPECT_NEAR(n.luneAC * 100, std::numbers::pi * 3600 / 8 - 2500.0 / 2 * (angle - std::sin(angle)), 1e-9);
}

// The same seed draws the same figures; every figure fits its page and
// keeps F a sixth of AB from A and from B; no two are alike, nor mirror
// images, nor has F within 4 mm of M; at level 2 the first and the third have whole legs (the only two
// such triangles in range); with the lunes AB stays at 75 mm.
TEST(SheetFigures, DrawnFromTheSeedWithinTheirBounds)
{
    for (int level = LeastSheetLevel; level <= MostSheetLevel; ++level) {
        for (const std::uint32_t seed : {0u, 2u, 7u, 4711u}) {
            const std::vector<SheetFigure> figures = sheetFigures(6, level, seed);
            ASSERT_EQ(figures.size(), 6u);
            EXPECT_EQ(figures, sheetFigures(6, level, seed));
            for (std::size_t i = 0; i < figures.size(); ++i) {
                const SheetFigure f = figures[i];
                EXPECT_GE(f.ab, 60);
                EXPECT_LE(f.ab, level == 3 ? 75 : 100);
                EXPECT_GE(6 * f.af, f.ab) << f.ab << " " << f.af;
                EXPECT_GE(6 * (f.ab - f.af), f.ab) << f.ab << " " << f.af;
                EXPECT_GE(std::abs(2 * f.af - f.ab), 8) << f.ab << " " << f.af << ": F's dot and label clear of M's";
                for (std::size_t j = 0; j < i; ++j) {
                    EXPECT_FALSE((figures[j] == f || figures[j] == SheetFigure{f.ab, f.ab - f.af}))
                        << "level " << level << ", seed " << seed << ": " << f.ab << " " << f.af;
                }
                if (level == 2 && (i == 0 || i == 2)) {
                    EXPECT_TRUE(whole(std::sqrt(double(f.ab) * f.af))) << f.ab << " " << f.af;
                    EXPECT_TRUE(whole(std::sqrt(double(f.ab) * (f.ab - f.af)))) << f.ab << " " << f.af;
                }
            }
        }
    }
    EXPECT_NE(sheetFigures(4, 2, 1), sheetFigures(4, 2, 2));
}

// The key a teacher reads, rounded as a pupil writes it, for the figure
// above: its lines at each level and the data line the pupil is given.
TEST(SheetKey, AnswersAsAPupilWritesThem)
{
    const SheetFigure f{100, 36};
    EXPECT_EQ(sheetDataLine(f, 2), "AB = 100 mm, AF = 36 mm");
    EXPECT_EQ(sheetDataLine(f, 1), "AB = 100 mm, AF = 36 mm, α = 53,1°");
    EXPECT_EQ(sheetKey(f, 1), QStringList({"γ = 90° (C liegt auf dem Halbkreis über AB, dem Thaleskreis)",
                                           "β = 36,9°"}));
    EXPECT_EQ(sheetKey(f, 2), QStringList({"AC = 60 mm", "BC = 80 mm", "α = 53,1°", "β = 36,9°", "γ = 90°"}));
    const QStringList lunes = sheetKey(f, 3);
    ASSERT_EQ(lunes.size(), 6);
    EXPECT_EQ(lunes[2], "Flächeninhalt Dreieck ABC = 24 cm²");
    EXPECT_EQ(lunes[3], "Flächeninhalt Möndchen über AC = 10,05 cm²");
    EXPECT_EQ(lunes[4], "Flächeninhalt Möndchen über BC = 13,95 cm²");
    EXPECT_EQ(lunes[5], "Summe der Möndchen = 24,00 cm² (so groß wie das Dreieck)");
    EXPECT_EQ(sheetTasks(1).size(), 2);
    EXPECT_EQ(sheetTasks(2).size(), 3);
    EXPECT_EQ(sheetTasks(3).size(), 4);
}

// Every number of a key has the decimals of its kind, whatever it rounds
// to: a length or an angle one, an area two ("33,0 mm", "10,20 cm²"); only
// a value that is whole by itself (by the test's own numbers) has none.
TEST(SheetKey, EveryNumberHasTheDecimalsOfItsKind)
{
    const QRegularExpression answer(QStringLiteral("^(AC|BC|α|β|Flächeninhalt Dreieck ABC) = (\\d+)(,(\\d+))? ?(mm|°|cm²)$"));
    int checked = 0, wholeValues = 0, roundsToWhole = 0;
    for (int level = LeastSheetLevel; level <= MostSheetLevel; ++level) {
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            for (const SheetFigure &f : sheetFigures(6, level, seed)) {
                const double ab = f.ab, af = f.af;
                const double ac = std::sqrt(ab * af), bc = std::sqrt(ab * (ab - af));
                const double alpha = std::atan(bc / ac) * 180 / std::numbers::pi;
                const std::map<QString, double> exact = {
                    {"AC", ac}, {"BC", bc}, {"α", alpha}, {"β", 90 - alpha}, {"Flächeninhalt Dreieck ABC", ac * bc / 200}};
                for (const QString &line : sheetKey(f, level)) {
                    const QRegularExpressionMatch m = answer.match(line);
                    if (!m.hasMatch())
                        continue;
                    const bool isWhole = whole(exact.at(m.captured(1)));
                    const int decimals = isWhole ? 0 : m.captured(5) == QStringLiteral("cm²") ? 2 : 1;
                    EXPECT_EQ(m.captured(4).size(), decimals) << line.toStdString() << " at " << f.ab << "/" << f.af;
                    ++checked;
                    wholeValues += isWhole;
                    roundsToWhole += !isWhole && m.captured(4) == QString(decimals, u'0');
                }
            }
        }
    }
    EXPECT_GT(checked, 1000);
    EXPECT_GT(wholeValues, 0) << "the 3-4-5 figures' legs";
    EXPECT_GT(roundsToWhole, 0) << "values that round to a whole number keep their zeros";
}

TEST(SheetKey, RoundsWithoutTrailingZeros)
{
    const std::pair<double, const char *> cases[] = {
        {24.0, "24"}, {15.1, "15,1"}, {15.104, "15,1"}, {0.004, "0"}, {-0.004, "0"}, {2.125, "2,13"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(roundedText(value, 2), QString::fromUtf8(text)) << value;
}

} // namespace
