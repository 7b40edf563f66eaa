#include "interact/drag.h"

#include "model/view.h"
#include "thales/geometry.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

bool near(const QPoint &entry, int x, int y, int shiftX)
{
    return std::llabs(static_cast<long long>(x) - shiftX - entry.x()) < HitDistance
        && std::llabs(static_cast<long long>(y) - entry.y()) < HitDistance;
}

// Entries the press examines beyond the lesson's handles.
constexpr int ExtraEntries[] = {SlotSpare, SlotInnerAFC, SlotInnerBFC};

} // namespace

std::optional<int> pressHit(const LessonState &state, int x, int y)
{
    std::optional<int> hit;
    for (int n = 0; n <= state.LastHandle && n < HandleCount; ++n) {
        if (near(state.HandlePoints[n], x, y, state.ShiftX))
            hit = n;
    }
    for (int n : ExtraEntries) {
        if (near(state.HandlePoints[n], x, y, state.ShiftX))
            hit = n;
    }
    return hit;
}

std::optional<int> touchHit(const LessonState &state, int x, int y)
{
    std::optional<int> hit;
    long long nearest = static_cast<long long>(TouchReach) * TouchReach;
    auto consider = [&](int n) {
        const QPoint &entry = state.HandlePoints[n];
        const long long dx = static_cast<long long>(x) - state.ShiftX - entry.x();
        const long long dy = static_cast<long long>(y) - entry.y();
        if (std::llabs(dx) > TouchReach || std::llabs(dy) > TouchReach)
            return;
        const long long squared = dx * dx + dy * dy;
        if (squared <= nearest) { // a later entry as near wins, as with the mouse
            nearest = squared;
            hit = n;
        }
    };
    for (int n = 0; n <= state.LastHandle && n < HandleCount; ++n)
        consider(n);
    for (int n : ExtraEntries)
        consider(n);
    return hit;
}

bool beyondTapSlop(QPoint start, QPoint now)
{
    const long long dx = static_cast<long long>(now.x()) - start.x();
    const long long dy = static_cast<long long>(now.y()) - start.y();
    return dx * dx + dy * dy > static_cast<long long>(TapSlop) * TapSlop;
}

bool hoverHit(const LessonState &state, int x, int y)
{
    for (int n = 0; n <= state.LastHandle && n < HandleCount; ++n) {
        if (near(state.HandlePoints[n], x, y, state.ShiftX))
            return true;
    }
    return false;
}

void keepFootInside(LessonState &state)
{
    state.F().setX(clampFoot(state.F().x(), state.A().x(), state.B().x()));
}

void moveHandleTo(LessonState &state, int k, long long x, int baseLineY)
{
    if (k < 0 || k >= HandleCount)
        return;
    QPoint &entry = state.HandlePoints[k];
    const int oldX = entry.x();
    entry = QPoint(static_cast<int>(std::clamp<long long>(x, INT_MIN, INT_MAX)), baseLineY);
    if (static_cast<long long>(state.B().x()) - state.A().x() < LeastDiameter)
        entry.setX(oldX);
    keepFootInside(state);
}

void dragTo(LessonState &state, int x, int baseLineY)
{
    moveHandleTo(state, state.GrabbedHandle, static_cast<long long>(x) - state.ShiftX, baseLineY);
}

LessonState lessonWithHandlesAt(QSize paintBox, const std::array<int, 3> &xs)
{
    LessonState state = lessonAtStart(paintBox);
    const int baseY = baseLineY(state.ViewScale);
    state.A() = QPoint(xs[0], baseY);
    state.B() = QPoint(xs[1], baseY);
    state.F() = QPoint(xs[2], baseY);
    keepFootInside(state);
    return state;
}
