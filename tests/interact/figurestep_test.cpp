/*
 * Checks the undo history and the copying of a step out of a LessonState and back into it. The
 * history is told the state after each change and drops one equal to the present state, so beginAt
 * has to come first to give it something to compare with.
 */
#include "interact/figurestep.h"
#include "model/view.h"

#include <gtest/gtest.h>

namespace {

FigureStep withF(int x)
{
    FigureStep step;
    step.points = {QPoint(99, 512), QPoint(562, 512), QPoint(x, 512)};
    return step;
}

TEST(FigureHistory, OnlyAChangeIsAStepAndANewStepForgetsTheUndone)
{
    FigureHistory history;
    history.beginAt(withF(281));
    history.stepDone(withF(281)); // nothing changed
    EXPECT_FALSE(history.canUndo());
    history.stepDone(withF(300));
    history.stepDone(withF(320));
    EXPECT_EQ(history.undo(), withF(300));
    EXPECT_EQ(history.undo(), withF(281));
    EXPECT_EQ(history.undo(), std::nullopt);
    EXPECT_EQ(history.redo(), withF(300));
    // At 300, with 320 still to redo, a change to 250 discards 320 and keeps 300 as the step
    // before.
    history.stepDone(withF(250));
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undo(), withF(300));
}

TEST(FigureHistory, TheOldestStepsGoBeyondTheLimit)
{
    UndoHistory<int, 3> history;
    for (int before = 0; before < 5; ++before)
        history.record(before);
    // Of the recorded 0 to 4 only 2, 3 and 4 remain. Each undo is handed the present value and
    // returns the one before it.
    EXPECT_EQ(history.undo(5), 4);
    EXPECT_EQ(history.undo(4), 3);
    EXPECT_EQ(history.undo(3), 2);
    EXPECT_EQ(history.undo(2), std::nullopt);
}

// A step puts back what a pupil changes; the rest of the lesson stays.
TEST(FigureStep, PutBackThePointsSlotsAndGridsOnly)
{
    LessonState state = lessonAtStart({826, 661});
    FigureStep step = figureStepOf(state, {});
    step.points[2] = QPoint(300, 512);
    step.slotValues[0] = 7;
    step.mmPaper = true;
    state.SimStep = 9;
    putFigureStep(state, step);
    EXPECT_EQ(state.F(), QPoint(300, 512));
    EXPECT_EQ(state.TB1Value, 7);
    EXPECT_TRUE(state.ShowMmPaper);
    EXPECT_EQ(state.SimStep, 9);
    EXPECT_EQ(figureStepOf(state, {}), step);

    state.A() = QPoint(-500, 512);
    placeStartPoints(state, {826, 661});
    EXPECT_EQ(state.A(), QPoint(99, 512));
    EXPECT_EQ(state.F(), QPoint(281, 512));
    EXPECT_EQ(state.TB1Value, 7);
}

} // namespace
