#include "interact/simulation.h"

#include "thales/geometry.h"

void simulationStep(LessonState &state)
{
    const long long x = state.F().x();
    const long long p = state.SimForward ? x + state.SimStep : x - state.SimStep;
    if (p > static_cast<long long>(state.B().x()) - FootMargin)
        state.SimForward = !state.SimForward;
    if (p < static_cast<long long>(state.A().x()) + FootMargin)
        state.SimForward = !state.SimForward;
    state.F().setX(static_cast<int>(p));
}
