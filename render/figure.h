#pragma once

#include "model/lessonstate.h"
#include "render/paintcontext.h"

// Draws lesson 35's figure into the paint context: the Thales semicircle,
// the right triangle and, by the ticks, circles, lunes, angle marks and the
// result lines. It reads a settled state (settleLesson): F inside AB, the
// circle centres in the handle table.
void ThalesFigure(PaintContext &context, const LessonState &state);
