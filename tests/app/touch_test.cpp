// Fingers and pens on the drawing area, as on an interactive whiteboard,
// through the paint box's own events; the mouse beside them, unchanged.
#include "window_fixture.h"

#include <QPointingDevice>
#include <QTabletEvent>

#include <string>

namespace {

enum class Via { Mouse, Finger, Pen };

std::string name(Via via)
{
    switch (via) {
    case Via::Mouse:
        return "mouse";
    case Via::Finger:
        return "finger";
    case Via::Pen:
        return "pen";
    }
    return {};
}

class Touch : public WindowTest
{
protected:
    PaintBox *box() const { return control<PaintBox>("PaintBox1"); }
    const LessonState &state() const { return window->lesson().state(); }
    QPoint onSurface(const QPoint &entry) const { return entry + QPoint(state().ShiftX, 0); }

    static QPointingDevice *touchScreen()
    {
        static QPointingDevice *device = QTest::createTouchDevice();
        return device;
    }
    void pen(QEvent::Type type, QPoint at)
    {
        static QPointingDevice stylus(QStringLiteral("whiteboard pen"), 4711, QInputDevice::DeviceType::Stylus,
                                      QPointingDevice::PointerType::Pen,
                                      QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
        const bool down = type != QEvent::TabletRelease;
        QTabletEvent event(type, &stylus, QPointF(at), QPointF(box()->mapToGlobal(at)), down ? 0.5 : 0.0, 0, 0, 0,
                           0, 0, Qt::NoModifier, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton);
        QApplication::sendEvent(box(), &event);
    }

    void press(Via via, QPoint at)
    {
        switch (via) {
        case Via::Mouse:
            QTest::mousePress(box(), Qt::LeftButton, {}, at);
            break;
        case Via::Finger:
            QTest::touchEvent(box(), touchScreen()).press(0, at, box());
            break;
        case Via::Pen:
            pen(QEvent::TabletPress, at);
            break;
        }
    }
    void move(Via via, QPoint at)
    {
        switch (via) {
        case Via::Mouse:
            QTest::mouseMove(box(), at);
            break;
        case Via::Finger:
            QTest::touchEvent(box(), touchScreen()).move(0, at, box());
            break;
        case Via::Pen:
            pen(QEvent::TabletMove, at);
            break;
        }
    }
    void release(Via via, QPoint at)
    {
        switch (via) {
        case Via::Mouse:
            QTest::mouseRelease(box(), Qt::LeftButton, {}, at);
            break;
        case Via::Finger:
            QTest::touchEvent(box(), touchScreen()).release(0, at, box());
            break;
        case Via::Pen:
            pen(QEvent::TabletRelease, at);
            break;
        }
    }
};

// A finger or a pen takes F from up to 22 pixels away, the mouse only from
// less than 5; the handle then goes where the pointer goes.
TEST_F(Touch, EachPointerGrabsFWithinItsReach)
{
    struct Case
    {
        Via via;
        int above; // pixels above F where the press lands
        bool grabs;
    };
    const Case cases[] = {
        {Via::Finger, 20, true}, {Via::Finger, 30, false}, {Via::Pen, 20, true},
        {Via::Pen, 30, false},   {Via::Mouse, 4, true},    {Via::Mouse, 5, false},
    };
    for (const Case &c : cases) {
        window->Neuwert();
        const QPoint f = state().F();
        const QPoint at = onSurface(f) - QPoint(0, c.above);
        press(c.via, at);
        move(c.via, at + QPoint(20, 0));
        move(c.via, at + QPoint(40, 0));
        release(c.via, at + QPoint(40, 0));
        EXPECT_EQ(state().F().x(), c.grabs ? f.x() + 40 : f.x()) << name(c.via) << " " << c.above << " px above F";
        EXPECT_EQ(state().F().y(), f.y());
        EXPECT_FALSE(state().Dragging);
    }
}

// A tap wobbles by a few pixels: it must not nudge F. Leaving the tap's
// circle starts the drag, which then follows the finger exactly.
TEST_F(Touch, ATapMovesNothingAndADragBeyondItFollowsTheFinger)
{
    for (Via via : {Via::Finger, Via::Pen}) {
        window->Neuwert();
        const QPoint f = state().F();
        const QPoint at = onSurface(f) + QPoint(3, -10);
        press(via, at);
        move(via, at + QPoint(5, 2));
        move(via, at + QPoint(-4, -3));
        release(via, at + QPoint(-4, -3));
        EXPECT_EQ(state().F(), f) << name(via) << ": a tap";

        press(via, at);
        move(via, at + QPoint(6, 0));
        EXPECT_EQ(state().F(), f) << name(via) << ": still inside the circle";
        move(via, at + QPoint(30, 0));
        EXPECT_EQ(state().F().x(), at.x() + 30 - state().ShiftX) << name(via) << ": past it";
        move(via, at + QPoint(33, 0));
        EXPECT_EQ(state().F().x(), at.x() + 33 - state().ShiftX) << name(via) << ": every pixel after";
        release(via, at + QPoint(33, 0));
    }
}

// While one finger drags F, a second finger on A neither moves A nor
// takes the drag over.
TEST_F(Touch, ASecondFingerDoesNothing)
{
    const QPoint a = state().A(), f = state().F();
    const QPoint onF = onSurface(f), onA = onSurface(a);
    QTest::touchEvent(box(), touchScreen()).press(0, onF, box());
    QTest::touchEvent(box(), touchScreen()).move(0, onF + QPoint(20, 0), box()).press(1, onA, box());
    QTest::touchEvent(box(), touchScreen()).stationary(0).move(1, onA + QPoint(-40, 0), box());
    QTest::touchEvent(box(), touchScreen()).move(0, onF + QPoint(30, 0), box()).move(1, onA + QPoint(-50, 0), box());
    QTest::touchEvent(box(), touchScreen()).release(0, onF + QPoint(30, 0), box()).release(1, onA + QPoint(-50, 0), box());
    EXPECT_EQ(state().A(), a);
    EXPECT_EQ(state().F().x(), f.x() + 30);
    EXPECT_FALSE(state().Dragging);
}

// A finger has no cursor to turn into a hand; the mouse keeps its rule.
TEST_F(Touch, OnlyTheMouseTurnsTheCursorIntoAHand)
{
    const QPoint onF = onSurface(state().F());
    const QPoint away = onF - QPoint(0, 100);
    QTest::touchEvent(box(), touchScreen()).press(0, away, box());
    QTest::touchEvent(box(), touchScreen()).move(0, onF, box());
    EXPECT_EQ(box()->cursor().shape(), Qt::ArrowCursor);
    QTest::touchEvent(box(), touchScreen()).release(0, onF, box());
    QTest::mouseMove(box(), onF);
    EXPECT_EQ(box()->cursor().shape(), Qt::PointingHandCursor);
}

} // namespace
