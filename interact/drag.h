#pragma once

#include "model/lessonstate.h"

#include <QSize>

#include <array>
#include <optional>

// A handle is hit when the pointer is less than this many pixels away from
// it in x and in y: a square of 9 × 9 pixels.
constexpr int HitDistance = 5;
// A and B never end a move closer than this.
constexpr int LeastDiameter = 100;

// The entry a press at (x, y) of the paint box takes: entries 0 … LastHandle,
// then 10, 11, 12, then C (HandleC); of several under the pointer the last
// one wins, except that a drawn point (A, B, F, C) always wins over an entry
// that moves nothing visible.
std::optional<int> pressHit(const LessonState &state, int x, int y);

// A finger or a pen reaches this far around a handle (logical pixels): the
// usual target of 44 pixels for a fingertip.
constexpr int TouchReach = 22;
// A tap wobbles: a finger's or a pen's moves count only once it has left a
// circle of this radius around where it came down.
constexpr int TapSlop = 8;

// The entry a press of a finger or a pen at (x, y) takes: of the entries a
// press examines, the nearest within TouchReach; of equally near ones, the
// one the mouse's order lets win; a drawn point within reach before any other.
std::optional<int> touchHit(const LessonState &state, int x, int y);

// Whether a pointer that came down at start has left the tap's circle.
bool beyondTapSlop(QPoint start, QPoint now);

// Whether the pointer is over one of the entries 0 … LastHandle or C, which
// turn it into a hand.
bool hoverHit(const LessonState &state, int x, int y);

// Moves entry k to x (view pixels, without ShiftX) on the base line, under
// the rules of a drag below.
void moveHandleTo(LessonState &state, int k, long long x, int baseLineY);

// Moves the grabbed entry to the pointer's x on the base line. The whole
// move is refused when it leaves A less than 100 pixels left of B; F is then
// kept 5 pixels inside AB. A move that would carry A onto or past B is
// refused as well, so A stays left of B.
void dragTo(LessonState &state, int x, int baseLineY);

// How a free C meets the arc: a pointer's C is caught within ApexSnap
// pixels of it, a key's only where its angle shows as 90,0°.
enum class ApexCatch { Near, Exact };

// Moves C to at (view pixels, without ShiftX): F follows its x within its
// margins, so that C runs along the arc; a free C takes the y as well (above
// AB), unless the arc catches it, which puts it back on the circle.
void placeApex(LessonState &state, QPoint at, int baseLineY, ApexCatch caught);

// A free C moved step pixels up (negative) or down, as a key moves it.
void raiseApex(LessonState &state, int step, int baseLineY);

// C set free, or put back on the circle above F.
void setApexFree(LessonState &state, bool free);
// C's places kept as its trace from now on, or the trace gone.
void setApexTraced(LessonState &state, bool traced);

// Where a handle of the table or C is (view pixels, without ShiftX).
QPoint handlePlace(const LessonState &state, int handle);

// F kept between A + 5 and B − 5, the upper bound winning when they cross.
void keepFootInside(LessonState &state);

// The lesson as the window's reset leaves it for a drawing area of this
// size, with A, B and F moved to the given x (view pixels) as a drag would.
LessonState lessonWithHandlesAt(QSize paintBox, const std::array<int, 3> &xs);
