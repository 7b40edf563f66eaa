#include "toolkit/paintbox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr int FocusRingRadius = 9;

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
    if (hasFocus())
        update();
}

void PaintBox::keyPressEvent(QKeyEvent *event)
{
    emit keyDown(event->key(), event->modifiers());
}

void PaintBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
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
    if (hasFocus() && focusMark_) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(*focusMark_, FocusRingRadius, FocusRingRadius);
    }
}

void PaintBox::mousePressEvent(QMouseEvent *event)
{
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
