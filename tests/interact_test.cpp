/*
 * Checks hit-testing, dragging, the simulation step, the grid toggles and the track bar filter on
 * bare LessonState values, with no window involved. Most tests start from lesson(), which puts A,
 * B and F on one base line, then call one function and compare the changed state. Handles are
 * stored without the horizontal shift, while pointer positions include it, so the tests add 50 to
 * a handle's x to point at it. In the simulation tests simulationStep moves F and may turn it, and
 * keepFootInside then brings it back between its bounds.
 */
#include "interact/drag.h"
#include "interact/options.h"
#include "interact/simulation.h"
#include "interact/slots.h"

#include <gtest/gtest.h>

namespace {

constexpr int BaseY = 512;

// A, B and F answer to the entries 1, 2 and 3, the numbers pressHit returns and GrabbedHandle
// takes. Entry 0 is the centre and lies off the base line.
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
    // Entry 11 lies beyond LastHandle, which is 3, and can be pressed all the same. The pointer at
    // y 512 is 3 and 2 pixels from it; at y 516 it is 6 pixels below, so the press falls through
    // to A.
    state.HandlePoints[11] = {103, BaseY - 2};
    EXPECT_EQ(pressHit(state, 100 + 50, BaseY), 11);
    EXPECT_EQ(pressHit(state, 100 + 50, BaseY + 4), 1); // below U's square A is still there
    EXPECT_EQ(pressHit(state, 331 + 50, 331), 0);
}

// Hovering is narrower than pressing: entry 11 lies exactly under the pointer here and still gives
// no hover, though pressHit takes that entry when it is set.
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

// A and B are refused as a whole when the move would leave B less than 100 to the right of A,
// whereas F is clamped to 5 inside its neighbours. The distance is signed: A at 400 would be 197
// away from B at 203, yet on the wrong side, so nothing moves.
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
        // dragTo changes the state it is given, so each case needs a fresh one.
        LessonState state = lesson(100, 203, 150);
        state.GrabbedHandle = c.grabbed;
        dragTo(state, c.pointerX, BaseY);
        EXPECT_EQ(state.A(), c.a) << c.what;
        EXPECT_EQ(state.B(), c.b) << c.what;
        EXPECT_EQ(state.F(), c.f) << c.what;
    }
    // A moves to 130 and passes F at 110, so F is pushed ahead to 130 + 5 = 135. In the table A
    // stays left of F - 5, and F keeps its place.
    LessonState pushed = lesson(100, 400, 110);
    pushed.GrabbedHandle = 1;
    dragTo(pushed, 130 + 50, BaseY);
    EXPECT_EQ(pushed.F().x(), 135);
}

TEST(DragTo, StaysOnTheBaseLineAndMovesAnyEntry)
{
    LessonState state = lesson(100, 400, 200);
    // Entry 0 starts at (331, 331) and ends at (250, 512), so a drag is not confined to A, B and
    // F.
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
    // The step leaves F at 397, two pixels past B - 5. The clamp has to come before the next step,
    // which then counts from 395 and reaches 388.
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
    // 395 + 7 = 402 passes the bound, so the direction turns, and the clamp shows 395 a second
    // time.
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

// Switching one grid off must not switch the other on, which the first pair of toggles checks.
// Switching the paper on clears the squares.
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
    // The ignored 7 must not be stored either; otherwise the 3 that follows would count as a
    // change. An accepted value is stored at once, so repeating 4 reports nothing.
    EXPECT_FALSE(trackBarChanged(state, Slot::TB2, 7));
    state.Updating = false;
    EXPECT_FALSE(trackBarChanged(state, Slot::TB2, 3)); // compared with the value stored before
    EXPECT_TRUE(trackBarChanged(state, Slot::TB2, 4));
    EXPECT_FALSE(trackBarChanged(state, Slot::TB2, 4));
}

} // namespace
