/*
 * Turns each call of a lesson script into a change on a Qt widget. The setters get their widget
 * through control(), which takes it from the slots findControls fills, searches the tree by object
 * name while a slot is empty, and casts to the type the setter needs. A missing or wrongly typed
 * control ends in std::logic_error, in findControls as in a later setter. Writes to the grid SG1
 * go to the ResultTable when one was given.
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

namespace {

// What a control is used as, where that is more than a widget.
bool ofItsKind(Control control, QWidget *widget)
{
    // These groups mirror the casts in the setters: buttons for setChecked, sliders for
    // setTrackBar, M2 for the description. A control newly used through one of these casts belongs
    // here too, or a mismatch shows only when the script reaches it.
    switch (control) {
    case Control::CB1: case Control::CB2: case Control::CB3: case Control::CB4: case Control::CB5:
    case Control::CB6: case Control::CB7: case Control::r1: case Control::R2: case Control::R3:
    case Control::R4: case Control::R5: case Control::R6:
        return qobject_cast<QAbstractButton *>(widget);
    case Control::TB1: case Control::TB2: case Control::TB3: case Control::TB4: case Control::TB6:
    case Control::TB7: case Control::TB8:
        return qobject_cast<QSlider *>(widget);
    case Control::M2:
        return qobject_cast<QPlainTextEdit *>(widget);
    default:
        return true;
    }
}

} // namespace

void ControlTreeTarget::findControls()
{
    // The enum's number is also the slot in controls_, so the values of Control must run from 0 to
    // ControlCount - 1 without gaps.
    for (int i = 0; i < ControlCount; ++i) {
        const Control which = Control(i);
        // The result table's grid is built when it first shows.
        if (which == Control::SG1)
            continue;
        QWidget *found = root_->findChild<QWidget *>(controlName(which));
        if (!found || !ofItsKind(which, found))
            throw std::logic_error("the control tree has no fitting " + controlName(which).toStdString());
        controls_[i] = found;
    }
}

template<typename T>
T *ControlTreeTarget::control(Control which) const
{
    QWidget *widget = controls_[int(which)];
    // SG1 has no slot filled by findControls, so it is searched for anew at each call. The slots
    // hold plain pointers: the widgets must live as long as this target is used.
    if (!widget)
        widget = root_->findChild<QWidget *>(controlName(which));
    // The cast of a null pointer gives null, so one check covers both a missing control and one of
    // the wrong type.
    T *found = qobject_cast<T *>(widget);
    if (!found)
        throw std::logic_error("the control tree has no fitting " + controlName(which).toStdString());
    return found;
}

void ControlTreeTarget::setText(Control name, const QString &text)
{
    // The kinds are tried in turn; a widget of none of them keeps its text, without an error.
    QWidget *widget = control(name);
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(text);
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->setText(text);
}

void ControlTreeTarget::setVisible(Control name, bool visible)
{
    control(name)->setVisible(visible);
}

// A control docked in a layout keeps its height through its size limits;
// a freely placed one is simply resized.
void ControlTreeTarget::setHeight(Control name, int height)
{
    QWidget *widget = control(name);
    if (widget->parentWidget() && widget->parentWidget()->layout())
        widget->setFixedHeight(height);
    else
        widget->resize(widget->width(), height);
}

void ControlTreeTarget::setWidth(Control name, int width)
{
    QWidget *widget = control(name);
    widget->resize(width, widget->height());
}

void ControlTreeTarget::setLeft(Control name, int left)
{
    QWidget *widget = control(name);
    widget->move(left, widget->y());
}

void ControlTreeTarget::setChecked(Control name, bool checked)
{
    control<QAbstractButton>(name)->setChecked(checked);
}

void ControlTreeTarget::setTrackBar(Control name, int max, int min, int frequency, int position)
{
    auto *slider = control<QSlider>(name);
    slider->setMinimum(0);
    slider->setMaximum(max);
    slider->setMinimum(min);
    slider->setTickInterval(frequency);
    // The position comes last because a slider clamps its value to the range it has: with min 10
    // and max 50, position 60 becomes 50. The range steps above can already move the old value and
    // emit valueChanged.
    slider->setValue(position);
}

void ControlTreeTarget::setCell(Control grid, int column, int row, const QString &text)
{
    // Column comes before row here, the reverse of QTableWidget's own order.
    if (resultTable_ && grid == Control::SG1)
        resultTable_->setCell(column, row, text);
    else
        writeCell(control<QTableWidget>(grid), column, row, text);
}

void ControlTreeTarget::setRowCount(Control grid, int rows)
{
    if (resultTable_ && grid == Control::SG1)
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
    control<QPlainTextEdit>(Control::M2)->clear();
}

void ControlTreeTarget::appendDescription(const QString &line)
{
    // Each call adds a paragraph of its own, so a script clears the memo before it writes a new
    // description.
    control<QPlainTextEdit>(Control::M2)->appendPlainText(line);
}
