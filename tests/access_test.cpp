#include "window_fixture.h"

#include "app/helpwindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>

#include <cmath>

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

// The ring around the keyboard's point: only while the keyboard is in use.
TEST_F(Access, TheRingShowsOnlyWhileTheKeyboardIsInUse)
{
    const auto handle = [&](int slot) { return window->State.HandlePoints[slot] + QPoint(window->State.ShiftX, 0); };
    const auto shown = [&] { return window->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // How many pixels of the drawing area differ from the picture the export writes.
    const auto strayPixels = [&] {
        const QImage image = shown();
        int differing = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                differing += (image.pixel(x, y) & 0xFFFFFF) != (window->BackBuffer.pixel(x, y) & 0xFFFFFF);
        return differing;
    };
    // Pixels of the ring around a point: black dashes on the circle of radius
    // 11, a white border just outside it.
    const auto ring = [&](QPoint centre) {
        const QImage image = shown();
        const auto at = [&](double radius, int degree) {
            const double a = degree * M_PI / 180;
            return image.pixel(centre + QPoint(qRound(radius * std::cos(a)), qRound(radius * std::sin(a))));
        };
        int black = 0, white = 0;
        for (int degree = 0; degree < 360; degree += 3) {
            black += qGray(at(11, degree)) < 64;
            white += qGray(at(13, degree)) > 240;
        }
        return std::pair(black, white);
    };

    // Focus from a click or the window's start shows nothing.
    EXPECT_EQ(strayPixels(), 0);

    // A key shows the ring around F, black dashes on white, also over the grey triangle.
    key(Qt::Key_F);
    const auto [black, white] = ring(handle(HandleF));
    EXPECT_GT(black, 30);
    EXPECT_GT(white, 100);

    // A mouse press takes it away; the keyboard then moves the point the mouse dragged.
    const QPoint a = handle(HandleA);
    QTest::mousePress(window->PaintBox1, Qt::LeftButton, {}, a);
    QTest::mouseMove(window->PaintBox1, a + QPoint(7, 0));
    QTest::mouseRelease(window->PaintBox1, Qt::LeftButton, {}, a + QPoint(7, 0));
    EXPECT_EQ(strayPixels(), 0);
    const int ax = window->State.A().x();
    key(Qt::Key_Right);
    EXPECT_EQ(window->State.A().x(), ax + 1);
    EXPECT_GT(ring(handle(HandleA)).first, 30);

    // Tab into the drawing shows it at once; leaving it hides it.
    window->D2->setFocus();
    EXPECT_EQ(strayPixels(), 0);
    QTest::mouseClick(window->PaintBox1, Qt::LeftButton, {}, QPoint(700, 100));
    window->D2->setFocus();
    window->PaintBox1->setFocus(Qt::TabFocusReason);
    EXPECT_GT(ring(handle(HandleA)).first, 30);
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
