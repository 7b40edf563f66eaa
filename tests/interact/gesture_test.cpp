#include "interact/gesture.h"
#include "model/view.h"

#include <gtest/gtest.h>

namespace {

// The start of the lesson on the design's drawing area: A at 99, B at 562,
// F at 281, all on the base line y = 512; no shift.
LessonState start()
{
    LessonState state;
    placeStartHandles(state, {826, 661});
    state.ShiftX = 0;
    return state;
}

constexpr int BaseY = 512;

TEST(Gesture, AMouseDragsAtOnceAlongTheBaseLineAndEndsOnRelease)
{
    LessonState state = start();
    Gesture gesture;
    gesture.select(HandleA);
    EXPECT_EQ(gesture.press(state, Gesture::Pointer::Mouse, true, {281, BaseY}), Gesture::Press::Selected);
    EXPECT_EQ(gesture.selected(), HandleF);
    EXPECT_EQ(gesture.move(state, {283, 100}), Gesture::Move::Dragged);
    EXPECT_EQ(state.F(), QPoint(283, BaseY));
    gesture.release(state);
    EXPECT_FALSE(state.Dragging);
    EXPECT_EQ(gesture.move(state, {300, BaseY}), Gesture::Move::Hovering);
    EXPECT_EQ(state.F(), QPoint(283, BaseY));
}

// 15 pixels beside F: beyond the mouse's square, within a fingertip's reach.
TEST(Gesture, AFingerOrAPenReachesFartherThanTheMouse)
{
    const std::pair<Gesture::Pointer, Gesture::Press> cases[] = {
        {Gesture::Pointer::Mouse, Gesture::Press::Missed},
        {Gesture::Pointer::Touch, Gesture::Press::Selected},
        {Gesture::Pointer::Pen, Gesture::Press::Selected},
    };
    for (const auto &[pointer, expected] : cases) {
        LessonState state = start();
        Gesture gesture;
        EXPECT_EQ(gesture.press(state, pointer, true, {296, BaseY}), expected) << int(pointer);
        EXPECT_EQ(state.Dragging, expected == Gesture::Press::Selected) << int(pointer);
    }
}

// A finger that came down at 296 moves nothing until it is more than 8
// pixels away; from then on F follows it.
TEST(Gesture, ATapMovesNothingUntilTheFingerLeavesItsCircle)
{
    LessonState state = start();
    Gesture gesture;
    gesture.press(state, Gesture::Pointer::Touch, true, {296, BaseY});
    EXPECT_EQ(gesture.move(state, {302, BaseY + 5}), Gesture::Move::InTap);
    EXPECT_EQ(state.F().x(), 281);
    EXPECT_EQ(gesture.move(state, {306, BaseY}), Gesture::Move::Dragged);
    EXPECT_EQ(state.F().x(), 306);
    EXPECT_EQ(gesture.move(state, {300, BaseY}), Gesture::Move::Dragged); // back inside: still a drag
    EXPECT_EQ(state.F().x(), 300);

    // A mouse press after it starts no tap of its own.
    gesture.release(state);
    gesture.press(state, Gesture::Pointer::Mouse, true, {300, BaseY});
    EXPECT_EQ(gesture.move(state, {301, BaseY}), Gesture::Move::Dragged);
    EXPECT_EQ(state.F().x(), 301);
}

TEST(Gesture, OnlyALeftPressDragsAndOnlyOnAHandle)
{
    LessonState state = start();
    Gesture gesture;
    EXPECT_EQ(gesture.press(state, Gesture::Pointer::Mouse, false, {99, BaseY}), Gesture::Press::Ignored);
    EXPECT_EQ(state.GrabbedHandle, HandleA); // taken, not dragged
    EXPECT_FALSE(state.Dragging);
    EXPECT_EQ(gesture.selected(), HandleF);
    EXPECT_EQ(gesture.press(state, Gesture::Pointer::Mouse, true, {400, 300}), Gesture::Press::Missed);
    EXPECT_EQ(gesture.press(state, Gesture::Pointer::Mouse, false, {400, 300}), Gesture::Press::Ignored);
    EXPECT_EQ(gesture.move(state, {402, 300}), Gesture::Move::Hovering);
}

// The keyboard's steps keep the rules of a drag: A stays 100 left of B.
TEST(Gesture, ANudgeMovesTheSelectedHandleUnderTheDragRules)
{
    LessonState state = start();
    Gesture gesture;
    gesture.select(HandleB);
    gesture.nudge(state, 10);
    EXPECT_EQ(state.B(), QPoint(572, BaseY));
    gesture.select(HandleA);
    gesture.nudge(state, 400); // to 499, closer than 100 to B at 572
    EXPECT_EQ(state.A(), QPoint(99, BaseY));
    gesture.nudge(state, -10);
    EXPECT_EQ(state.A(), QPoint(89, BaseY));
}

} // namespace
