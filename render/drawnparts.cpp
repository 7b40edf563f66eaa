#include "render/drawnparts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// An outline's points stand this many degrees apart on its arc, at most.
constexpr double StepDegrees = 6;

// Whether the segment from p to q passes through the box (Liang-Barsky:
// the segment clipped to the box keeps some of its length, or a point).
bool segmentCrosses(QPointF p, QPointF q, const QRectF &box)
{
    double enter = 0, leave = 1;
    const QPointF d = q - p;
    const double edges[4][2] = {{-d.x(), p.x() - box.left()},
                                {d.x(), box.right() - p.x()},
                                {-d.y(), p.y() - box.top()},
                                {d.y(), box.bottom() - p.y()}};
    for (const auto &[toward, room] : edges) {
        if (toward == 0) {
            if (room < 0)
                return false;
            continue;
        }
        const double t = room / toward;
        if (toward < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return false;
    }
    return true;
}

QPointF onCircle(QPointF centre, double radius, double degrees)
{
    const double a = degrees * std::numbers::pi / 180;
    return centre + QPointF(std::cos(a), -std::sin(a)) * radius; // y grows downwards
}


bool crossesAny(const QPolygonF &points, const QRectF &box)
{
    if (points.size() == 1)
        return box.contains(points.front());
    for (qsizetype i = 1; i < points.size(); ++i) {
        if (segmentCrosses(points[i - 1], points[i], box))
            return true;
    }
    return false;
}

} // namespace

bool overlaps(const DrawnPart &part, const QRectF &box)
{
    const QRectF b = part.box(); // a straight line's is a box without width or height
    if (b.right() < box.left() || b.left() > box.right() || b.bottom() < box.top() || b.top() > box.bottom())
        return false;
    if (crossesAny(part.outline, box))
        return true;
    // A filled shape also holds a box wholly within it.
    return part.kind != DrawnKind::Line && part.outline.containsPoint(box.center(), Qt::OddEvenFill);
}

bool labels(const DrawnPart &text, const DrawnPart &part)
{
    if (text.touches.contains(part.name))
        return true;
    return std::any_of(part.touches.begin(), part.touches.end(),
                       [&](const QString &point) { return text.touches.contains(point); });
}

std::vector<const DrawnPart *> clashesOf(const DrawnParts &drawn, const DrawnPart &text)
{
    std::vector<const DrawnPart *> clashes;
    const QRectF box = text.box();
    for (const DrawnPart &part : drawn) {
        if (&part != &text && !labels(text, part) && overlaps(part, box))
            clashes.push_back(&part);
    }
    return clashes;
}

QPolygonF arcOutline(QPointF centre, double radius, double fromDegrees, double spanDegrees)
{
    const int steps = std::max(2, int(std::ceil(std::abs(spanDegrees) / StepDegrees)));
    // Each point the one before turned by the step: one sine and cosine an arc.
    const double step = -spanDegrees / steps * std::numbers::pi / 180; // y grows downwards
    const double c = std::cos(step), s = std::sin(step);
    QPointF d = onCircle(centre, radius, fromDegrees) - centre;
    QPolygonF arc;
    arc.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        arc << centre + d;
        d = QPointF(d.x() * c - d.y() * s, d.x() * s + d.y() * c);
    }
    return arc;
}

QPolygonF circleOutline(QPointF centre, double radius)
{
    return arcOutline(centre, radius, 0, 360);
}

QPolygonF pieOutline(QPointF centre, double radius, double fromDegrees, double spanDegrees)
{
    QPolygonF pie = arcOutline(centre, radius, fromDegrees, spanDegrees);
    pie.prepend(centre);
    pie << centre;
    return pie;
}

QPolygonF boxOutline(const QRectF &box)
{
    return QPolygonF(box);
}
