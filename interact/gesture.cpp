#include "interact/gesture.h"

#include "interact/drag.h"
#include "model/view.h"

// A fingertip covers far more than the mouse's 9 x 9 pixels, and so does a
// pen's wobble on a whiteboard.
Gesture::Press Gesture::press(LessonState &state, Pointer pointer, bool left, QPoint at)
{
    const bool byMouse = pointer == Pointer::Mouse;
    const std::optional<int> hit = byMouse ? pressHit(state, at.x(), at.y()) : touchHit(state, at.x(), at.y());
    tapStart_.reset();
    if (!byMouse)
        tapStart_ = at;
    if (hit)
        state.GrabbedHandle = *hit;
    if (!left)
        return Press::Ignored;
    if (!hit)
        return Press::Missed;
    state.Dragging = true;
    // The keyboard goes on with the point the pointer last took.
    if (*hit != HandleA && *hit != HandleB && *hit != HandleF && *hit != HandleC)
        return Press::Grabbed;
    selected_ = *hit;
    return Press::Selected;
}

// A tap moves nothing: the drag begins once the finger leaves its circle.
Gesture::Move Gesture::move(LessonState &state, QPoint at)
{
    if (!state.Dragging)
        return Move::Hovering;
    if (tapStart_) {
        if (!beyondTapSlop(*tapStart_, at))
            return Move::InTap;
        tapStart_.reset();
    }
    if (state.GrabbedHandle == HandleC)
        placeApex(state, at - QPoint(state.ShiftX, 0), baseLineY(state.ViewScale), ApexCatch::Near);
    else
        dragTo(state, at.x(), baseLineY(state.ViewScale));
    return Move::Dragged;
}

void Gesture::release(LessonState &state)
{
    state.Dragging = false;
    tapStart_.reset();
}

// C runs along with F, at its own height while free.
void Gesture::nudge(LessonState &state, int step) const
{
    const int handle = selected_ == HandleC ? HandleF : selected_;
    const long long x = static_cast<long long>(state.HandlePoints[handle].x()) + step;
    moveHandleTo(state, handle, x, baseLineY(state.ViewScale));
}

void Gesture::raise(LessonState &state, int step) const
{
    if (selected_ == HandleC)
        raiseApex(state, step, baseLineY(state.ViewScale));
}
