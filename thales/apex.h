#pragma once

#include "model/lessonstate.h"
#include "thales/geometry.h"

#include <QString>

// The apex C: above F on the Thales arc, or, set free, at a height of its
// own above F. Where it lies decides the angle at C: a right angle on the
// circle, more inside it, less outside (the converse of Thales' theorem).

// A free C brought this close to the arc (pixels) is put onto it.
constexpr int ApexSnap = 4;

enum class ApexPlace { Inside, On, Outside };

struct Apex
{
    RealPoint at;      // C, unshifted
    bool free = false; // off the arc, at its own height
    double gamma = 90; // the angle at C in degrees
    ApexPlace place = ApexPlace::On;
};

// Where a free C may stand: above the segment AB (y below baseY, which grows
// downwards), where F can go below it (x from leastX to mostX; view
// pixels, without ShiftX).
struct ApexRoom
{
    int leastX = 0, mostX = 0, baseY = 0;
    bool holds(QPoint c) const { return c.x() >= leastX && c.x() <= mostX && c.y() < baseY; }
};
ApexRoom apexRoom(const LessonState &state);

// C of a defined figure (g from the state's A, B and F).
Apex apexOf(const LessonState &state, const ThalesGeometry &g);

// C's pixel as the figure draws it (unshifted): above F, its y rounded.
QPoint apexPixel(const LessonState &state, const ThalesGeometry &g);

// The angle at vertex between the rays to p and q, in degrees.
double angleBetween(RealPoint vertex, RealPoint p, RealPoint q);

// On the circle when the angle at C shows as 90,0° to one decimal.
ApexPlace placeOfAngle(double gamma);

// "γ = 87,3°", and "γ = 90°" on the circle.
QString gammaLine(const Apex &apex);
// "C liegt innerhalb des Thaleskreises: γ > 90°" and its siblings.
QString apexPlaceLine(ApexPlace place);
