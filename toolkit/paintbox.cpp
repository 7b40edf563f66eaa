#include "toolkit/paintbox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr int FocusRingRadius = 11;

int pixel(qreal coordinate)
{
    return static_cast<int>(std::floor(coordinate));
}

} // namespace

PaintBox::PaintBox(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void PaintBox::setFocusMark(std::optional<QPoint> point)
{
    if (point == focusMark_)
        return;
    focusMark_ = point;
    if (focusMarkShown())
        update();
}

bool PaintBox::focusMarkShown() const
{
    return focusMark_ && keyboardInUse_ && hasFocus();
}

void PaintBox::setKeyboardInUse(bool inUse)
{
    if (inUse == keyboardInUse_)
        return;
    keyboardInUse_ = inUse;
    update();
}

void PaintBox::keyPressEvent(QKeyEvent *event)
{
    setKeyboardInUse(true);
    emit keyDown(event->key(), event->modifiers());
}

void PaintBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        keyboardInUse_ = true;
    update();
}

void PaintBox::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void PaintBox::setSource(const QImage *image)
{
    source_ = image;
    update();
}

void PaintBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (!source_ || source_->isNull()) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), *source_);
    // Where the bitmap is smaller than the box, the rest stays white.
    const QSize logical = source_->deviceIndependentSize().toSize();
    if (logical.width() < width())
        painter.fillRect(QRect(logical.width(), 0, width() - logical.width(), height()), Qt::white);
    if (logical.height() < height())
        painter.fillRect(QRect(0, logical.height(), width(), height() - logical.height()), Qt::white);
    if (focusMarkShown()) {
        // Black dashes on a white ring: seen on white, grey and every colour
        // of the figure, also on a projector.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 6));
        painter.drawEllipse(*focusMark_, FocusRingRadius, FocusRingRadius);
        painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
        painter.drawEllipse(*focusMark_, FocusRingRadius, FocusRingRadius);
    }
}

void PaintBox::mousePressEvent(QMouseEvent *event)
{
    setKeyboardInUse(false);
    emit mouseDown(event->button(), event->modifiers(), pixel(event->position().x()), pixel(event->position().y()));
}

void PaintBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void PaintBox::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMove(event->modifiers(), pixel(event->position().x()), pixel(event->position().y()));
}

void PaintBox::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseUp(event->button(), event->modifiers(), pixel(event->position().x()), pixel(event->position().y()));
}
