/*
 * Brings the lesson state in line with its geometry before a paint. settleLesson computes the
 * figure once, writes F and the circle centres back, and lets traceApex record C from that same
 * geometry, so all of them belong together.
 */
#include "thales/settle.h"

#include "model/view.h"
#include "thales/apex.h"
#include "thales/geometry.h"

#include <algorithm>
#include <utility>

namespace {


// The place C takes joins its trace, once.
void traceApex(LessonState &state, const ThalesGeometry &g)
{
    const QPoint place = apexPixel(state, g);
    std::vector<QPoint> &trace = state.ApexTrace;
    // A place visited again keeps its old position in the order, so it is not renewed as the
    // newest.
    if (std::find(trace.begin(), trace.end(), place) != trace.end())
        return;
    if (trace.size() == MostTracePlaces)
        trace.erase(trace.begin());
    trace.push_back(place);
}

} // namespace

void settleLesson(LessonState &state, int panelWidth)
{
    state.ShiftX = shiftFor(panelWidth, ToView(200, state.ViewScale));
    const ThalesGeometry g = thalesGeometry(state.A(), state.B(), state.F(), baseLineY(state.ViewScale));
    // Written back even when the figure is undefined, because the clamp has run by then.
    state.F().setX(g.footX);
    const std::pair<int, const Circle *> centres[] = {
        {SlotIncircle, &g.Incircle},       {SlotOuterBC, &g.OuterCircleBC},   {SlotOuterAC, &g.OuterCircleAC},
        {SlotInnerAFC, &g.InnerCircleAFC}, {SlotInnerBFC, &g.InnerCircleBFC},
    };
    for (const auto &[slot, circle] : centres) {
        state.HandlePoints[slot] =
            g.defined ? QPoint(ClampRound(circle->centre.x), ClampRound(circle->centre.y)) : QPoint(0, 0);
    }
    if (state.TraceC && g.defined)
        traceApex(state, g);
}
