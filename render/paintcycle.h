#pragma once

#include "app/lessonstate.h"
#include "render/paintcontext.h"

// Steps of 50 pixels that centre the design square in the panel; the
// halving and the division truncate toward zero.
int shiftFor(int panelWidth, int halfSpan);

// Draws one complete picture: a white canvas, the paint cycle's pen, brush
// and font, ShiftX, the grid overlays and the lesson's figure.
void Darstellungx(PaintContext &context, LessonState &state);
