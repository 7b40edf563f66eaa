#include "control/lessoncontroller.h"
#include "../lesson/recordingtarget.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>

namespace {

// The design's drawing area: the panel and the paint box that fills it.
constexpr QSize Panel{826, 661};
constexpr QSize PaintBox{826, 661};
// F starts above the circle's centre at 281 (x without ShiftX), A and B
// where the window test finds them.
constexpr int StartF = 281;

// A controller over a short script whose block ticks CB5 and says one line.
class Lesson : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TickStates ticks{};
        ticks[ErgebnisseBox] = true;
        lesson.begin({"[", "Thema", "[35", "0", "#", "[", "Eine Zeile", "["}, ticks, 20);
        ASSERT_EQ(lesson.reset(Panel, PaintBox), std::nullopt);
        shell.calls.clear();
    }

    const LessonState &state() const { return lesson.state(); }
    QPoint onBox(QPoint p) const { return p + QPoint(state().ShiftX, 0); }

    void drag(int handle, int toX)
    {
        const QPoint from = onBox(state().HandlePoints[handle]);
        lesson.press(Gesture::Pointer::Mouse, true, from);
        lesson.move({from.x() + (toX - state().HandlePoints[handle].x()) / 2, from.y()}, false);
        lesson.move(onBox({toX, from.y()}), false);
        lesson.release();
    }

    RecordingTarget shell;
    LessonController lesson{shell};
};

TEST_F(Lesson, AResetLaysOutTheStartAndBeginsWithoutSteps)
{
    EXPECT_EQ(state().F(), QPoint(StartF, 512));
    EXPECT_EQ(lesson.topics(), QStringList({"Thema"}));
    EXPECT_FALSE(state().Updating);
    EXPECT_FALSE(lesson.canUndo());
    EXPECT_EQ(lesson.selectedHandle(), HandleF);
    EXPECT_EQ(lesson.focusPoint(), onBox({StartF, 512}));
}

// A drag of F is one step however many moves it takes; undo and redo go
// back and forth along it, and a change since is a new step.
TEST_F(Lesson, ADragIsOneStepAndUndoRedoWalkTheSteps)
{
    QSignalSpy changed(&lesson, &LessonController::changed);
    drag(HandleF, 330);
    EXPECT_EQ(state().F().x(), 330);
    EXPECT_GE(changed.count(), 2); // a paint for each move
    EXPECT_TRUE(lesson.canUndo());

    lesson.undo();
    EXPECT_EQ(state().F().x(), StartF);
    EXPECT_FALSE(lesson.canUndo());
    lesson.redo();
    EXPECT_EQ(state().F().x(), 330);
    lesson.undo();

    lesson.key(Qt::Key_Right, false);
    EXPECT_EQ(state().F().x(), StartF + 1);
    EXPECT_FALSE(lesson.canRedo()); // a new step forgets what was undone
    lesson.undo();
    EXPECT_EQ(state().F().x(), StartF);
}

// A proof opens on its first step; its steps go forwards and back within
// it, each a step that undo takes back; leaving it leaves the figure as it
// was, and the file keeps the proof and its step.
TEST_F(Lesson, AProofWalksItsStepsAndUndoWalksBackThroughThem)
{
    drag(HandleF, 330);
    const std::array<QPoint, HandleCount> figure = state().HandlePoints;
    lesson.showProof(Proof::Thales);
    EXPECT_EQ(lesson.proofShown(), (ProofPlace{Proof::Thales, 0}));
    lesson.previousProofStep();
    EXPECT_EQ(lesson.proofShown().step, 0) << "the first step stays";
    for (int i = 0; i < 6; ++i)
        lesson.nextProofStep();
    EXPECT_EQ(lesson.proofShown().step, 3) << "the last of Thales' four steps stays";
    EXPECT_EQ(lesson.figureFile().proof, (ProofPlace{Proof::Thales, 3}));
    lesson.previousProofStep();
    EXPECT_EQ(lesson.proofShown().step, 2);

    lesson.undo();
    EXPECT_EQ(lesson.proofShown().step, 3);
    lesson.undo();
    EXPECT_EQ(lesson.proofShown().step, 2);
    lesson.redo();
    EXPECT_EQ(lesson.proofShown().step, 3);

    lesson.showProof(Proof::Lunes);
    EXPECT_EQ(lesson.proofShown(), (ProofPlace{Proof::Lunes, 0})) << "another proof, from its start";
    lesson.key(Qt::Key_PageDown, false);
    lesson.key(Qt::Key_PageDown, false);
    EXPECT_EQ(lesson.proofShown().step, 2) << "Page Down walks on";
    lesson.key(Qt::Key_PageUp, false);
    lesson.key(Qt::Key_PageUp, false);
    EXPECT_EQ(lesson.proofShown().step, 0) << "Page Up walks back";
    lesson.showProof(Proof::None);
    EXPECT_EQ(lesson.proofShown().proof, Proof::None);
    EXPECT_EQ(state().HandlePoints, figure) << "the proofs never move the figure";
    lesson.undo();
    EXPECT_EQ(lesson.proofShown(), (ProofPlace{Proof::Lunes, 0}));
}

// The figure saved (the start's before any) is the one the lesson compares
// with: a step makes it modified, undone back to it it is not, a step after
// undoing past it leaves it behind; opening a figure and saving mark it anew.
TEST_F(Lesson, TheFigureSavedIsWhatChangesAreCountedFrom)
{
    QSignalSpy modified(&lesson, &LessonController::modifiedChanged);
    EXPECT_FALSE(lesson.isModified());
    lesson.key(Qt::Key_Right, false);
    EXPECT_TRUE(lesson.isModified());
    lesson.undo();
    EXPECT_FALSE(lesson.isModified());
    lesson.redo();
    EXPECT_TRUE(lesson.isModified());
    lesson.markSaved();
    EXPECT_FALSE(lesson.isModified());
    lesson.undo();
    lesson.key(Qt::Key_Left, false); // a new branch: the figure saved is gone
    EXPECT_TRUE(lesson.isModified());
    lesson.undo();
    EXPECT_TRUE(lesson.isModified());

    const FigureFile opened = lesson.figureFile();
    lesson.openFigure(opened);
    lesson.markSaved();
    EXPECT_FALSE(lesson.isModified());
    drag(HandleF, 330);
    EXPECT_TRUE(lesson.isModified());
    lesson.undo();
    EXPECT_FALSE(lesson.isModified()) << "back to the figure opened";
    EXPECT_GE(modified.count(), 6);
    EXPECT_EQ(modified.last().first().toBool(), false);
}

// A figure opened with its own tasks: undoing the open brings back the
// figure and the tasks as they were, redoing it the file's; a step taken
// since, undone, keeps the tasks as they are.
TEST_F(Lesson, UndoOfAnOpenBringsBackTheTasksToo)
{
    lesson.openTasks(true);
    lesson.nextTask();
    const TaskPlace before = lesson.tasks().place();
    const QPoint fBefore = state().F();

    FigureFile file = lesson.figureFile();
    file.x[2] += 40; // F elsewhere
    TaskPlace handedOut;
    handedOut.open = true;
    handedOut.grade = TaskGrade::Grade9to10;
    handedOut.index = 2;
    file.task = handedOut;
    lesson.openFigure(file);
    ASSERT_EQ(lesson.tasks().place().grade, TaskGrade::Grade9to10);
    ASSERT_EQ(lesson.tasks().place().index, 2);
    const QPoint fOpened = state().F();
    ASSERT_NE(fOpened, fBefore);

    lesson.undo();
    EXPECT_EQ(state().F(), fBefore);
    EXPECT_EQ(lesson.tasks().place(), before) << "the tasks as they were before the open";
    lesson.redo();
    EXPECT_EQ(state().F(), fOpened);
    EXPECT_EQ(lesson.tasks().place().grade, TaskGrade::Grade9to10);
    EXPECT_EQ(lesson.tasks().place().index, 2);

    lesson.nextTask();
    const TaskPlace chosen = lesson.tasks().place();
    lesson.key(Qt::Key_Right, false);
    lesson.undo();
    EXPECT_EQ(state().F(), fOpened);
    EXPECT_EQ(lesson.tasks().place(), chosen) << "an undo of a key keeps the task";
}

// Keys: a letter chooses, an arrow moves by 1 or with Shift by 10, Space
// runs the simulation; each move is a step of its own.
TEST_F(Lesson, KeysChooseMoveAndRun)
{
    QSignalSpy focus(&lesson, &LessonController::focusMoved);
    lesson.key(Qt::Key_B, false);
    EXPECT_EQ(lesson.selectedHandle(), HandleB);
    EXPECT_EQ(focus.count(), 1);
    const int b = state().B().x();
    lesson.key(Qt::Key_Left, true);
    lesson.key(Qt::Key_Left, false);
    EXPECT_EQ(state().B().x(), b - 11);
    lesson.undo();
    EXPECT_EQ(state().B().x(), b - 10);

    lesson.key(Qt::Key_Space, false);
    EXPECT_TRUE(state().SimRunning);
    lesson.key(Qt::Key_Space, false);
    EXPECT_FALSE(state().SimRunning);
}

// The simulation: its button's caption, the timer's interval (never below
// a window timer's 16 ms), a new delay while it runs, and a run of ticks
// that is one step when it stops.
TEST_F(Lesson, TheSimulationRunsOnItsTimerAndItsRunIsOneStep)
{
    lesson.setSimStep(3);
    lesson.toggleSimulation();
    EXPECT_EQ(shell.calls, QStringList({"text D2=Stopp"}));
    EXPECT_TRUE(lesson.timerActive());
    EXPECT_EQ(lesson.timerInterval(), 20);
    lesson.setDelay(5);
    EXPECT_EQ(lesson.timerInterval(), 16);

    lesson.tick();
    lesson.tick();
    EXPECT_EQ(state().F().x(), StartF + 6);
    EXPECT_FALSE(lesson.canUndo()); // still running
    lesson.toggleSimulation();
    EXPECT_FALSE(lesson.timerActive());
    EXPECT_EQ(shell.calls.last(), "text D2=Simulation");
    lesson.undo();
    EXPECT_EQ(state().F().x(), StartF);
    EXPECT_FALSE(lesson.canUndo());
}

TEST_F(Lesson, UndoEndsADragOrARunFirst)
{
    lesson.toggleSimulation();
    lesson.tick();
    lesson.undo();
    EXPECT_FALSE(state().SimRunning);
    EXPECT_EQ(state().F().x(), StartF);

    const QPoint f = onBox(state().F());
    lesson.press(Gesture::Pointer::Mouse, true, f);
    lesson.move(f + QPoint(40, 0), false);
    lesson.undo();
    EXPECT_FALSE(state().Dragging);
    EXPECT_EQ(state().F().x(), StartF);
}

// A box and a slot are a step each; only slot 1 shows its value; an undo
// hands the boxes and slots back to the controls.
TEST_F(Lesson, BoxesAndSlotsAreStepsAndComeBackToTheControls)
{
    lesson.setTick(MoendchenBox, true);
    lesson.setTick(MoendchenBox, true); // no change, no step
    lesson.setSlot(Slot::TB2, 4);
    lesson.setSlot(Slot::TB1, 7);
    EXPECT_EQ(shell.calls, QStringList({"text L7=7"}));
    EXPECT_EQ(state().TB2Value, 4);

    QSignalSpy controls(&lesson, &LessonController::controlsChanged);
    lesson.undo();
    lesson.undo();
    EXPECT_EQ(controls.count(), 2);
    EXPECT_EQ(state().TB1Value, 0);
    EXPECT_EQ(state().TB2Value, 0);
    EXPECT_EQ(shell.calls.last(), "text L7=0");
    EXPECT_TRUE(lesson.ticks()[MoendchenBox]);
    lesson.undo();
    EXPECT_FALSE(lesson.ticks()[MoendchenBox]);
    EXPECT_TRUE(lesson.ticks()[ErgebnisseBox]);
    EXPECT_FALSE(lesson.canUndo());
}

// A fresh start puts A, B and F back as a step; a new area size resets the
// lesson as a step too, and the steps before stay, scaled to it (the
// design's 400 units span the area's smaller side: 661 pixels, then 800).
TEST_F(Lesson, AFreshStartAndAResetAreStepsAndTheStepsBeforeStay)
{
    drag(HandleF, 330);
    lesson.freshStart();
    EXPECT_EQ(state().F().x(), StartF);
    lesson.undo();
    EXPECT_EQ(state().F().x(), 330);

    EXPECT_EQ(lesson.reset({1000, 800}, {1000, 800}), std::nullopt);
    EXPECT_EQ(state().F().x(), std::lround(StartF * 800.0 / 661));
    lesson.undo();
    EXPECT_EQ(state().F().x(), std::lround(330 * 800.0 / 661));
    lesson.undo();
    EXPECT_EQ(state().F().x(), std::lround(StartF * 800.0 / 661));
}

// Full screen and back keep the figure, scaled, as no step; back at the
// first size it is the figure it was, trace and all.
TEST_F(Lesson, AResizeThatKeepsTheFigureScalesItAndBringsItBack)
{
    drag(HandleF, 330);
    lesson.setTraced(true);
    const LessonState before = state();
    ASSERT_FALSE(before.ApexTrace.empty());
    lesson.reset({1600, 1000}, {1600, 1000}, LessonController::Resize::KeepFigure);
    EXPECT_EQ(state().F().x(), std::lround(330 * 1000.0 / 661));
    EXPECT_TRUE(state().TraceC);
    lesson.reset(Panel, PaintBox, LessonController::Resize::KeepFigure);
    EXPECT_EQ(state().F(), before.F());
    EXPECT_EQ(state().ApexTrace, before.ApexTrace);
    lesson.undo(); // the trace's box
    lesson.undo(); // the drag
    EXPECT_EQ(state().F().x(), StartF);
}

// A script that ends inside its block: the reset says why, still shows the
// figure and leaves the lesson usable.
TEST(LessonReset, AScriptErrorIsReturnedAndTheFigureStillShows)
{
    RecordingTarget shell;
    LessonController lesson(shell);
    lesson.begin({"[", "Thema", "[35", "1", "#5", "Inkreis"}, {}, 20);
    QSignalSpy changed(&lesson, &LessonController::changed);
    EXPECT_EQ(lesson.reset(Panel, PaintBox), QString("List index out of bounds (6)"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(lesson.state().Updating);
    lesson.key(Qt::Key_Right, false);
    EXPECT_TRUE(lesson.canUndo());
}

} // namespace
