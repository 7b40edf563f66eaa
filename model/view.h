#pragma once

#include "model/lessonstate.h"

#include <QSize>

// The view mapping: the lesson's design units to view pixels, the base line
// that A, B and F lie on, and the shift that centres the figure.

// The least and largest integer a real is rounded to.
constexpr int ClampLimit = 100000;

// x rounded to the nearest integer, a tie going to the even one, clamped to
// -100000 … 100000. A value that is not a number gives 0.
int ClampRound(long double x);

// a · b formed in extended precision (the 64-bit significand of x86's long
// double) and not rounded to double before ClampRound. Worked out from the
// exact product, so every processor gives the same, whatever its long
// double (arm64's has 113 bits).
int ClampRoundProduct(double a, double b);

// Design units to view pixels: ClampRoundProduct.
int ToView(int designUnits, double viewScale);

// The y of the base line that A, B and F lie on: in design units, and in
// view pixels.
constexpr int BaseLineDesignY = 310;
int baseLineY(double viewScale);

// Pixels per design unit for a paint box: the 400 × 400 design square fits.
double viewScaleFor(QSize paintBox);

// ShiftX: steps of 50 pixels that centre the design square in the panel;
// the halving and the division truncate toward zero.
int shiftFor(int panelWidth, int halfSpan);

// Lesson 35's start: the scale from the paint box, the handle table cleared,
// A, B, F on the base line and C on the circle above F, untraced.
void placeStartHandles(LessonState &state, QSize paintBox);

// The drawing area of the design (the window at its design size), and the
// default of every picture drawn without a window.
constexpr QSize DesignPanelSize(826, 661);

// The lesson as it starts on a drawing area: its number and the start handles.
LessonState lessonAtStart(QSize paintBox);
