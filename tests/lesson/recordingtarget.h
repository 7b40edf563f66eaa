/*
 * Stands in for the user interface when a script runs: each change to a control becomes a line of
 * text, which a test compares with the lines it expects. The description and the help context are
 * kept apart and add nothing to the calls.
 */
#pragma once

#include "lesson/script.h"

#include <QString>
#include <QStringList>

// Records what a script does, one line a call.
class RecordingTarget : public ScriptTarget
{
public:
    // Lines stay in the order of the calls, and clearing the description does not touch them.
    // Flags are written as 1 or 0.
    QStringList calls;
    QStringList description;
    // Keeps the last value set; 0 is also the starting value.
    int helpContext = 0;

    void setText(const QString &c, const QString &t) override { calls << "text " + c + "=" + t; }
    void setVisible(const QString &c, bool v) override { calls << QString("visible %1=%2").arg(c).arg(v); }
    void setHeight(const QString &c, int h) override { calls << QString("height %1=%2").arg(c).arg(h); }
    void setWidth(const QString &c, int w) override { calls << QString("width %1=%2").arg(c).arg(w); }
    void setLeft(const QString &c, int l) override { calls << QString("left %1=%2").arg(c).arg(l); }
    void setChecked(const QString &c, bool v) override { calls << QString("checked %1=%2").arg(c).arg(v); }
    void setTrackBar(const QString &c, int max, int min, int f, int p) override
    {
        // The numbers follow the parameters, with the maximum before the minimum.
        calls << QString("trackbar %1=%2,%3,%4,%5").arg(c).arg(max).arg(min).arg(f).arg(p);
    }
    void setCell(const QString &g, int c, int r, const QString &t) override
    {
        calls << QString("cell %1[%2,%3]=%4").arg(g).arg(c).arg(r).arg(t);
    }
    void setRowCount(const QString &g, int r) override { calls << QString("rows %1=%2").arg(g).arg(r); }
    void setHelpContext(int c) override { helpContext = c; }
    void clearDescription() override { description.clear(); }
    void appendDescription(const QString &l) override { description << l; }
};
