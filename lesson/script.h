#pragma once

#include "lesson/controls.h"
#include "model/lessonstate.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

// What a lesson script can do to the window. The window is the real target;
// tests record the calls. Controls are named by their design names
// (lesson/controls.h).
class ScriptTarget
{
public:
    virtual ~ScriptTarget() = default;

    // Caption of a label, check box, radio button, button or panel; text of an edit field.
    virtual void setText(Control control, const QString &text) = 0;
    virtual void setVisible(Control control, bool visible) = 0;
    virtual void setHeight(Control control, int height) = 0;
    virtual void setWidth(Control control, int width) = 0;
    virtual void setLeft(Control control, int left) = 0;
    // Ticks or unticks a check box, or selects a radio button; the
    // control's click handler runs as for a click by the pupil.
    virtual void setChecked(Control control, bool checked) = 0;
    // minimum := 0, maximum := max, minimum := min, tick frequency, position, in this order.
    virtual void setTrackBar(Control control, int max, int min, int frequency, int position) = 0;
    virtual void setCell(Control grid, int column, int row, const QString &text) = 0;
    virtual void setRowCount(Control grid, int rows) = 0;
    virtual void setHelpContext(int context) = 0;
    virtual void clearDescription() = 0;
    virtual void appendDescription(const QString &line) = 0;
};

// The error of a read beyond the last line of a list.
class ListIndexError : public std::out_of_range
{
public:
    explicit ListIndexError(int index);
};

// The line of a list at index, or ListIndexError.
const QString &lineAt(const QStringList &lines, int index);

// Reads the script of a lesson from its cursor on.
class ScriptReader
{
public:
    ScriptReader(LessonState &state, ScriptTarget &target);

    // The line at the cursor; the cursor moves on by one.
    QString ReadScriptLine();
    // The next line as an integer operand; it also becomes the current tag line.
    int ReadScriptInt();

    // Runs tag lines until a line that is exactly "[".
    void runTagSection();
    // Fills the description with the lines up to one that begins with "[".
    void runDescriptionSection();

private:
    void runTag();
    void trackBarTag(int slot);

    LessonState &state_;
    ScriptTarget &target_;
    QString current_;
};
