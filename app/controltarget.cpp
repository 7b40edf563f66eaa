/*
 * Looks up each control by object name below the root on every call and applies the change at
 * once, so no widget pointer is kept between calls. A name that finds no control of the wanted
 * type ends the call with std::invalid_argument. Writes to the grid named ResultTable::Name bypass
 * that lookup when a result table was given.
 */
#include "app/controltarget.h"

#include "app/resulttable.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTableWidget>

#include <stdexcept>

ControlTreeTarget::ControlTreeTarget(QWidget *root, ResultTable *resultTable)
    : root_(root)
    , resultTable_(resultTable)
{
}

template<typename T>
T *ControlTreeTarget::control(const QString &name) const
{
    // The type is part of the search: a widget with the right name but another class counts as not
    // found. The search covers all levels below the root, never the root itself.
    T *found = root_->findChild<T *>(name);
    if (!found)
        throw std::invalid_argument("Kein Steuerelement " + name.toStdString());
    return found;
}

void ControlTreeTarget::setText(const QString &name, const QString &text)
{
    QWidget *widget = control(name);
    // A widget of none of these three kinds is left as it is, without an error.
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(text);
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->setText(text);
}

void ControlTreeTarget::setVisible(const QString &name, bool visible)
{
    control(name)->setVisible(visible);
}

// A control docked in a layout keeps its height through its size limits;
// a freely placed one is simply resized.
void ControlTreeTarget::setHeight(const QString &name, int height)
{
    QWidget *widget = control(name);
    if (widget->parentWidget() && widget->parentWidget()->layout())
        widget->setFixedHeight(height);
    else
        widget->resize(widget->width(), height);
}

void ControlTreeTarget::setWidth(const QString &name, int width)
{
    QWidget *widget = control(name);
    widget->resize(width, widget->height());
}

void ControlTreeTarget::setLeft(const QString &name, int left)
{
    QWidget *widget = control(name);
    widget->move(left, widget->y());
}

void ControlTreeTarget::setChecked(const QString &name, bool checked)
{
    control<QAbstractButton>(name)->setChecked(checked);
}

void ControlTreeTarget::setTrackBar(const QString &name, int max, int min, int frequency, int position)
{
    auto *slider = control<QSlider>(name);
    slider->setMinimum(0);
    slider->setMaximum(max);
    slider->setMinimum(min);
    slider->setTickInterval(frequency);
    // The value comes last because QSlider clamps it to the range in force: with an old range of 0
    // to 10 and a new maximum of 100, a position of 50 set first would end up at 10.
    slider->setValue(position);
}

void ControlTreeTarget::setCell(const QString &grid, int column, int row, const QString &text)
{
    // The column comes before the row here, the reverse of QTableWidget's own order.
    if (resultTable_ && grid == ResultTable::Name)
        resultTable_->setCell(column, row, text);
    else
        writeCell(control<QTableWidget>(grid), column, row, text);
}

void ControlTreeTarget::setRowCount(const QString &grid, int rows)
{
    if (resultTable_ && grid == ResultTable::Name)
        resultTable_->setRowCount(rows);
    else
        control<QTableWidget>(grid)->setRowCount(rows);
}

void ControlTreeTarget::setHelpContext(int context)
{
    root_->setProperty("helpContext", context);
}

void ControlTreeTarget::clearDescription()
{
    control<QPlainTextEdit>(QStringLiteral("M2"))->clear();
}

void ControlTreeTarget::appendDescription(const QString &line)
{
    // Each call adds a paragraph of its own, so the line needs no newline at its end.
    control<QPlainTextEdit>(QStringLiteral("M2"))->appendPlainText(line);
}
