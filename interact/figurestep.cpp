#include "interact/figurestep.h"

#include "model/view.h"

namespace {

constexpr int LessonState::*SlotValues[] = {&LessonState::TB1Value, &LessonState::TB2Value, &LessonState::TB3Value,
                                            &LessonState::TB4Value, &LessonState::TB6Value, &LessonState::TB7Value,
                                            &LessonState::TB8Value};

} // namespace

FigureStep figureStepOf(const LessonState &state, const TickStates &ticks)
{
    FigureStep step;
    step.points = {state.A(), state.B(), state.F()};
    step.ticks = ticks;
    for (std::size_t i = 0; i < step.slotValues.size(); ++i)
        step.slotValues[i] = state.*SlotValues[i];
    step.squares = state.ShowSquares;
    step.mmPaper = state.ShowMmPaper;
    step.axes = state.ShowAxes;
    step.traceC = state.TraceC;
    step.freeC = state.FreeC;
    step.freeApexY = state.FreeApexY;
    return step;
}

void putFigureStep(LessonState &state, const FigureStep &step)
{
    state.A() = step.points[0];
    state.B() = step.points[1];
    state.F() = step.points[2];
    for (std::size_t i = 0; i < step.slotValues.size(); ++i)
        state.*SlotValues[i] = step.slotValues[i];
    state.ShowSquares = step.squares;
    state.ShowMmPaper = step.mmPaper;
    state.ShowAxes = step.axes;
    state.TraceC = step.traceC;
    state.FreeC = step.freeC;
    state.FreeApexY = step.freeApexY;
}

void placeStartPoints(LessonState &state, QSize paintBox)
{
    LessonState start;
    placeStartHandles(start, paintBox);
    state.A() = start.A();
    state.B() = start.B();
    state.F() = start.F();
    state.FreeApexY.reset();
    state.ApexTrace.clear();
}
