#include "toolkit/paintbox.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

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
