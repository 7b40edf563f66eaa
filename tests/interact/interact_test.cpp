#include "interact/drag.h"
#include "interact/options.h"
#include "interact/simulation.h"
#include "interact/slots.h"
#include "model/view.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

constexpr int BaseY = 512;

LessonState lesson(int ax, int bx, int fx)
{
    LessonState state;
    state.LastHandle = 3;
    state.ShiftX = 50;
    state.HandlePoints[0] = {331, 331};
    state.A() = {ax, BaseY};
    state.B() = {bx, BaseY};
    state.F() = {fx, BaseY};
    return state;
}

TEST(PressHit, StrictDistanceOfFivePixels)
{
    const LessonState state = lesson(100, 400, 250);
    const int fx = 250 + 50; // on the surface
    EXPECT_EQ(pressHit(state, fx + 4, BaseY + 4), 3);
    EXPECT_EQ(pressHit(state, fx - 4, BaseY - 4), 3);
    EXPECT_FALSE(pressHit(state, fx + 5, BaseY));
    EXPECT_FALSE(pressHit(state, fx, BaseY - 5));
}

TEST(PressHit, TheLastEntryUnderThePointerWins)
{
    LessonState state = lesson(100, 400, 108); // the squares of A and F share x = 104
    EXPECT_EQ(pressHit(state, 104 + 50, BaseY + 4), 3);
    EXPECT_EQ(pressHit(state, 331 + 50, 331), 0);
    state.HandlePoints[11] = {200, BaseY - 40};
    EXPECT_EQ(pressHit(state, 200 + 50, BaseY - 40), 11) << "U alone can still be taken";
}

// F at its least distance from A or B: the centre of the inner circle beside
// it (U or V, drawn or not) lies within a few pixels of F's dot and of A's or
// B's, and a press on a dot takes that dot, never the centre.
TEST(PressHit, ADrawnPointWinsOverAnEntryThatMovesNothingVisible)
{
    struct Case
    {
        const char *what;
        int fx;
        int slot;
        QPoint centre; // the inner circle's centre beside F
    };
    const Case cases[] = {
        {"F 5 px from A", 105, SlotInnerAFC, {103, BaseY - 2}},
        {"F 5 px from B", 395, SlotInnerBFC, {397, BaseY - 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LessonState state = lesson(100, 400, c.fx);
        state.HandlePoints[c.slot] = c.centre;
        const int ends = c.fx < 250 ? 100 : 400;
        EXPECT_EQ(pressHit(state, c.fx + 50, BaseY), 3) << "a press on F's dot";
        EXPECT_EQ(pressHit(state, ends + 50, BaseY), c.fx < 250 ? 1 : 2) << "a press on the end's dot";
        EXPECT_EQ(pressHit(state, c.centre.x() + 50, c.centre.y()), 3) << "on the centre, within F's square";
        EXPECT_EQ(touchHit(state, c.centre.x() + 50, c.centre.y()), 3) << "a finger on the centre";
        EXPECT_EQ(touchHit(state, c.fx + 50, BaseY), 3);
    }
}

// A finger takes the nearest entry within 22 pixels; of two as near, the
// later one, as the mouse does; entries 10 to 12 count too.
TEST(TouchHit, TheNearestEntryWithinReachAndTheLaterOfTwoAsNear)
{
    LessonState state = lesson(100, 400, 130);
    const int a = 100 + 50, f = 130 + 50; // on the surface
    EXPECT_EQ(touchHit(state, a + 10, BaseY), 1);   // A 10 away, F 20 away
    EXPECT_EQ(touchHit(state, a + 20, BaseY), 3);   // A 20 away, F 10 away
    EXPECT_EQ(touchHit(state, a + 15, BaseY), 3);   // 15 from both: the later entry
    EXPECT_EQ(touchHit(state, a - 22, BaseY), 1);
    EXPECT_EQ(touchHit(state, a - 15, BaseY + 15), 1); // 21.2 away
    EXPECT_FALSE(touchHit(state, a - 16, BaseY + 16)); // 22.6 away: a circle, not a square
    EXPECT_FALSE(touchHit(state, a - 23, BaseY));
    EXPECT_FALSE(touchHit(state, f, BaseY + 23));
    state.HandlePoints[SlotInnerBFC] = {131, BaseY - 6}; // V beside F
    EXPECT_EQ(touchHit(state, f + 1, BaseY - 5), 3) << "F within reach wins over V";
    state.HandlePoints[SlotInnerBFC] = {260, BaseY - 60}; // V away from every dot
    EXPECT_EQ(touchHit(state, 260 + 50 + 1, BaseY - 60), SlotInnerBFC);
}

// One cycle at the lesson's own layer: F runs by its step between A + 5 and
// B - 5, turning at them, and the cycle ends before F is back at its start
// moving as it started; a cycle over the limit is none, a still F its start.
TEST(SimulationCycle, StepsBetweenTheBoundsAndEndsBeforeTheStartComesAgain)
{
    LessonState start = lessonAtStart(DesignPanelSize);
    start.SimStep = 5;
    const std::vector<LessonState> cycle = simulationCycle(start, DesignPanelSize.width(), 20000);
    ASSERT_GT(cycle.size(), 10u);
    const int low = cycle.front().A().x() + 5, high = cycle.front().B().x() - 5;
    int turns = 0;
    for (std::size_t i = 1; i < cycle.size(); ++i) {
        const int from = cycle[i - 1].F().x(), to = cycle[i].F().x();
        EXPECT_GE(to, low);
        EXPECT_LE(to, high);
        if (std::abs(to - from) != 5) {
            EXPECT_TRUE(to == low || to == high) << "a shorter step only onto a bound, at " << i;
        }
        turns += cycle[i].SimForward != cycle[i - 1].SimForward;
    }
    EXPECT_EQ(turns, 2);
    EXPECT_NEAR(double(cycle.size()), 2.0 * (high - low) / 5, 2.0);
    EXPECT_TRUE(simulationCycle(start, DesignPanelSize.width(), cycle.size() - 1).empty()) << "over the limit";
    EXPECT_EQ(simulationCycle(start, DesignPanelSize.width(), cycle.size()).size(), cycle.size());

    LessonState still = start;
    still.SimStep = 0;
    EXPECT_EQ(simulationCycle(still, DesignPanelSize.width(), 20000).size(), 1u);

    // A start off F's track (not a whole number of steps from a bound) ends too.
    LessonState off = start;
    off.SimStep = 7;
    off.F().setX(off.A().x() + 5 + 3);
    const std::vector<LessonState> offCycle = simulationCycle(off, DesignPanelSize.width(), 20000);
    ASSERT_FALSE(offCycle.empty());
    EXPECT_LT(offCycle.size(), 2 * std::size_t(high - low) / 7 + 4);
}

TEST(HoverHit, OnlyTheLessonsHandles)
{
    LessonState state = lesson(100, 400, 250);
    state.HandlePoints[11] = {200, 300};
    EXPECT_TRUE(hoverHit(state, 100 + 50, BaseY));
    EXPECT_TRUE(hoverHit(state, 331 + 50, 331)); // the empty centre, entry 0
    EXPECT_FALSE(hoverHit(state, 200 + 50, 300));
    EXPECT_FALSE(hoverHit(state, 10, 10));
}

struct MoveCase
{
    const char *what;
    int grabbed;
    int pointerX;
    QPoint a, b, f; // expected after the move
};

TEST(DragTo, MoveRules)
{
    // A at 100, B at 203, F at 150; ShiftX 50, so the pointer's x is 50 more.
    const MoveCase cases[] = {
        {"A to 98 pixels from B is refused", 1, 105 + 50, {100, BaseY}, {203, BaseY}, {150, BaseY}},
        {"A to 100 pixels from B is taken", 1, 103 + 50, {103, BaseY}, {203, BaseY}, {150, BaseY}},
        {"A moved away leaves F", 1, 80 + 50, {80, BaseY}, {203, BaseY}, {150, BaseY}},
        {"B pulled too close to A is refused", 2, 154 + 50, {100, BaseY}, {203, BaseY}, {150, BaseY}},
        {"F stops 5 before B", 3, 400, {100, BaseY}, {203, BaseY}, {198, BaseY}},
        {"F stops 5 after A", 3, -1000, {100, BaseY}, {203, BaseY}, {105, BaseY}},
        {"A carried past B is refused", 1, 400 + 50, {100, BaseY}, {203, BaseY}, {150, BaseY}},
        {"B carried past A is refused", 2, -200, {100, BaseY}, {203, BaseY}, {150, BaseY}},
    };
    for (const MoveCase &c : cases) {
        LessonState state = lesson(100, 203, 150);
        state.GrabbedHandle = c.grabbed;
        dragTo(state, c.pointerX, BaseY);
        EXPECT_EQ(state.A(), c.a) << c.what;
        EXPECT_EQ(state.B(), c.b) << c.what;
        EXPECT_EQ(state.F(), c.f) << c.what;
    }
    LessonState pushed = lesson(100, 400, 110);
    pushed.GrabbedHandle = 1;
    dragTo(pushed, 130 + 50, BaseY);
    EXPECT_EQ(pushed.F().x(), 135);
}

TEST(DragTo, StaysOnTheBaseLineAndMovesAnyEntry)
{
    LessonState state = lesson(100, 400, 200);
    state.GrabbedHandle = 0;
    dragTo(state, 300, BaseY);
    EXPECT_EQ(state.HandlePoints[0], QPoint(250, BaseY));
    state.GrabbedHandle = 3;
    dragTo(state, 300, BaseY);
    EXPECT_EQ(state.F(), QPoint(250, BaseY));
}

TEST(SimulationStep, TurnsOnlyWhenAStepWouldCrossABound)
{
    // F 390, step 7, moving right: shown at 395 after the clamp, turned.
    LessonState state = lesson(100, 400, 390);
    state.SimStep = 7;
    simulationStep(state);
    EXPECT_EQ(state.F().x(), 397);
    EXPECT_FALSE(state.SimForward);
    keepFootInside(state);
    EXPECT_EQ(state.F().x(), 395);
    simulationStep(state);
    EXPECT_EQ(state.F().x(), 388);

    // F 388: lands on 395 without turning, stays there a tick, then comes back.
    LessonState exact = lesson(100, 400, 388);
    exact.SimStep = 7;
    simulationStep(exact);
    EXPECT_EQ(exact.F().x(), 395);
    EXPECT_TRUE(exact.SimForward);
    simulationStep(exact);
    keepFootInside(exact);
    EXPECT_EQ(exact.F().x(), 395);
    EXPECT_FALSE(exact.SimForward);
    simulationStep(exact);
    EXPECT_EQ(exact.F().x(), 388);
}

TEST(SimulationStep, BothBoundsCrossedKeepTheDirection)
{
    // B − 5 = 101 lies left of A + 5 = 105: p = 103 passes both.
    LessonState state = lesson(100, 106, 102);
    state.SimStep = 1;
    simulationStep(state);
    EXPECT_TRUE(state.SimForward);
}

TEST(Options, GridsExcludeEachOtherWhenSwitchedOn)
{
    LessonState state;
    toggleSquares(state);
    toggleSquares(state);
    EXPECT_FALSE(state.ShowSquares);
    EXPECT_FALSE(state.ShowMmPaper);
    toggleSquares(state);
    toggleMmPaper(state);
    EXPECT_FALSE(state.ShowSquares);
    EXPECT_TRUE(state.ShowMmPaper);
    toggleMmPaper(state);
    EXPECT_FALSE(state.ShowMmPaper);
}

TEST(Slots, ChangesWhileUpdatingAreIgnored)
{
    LessonState state;
    state.TB2Value = 3;
    state.Updating = true;
    EXPECT_FALSE(trackBarChanged(state, Slot::TB2, 7));
    state.Updating = false;
    EXPECT_FALSE(trackBarChanged(state, Slot::TB2, 3)); // compared with the value stored before
    EXPECT_TRUE(trackBarChanged(state, Slot::TB2, 4));
    EXPECT_FALSE(trackBarChanged(state, Slot::TB2, 4));
}

} // namespace
