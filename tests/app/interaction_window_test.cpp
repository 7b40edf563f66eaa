#include "window_fixture.h"

#include "model/view.h"
#include "thales/geometry.h"
#include "toolkit/colors.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

namespace {

class Interaction : public WindowTest
{
protected:
    PaintBox *box() const { return control<PaintBox>("PaintBox1"); }
    // Gives the live state, not a snapshot: a test that needs an old value must copy it before the
    // next event.
    const LessonState &state() const { return window->lesson().state(); }
    // The handles A, B and F share one height, so A's y serves as the base line for all of them.
    int baseY() const { return state().A().y(); }

    // A handle's place on the surface.
    QPoint onSurface(const QPoint &entry) const { return entry + QPoint(state().ShiftX, 0); }

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(box(), button, {}, at);
    }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(box(), button, {}, at);
    }
    void moveTo(QPoint at) { QTest::mouseMove(box(), at); }

    // Left-drags a handle by dx pixels, with the pointer dy pixels off the base line.
    void drag(const QPoint &entry, int dx, int dy = 0)
    {
        // Fixed before the press, so the move and the release are both measured from where the
        // handle stood, not from where it has got to.
        const QPoint from = onSurface(entry);
        press(from);
        moveTo(from + QPoint(dx, dy));
        release(from + QPoint(dx, dy));
    }


    // Takes picture coordinates, so a handle's x needs ShiftX added. The alpha byte is masked off;
    // the expected colour must be masked the same way or the two can differ in alpha alone.
    QRgb shown(int x, int y) const { return window->shownPicture().pixel(x, y) & 0xFFFFFF; }
};

TEST_F(Interaction, DraggingFMovesTheApexAlongTheCircle)
{
    const QPoint f = state().F();
    drag(f, 60, -200); // the pointer far above the base line
    // Only the pointer's dx counts: the 200 pixels upwards are dropped and F stays on the base
    // line.
    EXPECT_EQ(state().F(), QPoint(f.x() + 60, baseY()));
    EXPECT_FALSE(state().Dragging);
    const ThalesGeometry g = thalesGeometry(state().A(), state().B(), state().F(), baseY());
    // The apex stands straight above F, so its column is F's x plus ShiftX and its row is the
    // computed ApexY, rounded to a pixel.
    EXPECT_EQ(shown(state().F().x() + state().ShiftX, ClampRound(g.ApexY)), clRed & 0xFFFFFF);
}

TEST_F(Interaction, FBeforeAAndADrawnPointBeforeTheCentres)
{
    placeHandles(100, 400, 108);
    press(onSurface(state().A()) + QPoint(4, 4));
    EXPECT_EQ(state().GrabbedHandle, 3);
    release({0, 0});

    // F at its least distance from A, then from B: U (or V) lies on the
    // dots, drawn or not, and a press on F's dot still takes F.
    QTest::mouseClick(control<QCheckBox>("CB3"), Qt::LeftButton);
    for (const int fx : {105, 395}) {
        placeHandles(100, 400, fx);
        const QPoint dot = onSurface(state().F());
        press(dot);
        EXPECT_EQ(state().GrabbedHandle, 3) << fx;
        const int towards = fx < 250 ? 30 : -30;
        moveTo(dot + QPoint(towards, 0));
        release(dot + QPoint(towards, 0));
        EXPECT_EQ(state().F().x(), fx + towards) << "F moved, not a centre nobody sees";
    }
    placeHandles(100, 400, 105);
    press(onSurface(state().A()));
    EXPECT_EQ(state().GrabbedHandle, 1) << "A's dot takes A";
    release(onSurface(state().A()));
}

TEST_F(Interaction, LeftPressOnEmptySpaceRepaintsRightPressDoesNothing)
{
    editState([](LessonState &s) { s.ShowSquares = true; }); // not painted yet
    press({700, 30}, Qt::RightButton);
    release({700, 30}, Qt::RightButton);
    // The squares are switched on in the state but still missing from the picture: white here
    // means that the right press painted nothing, and silver after the left press is a grid line
    // newly drawn.
    EXPECT_EQ(shown(50, 1), clWhite & 0xFFFFFF);
    press({700, 30});
    EXPECT_EQ(shown(50, 1), clSilver & 0xFFFFFF);
    EXPECT_FALSE(state().Dragging);
}

TEST_F(Interaction, RightPressOnAHandleStartsNoDrag)
{
    const QPoint a = state().A();
    press(onSurface(a), Qt::RightButton);
    moveTo(onSurface(a) + QPoint(-30, 0));
    EXPECT_FALSE(state().Dragging);
    EXPECT_EQ(state().A(), a);
}

TEST_F(Interaction, CursorTurnsIntoAHandOverHandlesOnly)
{
    // Two pixels off B's centre: the hand appears near a handle, not just exactly on it.
    moveTo(onSurface(state().B()) + QPoint(2, -2));
    EXPECT_EQ(box()->cursor().shape(), Qt::PointingHandCursor);
    moveTo(onSurface(state().HandlePoints[0]));
    EXPECT_EQ(box()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(control<QCheckBox>("CB3"), Qt::LeftButton);
    moveTo(onSurface(state().HandlePoints[11]));
    EXPECT_EQ(box()->cursor().shape(), Qt::ArrowCursor);
    // A press there still grabs U.
    press(onSurface(state().HandlePoints[11]));
    EXPECT_EQ(state().GrabbedHandle, 11);
    EXPECT_TRUE(state().Dragging);
}

TEST_F(Interaction, ReleasingTheRightButtonEndsALeftDrag)
{
    const QPoint f = onSurface(state().F());
    press(f);
    QTest::mousePress(box(), Qt::RightButton, Qt::NoModifier, f);
    QTest::mouseRelease(box(), Qt::RightButton, Qt::NoModifier, f);
    EXPECT_FALSE(state().Dragging);
    // Read after the right button's release. The left button was never let go, so a drag still
    // alive would carry F along with the next move.
    const int x = state().F().x();
    moveTo(f + QPoint(40, 0));
    EXPECT_EQ(state().F().x(), x);
}

TEST_F(Interaction, AResetDuringADragKeepsTheGrabbedEntry)
{
    press(onSurface(state().F()));
    window->showMaximized();
    // Maximizing takes effect only once events are processed, so the test waits until P12 has left
    // its starting width of 826; the resize is what resets the lesson.
    EXPECT_TRUE(QTest::qWaitFor([&] { return control("P12")->width() != 826; }));
    EXPECT_TRUE(state().Dragging);
    // Worked out after the reset, since both F and ShiftX may have changed with the new size.
    const QPoint target = onSurface(state().F()) + QPoint(-20, 0);
    moveTo(target);
    EXPECT_EQ(state().GrabbedHandle, 3);
    // The reverse of onSurface: taking ShiftX off the pointer's x gives the handle's stored x.
    EXPECT_EQ(state().F().x(), target.x() - state().ShiftX);
}

TEST_F(Interaction, SimulationButtonAndSpinEdits)
{
    auto *button = control<QPushButton>("D2");
    control<QSpinBox>("Rx1")->setValue(20);
    EXPECT_FALSE(window->lesson().timerActive()); // a new delay alone starts nothing
    button->click();
    EXPECT_EQ(button->text(), "Stopp");
    EXPECT_EQ(window->lesson().timerInterval(), 20);
    control<QSpinBox>("Rx1")->setValue(50);
    EXPECT_EQ(window->lesson().timerInterval(), 50);
    // A window timer ticks at most 64 times a second.
    control<QSpinBox>("Rx1")->setValue(1);
    // 1000 ms / 64 is 15.6, so the 1 ms asked for is raised to 16, while 20 and 50 above pass
    // unchanged.
    EXPECT_EQ(window->lesson().timerInterval(), 16);
    control<QSpinBox>("rx2")->setValue(0);
    EXPECT_EQ(state().SimStep, 0);

    // Step 0: F stands still and every tick still repaints.
    const int x = state().F().x();
    editState([](LessonState &s) { s.ShowSquares = true; });
    // Calls the tick directly, so the result does not hang on real time. With F standing still,
    // the silver grid line is the only sign that the tick repainted.
    window->Timer1Timer();
    EXPECT_EQ(state().F().x(), x);
    EXPECT_EQ(shown(50, 1), clSilver & 0xFFFFFF);

    // Stop and start again keep the direction.
    editState([](LessonState &s) { s.SimForward = false; });
    button->click();
    EXPECT_FALSE(window->lesson().timerActive());
    EXPECT_EQ(button->text(), "Simulation");
    button->click();
    EXPECT_FALSE(state().SimForward);
}

TEST_F(Interaction, SimulationRunsOnItsTimer)
{
    control<QSpinBox>("rx2")->setValue(3);
    const int x = state().F().x();
    control<QPushButton>("D2")->click();
    // qWaitFor processes events while it waits, so here the window's own timer has to move F.
    EXPECT_TRUE(QTest::qWaitFor([&] { return state().F().x() != x; }));
}

TEST_F(Interaction, AResizeStopsTheSimulation)
{
    control<QPushButton>("D2")->click();
    editState([](LessonState &s) { s.SimForward = false; });
    window->showMaximized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return control("P12")->width() != 826; }));
    EXPECT_FALSE(window->lesson().timerActive());
    EXPECT_EQ(control<QPushButton>("D2")->text(), "Simulation");
    EXPECT_FALSE(state().SimForward); // outlasts the reset
}

TEST_F(Interaction, GridButtonsAndAxes)
{
    window->S4C();
    window->S4C();
    EXPECT_FALSE(state().ShowSquares || state().ShowMmPaper);
    window->S4C();
    window->miC();
    EXPECT_TRUE(state().ShowMmPaper);
    // The two grids exclude each other: turning on the millimetre paper has to leave the squares
    // off.
    EXPECT_FALSE(state().ShowSquares);
    // fromBGR swaps the outer bytes: 0xFFFFC0 has blue FF, green FF and red C0, which is the pale
    // cyan C0FFFF in RGB order.
    EXPECT_EQ(shown(10, 1), fromBGR(0xFFFFC0) & 0xFFFFFF);
    // This lesson draws no axes: their button leaves the picture as it is.
    const QImage before = window->shownPicture().copy();
    QTest::mouseClick(control<QToolButton>("S14"), Qt::LeftButton);
    EXPECT_EQ(window->shownPicture(), before);
}

TEST_F(Interaction, UntickingResultsRemovesEveryLine)
{
    QTest::mouseClick(control<QCheckBox>("CB4"), Qt::LeftButton);
    // Makes sure there are lines to remove; without it the empty list below could pass for the
    // wrong reason.
    EXPECT_EQ(window->lastReadouts().size(), 8u);
    QTest::mouseClick(control<QCheckBox>("CB6"), Qt::LeftButton);
    EXPECT_TRUE(window->lastReadouts().empty());
}

TEST_F(Interaction, TrackBarSlots)
{
    auto *tb1 = control<QSlider>("TB1");
    // The range comes first, because a slider clamps its value to the range it has at that moment.
    tb1->setRange(0, 10);
    tb1->setValue(3);
    EXPECT_EQ(control<QLabel>("L7")->text(), "3");
    tb1->setValue(4);
    EXPECT_EQ(control<QLabel>("L7")->text(), "4");

    editState([](LessonState &s) { s.Updating = true; });
    tb1->setValue(7);
    // The slider itself stands at 7 by now; with Updating set, its slot leaves the label at the
    // last value it wrote.
    EXPECT_EQ(control<QLabel>("L7")->text(), "4"); // ignored while the script sets it
    editState([](LessonState &s) { s.Updating = false; });

    auto *tb2 = control<QSlider>("TB2");
    tb2->setRange(0, 5);
    tb2->setValue(5);
    EXPECT_EQ(control<QLabel>("L8")->text(), ""); // only slot 1 writes its label

    // A press on the spin button's upper half at the maximum changes nothing.
    auto *spin = control<SpinButton>("s15");
    spin->setVisible(true);
    control("P24")->setVisible(true);
    // y = 3 is in the upper half, which steps up, and y = 17 in the lower, which steps down. At
    // the maximum of 5 the first press has nowhere to go; the second gives 4.
    QTest::mousePress(spin, Qt::LeftButton, {}, QPoint(10, 3));
    QTest::mouseRelease(spin, Qt::LeftButton, {}, QPoint(10, 3));
    EXPECT_EQ(tb2->value(), 5);
    QTest::mousePress(spin, Qt::LeftButton, {}, QPoint(10, 17));
    QTest::mouseRelease(spin, Qt::LeftButton, {}, QPoint(10, 17));
    EXPECT_EQ(tb2->value(), 4);
}

} // namespace

// Undo, redo and the fresh start, through the keys a teacher presses.
class Steps : public Interaction
{
protected:
    QImage picture() const { return window->shownPicture().copy(); }
    // A chord as a keyboard sends it to the focused drawing: Ctrl down alone
    // first, then the key, then Ctrl up.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        box()->setFocus();
        QTest::keyPress(box(), Qt::Key_Control);
        QTest::keyClick(box(), Qt::Key(key), modifiers);
        QTest::keyRelease(box(), Qt::Key_Control, modifiers);
    }
    void undo() { key(Qt::Key_Z); }
    void redo() { key(Qt::Key_Y); }
};

TEST_F(Steps, ADragIsOneStepThatUndoAndRedoTakeBackAndGiveAgain)
{
    const QImage before = picture();
    const QPoint f = state().F();
    const QPoint from = onSurface(f);
    press(from);
    for (int dx : {10, 20, 40})
        moveTo(from + QPoint(dx, 0));
    release(from + QPoint(40, 0));
    const QImage after = picture();
    // If the drag had changed nothing, the comparisons after undo and redo would hold without
    // proving anything.
    ASSERT_NE(after, before);

    undo();
    // One undo crosses all three moves, so the step spans press to release and the moves between
    // add none of their own.
    EXPECT_EQ(state().F(), f);
    EXPECT_EQ(picture(), before);
    redo();
    EXPECT_EQ(state().F(), f + QPoint(40, 0));
    EXPECT_EQ(picture(), after);
    undo();
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); // the other redo
    EXPECT_EQ(picture(), after);
    undo();
    undo(); // nothing before the start: nothing happens
    EXPECT_EQ(picture(), before);
    EXPECT_FALSE(box()->focusMarkShown()) << "the keys are no keyboard work on the drawing";
}

TEST_F(Steps, EachKeyMoveAndEachBoxIsAStep)
{
    box()->setFocus();
    QTest::keyClick(box(), Qt::Key_Right);
    const QImage oneRight = picture();
    QTest::keyClick(box(), Qt::Key_Right);
    QTest::mouseClick(control<QCheckBox>("CB4"), Qt::LeftButton); // Möndchen
    const QImage withLunes = picture();
    const int f = state().F().x();

    undo();
    EXPECT_FALSE(control<QCheckBox>("CB4")->isChecked());
    // Three steps were made: right, right, CB4. The first undo takes back only the box and F stays
    // at f; the second takes back one key press, which is one pixel.
    EXPECT_EQ(state().F().x(), f);
    undo();
    EXPECT_EQ(state().F().x(), f - 1);
    EXPECT_EQ(picture(), oneRight);
    redo();
    redo();
    EXPECT_TRUE(control<QCheckBox>("CB4")->isChecked());
    EXPECT_EQ(picture(), withLunes);
}

// The simulation's ticks are no steps; its run is one, and an undo while it
// runs stops it first.
TEST_F(Steps, ARunOfTheSimulationIsOneStep)
{
    const QImage before = picture();
    const QPoint f = state().F();
    QTest::mouseClick(control<QPushButton>("D2"), Qt::LeftButton);
    for (int i = 0; i < 5; ++i)
        window->Timer1Timer();
    ASSERT_NE(state().F(), f);
    undo();
    EXPECT_FALSE(state().SimRunning);
    EXPECT_EQ(control<QPushButton>("D2")->text(), "Simulation");
    EXPECT_EQ(state().F(), f);
    EXPECT_EQ(picture(), before);
}

TEST_F(Steps, AFreshStartBringsThePointsBackAndKeepsTheBoxes)
{
    QTest::mouseClick(control<QCheckBox>("CB2"), Qt::LeftButton); // Außenkreise
    placeHandles(100, 400, 250);
    drag(state().A(), -300); // A left of the drawing's edge, out of the mouse's reach
    // The drag took A from 100 to -200; with ShiftX added it is still below 0, so no press on the
    // surface can reach it.
    ASSERT_LT(state().A().x() + state().ShiftX, 0);
    const QImage outside = picture();

    key(Qt::Key_R);
    // The start for the design's drawing area, as the lesson places it.
    EXPECT_EQ(state().A(), QPoint(99, 512));
    EXPECT_EQ(state().B(), QPoint(562, 512));
    EXPECT_EQ(state().F(), QPoint(281, 512));
    EXPECT_TRUE(control<QCheckBox>("CB2")->isChecked());
    const QImage fresh = picture();
    // The fresh start is a step itself: one undo brings back even the A that lay outside.
    undo();
    EXPECT_EQ(picture(), outside);

    // The button does the same, and stops the simulation.
    QTest::mouseClick(control<QPushButton>("D2"), Qt::LeftButton);
    window->Timer1Timer();
    QTest::mouseClick(control<QPushButton>("NeuBeginnen"), Qt::LeftButton);
    EXPECT_FALSE(state().SimRunning);
    // The tick has moved the points and the undo had put A outside, yet the button ends at the
    // same picture as Ctrl+R: the start does not depend on what came before.
    EXPECT_EQ(picture(), fresh);
}

TEST_F(Steps, ANewStepForgetsWhatWasUndone)
{
    QTest::mouseClick(control<QCheckBox>("CB1"), Qt::LeftButton);
    undo();
    QTest::mouseClick(control<QCheckBox>("CB3"), Qt::LeftButton);
    redo();
    // The click on CB3 dropped the undone CB1 step, so the redo finds nothing. Had that step
    // survived, CB1 would be ticked again here.
    EXPECT_FALSE(control<QCheckBox>("CB1")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("CB3")->isChecked());
}
