#include "interact/drag.h"

#include "model/view.h"
#include "thales/apex.h"
#include "thales/geometry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

bool near(const QPoint &entry, int x, int y, int shiftX)
{
    // The pointer's x includes ShiftX and the entry's does not, so the shift comes off first. The
    // comparison is strict: a distance of 4 hits, 5 misses.
    return std::llabs(static_cast<long long>(x) - shiftX - entry.x()) < HitDistance
        && std::llabs(static_cast<long long>(y) - entry.y()) < HitDistance;
}

// Entries the press examines beyond the lesson's handles.
constexpr int ExtraEntries[] = {SlotSpare, SlotInnerAFC, SlotInnerBFC};

// Where a press finds C: its drawn place, while the figure is defined.
std::optional<QPoint> apexEntry(const LessonState &state)
{
    const ThalesGeometry g = thalesGeometry(state.A(), state.B(), state.F(), baseLineY(state.ViewScale));
    if (!g.defined)
        return std::nullopt;
    return apexPixel(state, g);
}

// The entries a press examines, in the order in which a later one wins: the
// lesson's handles, the extra entries, then C.
template<typename Visit>
void forEachEntry(const LessonState &state, bool withExtras, Visit visit)
{
    // The second bound keeps a LastHandle beyond the table from reading past its end.
    for (int n = 0; n <= state.LastHandle && n < HandleCount; ++n)
        visit(n, state.HandlePoints[n]);
    if (withExtras) {
        for (int n : ExtraEntries)
            visit(n, state.HandlePoints[n]);
    }
    if (const std::optional<QPoint> apex = apexEntry(state))
        visit(HandleC, *apex);
}

} // namespace

// Whether an entry is one the pupil sees: A, B, F and C. The others (the
// design square's centre, the spare slot, the inner circles' centres) move
// nothing visible when dragged, so they never take a press from a drawn point.
namespace {
bool drawnEntry(int n)
{
    return n == 1 || n == 2 || n == 3 || n == HandleC;
}
} // namespace

std::optional<int> pressHit(const LessonState &state, int x, int y)
{
    std::optional<int> hit, drawn;
    forEachEntry(state, true, [&](int n, const QPoint &entry) {
        if (!near(entry, x, y, state.ShiftX))
            return;
        hit = n;
        if (drawnEntry(n))
            drawn = n;
    });
    return drawn ? drawn : hit;
}

std::optional<int> touchHit(const LessonState &state, int x, int y)
{
    // The nearest drawn point within reach, else the nearest other entry.
    struct Nearest
    {
        long long squared = static_cast<long long>(TouchReach) * TouchReach;
        std::optional<int> entry;
    } drawn, other;
    forEachEntry(state, true, [&](int n, const QPoint &entry) {
        const long long dx = static_cast<long long>(x) - state.ShiftX - entry.x();
        const long long dy = static_cast<long long>(y) - entry.y();
        if (std::llabs(dx) > TouchReach || std::llabs(dy) > TouchReach)
            return;
        const long long squared = dx * dx + dy * dy;
        Nearest &best = drawnEntry(n) ? drawn : other;
        if (squared <= best.squared) { // a later entry as near wins, as with the mouse
            best.squared = squared;
            best.entry = n;
        }
    });
    return drawn.entry ? drawn.entry : other.entry;
}

bool beyondTapSlop(QPoint start, QPoint now)
{
    const long long dx = static_cast<long long>(now.x()) - start.x();
    const long long dy = static_cast<long long>(now.y()) - start.y();
    return dx * dx + dy * dy > static_cast<long long>(TapSlop) * TapSlop;
}

bool hoverHit(const LessonState &state, int x, int y)
{
    bool over = false;
    forEachEntry(state, false, [&](int, const QPoint &entry) { over = over || near(entry, x, y, state.ShiftX); });
    return over;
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
    // Written before the check, so that the distance below is the one after the move. With A at
    // 100 and B at 300, moving A to 250 leaves 50, less than LeastDiameter, and A goes back to
    // 100; only its y stays on the base line.
    entry = QPoint(static_cast<int>(std::clamp<long long>(x, INT_MIN, INT_MAX)), baseLineY);
    if (static_cast<long long>(state.B().x()) - state.A().x() < LeastDiameter)
        entry.setX(oldX);
    keepFootInside(state);
}

void dragTo(LessonState &state, int x, int baseLineY)
{
    moveHandleTo(state, state.GrabbedHandle, static_cast<long long>(x) - state.ShiftX, baseLineY);
}

void placeApex(LessonState &state, QPoint at, int baseLineY, ApexCatch caught)
{
    moveHandleTo(state, HandleF, at.x(), baseLineY);
    if (!state.FreeC)
        return;
    // Computed after F has moved, because the arc's height above the foot depends on where F now
    // stands.
    const ThalesGeometry g = thalesGeometry(state.A(), state.B(), state.F(), baseLineY);
    if (!g.defined)
        return;
    state.FreeApexY = std::min(at.y(), baseLineY - 1); // C stays above AB
    const bool caughtByArc = caught == ApexCatch::Near && std::abs(*state.FreeApexY - g.ApexY) <= ApexSnap;
    if (caughtByArc || apexOf(state, g).place == ApexPlace::On)
        state.FreeApexY.reset();
}

void raiseApex(LessonState &state, int step, int baseLineY)
{
    const ThalesGeometry g = thalesGeometry(state.A(), state.B(), state.F(), baseLineY);
    if (!state.FreeC || !g.defined)
        return;
    // Starts from where C is now, on the arc or off it. Passing footX as the x leaves the foot in
    // place, and Exact lets a step shorter than ApexSnap leave the arc instead of being caught
    // again.
    const long long y = static_cast<long long>(ClampRound(apexOf(state, g).at.y)) + step;
    placeApex(state, QPoint(g.footX, static_cast<int>(std::clamp<long long>(y, -ClampLimit, ClampLimit))), baseLineY,
              ApexCatch::Exact);
}

void setApexFree(LessonState &state, bool free)
{
    state.FreeC = free;
    if (!free)
        state.FreeApexY.reset();
}

void setApexTraced(LessonState &state, bool traced)
{
    state.TraceC = traced;
    if (!traced)
        state.ApexTrace.clear();
}

QPoint handlePlace(const LessonState &state, int handle)
{
    if (handle == HandleC)
        return apexEntry(state).value_or(state.F());
    return state.HandlePoints[handle];
}

LessonState lessonWithHandlesAt(QSize paintBox, const std::array<int, 3> &xs)
{
    // The points are set directly, so no intermediate position of A and B is refused for being too
    // close; only F is fitted afterwards.
    LessonState state = lessonAtStart(paintBox);
    const int baseY = baseLineY(state.ViewScale);
    state.A() = QPoint(xs[0], baseY);
    state.B() = QPoint(xs[1], baseY);
    state.F() = QPoint(xs[2], baseY);
    keepFootInside(state);
    return state;
}
