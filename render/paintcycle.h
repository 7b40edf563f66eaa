#pragma once

#include "model/lessonstate.h"
#include "render/paintcontext.h"

// Draws one complete picture: a white canvas, the paint cycle's pen, brush
// and font, ShiftX, the grid overlays and the lesson's figure.
void Darstellungx(PaintContext &context, LessonState &state);
