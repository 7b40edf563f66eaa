#pragma once

#include "model/lessonstate.h"

// The squares grid on or off; switching it on switches the millimetre paper off.
void toggleSquares(LessonState &state);
// The millimetre paper on or off; switching it on switches the squares off.
void toggleMmPaper(LessonState &state);
void toggleAxes(LessonState &state);
