/*
 * Copies a figure between the lesson state and an undo step through one list of field pairs, so a
 * field added there is both kept and restored. The ticks bypass the list: they come from the
 * caller and are not written back to the state.
 */
#include "interact/figurestep.h"

#include "interact/slots.h"
#include "model/view.h"

namespace {

// Every field of a step beside the field of the lesson state it keeps: the
// one list of what a step holds. visit(stateField, stepField).
template<typename State, typename Step, typename Visit>
void pairFields(State &state, Step &step, Visit visit)
{
    visit(state.A(), step.points[0]);
    visit(state.B(), step.points[1]);
    visit(state.F(), step.points[2]);
    // Both arrays share the index, so SlotCount must not exceed the seven values a step holds.
    for (int i = 0; i < SlotCount; ++i)
        visit(state.*SlotFields[i], step.slotValues[i]);
    visit(state.ShowSquares, step.squares);
    visit(state.ShowMmPaper, step.mmPaper);
    visit(state.ShowAxes, step.axes);
    visit(state.TraceC, step.traceC);
    visit(state.FreeC, step.freeC);
    visit(state.FreeApexY, step.freeApexY);
    visit(state.ProofShown, step.proof);
}

} // namespace

FigureStep figureStepOf(const LessonState &state, const TickStates &ticks)
{
    FigureStep step;
    step.ticks = ticks;
    pairFields(state, step, [](const auto &from, auto &to) { to = from; });
    return step;
}

void putFigureStep(LessonState &state, const FigureStep &step)
{
    pairFields(state, step, [](auto &to, const auto &from) { to = from; });
}

void placeStartPoints(LessonState &state, QSize paintBox)
{
    // A scratch state takes the start places, so only its three points reach the real one.
    LessonState start;
    placeStartHandles(start, paintBox);
    state.A() = start.A();
    state.B() = start.B();
    state.F() = start.F();
    state.FreeApexY.reset();
    state.ApexTrace.clear();
}
