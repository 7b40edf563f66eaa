#pragma once

#include "app/resulttable.h"
#include "app/tfinter.h"
#include "toolkit/application.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// The application the fuzz targets share, on Qt's offscreen platform; it
// lives as long as the fuzzing process. A test brings its own.
inline void fuzzApplication()
{
    static int argc = 1;
    static char name[] = "zedazud_fuzz";
    static char *argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the windows remember (the delay and the step a fuzzed input set)
    // goes into a folder of the fuzzing process's own, never into the home
    // of whoever runs it.
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    new Application(argc, argv);
}

// What a lesson script or an event can change of one control, as it was.
struct ControlRecord
{
    QWidget *widget = nullptr;
    bool hidden = false;
    QRect geometry;
    QSize minimum, maximum;
    QString text;
    bool checked = false;
    int low = 0, high = 0, value = 0, tickInterval = 0;
    QStringList cells; // a table's, row by row
    int rows = 0, columns = 0;
    bool operator==(const ControlRecord &) const = default;
};

// Every control of a window as it starts, to put back after an input: what
// the script's commands set (captions, visibility, sizes, places, ticks,
// track bars, table cells, the help context, the description) and what the
// events change (boxes, spin edits, the drawing area's size, the lesson
// state). Put back with the controls' signals held, then one repaint, so
// the window is as a new one is, without the cost of building one.
class ControlTreeSnapshot
{
public:
    explicit ControlTreeSnapshot(TFInter &window)
        : window_(window)
        , state_(window.lesson().state())
        , ticks_(window.lesson().ticks())
        , helpContext_(window.property("helpContext"))
    {
        QList<QWidget *> widgets = window.findChildren<QWidget *>();
        for (QWidget *widget : widgets)
            records_.push_back(record(widget));
    }

    void restore() const
    {
        TFInter &w = window_;
        w.PB1MU(Qt::LeftButton, {}, 0, 0); // ends a drag and forgets a tap
        if (w.lesson().state().SimRunning)
            w.S2C();
        w.PB1KeyDown(Qt::Key_F, {}); // the keyboard's point, as at the start
        bool changed = w.lesson().state() != state_ || w.lesson().ticks() != ticks_ || w.property("helpContext") != helpContext_;
        bool panelChanged = false;
        for (const ControlRecord &r : records_) {
            const bool differs = r != record(r.widget);
            changed = changed || differs;
            panelChanged = panelChanged || (differs && r.widget->objectName() == QLatin1String("P12"));
        }
        if (!changed) {
            w.lesson().forgetSteps();
            return; // as it started, down to the picture
        }
        for (const ControlRecord &r : records_)
            put(r);
        w.setProperty("helpContext", helpContext_);
        w.lesson().replaceState(state_, ticks_);
        // The delay came back with the signals held.
        w.lesson().setDelay(w.findChild<QSpinBox *>(QStringLiteral("Rx1"))->value());
        // A drawing area of another size resets the lesson, as its resize
        // would have; either way one paint shows the start.
        if (panelChanged)
            w.Neuwert();
        else
            w.lesson().refresh();
        w.lesson().forgetSteps();
    }

private:
    static ControlRecord record(QWidget *widget)
    {
        ControlRecord r;
        r.widget = widget;
        r.hidden = widget->isHidden();
        r.geometry = widget->geometry();
        r.minimum = widget->minimumSize();
        r.maximum = widget->maximumSize();
        if (auto *label = qobject_cast<QLabel *>(widget))
            r.text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            r.text = button->text();
            r.checked = button->isChecked();
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            r.text = edit->text();
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget))
            r.text = memo->toPlainText();
        if (auto *slider = qobject_cast<QAbstractSlider *>(widget)) {
            r.low = slider->minimum();
            r.high = slider->maximum();
            r.value = slider->value();
        }
        if (auto *slider = qobject_cast<QSlider *>(widget))
            r.tickInterval = slider->tickInterval();
        if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
            r.low = spin->minimum();
            r.high = spin->maximum();
            r.value = spin->value();
        }
        if (auto *table = qobject_cast<QTableWidget *>(widget)) {
            r.rows = table->rowCount();
            r.columns = table->columnCount();
            for (int row = 0; row < r.rows; ++row) {
                for (int column = 0; column < r.columns; ++column) {
                    const QTableWidgetItem *item = table->item(row, column);
                    r.cells << (item ? item->text() : QString());
                }
            }
        }
        return r;
    }

    // Put back with the control's signals held: the handlers would repaint
    // for every control; one paint at the end shows them all.
    static void put(const ControlRecord &r)
    {
        QWidget *widget = r.widget;
        putValues(r);
        const QSignalBlocker hold(widget);
        widget->setMinimumSize(r.minimum);
        widget->setMaximumSize(r.maximum);
        widget->setGeometry(r.geometry);
        widget->setHidden(r.hidden);
    }

    static void putValues(const ControlRecord &r)
    {
        QWidget *widget = r.widget;
        const QSignalBlocker hold(widget);
        if (auto *label = qobject_cast<QLabel *>(widget))
            label->setText(r.text);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            button->setText(r.text);
            button->setChecked(r.checked);
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            edit->setText(r.text);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget)) {
            if (memo->toPlainText() != r.text)
                memo->setPlainText(r.text);
        }
        if (auto *slider = qobject_cast<QAbstractSlider *>(widget)) {
            slider->setRange(r.low, r.high);
            slider->setValue(r.value);
        }
        if (auto *slider = qobject_cast<QSlider *>(widget))
            slider->setTickInterval(r.tickInterval);
        if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
            spin->setRange(r.low, r.high);
            spin->setValue(r.value);
        }
        if (auto *table = qobject_cast<QTableWidget *>(widget)) {
            table->setRowCount(r.rows);
            table->setColumnCount(r.columns);
            for (int row = 0; row < r.rows; ++row) {
                for (int column = 0; column < r.columns; ++column)
                    writeCell(table, column, row, r.cells[row * r.columns + column]);
            }
        }
    }

    TFInter &window_;
    const LessonState state_;
    const TickStates ticks_;
    const QVariant helpContext_;
    std::vector<ControlRecord> records_;
};

// A window as the lesson starts, for one input: nothing an earlier input did
// can play a part in what this one finds. One window serves every input:
// built once (with the table strip built too, so that its cells are
// controls like the others), then put back as it started after each input.
inline TFInter &reusedFuzzWindow(bool shown)
{
    fuzzApplication();
    static TFInter *window = [shown] {
        auto *w = new TFInter;
        if (shown)
            w->show();
        QWidget *strip = w->findChild<QWidget *>(QStringLiteral("P18"));
        const bool hidden = strip->isHidden();
        strip->show(); // builds the table
        strip->setHidden(hidden);
        return w;
    }();
    static const ControlTreeSnapshot start(*window);
    start.restore();
    return *window;
}
