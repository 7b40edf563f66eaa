#pragma once

#include "app/lessonstate.h"
#include "lesson/script.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// The least and largest integer a real is rounded to.
constexpr int ClampLimit = 100000;

// x rounded to the nearest integer, a tie going to the even one, clamped to
// -100000 … 100000. A value that is not a number gives 0.
int ClampRound(long double x);

// Design units to view pixels: the product is formed in extended precision
// and not rounded to double before ClampRound.
int ToView(int designUnits, double viewScale);

// The y of the base line that A, B and F lie on, in view pixels.
int baseLineY(double viewScale);

// Pixels per design unit for a paint box: the 400 × 400 design square fits.
double viewScaleFor(QSize paintBox);

// Lesson 35's start: the scale from the paint box, the handle table cleared
// and A, B, F on the base line.
void placeStartHandles(LessonState &state, QSize paintBox);

// The topic titles: the script's lines from line 1 up to the first line that
// begins with "[", sorted without regard to case, each once. Moves the
// script cursor behind that line.
QStringList listeerstellen(LessonState &state);

// Finds the lesson's block "[<LessonNo>", puts the cursor behind its mask
// line and returns the mask; no block gives nothing.
std::optional<QString> findBlock(LessonState &state);

// Applies a block to the window: group panels by the mask, then the tag
// and description sections. Applied once per lesson number.
void applyBlock(LessonState &state, ScriptTarget &target, const QString &mask);
