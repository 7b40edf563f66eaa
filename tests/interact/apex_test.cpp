/*
 * Checks how C is placed, hit and moved by keys, on figures simple enough to work out by hand.
 * Each figure has A and B fixed and differs in F's x. While C is bound to the circle, FreeApexY is
 * empty and F alone determines it; after setApexFree, placeApex and raiseApex can give it a
 * height, and reaching the arc empties that height again.
 */
#include "interact/drag.h"
#include "interact/keys.h"
#include "model/view.h"

#include <Qt>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The design's drawing area, its base line at y 512, A and B 500 pixels
// apart: the circle's centre (350, 512), its radius 250.
LessonState figure(int footX)
{
    LessonState state = lessonAtStart(DesignPanelSize);
    state.A().setX(100);
    state.B().setX(600);
    state.F().setX(footX);
    return state;
}

constexpr int BaseY = 512;

TEST(PlaceApex, OnTheCircleCTakesOnlyThePointersXWithinFsMargins)
{
    // The heights expected in this file rest on the base line being at 512 for this view scale.
    ASSERT_EQ(baseLineY(figure(250).ViewScale), BaseY);
    const struct
    {
        // F keeps 5 pixels from A and B: 900 is cut to 600 - 5 = 595, and -5 is raised to 100 + 5
        // = 105.
        int x, footX;
    } cases[] = {{300, 300}, {900, 595}, {-5, 105}, {105, 105}};
    for (const auto &c : cases) {
        LessonState state = figure(250);
        placeApex(state, {c.x, 40}, BaseY, ApexCatch::Near);
        EXPECT_EQ(state.F(), QPoint(c.footX, BaseY)) << c.x;
        EXPECT_FALSE(state.FreeApexY) << c.x;
    }
}

TEST(PlaceApex, AFreeCTakesThePointersHeightUnlessTheArcCatchesIt)
{
    // Above x = 300 the arc is at 512 - sqrt(200 * 300) = 267.05.
    const struct
    {
        QPoint at;
        ApexCatch caught;
        // Empty means caught by the arc. Near catches 271 and 264, which are 3.95 and 3.05 pixels
        // off, but not 272 at 4.95; Exact leaves even 270 free.
        std::optional<int> freeY;
    } cases[] = {
        {{300, 150}, ApexCatch::Near, 150},  {{300, 271}, ApexCatch::Near, {}},  {{300, 264}, ApexCatch::Near, {}},
        {{300, 272}, ApexCatch::Near, 272},  {{300, 270}, ApexCatch::Exact, 270}, // 90.7°: a key goes on
        {{500, 312}, ApexCatch::Exact, {}},  // 150² + 200² = 250²: exactly on it
        {{300, 600}, ApexCatch::Near, 511},  // C stays above AB
    };
    for (const auto &c : cases) {
        LessonState state = figure(250);
        setApexFree(state, true);
        placeApex(state, c.at, BaseY, c.caught);
        EXPECT_EQ(state.F().x(), c.at.x());
        EXPECT_EQ(state.FreeApexY, c.freeY) << c.at.x() << "," << c.at.y();
    }
    LessonState state = figure(250);
    setApexFree(state, true);
    placeApex(state, {300, 150}, BaseY, ApexCatch::Near);
    setApexFree(state, false);
    EXPECT_FALSE(state.FreeApexY) << "unticked, C is back on the circle";
}

TEST(PressHit, CIsTakenWhereItIsDrawn)
{
    LessonState state = figure(250);
    // C stands sqrt(AF * FB) above the base line: 512 - sqrt(150 * 350) = 282.87, so pixel 283.
    // Hits are tested with ShiftX added, while handlePlace answers without it.
    const QPoint c(250 + state.ShiftX, int(std::lround(BaseY - std::sqrt(150.0 * 350))));
    EXPECT_EQ(pressHit(state, c.x() + 4, c.y() - 4), HandleC);
    EXPECT_FALSE(pressHit(state, c.x(), c.y() - 5));
    EXPECT_EQ(touchHit(state, c.x() + 15, c.y() + 15), HandleC);
    EXPECT_TRUE(hoverHit(state, c.x(), c.y()));
    EXPECT_EQ(handlePlace(state, HandleC), c - QPoint(state.ShiftX, 0));

    setApexFree(state, true);
    placeApex(state, {250, 100}, BaseY, ApexCatch::Near);
    EXPECT_EQ(pressHit(state, 250 + state.ShiftX, 100), HandleC) << "a free C where it stands";
}

TEST(Keys, CChoosesTheApexAndUpAndDownRaiseAFreeOne)
{
    EXPECT_EQ(handleForKey(Qt::Key_C), HandleC);
    EXPECT_EQ(riseStep(Qt::Key_Up, false), -1);
    EXPECT_EQ(riseStep(Qt::Key_Down, true), 10);
    EXPECT_EQ(riseStep(Qt::Key_Left, false), 0);

    LessonState state = figure(300);
    raiseApex(state, -10, BaseY);
    EXPECT_FALSE(state.FreeApexY) << "C on the circle stays on it";
    setApexFree(state, true);
    raiseApex(state, -10, BaseY);
    // The arc's 267.05 rounds to 267, where the first step starts. Ten up gives 257, and ten down
    // returns to 267, which counts as on the circle.
    EXPECT_EQ(state.FreeApexY, 267 - 10);
    raiseApex(state, 10, BaseY);
    EXPECT_FALSE(state.FreeApexY) << "back on the arc's pixel, its angle shows as 90,0°";
}

} // namespace
