#pragma once

#include "app/lessonstate.h"

// One tick of the simulation: F moves by SimStep in its direction. A step
// that would pass B − 5 or A + 5 turns the direction (both: it stays); F is
// written without a bound, the paint puts it back onto the bound.
void simulationStep(LessonState &state);
