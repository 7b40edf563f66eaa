/*
 * Keeps the colour in the palette's Base role alone, with no copy.
 */
#include "toolkit/spinedit.h"

#include <QLineEdit>

SpinEdit::SpinEdit(QWidget *parent)
    : QSpinBox(parent)
{
    // Only the inner field is read-only: a read-only spin box would refuse steps too.
    lineEdit()->setReadOnly(true);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
}

QColor SpinEdit::color() const
{
    return palette().color(QPalette::Base);
}

void SpinEdit::setColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

void SpinEdit::stepBy(int steps)
{
    QSpinBox::stepBy(steps);
    lineEdit()->deselect();
}
