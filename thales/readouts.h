#pragma once

#include "thales/geometry.h"

#include <QString>

// The result lines show view pixels at 2 pixels per millimetre.
constexpr double ReadoutScale = 2;

// The angle at B in radians: arcsin(LegAC / HypotenuseAB).
double AngleBeta(const ThalesGeometry &g);
// The angle at A in degrees: 90 − AngleBeta in degrees, in extended precision.
double AngleAlpha(const ThalesGeometry &g);

// The chords of the lunes, from the apex height and the integer x differences.
double LuneChordBC(const ThalesGeometry &g, int bX);
double LuneChordAC(const ThalesGeometry &g, int aX);

// The area of the lune over a chord of the Thales circle of diameter d, in
// square centimetres: the half disc on the chord less the circular segment.
double LuneArea(int diameter, double chord);
// Its two parts, in square centimetres: the half disc on the chord,
// π · chord² / 8, and the segment of the Thales circle over it.
double HalfDiscArea(double chord);
double SegmentArea(int diameter, double chord);

// The hypotenuse line's whole number: c / 2 rounded, ties to even.
QString hypotenuseText(double hypotenuse);
