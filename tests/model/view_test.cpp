/*
 * Checks the arithmetic that places the lesson in a paint box: rounding and clamping, scaling to
 * pixels, the start handles and the horizontal shift. The scale is the shorter side divided by
 * 400, and the handle positions follow from it.
 */
#include "model/view.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ClampRound, RoundsHalvesToEvenAndClamps)
{
    const std::pair<long double, int> cases[] = {
        {2.5L, 2},        {3.5L, 4},         {-2.5L, -2},     {-0.5L, 0},       {0.5000001L, 1},
        {100000.4L, 100000}, {100000.6L, 100000}, {1e30L, 100000}, {-1e30L, -100000}, {-100000.5L, -100000},
    };
    for (const auto &[x, expected] : cases)
        EXPECT_EQ(ClampRound(x), expected) << static_cast<double>(x);
    // NaN compares false with both limits, so clamping alone cannot settle it; the result has to
    // be 0.
    EXPECT_EQ(ClampRound(std::numeric_limits<long double>::quiet_NaN()), 0);
    EXPECT_EQ(ClampRound(std::numeric_limits<long double>::infinity()), 100000);
}

TEST(ToView, FormsTheProductInExtendedPrecision)
{
    const double scale = 661 / 400.0;
    EXPECT_EQ(ToView(200, scale), 331); // a double product would give exactly 330.5 and 330
    EXPECT_EQ(ToView(200, 2.0), 400);
}

struct ResetCase
{
    QSize paintBox;
    int centre;
    QPoint a, b, f;
};

// At 800 pixels the scale is 2, which puts the handles at 60, 340 and 170 in unscaled units, with
// y 310. At 661 the scale is 1.6525, so A's 60 becomes 99.15 and is placed at 99.
TEST(LessonReset, PlacesTheStartHandlesForThePaintBox)
{
    const ResetCase cases[] = {
        {{826, 661}, 331, {99, 512}, {562, 512}, {281, 512}},
        {{800, 800}, 400, {120, 620}, {680, 620}, {340, 620}},
    };
    for (const ResetCase &c : cases) {
        LessonState state;
        // A leftover value, to show that the reset clears entries other than the start handles.
        state.HandlePoints[7] = QPoint(5, 5);
        placeStartHandles(state, c.paintBox);
        EXPECT_EQ(state.HandlePoints[0], QPoint(c.centre, c.centre));
        EXPECT_EQ(state.A(), c.a);
        EXPECT_EQ(state.B(), c.b);
        EXPECT_EQ(state.F(), c.f);
        EXPECT_EQ(state.HandlePoints[7], QPoint(0, 0));
        EXPECT_EQ(state.LastHandle, 3);
    }
}

TEST(LessonReset, TakesTheScaleFromTheShorterSide)
{
    EXPECT_DOUBLE_EQ(viewScaleFor({1000, 400}), 1.0);
    EXPECT_DOUBLE_EQ(viewScaleFor({400, 1000}), 1.0);
    EXPECT_GT(static_cast<long double>(viewScaleFor({826, 661})), 1.6525L); // the double lies just above
    EXPECT_DOUBLE_EQ(viewScaleFor({0, 0}), 0.0);
}

TEST(LessonReset, TinyPaintBoxesPlaceTheHandlesInsideThem)
{
    // For a box of one pixel the scale is 0.0025, and B's 340 becomes 0.85, rounded to 1, which
    // the inclusive upper limit allows.
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(0, 500)}) {
        LessonState state;
        placeStartHandles(state, size);
        for (const QPoint &p : {state.A(), state.B(), state.F()}) {
            EXPECT_GE(p.x(), 0);
            EXPECT_LE(p.x(), size.width());
            EXPECT_LE(p.y(), size.height());
        }
    }
}

// Half the width less the centre is cut to a multiple of 50: 413 - 331 = 82 gives 50, and 960 -
// 400 = 560 gives 550. The shift may be negative.
TEST(ShiftX, CentresInStepsOfFiftyTruncatingTowardZero)
{
    EXPECT_EQ(shiftFor(826, 331), 50);
    EXPECT_EQ(shiftFor(805, 403), 0); // (402 - 403) div 50 is 0, not -1
    EXPECT_EQ(shiftFor(1920, 400), 550);
    EXPECT_EQ(shiftFor(1, 0), 0);
    EXPECT_EQ(shiftFor(100, 200), -150);
}

} // namespace
