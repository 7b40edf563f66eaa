/*
 * Checks the figure's geometry and the quantities read from it, without painting. Three x
 * coordinates on one base line go in; the foot is clamped inside the diameter, and the radius,
 * apex, legs and circles follow from it. Small figures worked by hand pin single values. A sweep
 * over many diameters and feet then checks that the values stay finite and that the lunes add up
 * to the triangle.
 */
#include "thales/geometry.h"
#include "thales/readouts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// y grows downwards, so C above the line has the smaller y: 512 − 100 = 412 for the midpoint.
constexpr int BaseY = 512;

ThalesGeometry figure(int ax, int bx, int fx)
{
    return thalesGeometry({ax, BaseY}, {bx, BaseY}, {fx, BaseY}, BaseY);
}

TEST(ThalesGeometry, WorkedExampleOfTheMidpoint)
{
    const ThalesGeometry g = figure(100, 300, 200);
    ASSERT_TRUE(g.defined);
    EXPECT_EQ(g.ThalesRadius, 100);
    EXPECT_DOUBLE_EQ(g.FootRatio, 0.5);
    EXPECT_DOUBLE_EQ(g.ApexHeight, 100);
    EXPECT_DOUBLE_EQ(g.ApexY, BaseY - 100);
    // AC² = AB · AF = 200 · 100, which gives 141.42.
    EXPECT_NEAR(g.LegAC, 141.42, 0.005);
    EXPECT_NEAR(g.LegBC, 141.42, 0.005);
    EXPECT_DOUBLE_EQ(g.M.x, 200);
}

TEST(ThalesGeometry, MidpointFigureIsMirrorSymmetric)
{
    const ThalesGeometry g = figure(100, 300, 200);
    const auto mirrored = [&](const Circle &left, const Circle &right) {
        EXPECT_NEAR(left.centre.x - g.M.x, g.M.x - right.centre.x, 1e-9);
        EXPECT_NEAR(left.centre.y, right.centre.y, 1e-9);
        EXPECT_NEAR(left.radius, right.radius, 1e-9);
    };
    EXPECT_NEAR(g.Incircle.centre.x, g.M.x, 1e-9);
    mirrored(g.OuterCircleAC, g.OuterCircleBC);
    mirrored(g.InnerCircleAFC, g.InnerCircleBFC);
    mirrored(g.LuneCircleAC, g.LuneCircleBC);
}

TEST(ThalesGeometry, OddDiameterPlacesCOnTheSmallerCircle)
{
    const ThalesGeometry g = figure(100, 301, 200);
    // 201 / 2 is cut to 100. The foot's offset of 100 over 2r = 200 gives t = 0.5, where 100 / 201
    // would give 0.4975.
    EXPECT_EQ(g.ThalesRadius, 100);
    EXPECT_DOUBLE_EQ(g.HypotenuseAB, 201);
    EXPECT_DOUBLE_EQ(g.ApexHeight, 100); // t = 0.5 on the circle of radius r
    // M lies BC / 2 away from AC, so leg and arc are at most c / 2 − BC / 2 apart. The circle
    // between them has half of that as its radius, hence the other leg in each formula.
    EXPECT_DOUBLE_EQ(g.OuterRadiusAC, (201 - g.LegBC) / 4);
    EXPECT_DOUBLE_EQ(g.OuterRadiusBC, (201 - g.LegAC) / 4);
    // The outer circle touches the Thales circle of radius c / 2 from inside.
    const double reach = std::hypot(g.OuterCircleBC.centre.x - g.M.x, g.OuterCircleBC.centre.y - g.M.y);
    EXPECT_NEAR(reach + g.OuterRadiusBC, 201 / 2.0, 1e-9);
}

TEST(ThalesGeometry, FootIsClampedFiveInsideTheDiameter)
{
    // The bounds here are 100 + 5 and 300 − 5. In the crossed case below they are 105 and 99: 50
    // is raised to 105, then cut to 99.
    const std::pair<int, int> cases[] = {{90, 105}, {100, 105}, {105, 105}, {200, 200}, {295, 295}, {300, 295}, {999, 295}};
    for (const auto &[given, kept] : cases)
        EXPECT_EQ(figure(100, 300, given).footX, kept) << given;
    // Where the bounds cross, the upper one wins.
    EXPECT_EQ(clampFoot(50, 100, 104), 99);
}

TEST(TriangleIncircle, DegenerateTriangleKeepsTheSharedCentre)
{
    // The centre is passed in and out: two equal corners leave it at (7, 8), and a proper triangle
    // overwrites it.
    RealPoint shared{7, 8};
    const Circle point = TriangleIncircle({3, 3}, {3, 3}, {5, 9}, shared);
    EXPECT_FALSE(point.valid);
    EXPECT_EQ(point.radius, 0);
    EXPECT_EQ(shared.x, 7);
    EXPECT_EQ(point.centre.y, 8);

    // The sides are 3, 4 and 5. Weighting the corners by their opposite sides gives x = 3 · 4 / 12
    // = 1 and y = 4 · 3 / 12 = 1.
    const Circle right = TriangleIncircle({0, 0}, {4, 0}, {0, 3}, shared);
    EXPECT_TRUE(right.valid);
    EXPECT_NEAR(right.radius, 1, 1e-12); // (3 + 4 − 5) / 2
    EXPECT_NEAR(shared.x, 1, 1e-12);
    EXPECT_NEAR(shared.y, 1, 1e-12);
}

TEST(ThalesGeometry, ShortDiametersAreUndefinedNotInvalidArithmetic)
{
    // At a diameter of 10 both foot bounds meet at 105 and the figure is undefined; 11, checked
    // last, is defined. The pairs also cover equal points and B left of A.
    for (const auto &[ax, bx] : {std::pair{100, 110}, {100, 101}, {100, 100}, {300, 100}, {0, 0}}) {
        const ThalesGeometry g = figure(ax, bx, ax + 3);
        EXPECT_FALSE(g.defined) << ax << " " << bx;
        EXPECT_TRUE(std::isfinite(g.ApexY));
    }
    EXPECT_TRUE(figure(100, 111, 105).defined);
}

TEST(Readouts, HypotenuseHalvesGoToTheEvenNeighbour)
{
    // The text is half the pixel length: 150.5 goes down to 150, but 151.5 goes up to 152.
    EXPECT_EQ(hypotenuseText(300), "150");
    EXPECT_EQ(hypotenuseText(301), "150");
    EXPECT_EQ(hypotenuseText(302), "151");
    EXPECT_EQ(hypotenuseText(303), "152");
}

TEST(Readouts, WorkedExampleQuantities)
{
    const ThalesGeometry g = figure(100, 400, 196);
    // t = 96 / 300 = 0.32, and the height is 300 · √(0.32 · 0.68) = 139.94.
    EXPECT_DOUBLE_EQ(g.FootRatio, 0.32);
    EXPECT_NEAR(g.ApexHeight, 139.94, 0.005);
    EXPECT_NEAR(AngleBeta(g) * 180 / M_PI, 34.45, 0.005);
    EXPECT_NEAR(LuneArea(300, LuneChordBC(g, 400)), 31.786, 0.0005);
    EXPECT_NEAR(LuneArea(300, LuneChordAC(g, 100)), 20.693, 0.0005);
}

// Hippocrates: the two lunes together have the triangle's area, for every
// diameter and every foot, as long as C lies on the circle of radius c / 2.
TEST(ThalesGeometry, EveryFigureIsFiniteAndItsLunesAddUpToTheTriangle)
{
    int checked = 0;
    for (int diameter = 100; diameter <= 2000; ++diameter) {
        const int ax = 37;
        const int bx = ax + diameter;
        // Steps of 1 near both ends catch the clamp and the thinnest triangles; steps of 13
        // between them keep the sweep short.
        for (int fx = ax - 3; fx <= bx + 3; fx += (fx < ax + 8 || fx > bx - 8) ? 1 : 13) {
            const ThalesGeometry g = figure(ax, bx, fx);
            for (double v : {g.ApexY, g.LegAC, g.LegBC, g.OuterRadiusAC, g.OuterRadiusBC, g.Incircle.radius,
                             g.InnerCircleAFC.radius, g.InnerCircleBFC.radius, g.OuterCircleAC.centre.x,
                             g.OuterCircleBC.centre.y, g.InnerCircleAFC.centre.x, g.InnerCircleBFC.centre.y})
                ASSERT_TRUE(std::isfinite(v)) << diameter << " " << fx;
            // An outer radius is (c − leg) / 4, so a leg as long as c would shrink it to nothing.
            ASSERT_LT(g.LegAC, g.HypotenuseAB);
            ASSERT_LT(g.LegBC, g.HypotenuseAB);
            ASSERT_TRUE(g.Incircle.valid && g.InnerCircleAFC.valid && g.InnerCircleBFC.valid);
            const double lunes = LuneArea(diameter, LuneChordBC(g, bx)) + LuneArea(diameter, LuneChordAC(g, ax));
            ASSERT_TRUE(std::isfinite(lunes));
            // An odd diameter loses half a pixel in the radius, so C is off the circle of radius c
            // / 2 and the areas differ.
            if (diameter % 2 == 0) {
                // The factor turns square pixels into the lunes' unit: for the 300 example 20992 ·
                // 0.0025 = 52.48, the sum of 31.786 and 20.693.
                const double triangle = g.LegAC * g.LegBC / 2 * 0.0025;
                ASSERT_NEAR(lunes, triangle, 1e-9 * diameter * diameter) << diameter << " " << fx;
            }
            ++checked;
        }
    }
    // Guards against a changed loop that passes because it hardly checks anything.
    EXPECT_GT(checked, 100000);
}

} // namespace
