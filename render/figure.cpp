#include "render/figure.h"

#include "render/palette.h"
#include "render/resultlines.h"

#include "model/view.h"
#include "numtext/numtext.h"
#include "thales/apex.h"
#include "thales/geometry.h"
#include "thales/readouts.h"
#include "toolkit/colors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Writes the line with its top-left corner at (16, y) of the drawing area,
// where the result lines stand whatever the figure's place, and records it
// in the paint context.
void ReadoutLine(PaintContext &context, int y, const QString &text)
{
    context.ScratchText = text;
    context.canvas.TextOut(16, y, context.ScratchText);
    context.Readouts.push_back({y, context.ScratchText});
}

const QString Alpha = QStringLiteral("α"), Beta = QStringLiteral("β"), Gamma = QStringLiteral("γ");

constexpr int AngleRadius = 40;
constexpr int RightAngleRadius = 20;
constexpr int RightAngleSquare = 12;
// A fitted mark reaches this share of the side from its vertex to F, and
// no less than this many pixels.
constexpr double FittedMarkShare = 0.6;
constexpr int LeastMarkRadius = 6;

// The radii of the angle marks at A, B and C, and of the right angle's at C.
struct MarkRadii
{
    int a = AngleRadius, b = AngleRadius, c = AngleRadius, right = RightAngleRadius;
};

// Draws one paint's figure. Every x is shifted by ShiftX when drawn; the
// pen and brush each step leaves behind are part of the picture (the label
// boxes and the result lines depend on them).
class FigurePainter
{
public:
    FigurePainter(PaintContext &context, const LessonState &state)
        : ctx(context)
        , canvas(context.canvas)
        , st(state)
        , shift(state.ShiftX)
        , baseY(baseLineY(state.ViewScale))
        , colours(context.Grey ? greyFigureColours() : figureColours(context.Palette))
    {
    }

    void paint();

private:
    bool ticked(TickBox box) const { return ctx.Ticks[box]; }

    // The one mapping from the figure's pixels to the drawing's: x moves by
    // ShiftX, y stays. Every helper below takes the figure's pixels.
    int toScreen(int x) const { return x + shift; }
    long double toScreen(long double x) const { return x + shift; }
    QPoint toScreen(QPoint p) const { return {toScreen(p.x()), p.y()}; }

    void TextAt(int x, int y, const QString &text) { canvas.TextOut(toScreen(x), y, text); }
    void DotAt(QPoint centre)
    {
        const QPoint c = toScreen(centre);
        canvas.Ellipse(c.x() - 4, c.y() - 4, c.x() + 5, c.y() + 5);
    }
    void CircleAt(const Circle &c)
    {
        const long double cx = c.centre.x, cy = c.centre.y, r = c.radius;
        canvas.Ellipse(ClampRound(toScreen(cx - r)), ClampRound(cy - r), ClampRound(toScreen(cx + r + 1)),
                       ClampRound(cy + r + 1));
    }
    void LineAt(int x1, int y1, int x2, int y2)
    {
        canvas.MoveTo(toScreen(x1), y1);
        canvas.LineTo(toScreen(x2), y2);
    }
    // A pie of radius around x between the rows top and bottom, from the ray
    // through from counterclockwise to the ray through to.
    void PieAt(int x, int top, int bottom, int radius, QPoint from, QPoint to)
    {
        const QPoint p = toScreen(from), q = toScreen(to);
        canvas.Pie(toScreen(x) - radius, top, toScreen(x) + radius + 1, bottom, p.x(), p.y(), q.x(), q.y());
    }
    void PieAround(QPoint centre, int radius, QPoint from, QPoint to)
    {
        PieAt(centre.x(), centre.y() - radius, centre.y() + radius + 1, radius, from, to);
    }
    std::array<QPoint, 3> trianglePoints() const
    {
        return {toScreen(QPoint(a.x(), baseY)), toScreen(QPoint(b.x(), baseY)), toScreen(QPoint(f.x(), apexY))};
    }
    void letterIn(QPoint vertex, QPoint u, QPoint v, int inner, int outer, const QString &letter);
    void MarkHandles();
    void MarkCentre(int slot, const QString &letter);
    void lunes();
    MarkRadii markRadii() const;
    void angleMarks();
    void markCentreM();
    void traceOfApex();
    void thalesArc();
    void freeAngleMarks();
    void rightAngleSquare();
    void write(ResultLine line);
    void closingReadouts();
    void freeReadouts();
    void apexReadouts();

    PaintContext &ctx;
    Canvas &canvas;
    const LessonState &st;
    const int shift;
    const int baseY;
    const FigureColours &colours;
    ThalesGeometry g;
    Apex apex;
    QPoint a, b, f;
    int apexY = 0; // C's y rounded: nearest(ApexY) on the arc
};

void FigurePainter::MarkHandles()
{
    static const QString labels[] = {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("F")};
    for (int n = 1; n <= st.LastHandle && n < HandleCount; ++n) {
        const QPoint p = st.HandlePoints[n];
        canvas.setBrushColor(colours.handles);
        canvas.setPenColor(clBlack);
        DotAt(p);
        canvas.setBrushColor(clWhite);
        if (n < int(std::size(labels)))
            TextAt(p.x() + 4, p.y() + 4, labels[n]);
    }
}

void FigurePainter::MarkCentre(int slot, const QString &letter)
{
    const QPoint p = st.HandlePoints[slot];
    canvas.setBrushColor(colours.centres);
    DotAt(p);
    canvas.setBrushStyle(BrushStyle::Clear);
    TextAt(p.x() + 4, p.y() + 4, letter);
}

void FigurePainter::lunes()
{
    // Everything from the base line down is painted white at the end of this
    // step; the circles need not be drawn there first. The clip stays within
    // the picture: some viewers drop a vector clip far beyond the page.
    canvas.setClipRect(QRect(0, 0, ctx.PanelWidth, std::max(f.y(), 0)));
    canvas.setPenColor(clBlack);
    canvas.setBrushColor(colours.luneAC);
    CircleAt(g.LuneCircleAC);
    canvas.setBrushColor(colours.luneBC);
    CircleAt(g.LuneCircleBC);
    // The white Thales disc leaves only the lunes of the leg circles coloured.
    canvas.setBrushColor(clWhite);
    canvas.setPenColor(clBlack);
    canvas.Ellipse(toScreen(a.x()), baseY - g.ThalesRadius, toScreen(b.x()) + 1, baseY + g.ThalesRadius + 1);
    canvas.clearClip();
    // Everything from the base line down is covered, over the whole width.
    canvas.setPenStyle(PenStyle::Clear);
    canvas.Rectangle(0, f.y(), ctx.PanelWidth, ctx.PanelHeight + 2);
    canvas.setPenColor(clBlack);
    canvas.setPenStyle(PenStyle::Solid);
}

// At the design's size and larger, the design's marks. Where the figure is
// small beside them (a worksheet's, or a drawing smaller than the design)
// each mark takes a share of the side from its vertex to F, so that it
// stays inside its part triangle and no mark covers another: α at A, β at
// B and both parts at C stay in sight.
MarkRadii FigurePainter::markRadii() const
{
    if (!ctx.FitMarks && st.ViewScale >= viewScaleFor(DesignPanelSize))
        return {};
    const auto fitted = [](double side) {
        return std::clamp(int(side * FittedMarkShare), LeastMarkRadius, AngleRadius);
    };
    MarkRadii radii;
    radii.a = fitted(f.x() - a.x());
    radii.b = fitted(b.x() - f.x());
    radii.c = fitted(baseY - apex.at.y);
    radii.right = std::min(RightAngleRadius, radii.c / 2);
    return radii;
}

void FigurePainter::angleMarks()
{
    const QPoint c(f.x(), apexY);
    const MarkRadii r = markRadii();
    const int top = ClampRound(g.ApexY - r.c);
    const int bottom = ClampRound(g.ApexY + r.c + 1);
    PieAt(f.x(), top, bottom, r.c, f, b);
    PieAround(a, r.a, f, c);
    canvas.setBrushColor(colours.beta);
    PieAt(f.x(), top, bottom, r.c, a, f);
    PieAround(b, r.b, c, a);
    canvas.setBrushColor(colours.rightAngle);
    PieAt(f.x(), ClampRound(g.ApexY - r.right), ClampRound(g.ApexY + r.right + 1), r.right, a, b);
    if (colours.angleLetters) {
        letterIn(a, b, c, 0, r.a, Alpha);
        letterIn(b, c, a, 0, r.b, Beta);
        letterIn(c, a, f, r.right, r.c, Beta);
        letterIn(c, f, b, r.right, r.c, Alpha);
    }
    LineAt(f.x(), apexY, (a.x() + b.x()) / 2, b.y());
    markCentreM();
}

// An angle's letter in its mark at vertex, between the rays to u and v and
// the radii inner and outer, on the bisector; where the mark is too narrow
// for it, just beyond the mark.
void FigurePainter::letterIn(QPoint vertex, QPoint u, QPoint v, int inner, int outer, const QString &letter)
{
    const auto unit = [](QPointF d) { return d / std::hypot(d.x(), d.y()); };
    if (u == vertex || v == vertex)
        return;
    const QPointF du = unit(QPointF(u - vertex)), dv = unit(QPointF(v - vertex));
    const QPointF sum = du + dv;
    if (std::hypot(sum.x(), sum.y()) < 1e-6)
        return;
    const double halfAngle = std::acos(std::clamp(QPointF::dotProduct(du, dv), -1.0, 1.0)) / 2;
    // A small letter fills about the middle half of the text's height.
    const int height = canvas.textHeight();
    const double halfLetter = height / 4.0 + 2;
    double along = inner + 0.6 * (outer - inner);
    if (along * std::sin(halfAngle) < halfLetter || along - inner < halfLetter)
        along = outer + halfLetter + 2;
    const QPointF centre = QPointF(vertex) + unit(sum) * along;
    canvas.setBrushStyle(BrushStyle::Clear);
    TextAt(ClampRound(centre.x() - canvas.textWidth(letter) / 2.0), ClampRound(centre.y() - 0.55 * height), letter);
}

// M, the circle's centre, a blue dot with its letter.
void FigurePainter::markCentreM()
{
    const int mx = (a.x() + b.x()) / 2;
    canvas.setPenColor(clBlack);
    canvas.setBrushColor(colours.centreM);
    DotAt(QPoint(mx, a.y()));
    canvas.setBrushStyle(BrushStyle::Clear);
    TextAt(mx + 4, a.y() + 4, QStringLiteral("M"));
}

// Every place C took while traced, a small square each: 3 pixels at the
// design's size, larger on a larger drawing area (a projector's).
void FigurePainter::traceOfApex()
{
    if (st.ApexTrace.empty())
        return;
    const int half = std::max(1, int(std::lround(st.ViewScale / viewScaleFor(DesignPanelSize))));
    canvas.setPenColor(colours.trace);
    canvas.setBrushColor(colours.trace);
    canvas.Squares(st.ApexTrace, QPoint(shift, 0), half);
    canvas.setPenColor(clBlack);
}

// The Thales semicircle, on which the converse turns.
void FigurePainter::thalesArc()
{
    const int r = g.ThalesRadius;
    canvas.Arc(toScreen(a.x()), baseY - r, toScreen(b.x()) + 1, baseY + r + 1, toScreen(b.x()), baseY, toScreen(a.x()),
               baseY);
}

// The angles of a triangle whose C is off the circle: γ in a colour of its own.
void FigurePainter::freeAngleMarks()
{
    const QPoint c(f.x(), apexY);
    const MarkRadii r = markRadii();
    canvas.setBrushColor(colours.alpha);
    PieAround(a, r.a, b, c);
    canvas.setBrushColor(colours.beta);
    PieAround(b, r.b, c, a);
    canvas.setBrushColor(colours.gamma);
    PieAround(c, r.c, a, b);
    if (colours.angleLetters) {
        letterIn(a, b, c, 0, r.a, Alpha);
        letterIn(b, c, a, 0, r.b, Beta);
        // γ beside the altitude CF, in the wider of the angle's two parts.
        if (f.x() - a.x() > b.x() - f.x())
            letterIn(c, a, f, 0, r.c, Gamma);
        else
            letterIn(c, f, b, 0, r.c, Gamma);
    }
    markCentreM();
}

// The usual mark of a right angle at C: a square along both legs, a dot in it.
void FigurePainter::rightAngleSquare()
{
    const QPointF c(toScreen(QPoint(f.x(), apexY)));
    const auto along = [&](QPoint to) {
        const QPointF d = QPointF(toScreen(to)) - c;
        return d * (RightAngleSquare / std::hypot(d.x(), d.y()));
    };
    const QPointF u = along(a), v = along(b);
    const auto at = [](QPointF p) { return QPoint(ClampRound(p.x()), ClampRound(p.y())); };
    canvas.setPenColor(clBlack);
    canvas.setBrushStyle(BrushStyle::Clear);
    canvas.Polygon({at(c), at(c + u), at(c + u + v), at(c + v)});
    canvas.setBrushColor(clBlack);
    const QPoint dot = at(c + (u + v) / 2);
    canvas.Ellipse(dot.x() - 1, dot.y() - 1, dot.x() + 2, dot.y() + 2);
    canvas.setBrushStyle(BrushStyle::Clear);
}

// A result line from the table, where "Ergebnisse" and its own box are ticked.
void FigurePainter::write(ResultLine line)
{
    const ResultRow &row = resultRow(line);
    if (!ticked(ErgebnisseBox) || (row.box && !ticked(*row.box)))
        return;
    ReadoutLine(ctx, resultRowY(row, st.ViewScale), resultText(row, {g, apex, a, b}));
}

void FigurePainter::closingReadouts()
{
    if (!ticked(ErgebnisseBox))
        return;
    for (ResultLine line : {ResultLine::Hypotenuse, ResultLine::LegAC, ResultLine::LegBC, ResultLine::Beta,
                            ResultLine::Alpha})
        write(line);
    if (!ticked(MoendchenBox))
        return;
    canvas.setFontColor(clBlack);
    canvas.setBrushStyle(BrushStyle::Clear);
    for (ResultLine line : {ResultLine::LuneBC, ResultLine::LuneAC, ResultLine::LuneSum})
        write(line);
}

// The angles of a triangle whose C is off the circle; its sides are no legs.
void FigurePainter::freeReadouts()
{
    write(ResultLine::FreeAlpha);
    write(ResultLine::FreeBeta);
}

// While C may leave the circle: its angle, and where it lies.
void FigurePainter::apexReadouts()
{
    if (!st.FreeC || !ticked(ErgebnisseBox))
        return;
    canvas.setFontColor(clBlack);
    canvas.setBrushStyle(BrushStyle::Clear);
    write(ResultLine::Gamma);
    write(ResultLine::ApexPlace);
}

void FigurePainter::paint()
{
    g = thalesGeometry(st.A(), st.B(), st.F(), baseY);
    a = st.A();
    b = st.B();
    f = st.F();
    if (!g.defined) {
        // Too short a diameter has no triangle: only the handles stay, to be taken again.
        canvas.setPenColor(clBlack);
        MarkHandles();
        return;
    }
    apex = apexOf(st, g);
    apexY = ClampRound(apex.at.y);
    // Off the circle ABC is no right triangle: the lunes, the incircles and
    // the circles on the legs wait until C is back on the circle.
    const bool rightTriangle = !apex.free;

    if (rightTriangle && ticked(MoendchenBox))
        lunes();

    canvas.setPenColor(clBlack);
    LineAt(a.x() - 1, a.y(), b.x() + 1, b.y());
    thalesArc();
    traceOfApex();

    canvas.setBrushColor(colours.triangle);
    const auto corners = trianglePoints();
    canvas.Polygon({corners[0], corners[1], corners[2]});
    // Off the circle the triangle reaches over the arc and the trace, which
    // the converse is about: they are drawn again over its fill.
    if (!rightTriangle) {
        canvas.setPenColor(clBlack);
        thalesArc();
        traceOfApex();
    }

    canvas.setPenColor(colours.incircle);
    if (rightTriangle && g.Incircle.valid && ticked(InkreisBox)) {
        CircleAt(g.Incircle);
        canvas.setBrushStyle(BrushStyle::Clear);
        write(ResultLine::Incircle);
    }

    canvas.setPenColor(clBlack);
    canvas.setBrushColor(colours.alpha);
    if (ticked(InnenwinkelBox)) {
        if (rightTriangle)
            angleMarks();
        else
            freeAngleMarks();
    }

    LineAt(f.x(), apexY, f.x(), f.y());
    canvas.setPenColor(clBlack);
    canvas.setBrushColor(colours.handles);
    DotAt(QPoint(f.x(), apexY));
    canvas.setBrushStyle(BrushStyle::Clear);

    canvas.setPenColor(colours.outerCircles);
    if (rightTriangle && ticked(AussenkreiseBox)) {
        CircleAt(g.OuterCircleBC);
        canvas.setBrushStyle(BrushStyle::Clear);
        write(ResultLine::OuterBC);
        CircleAt(g.OuterCircleAC);
        canvas.setBrushStyle(BrushStyle::Clear);
        write(ResultLine::OuterAC);
    }

    canvas.setPenColor(colours.innerCircles);
    const std::pair<const Circle *, ResultLine> inner[] = {{&g.InnerCircleAFC, ResultLine::InnerAFC},
                                                           {&g.InnerCircleBFC, ResultLine::InnerBFC}};
    for (const auto &[circle, line] : inner) {
        if (rightTriangle && circle->valid && ticked(InnenkreiseBox)) {
            CircleAt(*circle);
            canvas.setBrushStyle(BrushStyle::Clear);
            write(line);
        }
    }

    canvas.setPenColor(clBlack);
    MarkHandles();
    TextAt(f.x() - 6, ClampRound(apex.at.y - 20), QStringLiteral("C"));

    if (rightTriangle) {
        if (ticked(InkreisBox))
            MarkCentre(SlotIncircle, QStringLiteral("I"));
        if (ticked(AussenkreiseBox)) {
            MarkCentre(SlotOuterBC, QStringLiteral("S"));
            MarkCentre(SlotOuterAC, QStringLiteral("T"));
        }
        if (ticked(InnenkreiseBox)) {
            MarkCentre(SlotInnerAFC, QStringLiteral("U"));
            MarkCentre(SlotInnerBFC, QStringLiteral("V"));
        }
    }
    if (st.FreeC && apex.place == ApexPlace::On && ticked(InnenwinkelBox))
        rightAngleSquare();

    if (rightTriangle)
        closingReadouts();
    else
        freeReadouts();
    apexReadouts();
}

} // namespace

void ThalesFigure(PaintContext &context, const LessonState &state)
{
    FigurePainter(context, state).paint();
}
