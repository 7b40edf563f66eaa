#pragma once

#include "model/lessonstate.h"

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
