#pragma once

#include "model/lessonstate.h"
#include "render/paintcontext.h"

// Draws one complete picture of a settled state (settleLesson): a white
// canvas, the paint cycle's pen, brush and font, the grid overlays and the
// lesson's figure. It changes nothing of the state.
void Darstellungx(PaintContext &context, const LessonState &state);
