#pragma once

#include <QPoint>

// A point with real coordinates, in view pixels.
struct RealPoint
{
    double x = 0;
    double y = 0;
};

// A circle; valid is false when its triangle is degenerate.
struct Circle
{
    RealPoint centre;
    double radius = 0;
    bool valid = true;
};

// The smallest margin between F and each end of the diameter.
constexpr int FootMargin = 5;

// F.x kept at least 5 pixels inside AB: the lower bound first, so the upper
// one wins when they cross.
int clampFoot(int footX, int aX, int bX);

// Whether the figure is defined for these ends: A left of B by more than
// 10 pixels, so that F fits between its margins.
bool figureDefined(QPoint a, QPoint b);

// The incentre: the vertices weighted by the lengths of the opposite sides.
RealPoint Incentre(RealPoint p1, RealPoint p2, RealPoint p3);

// The incircle of the triangle p1 p2 p3. The centre is an in-out value: a
// degenerate triangle leaves it as it was and gives valid false, radius 0.
Circle TriangleIncircle(RealPoint p1, RealPoint p2, RealPoint p3, RealPoint &centre);

// Lesson 35's figure, computed from the handle points A, B, F and the base
// line. F is clamped first; every other value follows from the handles.
struct ThalesGeometry
{
    bool defined = false;   // false: A is not left of B by more than 10 pixels
    int footX = 0;          // F.x after the clamp
    int ThalesRadius = 0;   // r, half the diameter rounded down
    double FootRatio = 0;   // t
    double ApexHeight = 0;  // h, the height of C above the base line
    double ApexY = 0;       // y of C; C = (footX, ApexY)
    RealPoint M;            // centre of the Thales circle
    double HypotenuseAB = 0;
    double LegAC = 0;
    double LegBC = 0;
    double OuterRadiusBC = 0;
    double OuterRadiusAC = 0;
    Circle Incircle;
    Circle OuterCircleBC;
    Circle OuterCircleAC;
    Circle InnerCircleAFC;
    Circle InnerCircleBFC;
    Circle LuneCircleAC;
    Circle LuneCircleBC;
};

ThalesGeometry thalesGeometry(QPoint a, QPoint b, QPoint f, int baseLineY);
