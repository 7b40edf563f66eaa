#pragma once

#include <QColor>
#include <QSpinBox>

// A spin edit whose value changes only through its arrows and the arrow
// keys: typing into it is disabled.
class SpinEdit : public QSpinBox
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit SpinEdit(QWidget *parent = nullptr);

    QColor color() const;
    void setColor(const QColor &color);

    // A step leaves the number unselected: nothing can be typed over it.
    void stepBy(int steps) override;
};
