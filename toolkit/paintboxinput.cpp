// The paint box's pointers: the mouse, a finger on a touch screen and a pen
// on a tablet or an interactive whiteboard all arrive as the same presses,
// moves and releases of the left button; pointer() tells which one it is.
#include "toolkit/paintbox.h"

#include <QMouseEvent>
#include <QTabletEvent>
#include <QTouchEvent>

#include <cmath>

namespace {

int pixel(qreal coordinate)
{
    return static_cast<int>(std::floor(coordinate));
}

// Qt tells the device of every pointer event, also of a mouse event it
// made from a touch.
PaintBox::Pointer pointerOf(const QPointerEvent *event)
{
    switch (event->pointingDevice()->type()) {
    case QInputDevice::DeviceType::TouchScreen:
    case QInputDevice::DeviceType::TouchPad:
        return PaintBox::Pointer::Touch;
    case QInputDevice::DeviceType::Stylus:
    case QInputDevice::DeviceType::Airbrush:
    case QInputDevice::DeviceType::Puck:
        return PaintBox::Pointer::Pen;
    default:
        return PaintBox::Pointer::Mouse;
    }
}

} // namespace

void PaintBox::mousePressEvent(QMouseEvent *event)
{
    pointer_ = pointerOf(event);
    setKeyboardInUse(false);
    emit mouseDown(event->button(), event->modifiers(), pixel(event->position().x()), pixel(event->position().y()));
}

void PaintBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void PaintBox::mouseMoveEvent(QMouseEvent *event)
{
    pointer_ = pointerOf(event);
    emit mouseMove(event->modifiers(), pixel(event->position().x()), pixel(event->position().y()));
}

void PaintBox::mouseReleaseEvent(QMouseEvent *event)
{
    pointer_ = pointerOf(event);
    emit mouseUp(event->button(), event->modifiers(), pixel(event->position().x()), pixel(event->position().y()));
}

// A pen presses, moves and lifts like the left button; hovering it moves.
void PaintBox::tabletEvent(QTabletEvent *event)
{
    pointer_ = Pointer::Pen;
    const int x = pixel(event->position().x()), y = pixel(event->position().y());
    switch (event->type()) {
    case QEvent::TabletPress:
        setKeyboardInUse(false);
        emit mouseDown(Qt::LeftButton, event->modifiers(), x, y);
        break;
    case QEvent::TabletMove:
        emit mouseMove(event->modifiers(), x, y);
        break;
    case QEvent::TabletRelease:
        emit mouseUp(Qt::LeftButton, event->modifiers(), x, y);
        break;
    default:
        return;
    }
    event->accept();
}

// The first finger is the pointer until it is lifted; others that come
// while it is down do nothing, so a drag never jumps between points.
bool PaintBox::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        touch(static_cast<QTouchEvent *>(event));
        return true;
    default:
        return QWidget::event(event);
    }
}

void PaintBox::touch(QTouchEvent *event)
{
    event->accept();
    if (event->type() == QEvent::TouchCancel) {
        if (finger_)
            emit mouseUp(Qt::LeftButton, event->modifiers(), fingerAt_.x(), fingerAt_.y());
        finger_.reset();
        return;
    }
    for (const QEventPoint &point : event->points()) {
        const QPoint at(pixel(point.position().x()), pixel(point.position().y()));
        if (!finger_ && point.state() == QEventPoint::Pressed && event->points().size() == 1) {
            finger_ = point.id();
            fingerAt_ = at;
            pointer_ = pointerOf(event);
            setKeyboardInUse(false);
            emit mouseDown(Qt::LeftButton, event->modifiers(), at.x(), at.y());
            continue;
        }
        if (!finger_ || point.id() != *finger_)
            continue;
        pointer_ = pointerOf(event);
        if (point.state() == QEventPoint::Released) {
            finger_.reset();
            emit mouseUp(Qt::LeftButton, event->modifiers(), at.x(), at.y());
        } else if (at != fingerAt_) {
            fingerAt_ = at;
            emit mouseMove(event->modifiers(), at.x(), at.y());
        }
    }
}
