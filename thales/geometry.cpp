/*
 * Computes the whole figure from the handle points. thalesGeometry clamps F, stops early when A
 * and B are too close, and otherwise derives the radius, C, the legs and then the circles, each
 * step using the values before it. The incircles come from TriangleIncircle, the circles between
 * chord and arc from segmentCircle.
 */
#include "thales/geometry.h"

#include <cmath>
#include <cstdlib>

namespace {

double distance(RealPoint p, RealPoint q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

RealPoint realPoint(QPoint p)
{
    return {double(p.x()), double(p.y())};
}

// The largest circle in the segment between a chord of the Thales circle
// and its arc: on the chord's perpendicular bisector, at the distance
// otherLeg / 2 + radius from M. The vector from M to the chord's midpoint N
// is perpendicular to the chord and otherLeg / 2 long.
Circle segmentCircle(RealPoint m, RealPoint chordMid, double otherLeg, double radius)
{
    // The divisor is the distance from M to the chord's midpoint. With AB = 100, AC = 60 and BC =
    // 80, the circle at BC has radius 10, so k = (30 + 10) / 30; its centre lies 40 from M and its
    // edge touches the arc at 50.
    const double k = (otherLeg / 2 + radius) / (otherLeg / 2);
    return {{m.x + k * (chordMid.x - m.x), m.y + k * (chordMid.y - m.y)}, radius, true};
}

} // namespace

int clampFoot(int footX, int aX, int bX)
{
    if (footX < aX + FootMargin)
        footX = aX + FootMargin;
    if (footX > bX - FootMargin)
        footX = bX - FootMargin;
    return footX;
}

bool figureDefined(QPoint a, QPoint b)
{
    // Widened before subtracting, since the difference of two int values can overflow. The
    // comparison is strict: 11 pixels leave F the places 5 and 6.
    return static_cast<long long>(b.x()) - a.x() > 2 * FootMargin;
}

RealPoint Incentre(RealPoint p1, RealPoint p2, RealPoint p3)
{
    const double w1 = distance(p2, p3);
    const double w2 = distance(p1, p3);
    const double w3 = distance(p1, p2);
    const double sum = w1 + w2 + w3;
    return {(w1 * p1.x + w2 * p2.x + w3 * p3.x) / sum, (w1 * p1.y + w2 * p2.y + w3 * p3.y) / sum};
}

Circle TriangleIncircle(RealPoint p1, RealPoint p2, RealPoint p3, RealPoint &centre)
{
    Circle circle{centre, 0, false};
    const double d12 = distance(p1, p2);
    const double d13 = distance(p1, p3);
    const double d23 = distance(p2, p3);
    // Two corners coincide, and the cosine below would divide by zero.
    if (d12 * d13 * d23 == 0)
        return circle;
    // The cosine of the angle at p3.
    const double q = (d12 * d12 - d13 * d13 - d23 * d23) / (-2 * d13 * d23);
    // Rounding can push the cosine of a flat triangle just past 1, where acos would return NaN.
    if (std::fabs(q) > 1)
        return circle;
    const double s = std::sin(std::acos(q));
    // The numerator is twice the area, the divisor the perimeter. Sides 3, 4 and 5 give 3 * 4 * 1
    // / 12 = 1.
    if (d12 + d13 + d23 != 0)
        circle.radius = d13 * d23 * s / (d12 + d13 + d23);
    if (d23 + d13 != 0) {
        centre = Incentre(p1, p2, p3);
        circle.centre = centre;
        circle.valid = true;
    }
    return circle;
}

ThalesGeometry thalesGeometry(QPoint a, QPoint b, QPoint f, int baseLineY)
{
    ThalesGeometry g;
    g.footX = clampFoot(f.x(), a.x(), b.x());
    g.defined = figureDefined(a, b);
    // The clamped footX is already set here; the other values keep their defaults.
    if (!g.defined)
        return g;

    const int r = static_cast<int>(std::llabs(static_cast<long long>(b.x()) - a.x()) / 2);
    g.ThalesRadius = r;
    g.FootRatio = ((double(g.footX) - a.x()) * 0.5) / r;
    const double t = g.FootRatio;
    // By the altitude theorem, h² = AF * FB. AB = 100 and AF = 36 give t = 0.36 and h = 0.48 * 100
    // = 48. The margin at B keeps t below 1 even when r was rounded down, so the root stays real.
    g.ApexHeight = std::sqrt((1 - t) * t) * (2 * r);
    g.ApexY = baseLineY - g.ApexHeight;

    const RealPoint A = realPoint(a);
    const RealPoint B = realPoint(b);
    const RealPoint F{double(g.footX), double(f.y())};
    const RealPoint C{double(g.footX), g.ApexY};
    g.M = {(A.x + B.x) / 2, B.y};

    g.LuneCircleAC = {{(F.x + A.x) / 2, (A.y + g.ApexY) / 2}, 0, true};
    g.LuneCircleBC = {{(F.x + B.x) / 2, (B.y + g.ApexY) / 2}, 0, true};

    const double c = B.x - A.x;
    g.HypotenuseAB = c;
    g.LegAC = std::sqrt((A.y - g.ApexY) * (A.y - g.ApexY) + (A.x - F.x) * (A.x - F.x));
    g.LegBC = std::sqrt((B.y - g.ApexY) * (B.y - g.ApexY) + (B.x - F.x) * (B.x - F.x));
    g.LuneCircleAC.radius = g.LegAC / 2;
    g.LuneCircleBC.radius = g.LegBC / 2;
    // Half the greatest height between chord and arc, r - LegBC / 2. For AB = 100 and BC = 80 that
    // height is 10 and the radius 5.
    g.OuterRadiusAC = (c - g.LegBC) / 4;
    g.OuterRadiusBC = (c - g.LegAC) / 4;

    // The three incircles share one centre variable, (0, 0) at the start.
    RealPoint shared{0, 0};
    g.Incircle = TriangleIncircle(A, B, C, shared);

    const RealPoint midBC{(B.x + F.x) / 2, (B.y + g.ApexY) / 2};
    const RealPoint midAC{(A.x + F.x) / 2, (A.y + g.ApexY) / 2};
    g.OuterCircleBC = segmentCircle(g.M, midBC, g.LegAC, g.OuterRadiusBC);
    g.OuterCircleAC = segmentCircle(g.M, midAC, g.LegBC, g.OuterRadiusAC);

    // If this triangle is degenerate, its circle keeps the centre left by the call before, so the
    // order of these calls shows in the result.
    g.InnerCircleAFC = TriangleIncircle(A, F, C, shared);
    g.InnerCircleBFC = TriangleIncircle(B, F, C, shared);
    return g;
}
