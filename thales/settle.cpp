#include "thales/settle.h"

#include "model/view.h"
#include "thales/geometry.h"

#include <utility>

void settleLesson(LessonState &state, int panelWidth)
{
    state.ShiftX = shiftFor(panelWidth, ToView(200, state.ViewScale));
    const ThalesGeometry g = thalesGeometry(state.A(), state.B(), state.F(), baseLineY(state.ViewScale));
    state.F().setX(g.footX);
    const std::pair<int, const Circle *> centres[] = {
        {SlotIncircle, &g.Incircle},       {SlotOuterBC, &g.OuterCircleBC},   {SlotOuterAC, &g.OuterCircleAC},
        {SlotInnerAFC, &g.InnerCircleAFC}, {SlotInnerBFC, &g.InnerCircleBFC},
    };
    for (const auto &[slot, circle] : centres) {
        state.HandlePoints[slot] =
            g.defined ? QPoint(ClampRound(circle->centre.x), ClampRound(circle->centre.y)) : QPoint(0, 0);
    }
}
