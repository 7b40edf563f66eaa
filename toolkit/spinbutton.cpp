/*
 * Turns a held mouse button into a stream of clicks from one of two halves. A press stores its
 * half in held_, and painting, the timer and fire() all read it from there. The release clears it
 * and stops the timer.
 */
#include "toolkit/spinbutton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

SpinButton::SpinButton(QWidget *parent)
    : QWidget(parent)
{
    repeat_.setSingleShot(false);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        // start() in the press sets 400 ms again, so each new hold waits before the quick 100 ms
        // repeat.
        repeat_.setInterval(RepeatIntervalMs);
        fire();
    });
}

void SpinButton::fire()
{
    if (held_ == Half::Top)
        emit topClick();
    else if (held_ == Half::Bottom)
        emit bottomClick();
}

void SpinButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Set before fire(), which would emit nothing while this is None.
    held_ = event->position().y() < height() / 2.0 ? Half::Top : Half::Bottom;
    update();
    repeat_.start(RepeatDelayMs);
    fire();
}

void SpinButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    repeat_.stop();
    held_ = Half::None;
    update();
}

void SpinButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int half = height() / 2;
    // The bottom half takes the odd pixel: a height of 25 gives 12 and 13.
    const QRect halves[] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    const QStyle::PrimitiveElement arrows[] = {QStyle::PE_IndicatorArrowUp, QStyle::PE_IndicatorArrowDown};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        const bool sunken = held_ == (i == 0 ? Half::Top : Half::Bottom);
        button.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = halves[i].adjusted(3, 1, -3, -1);
        style()->drawPrimitive(arrows[i], &arrow, &painter, this);
    }
}
