#pragma once

#include "model/lessonstate.h"

#include <cstddef>
#include <vector>

// A window timer ticks at most 64 times a second (every 1/64 s); the lesson's
// pace was set by that floor, so a shorter delay acts as the floor.
constexpr int TickFloorMs = 16;

// The timer interval for a delay in milliseconds: 0 stays 0 (stopped).
constexpr int tickInterval(int delay)
{
    return delay <= 0 ? 0 : (delay < TickFloorMs ? TickFloorMs : delay);
}

// One tick of the simulation: F moves by SimStep in its direction. A step
// that would pass B − 5 or A + 5 turns the direction (both: it stays); F is
// written without a bound, the paint puts it back onto the bound.
void simulationStep(LessonState &state);

// One cycle of the simulation as the window runs it, every tick followed by
// the paint's settling for a panel of this width: the start first, then a
// state a tick, up to the tick that brings F back to where it started,
// moving as it started, which is left out so the cycle can loop. As the
// start need not lie on F's track, that tick may also pass it; F resting at
// a bound turns there, so the cycle ends when F turns a third time too.
// Empty when the cycle has more than maxFrames states; the start alone
// while F does not move.
std::vector<LessonState> simulationCycle(const LessonState &start, int panelWidth, std::size_t maxFrames);
