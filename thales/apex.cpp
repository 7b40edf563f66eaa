/*
 * Works out where the apex C stands, how large its angle is and which words describe it. A bound C
 * takes its height from the geometry and keeps the right angle; a free one takes its height from
 * the state, and its angle is measured and then sorted into a place. The texts read that finished
 * result.
 */
#include "thales/apex.h"

#include "model/view.h"
#include "numtext/numtext.h"

#include <cmath>

#include <QCoreApplication>

namespace {

// The words of this file, for the translation.
class ApexLines
{
    Q_DECLARE_TR_FUNCTIONS(ApexLines)
};

} // namespace

namespace {

constexpr long double DegreesPerRadian = 57.29577951308232088L;
// Half the last shown decimal: an angle this near 90° shows as 90,0°.
constexpr double ShownRightAngle = 0.05;

} // namespace

ApexRoom apexRoom(const LessonState &state)
{
    // With A.x = 100 and B.x = 300 this gives 105 to 295; ends closer than 10 pixels leave a range
    // that holds no point.
    return {state.A().x() + FootMargin, state.B().x() - FootMargin, baseLineY(state.ViewScale)};
}

double angleBetween(RealPoint vertex, RealPoint p, RealPoint q)
{
    const long double ux = p.x - vertex.x, uy = p.y - vertex.y;
    const long double vx = q.x - vertex.x, vy = q.y - vertex.y;
    // The cross product's size against the dot product gives 0° to 180° without a division.
    // Perpendicular rays have dot product 0, hence 90°.
    return static_cast<double>(std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * DegreesPerRadian);
}

ApexPlace placeOfAngle(double gamma)
{
    // So 90.04 counts as On and 90.06 as Inside.
    if (std::fabs(gamma - 90) < ShownRightAngle)
        return ApexPlace::On;
    return gamma > 90 ? ApexPlace::Inside : ApexPlace::Outside;
}

Apex apexOf(const LessonState &state, const ThalesGeometry &g)
{
    Apex apex;
    apex.free = state.FreeApexY.has_value();
    apex.at = {double(g.footX), apex.free ? double(*state.FreeApexY) : g.ApexY};
    if (!apex.free)
        return apex; // on the arc: a right angle, by the theorem
    const RealPoint a{double(state.A().x()), double(state.A().y())};
    const RealPoint b{double(state.B().x()), double(state.B().y())};
    apex.gamma = angleBetween(apex.at, a, b);
    apex.place = placeOfAngle(apex.gamma);
    return apex;
}

QPoint apexPixel(const LessonState &state, const ThalesGeometry &g)
{
    return QPoint(g.footX, ClampRound(apexOf(state, g).at.y));
}

QString gammaLine(const Apex &apex)
{
    // Chosen by place, so a free C at 89.97° also reads as exactly 90°.
    if (apex.place == ApexPlace::On)
        return QStringLiteral("γ = 90°");
    return QStringLiteral("γ = ") + DecimalText(apex.gamma, 1, 1) + QStringLiteral("°");
}

QString apexPlaceLine(ApexPlace place)
{
    switch (place) {
    case ApexPlace::Inside:
        return ApexLines::tr("C liegt innerhalb des Thaleskreises: γ > 90°");
    case ApexPlace::On:
        return ApexLines::tr("C liegt auf dem Thaleskreis: γ = 90°");
    case ApexPlace::Outside:
        break;
    }
    return ApexLines::tr("C liegt außerhalb des Thaleskreises: γ < 90°");
}
