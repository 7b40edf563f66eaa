/*
 * Moves F to and fro between A and B and records one round of that as frames. Stepping may leave F
 * beyond its bound, so the cycle settles the lesson after each step, before it compares or keeps
 * the state.
 */
#include "interact/simulation.h"

#include "thales/geometry.h"
#include "thales/settle.h"

void simulationStep(LessonState &state)
{
    // Widened to 64 bits so that a step near the ends of int cannot overflow before the bounds are
    // tested.
    const long long x = state.F().x();
    const long long p = state.SimForward ? x + state.SimStep : x - state.SimStep;
    // With B at 300 and F at 294 moving right by 3, p is 297, beyond 295, so the direction turns
    // while F still becomes 297. When both tests hold, the two flips cancel.
    if (p > static_cast<long long>(state.B().x()) - FootMargin)
        state.SimForward = !state.SimForward;
    if (p < static_cast<long long>(state.A().x()) + FootMargin)
        state.SimForward = !state.SimForward;
    state.F().setX(static_cast<int>(p));
}

std::vector<LessonState> simulationCycle(const LessonState &start, int panelWidth, std::size_t maxFrames)
{
    std::vector<LessonState> frames;
    LessonState state = start;
    settleLesson(state, panelWidth);
    frames.push_back(state);
    if (state.SimStep == 0)
        return frames;
    const int origin = state.F().x();
    const bool forward = state.SimForward;
    int turns = 0;
    for (;;) {
        const bool before = state.SimForward;
        simulationStep(state);
        settleLesson(state, panelWidth);
        turns += state.SimForward != before;
        // From 200 moving right, F turns near B, then near A, and closes the round at the first
        // tick that reaches 200 or more.
        const bool back = turns >= 2 && state.SimForward == forward
                          && (forward ? state.F().x() >= origin : state.F().x() <= origin);
        if (back || turns >= 3)
            return frames;
        // Tested before the push, so a cycle of exactly maxFrames states is still returned.
        if (frames.size() == maxFrames)
            return {};
        frames.push_back(state);
    }
}
