/*
 * Stands in for the real target of a lesson script: setter calls become text lines in call order,
 * so a test can compare them as strings, while description lines and the help context are kept
 * apart as state.
 */
#pragma once

#include "lesson/script.h"

#include <QString>
#include <QStringList>

// Records what a script does, one line a call.
class RecordingTarget : public ScriptTarget
{
public:
    QStringList calls;
    QStringList description;
    // Holds the last value set; setting it adds nothing to calls.
    int helpContext = 0;

    void setText(Control c, const QString &t) override { calls << "text " + controlName(c) + "=" + t; }
    // The bool is written as a number, so showing a control ends in "=1" and hiding it in "=0".
    void setVisible(Control c, bool v) override { calls << QString("visible %1=%2").arg(controlName(c)).arg(v); }
    void setHeight(Control c, int h) override { calls << QString("height %1=%2").arg(controlName(c)).arg(h); }
    void setWidth(Control c, int w) override { calls << QString("width %1=%2").arg(controlName(c)).arg(w); }
    void setLeft(Control c, int l) override { calls << QString("left %1=%2").arg(controlName(c)).arg(l); }
    void setChecked(Control c, bool v) override { calls << QString("checked %1=%2").arg(controlName(c)).arg(v); }
    // The maximum comes before the minimum, in the arguments and in the line: 10, 0, 1, 2 ends in
    // "=10,0,1,2".
    void setTrackBar(Control c, int max, int min, int f, int p) override
    {
        calls << QString("trackbar %1=%2,%3,%4,%5").arg(controlName(c)).arg(max).arg(min).arg(f).arg(p);
    }
    void setCell(Control g, int c, int r, const QString &t) override
    {
        // The cell's text is filled in last, so a "%1" inside it stays as written.
        calls << QString("cell %1[%2,%3]=%4").arg(controlName(g)).arg(c).arg(r).arg(t);
    }
    void setRowCount(Control g, int r) override { calls << QString("rows %1=%2").arg(controlName(g)).arg(r); }
    void setHelpContext(int c) override { helpContext = c; }
    void clearDescription() override { description.clear(); }
    void appendDescription(const QString &l) override { description << l; }
};
