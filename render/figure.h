#pragma once

#include "model/lessonstate.h"
#include "render/paintcontext.h"

// Draws lesson 35's figure into the paint context: the Thales semicircle,
// the right triangle and, by the ticks, circles, lunes, angle marks and the
// result lines. Clamps F and stores the circle centres in the handle table.
void ThalesFigure(PaintContext &context, LessonState &state);
