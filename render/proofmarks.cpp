/*
 * Draws what a proof step marks on the canvas of a PaintContext and records the marks in its Drawn
 * list. The two drawing functions share context.ProofMarks: areas are looked up by fixed part
 * names, while lines and angles are taken in the order of the list. Outlines are worked out in
 * floating-point pixels with y growing downwards, and rounded only when handed to the canvas. A
 * lune is made by painting white over part of a half disc, so the areas have to be painted before
 * whatever should stay visible above them.
 */
#include "render/proofmarks.h"

#include "toolkit/colors.h"

#include <QLineF>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The loops run from 0 to ArcSteps inclusive, so an outline has 49 points and holds both ends of
// its chord.
constexpr int ArcSteps = 48; // points along a half circle's arc
constexpr double AngleRadius = 28; // a proof's angle marks, inside the figure's own
constexpr int TickHalf = 6, TickGap = 5, SegmentPen = 3;

// The same group number gives another colour for an angle than for the other kinds: group 1 is
// alpha for an angle and luneAC otherwise. A number outside the listed ones falls back to gamma.
QRgb groupColour(ProofMarkKind kind, int group, const FigureColours &c)
{
    if (kind == ProofMarkKind::Angle)
        return group == 1 ? c.alpha : group == 2 ? c.beta : c.gamma;
    switch (group) {
    case 1:
        return c.luneAC;
    case 2:
        return c.luneBC;
    case 3:
        return c.outerCircles;
    default:
        return c.gamma;
    }
}

// A vector of length zero gives (1, 0), so coinciding points lead to a valid direction instead of
// a division by zero.
QPointF unit(QPointF d)
{
    const double length = std::hypot(d.x(), d.y());
    return length > 0 ? d / length : QPointF(1, 0);
}

double dot(QPointF p, QPointF q)
{
    return p.x() * q.x() + p.y() * q.y();
}

// The half disc on the chord p–q, on the side away from the point given.
QPolygonF halfDisc(QPointF p, QPointF q, QPointF away)
{
    // u points from the centre to p and n stands square to it, turned away from the given point.
    // For p (0, 0), q (10, 0) and away (5, 8), u is (-1, 0) and n is (0, -1), so the arc runs from
    // p through (5, -5) to q. The polygon closes along the chord by itself.
    const QPointF centre = (p + q) / 2, u = unit(p - centre);
    const double r = QLineF(p, q).length() / 2;
    QPointF n(-u.y(), u.x());
    if (dot(n, away - centre) > 0)
        n = -n;
    QPolygonF disc;
    for (int i = 0; i <= ArcSteps; ++i) {
        const double t = std::numbers::pi * i / ArcSteps;
        disc << centre + r * (std::cos(t) * u + std::sin(t) * n);
    }
    return disc;
}

// The segment of the circle around centre through p cut off by the chord
// p–q, on the side away from the point given.
QPolygonF segment(QPointF centre, QPointF p, QPointF q, QPointF away)
{
    const double r = QLineF(centre, p).length();
    const double from = std::atan2(p.y() - centre.y(), p.x() - centre.x());
    // The remainder brings the difference into -π to π, which is the shorter way round even across
    // the seam of atan2: from 170° to -170° the raw -340° becomes 20°.
    double span = std::remainder(std::atan2(q.y() - centre.y(), q.x() - centre.x()) - from, 2 * std::numbers::pi);
    const QPointF middle = centre + r * QPointF(std::cos(from + span / 2), std::sin(from + span / 2));
    const QPointF chordMiddle = (p + q) / 2;
    // When the middle of the shorter arc lies on the same side of the chord as the given point,
    // the arc takes the other way round: a span of 90° becomes -270°. Both spans end at q.
    if (dot(middle - chordMiddle, away - chordMiddle) > 0)
        span -= std::copysign(2 * std::numbers::pi, span);
    QPolygonF cut;
    for (int i = 0; i <= ArcSteps; ++i)
        cut << centre + r * QPointF(std::cos(from + span * i / ArcSteps), std::sin(from + span * i / ArcSteps));
    return cut;
}

std::vector<QPoint> pixels(const QPolygonF &outline)
{
    std::vector<QPoint> points;
    for (const QPointF &p : outline)
        points.emplace_back(int(std::lround(p.x())), int(std::lround(p.y())));
    return points;
}

// The pen is cleared so that the area gets no outline, and is left solid for what is drawn next.
// An empty name paints without a record in Drawn. The record keeps the unrounded outline.
void fill(PaintContext &context, const QPolygonF &outline, QRgb colour, const QString &name, const QStringList &touches)
{
    Canvas &canvas = context.canvas;
    canvas.setBrushColor(colour);
    canvas.setPenStyle(PenStyle::Clear);
    const std::vector<QPoint> points = pixels(outline);
    canvas.Polygon(std::span<const QPoint>(points));
    canvas.setPenStyle(PenStyle::Solid);
    if (!name.isEmpty()) {
        context.Drawn.push_back({DrawnKind::Area, QStringLiteral("proof ") + name, outline, touches});
        context.Drawn.back().bounds = outline.boundingRect();
    }
}

// The first mark with this part name counts; later ones with the same name are ignored. The
// pointer leads into context.ProofMarks, so it holds only while that list is unchanged.
const ProofMark *marked(const PaintContext &context, const QString &part)
{
    const auto it = std::find_if(context.ProofMarks.begin(), context.ProofMarks.end(),
                                 [&](const ProofMark &mark) { return mark.part == part; });
    return it == context.ProofMarks.end() ? nullptr : &*it;
}

// The angle at the vertex between the rays to p and q, as a pie the
// canvas draws counterclockwise as seen: from the ray that turns that way
// to the other through the angle itself.
void anglePie(PaintContext &context, QPointF vertex, QPointF p, QPointF q, QRgb colour, const QString &name,
              const QStringList &touches)
{
    const QPointF u = p - vertex, w = q - vertex;
    // The sign of the cross product tells the turning direction, with y downwards. For u (1, 0)
    // and w (0, -1), which points up on the screen, it is -1, so the pie starts at p. Swapping the
    // rays would draw the rest of the circle instead of the angle.
    const bool fromP = u.x() * w.y() - u.y() * w.x() < 0;
    const QPointF first = fromP ? p : q, second = fromP ? q : p;
    // The pie takes up at most half of the shorter ray: rays of 40 and 100 pixels give a radius of
    // 20 instead of 28. The lower limit of 3 below keeps it visible in a tiny triangle.
    const double r = std::min({AngleRadius, QLineF(vertex, p).length() / 2, QLineF(vertex, q).length() / 2});
    const QPoint v(int(std::lround(vertex.x())), int(std::lround(vertex.y())));
    const int ri = std::max(3, int(r));
    Canvas &canvas = context.canvas;
    canvas.setBrushColor(colour);
    canvas.setPenColor(clBlack);
    canvas.Pie(v.x() - ri, v.y() - ri, v.x() + ri + 1, v.y() + ri + 1, int(std::lround(first.x())),
               int(std::lround(first.y())), int(std::lround(second.x())), int(std::lround(second.y())));
    // The y difference is negated so that the degrees count counterclockwise as seen, the way the
    // pie is drawn.
    const double from = std::atan2(-(first.y() - vertex.y()), first.x() - vertex.x()) * 180 / std::numbers::pi;
    const double to = std::atan2(-(second.y() - vertex.y()), second.x() - vertex.x()) * 180 / std::numbers::pi;
    // Adding 720 before fmod keeps the sweep between 0 and 360: from 170 to -170 gives -340, then
    // 380, then 20.
    context.Drawn.push_back({DrawnKind::Area, QStringLiteral("proof angle ") + name,
                             pieOutline(vertex, ri, from, std::fmod(to - from + 720, 360)), touches});
    context.Drawn.back().bounds = context.Drawn.back().outline.boundingRect();
}

void markedSegment(PaintContext &context, QPointF from, QPointF to, int ticks, const QString &name)
{
    Canvas &canvas = context.canvas;
    canvas.setPenColor(clBlack);
    canvas.setPenWidth(SegmentPen);
    canvas.MoveTo(int(std::lround(from.x())), int(std::lround(from.y())));
    canvas.LineTo(int(std::lround(to.x())), int(std::lround(to.y())));
    canvas.setPenWidth(1);
    const QPointF along = unit(to - from), across(-along.y(), along.x()), middle = (from + to) / 2;
    for (int i = 0; i < ticks; ++i) {
        // The ticks are centred on the middle of the segment: one sits at 0, two at -2.5 and 2.5,
        // three at -5, 0 and 5 pixels along it.
        const QPointF at = middle + along * (TickGap * (i - (ticks - 1) / 2.0));
        const QPointF p = at + across * TickHalf, q = at - across * TickHalf;
        canvas.MoveTo(int(std::lround(p.x())), int(std::lround(p.y())));
        canvas.LineTo(int(std::lround(q.x())), int(std::lround(q.y())));
    }
    context.Drawn.push_back(
        {DrawnKind::Line, QStringLiteral("proof ") + name, QPolygonF{from, to}, {name.left(1), name.mid(1, 1)}});
    // The segment may run leftwards or upwards, which would give a rectangle of negative width or
    // height without normalized().
    context.Drawn.back().bounds = QRectF(from, to).normalized();
}

} // namespace

// The points a part's name gives: "AC" → A and C.
QPointF cornerOf(QChar letter, const ProofCorners &at)
{
    switch (letter.unicode()) {
    case 'A':
        return at.a;
    case 'B':
        return at.b;
    case 'C':
        return at.c;
    default:
        return at.m;
    }
}

void drawProofAreas(PaintContext &context, const ProofCorners &at, const FigureColours &colours)
{
    // Rows are painted in this order, so a later one covers an earlier one where they overlap. 'X'
    // names no corner: it asks for C mirrored through M, so with M (100, 100) and C (100, 40) the
    // point to avoid is (100, 160).
    const struct {
        const char *part;
        QChar p, q, away;
        bool lune;
    } halves[] = {{"half disc AB", 'A', 'B', 'X', false},
                  {"half disc AC", 'A', 'C', 'B', false},
                  {"half disc BC", 'B', 'C', 'A', false},
                  {"lune AC", 'A', 'C', 'B', true},
                  {"lune BC", 'B', 'C', 'A', true}};
    for (const auto &half : halves) {
        const ProofMark *mark = marked(context, QString::fromLatin1(half.part));
        if (!mark)
            continue;
        const QPointF p = cornerOf(half.p, at), q = cornerOf(half.q, at);
        // The Thales half disc lies on C's side of AB; the legs' away from the triangle.
        const QPointF away = half.away == u'X' ? at.m + (at.m - at.c) : cornerOf(half.away, at);
        const QStringList touches{QString(half.p), QString(half.q)};
        fill(context, halfDisc(p, q, away), groupColour(mark->kind, mark->group, colours),
             QString::fromLatin1(half.part), touches);
        if (half.lune) // a lune is its half disc less the Thales circle's segment
            fill(context, segment(at.m, p, q, away), clWhite, QString(), {});
    }
    // The segments follow the lunes because a lune's white cut covers the same place and would
    // wipe out a segment painted before it.
    for (const char *part : {"segment AC", "segment BC"}) {
        const ProofMark *mark = marked(context, QString::fromLatin1(part));
        if (!mark)
            continue;
        // Index 8 is the letter after "segment ", so the names in this loop must keep that prefix
        // length.
        const QChar leg = QLatin1Char(part[8]);
        const QPointF end = cornerOf(leg, at), away = cornerOf(leg == u'A' ? u'B' : u'A', at);
        fill(context, segment(at.m, end, at.c, away), groupColour(mark->kind, mark->group, colours),
             QString::fromLatin1(part), {QString(leg), QStringLiteral("C")});
    }
}

QRgb proofTriangleFill(const PaintContext &context, const FigureColours &colours)
{
    const ProofMark *mark = marked(context, QStringLiteral("ABC"));
    return mark ? groupColour(mark->kind, mark->group, colours) : colours.triangle;
}

void drawProofLines(PaintContext &context, const ProofCorners &at, const FigureColours &colours)
{
    for (const ProofMark &mark : context.ProofMarks) {
        // A segment mark needs a name of exactly two letters, since both ends and the touched
        // corners are read from it. One of another length is skipped by the test for angles below.
        if (mark.kind == ProofMarkKind::Segment && mark.part.size() == 2) {
            markedSegment(context, cornerOf(mark.part[0], at), cornerOf(mark.part[1], at), mark.group, mark.part);
            continue;
        }
        if (mark.kind != ProofMarkKind::Angle)
            continue;
        const QRgb colour = groupColour(mark.kind, mark.group, colours);
        // A single letter names one of the triangle's own angles, and C takes gamma whatever its
        // group. In a name of three letters the middle one is the vertex.
        if (mark.part == QLatin1String("A"))
            anglePie(context, at.a, at.b, at.c, colour, mark.part, {QStringLiteral("A")});
        else if (mark.part == QLatin1String("B"))
            anglePie(context, at.b, at.a, at.c, colour, mark.part, {QStringLiteral("B")});
        else if (mark.part == QLatin1String("C"))
            anglePie(context, at.c, at.a, at.b, colours.gamma, mark.part, {QStringLiteral("C")});
        else if (mark.part.size() == 3) // "ACM": at C, between CA and CM
            anglePie(context, cornerOf(mark.part[1], at), cornerOf(mark.part[0], at), cornerOf(mark.part[2], at),
                     colour, mark.part, {QStringLiteral("C")});
    }
}
