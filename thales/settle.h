#pragma once

#include "model/lessonstate.h"

#include <cstddef>

// Enough places for any pupil's trace of C; the oldest go first beyond it.
constexpr std::size_t MostTracePlaces = 4096;

// What a paint shows of the lesson, settled in the state right before it is
// drawn, in this order: ShiftX for the panel's width, F kept 5 pixels inside
// AB, the rounded centres of the circles in their handle slots (0, 0 while
// the figure is undefined), and C's place in its trace while traced. The
// drawing then only reads the state, and hit tests and the simulation see
// what the last paint showed.
void settleLesson(LessonState &state, int panelWidth);
