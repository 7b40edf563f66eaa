#include "window_fixture.h"

#include "app/helpwindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>

namespace {

class Access : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->PaintBox1->setFocus();
        ASSERT_TRUE(window->PaintBox1->hasFocus());
    }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window->PaintBox1, k, modifiers);
    }

    static QString accessible(QWidget *widget, QAccessible::Text what)
    {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(what) : QString();
    }
};

TEST_F(Access, KeysSelectAndMoveTheHandlesUnderTheDragRules)
{
    LessonState &state = window->State;
    EXPECT_EQ(window->selectedHandle(), 3); // F at start
    const int f = state.F().x();
    key(Qt::Key_Right);
    EXPECT_EQ(state.F().x(), f + 1);
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(state.F().x(), f - 9);

    key(Qt::Key_B);
    const int b = state.B().x();
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(state.B().x(), b + 10);

    // A pushes F ahead of itself and stops 100 pixels before B.
    key(Qt::Key_A);
    state.A().setX(state.B().x() - 105);
    for (int i = 0; i < 10; ++i)
        key(Qt::Key_Right);
    EXPECT_EQ(state.B().x() - state.A().x(), 100);
    EXPECT_EQ(state.F().x(), state.A().x() + 5);
    EXPECT_EQ(state.A().y(), state.B().y());
}

TEST_F(Access, SpaceStartsAndStopsTheSimulation)
{
    key(Qt::Key_Space);
    EXPECT_EQ(control<QPushButton>("D2")->text(), "Stopp");
    key(Qt::Key_Space);
    EXPECT_EQ(control<QPushButton>("D2")->text(), "Simulation");
}

TEST_F(Access, ADottedRingMarksTheSelectedHandleOnlyWithFocus)
{
    const QPoint f = window->State.F() + QPoint(window->State.ShiftX, 0);
    const auto ringPixels = [&] {
        const QImage shown = window->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        for (int y = f.y() - 12; y <= f.y() + 12; ++y)
            for (int x = f.x() - 12; x <= f.x() + 12; ++x)
                differing += shown.pixel(x, y) != window->BackBuffer.pixel(x, y);
        return differing;
    };
    EXPECT_GT(ringPixels(), 10);
    window->D2->setFocus();
    EXPECT_EQ(ringPixels(), 0);
}

TEST_F(Access, TheFigureDescribesItsResultLines)
{
    QWidget *box = window->PaintBox1;
    EXPECT_EQ(accessible(box, QAccessible::Name), "Thales-Figur");
    const QString before = accessible(box, QAccessible::Description);
    EXPECT_TRUE(before.startsWith("Hypotenuse AB = 232\nKathete AC = ")) << before.toStdString();
    EXPECT_EQ(before.count('\n'), 4); // five lines, top to bottom

    // A drag changes the lines, and the description follows.
    const QPoint f = window->State.F() + QPoint(window->State.ShiftX, 0);
    QTest::mousePress(box, Qt::LeftButton, {}, f);
    QTest::mouseMove(box, f + QPoint(80, 0));
    QTest::mouseRelease(box, Qt::LeftButton, {}, f + QPoint(80, 0));
    const QString after = accessible(box, QAccessible::Description);
    EXPECT_NE(after, before);
    EXPECT_TRUE(after.contains(window->lastReadouts().back().text));
}

TEST_F(Access, ControlsAreNamedByTheirCaptions)
{
    EXPECT_EQ(accessible(control("CB4"), QAccessible::Name), "Möndchen");
    EXPECT_EQ(accessible(control("D2"), QAccessible::Name), "Simulation");
    EXPECT_EQ(accessible(control("Rx1"), QAccessible::Name), "Verzögerung");
    EXPECT_EQ(accessible(control("rx2"), QAccessible::Name), "Schrittweite");
}

TEST_F(Access, F1OpensTheHelp)
{
    EXPECT_EQ(window->helpWindow(), nullptr);
    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_NE(window->helpWindow(), nullptr);
    EXPECT_TRUE(window->helpWindow()->isVisible());
    const QString text = window->helpWindow()->text();
    EXPECT_TRUE(text.contains("Satz des Thales"));
    EXPECT_TRUE(text.contains("Möndchen"));
}

} // namespace
