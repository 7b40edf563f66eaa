#pragma once

#include "model/lessonstate.h"

#include <optional>

// A handle is hit when the pointer is less than this many pixels away from
// it in x and in y: a square of 9 × 9 pixels.
constexpr int HitDistance = 5;
// A and B never end a move closer than this.
constexpr int LeastDiameter = 100;

// The entry a press at (x, y) of the paint box takes: entries 0 … LastHandle,
// then 10, 11, 12; of several under the pointer the last one wins.
std::optional<int> pressHit(const LessonState &state, int x, int y);

// Whether the pointer is over one of the entries 0 … LastHandle, which turn
// it into a hand.
bool hoverHit(const LessonState &state, int x, int y);

// Moves entry k to x (view pixels, without ShiftX) on the base line, under
// the rules of a drag below.
void moveHandleTo(LessonState &state, int k, long long x, int baseLineY);

// Moves the grabbed entry to the pointer's x on the base line. The whole
// move is refused when it leaves A less than 100 pixels left of B; F is then
// kept 5 pixels inside AB. A move that would carry A onto or past B is
// refused as well, so A stays left of B.
void dragTo(LessonState &state, int x, int baseLineY);

// F kept between A + 5 and B − 5, the upper bound winning when they cross.
void keepFootInside(LessonState &state);
