#pragma once

#include "model/lessonstate.h"

#include <QPoint>

#include <optional>

// What a press, its moves and its release on the drawing area do, the same
// for the mouse, a finger and a pen. The lesson state holds the grabbed
// entry and whether it is dragged; the gesture adds where a finger or a pen
// came down, until it leaves its tap, and the handle the keyboard moves.
class Gesture
{
public:
    enum class Pointer { Mouse, Touch, Pen };
    enum class Press {
        Ignored,  // not a left press on an entry: nothing to show
        Missed,   // a left press on no entry: the picture is shown again
        Grabbed,  // a drag began
        Selected, // a drag of A, B or F began, which the keyboard now moves
    };
    enum class Move {
        Hovering, // no drag: the pointer only passes
        InTap,    // a finger or a pen still within its tap: nothing moves
        Dragged,  // the grabbed entry moved
    };

    Press press(LessonState &state, Pointer pointer, bool left, QPoint at);
    Move move(LessonState &state, QPoint at);
    void release(LessonState &state);

    // A, B, F or C: the handle the keyboard moves.
    int selected() const { return selected_; }
    void select(int handle) { selected_ = handle; }
    // Moves the selected handle step pixels along the base line, under the
    // rules of a drag.
    void nudge(LessonState &state, int step) const;
    // Moves a free C step pixels up (negative) or down; other handles stay.
    void raise(LessonState &state, int step) const;

private:
    // Where a finger or a pen came down, until it leaves the tap's circle.
    std::optional<QPoint> tapStart_;
    int selected_ = HandleF;
};
