#include "render/figure.h"

#include "render/palette.h"
#include "render/proofmarks.h"
#include "render/resultlines.h"

#include "model/view.h"
#include "numtext/numtext.h"
#include "thales/apex.h"
#include "thales/geometry.h"
#include "thales/readouts.h"
#include "toolkit/colors.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <span>
#include <tuple>

namespace {

// The result lines' left edge, whatever the figure's place.
constexpr int ReadoutX = 16;

// Writes the line with its top-left corner at the given place of the
// drawing area, (ReadoutX, its row) unless C's dot stands there, and
// records it in the paint context.
void ReadoutLine(PaintContext &context, QPoint at, const QString &text, const QString &spoken, const QRect &ink)
{
    const int y = at.y();
    context.ScratchText = text;
    context.canvas.TextOut(at.x(), y, context.ScratchText);
    context.Readouts.push_back({y, context.ScratchText, spoken});
    context.Drawn.push_back({DrawnKind::Text, QStringLiteral("line %1").arg(y), boxOutline(ink), {}});
}

// A ray's direction from a centre, in degrees counterclockwise as seen (y down).
double degreesTowards(QPointF centre, QPointF to)
{
    return std::atan2(centre.y() - to.y(), to.x() - centre.x()) * 180 / M_PI;
}

// The span from one direction counterclockwise to another, 0 to 360 degrees.
double spanBetween(double from, double to)
{
    return std::fmod(to - from + 720, 360);
}

const QString HandleLetters[] = {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("F")};
const QString Alpha = QStringLiteral("α"), Beta = QStringLiteral("β"), Gamma = QStringLiteral("γ");

// Said in place of the result lines where they do not fit.
constexpr const char *TooSmallForReadouts =
    QT_TRANSLATE_NOOP("ResultLines", "Zu klein für die Ergebnisse");

// The angle marks by the names of what they mark.
const QString MarkAlphaA = QStringLiteral("alpha at A"), MarkBetaB = QStringLiteral("beta at B"),
              MarkAlphaC = QStringLiteral("alpha at C"), MarkBetaC = QStringLiteral("beta at C"),
              MarkRightC = QStringLiteral("right angle at C"), MarkGammaC = QStringLiteral("gamma at C");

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
    // While a proof's step is shown, the figure shows only what the step
    // marks, and the result lines: the boxes' circles, lunes and angles
    // would stand beside the step's own in the same colours.
    bool ticked(TickBox box) const { return ctx.Ticks[box] && (!proofShown() || box == ErgebnisseBox); }
    bool proofShown() const { return !ctx.ProofMarks.empty(); }
    // A figure small beside the design's marks and letters: a worksheet's,
    // or one in a drawing area smaller than the design's.
    bool fitted() const { return ctx.FitMarks || st.ViewScale < viewScaleFor(DesignPanelSize); }

    // The one mapping from the figure's pixels to the drawing's: x moves by
    // ShiftX, y stays. Every helper below takes the figure's pixels.
    int toScreen(int x) const { return x + shift; }
    long double toScreen(long double x) const { return x + shift; }
    double toScreen(double x) const { return x + shift; }
    QPoint toScreen(QPoint p) const { return {toScreen(p.x()), p.y()}; }

    void record(DrawnKind kind, const QString &name, const QPolygonF &outline, const QStringList &touches = {})
    {
        ctx.Drawn.push_back({kind, name, outline, touches});
        ctx.Drawn.back().bounds = outline.boundingRect();
    }
    QRectF textBox(QPoint at, const QString &text) { return canvas.textInk(at.x(), at.y(), text); }
    // A text at (x, y) of the figure's pixels, and what it labels.
    void TextAt(int x, int y, const QString &text, const QStringList &labelled)
    {
        canvas.TextOut(toScreen(x), y, text);
        record(DrawnKind::Text, text, boxOutline(textBox(QPoint(toScreen(x), y), text)), labelled);
    }
    void DotAt(QPoint centre, const QString &point)
    {
        const QPoint c = toScreen(centre);
        canvas.Ellipse(c.x() - 4, c.y() - 4, c.x() + 5, c.y() + 5);
        record(DrawnKind::Area, QStringLiteral("dot ") + point, boxOutline(QRectF(c.x() - 4, c.y() - 4, 9, 9)), {point});
    }
    void CircleAt(const Circle &c)
    {
        const long double cx = c.centre.x, cy = c.centre.y, r = c.radius;
        canvas.Ellipse(ClampRound(toScreen(cx - r)), ClampRound(cy - r), ClampRound(toScreen(cx + r + 1)),
                       ClampRound(cy + r + 1));
    }
    // A circle drawn as an outline, around the centre of that name.
    void OutlineAt(const Circle &c, const QString &centre)
    {
        CircleAt(c);
        record(DrawnKind::Line, QStringLiteral("circle ") + centre,
               circleOutline(QPointF(double(toScreen(c.centre.x)), double(c.centre.y)), double(c.radius)),
               {centre});
    }
    void LineAt(int x1, int y1, int x2, int y2, const QString &name, const QStringList &touches)
    {
        canvas.MoveTo(toScreen(x1), y1);
        canvas.LineTo(toScreen(x2), y2);
        record(DrawnKind::Line, name, QPolygonF({QPointF(toScreen(x1), y1), QPointF(toScreen(x2), y2)}), touches);
    }
    // A pie of radius around x between the rows top and bottom, from the ray
    // through from counterclockwise to the ray through to: an angle's mark.
    void PieAt(int x, int top, int bottom, int radius, QPoint from, QPoint to, const QString &name)
    {
        const QPoint p = toScreen(from), q = toScreen(to);
        canvas.Pie(toScreen(x) - radius, top, toScreen(x) + radius + 1, bottom, p.x(), p.y(), q.x(), q.y());
        const QPointF centre(toScreen(x), (top + bottom - 1) / 2.0);
        const double start = degreesTowards(centre, p);
        record(DrawnKind::Area, name, pieOutline(centre, radius, start, spanBetween(start, degreesTowards(centre, q))));
    }
    void PieAround(QPoint centre, int radius, QPoint from, QPoint to, const QString &name)
    {
        PieAt(centre.x(), centre.y() - radius, centre.y() + radius + 1, radius, from, to, name);
    }
    std::array<QPoint, 3> trianglePoints() const
    {
        return {toScreen(QPoint(a.x(), baseY)), toScreen(QPoint(b.x(), baseY)), toScreen(QPoint(f.x(), apexY))};
    }
    // An angle's letter, in its mark at vertex between the rays to u and v
    // and the radii inner and outer; written with the other letters.
    struct AngleLetter
    {
        QPoint vertex, u, v;
        int inner, outer;
        QString letter, mark;
    };
    void letterIn(QPoint vertex, QPoint u, QPoint v, int inner, int outer, const QString &letter, const QString &mark);
    void writeAngleLetter(const AngleLetter &l);
    struct Centre
    {
        int slot;
        QString letter;
    };
    void handleDots();
    void handleLetters();
    std::vector<Centre> shownCentres(bool rightTriangle) const;
    void centreDot(const Centre &centre);
    void lunes();
    MarkRadii markRadii() const;
    void angleMarks();
    void markCentreM();
    void labelCentreM();
    void labelApex();
    void proofValues();
    QPoint letterPlace(QPoint point, const QString &letter);
    QPoint centreM() const { return {(a.x() + b.x()) / 2, a.y()}; }
    ProofCorners proofCorners() const
    {
        return {QPointF(toScreen(a.x()), baseY), QPointF(toScreen(b.x()), baseY), QPointF(toScreen(f.x()), apex.at.y),
                QPointF(toScreen(g.M.x), baseY)};
    }
    void recordSides(const std::array<QPoint, 3> &corners);
    void recordArc();
    void recordLune(const Circle &leg, QPoint end, const QString &name, const QString &point);
    void traceOfApex();
    void thalesArc();
    void freeAngleMarks();
    void rightAngleSquare();
    struct PlannedLine
    {
        ResultLine line;
        bool clearBrush; // written without a box, whatever the brush the labels left
        int y = 0;
        QString text;
        QRect ink;
        QString spoken = QString(); // where its caption is another line's too
        int x = ReadoutX;
    };
    std::vector<PlannedLine> readoutPlan(bool rightTriangle) const;
    void reserveReadouts(bool rightTriangle);
    void stepPastApex(PlannedLine &line) const;
    bool readoutsFit();
    int clashCount(const QRectF &box, const QString &letter, const QStringList &labelled) const;
    void centreLetter(QPoint point, const QString &letter);
    QPoint leastCovering(std::span<const QPoint> places, const QString &letter, const QStringList &labelled);
    void writeReadouts();
    void writeLine(const PlannedLine &line);
    void knockOut(const QRect &box);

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
    std::vector<ResultLine> radiusLines; // the circles' lines, written with the others at the end
    std::vector<PlannedLine> planned;     // the result lines and their places, written at the end
    std::vector<AngleLetter> angleLetters;
};

// The handles' dots (A, B and F).
void FigurePainter::handleDots()
{
    for (int n = 1; n <= std::min(st.LastHandle, HandleCount - 1); ++n) {
        canvas.setBrushColor(colours.handles);
        canvas.setPenColor(clBlack);
        DotAt(st.HandlePoints[n], n < int(std::size(HandleLetters)) ? HandleLetters[n] : QString::number(n));
    }
}

// Their letters, each to the lower right of its dot as designed, or where it
// covers no other dot nor letter; on the white boxes of the brush.
void FigurePainter::handleLetters()
{
    for (int n = 1; n <= std::min(st.LastHandle, HandleCount - 1) && n < int(std::size(HandleLetters)); ++n) {
        const QPoint at = letterPlace(st.HandlePoints[n], HandleLetters[n]);
        TextAt(at.x(), at.y(), HandleLetters[n], {HandleLetters[n]});
        ctx.Drawn.back().onWhite = canvas.brushStyle() == BrushStyle::Solid;
    }
}

// The centres whose marks this paint draws, in drawing order.
std::vector<FigurePainter::Centre> FigurePainter::shownCentres(bool rightTriangle) const
{
    std::vector<Centre> centres;
    if (!rightTriangle)
        return centres;
    if (ticked(InkreisBox))
        centres.push_back({SlotIncircle, QStringLiteral("I")});
    if (ticked(AussenkreiseBox)) {
        centres.push_back({SlotOuterBC, QStringLiteral("S")});
        centres.push_back({SlotOuterAC, QStringLiteral("T")});
    }
    if (ticked(InnenkreiseBox)) {
        centres.push_back({SlotInnerAFC, QStringLiteral("U")});
        centres.push_back({SlotInnerBFC, QStringLiteral("V")});
    }
    return centres;
}

void FigurePainter::centreDot(const Centre &centre)
{
    canvas.setBrushColor(colours.centres);
    DotAt(st.HandlePoints[centre.slot], centre.letter);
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
    recordLune(g.LuneCircleAC, a, QStringLiteral("lune AC"), QStringLiteral("A"));
    recordLune(g.LuneCircleBC, b, QStringLiteral("lune BC"), QStringLiteral("B"));
    // Everything from the base line down is covered, over the whole width.
    canvas.setPenStyle(PenStyle::Clear);
    canvas.Rectangle(0, f.y(), ctx.PanelWidth, ctx.PanelHeight + 2);
    canvas.setPenColor(clBlack);
    canvas.setPenStyle(PenStyle::Solid);
}

// A lune as drawn: the arc of its leg's circle outside the Thales circle,
// from the leg's end to C, and back along the Thales arc.
void FigurePainter::recordLune(const Circle &leg, QPoint end, const QString &name, const QString &point)
{
    const QPointF centre(double(toScreen(leg.centre.x)), double(leg.centre.y)), m(toScreen((a.x() + b.x()) / 2.0), baseY);
    const QPointF from = QPointF(toScreen(end)), c(toScreen(f.x()), g.ApexY);
    const double start = degreesTowards(centre, from), span = spanBetween(start, degreesTowards(centre, c));
    const auto farFromM = [&](double s) { return QLineF(m, arcOutline(centre, double(leg.radius), start + s / 2, 0)[0]).length(); };
    const double outer = farFromM(span) > farFromM(span - 360) ? span : span - 360;
    QPolygonF lune = arcOutline(centre, double(leg.radius), start, outer);
    const double back = degreesTowards(m, c), toEnd = spanBetween(back, degreesTowards(m, from));
    const double upper = toEnd <= 180 ? toEnd : toEnd - 360; // over the base line
    lune << arcOutline(m, g.ThalesRadius, back, upper);
    record(DrawnKind::Area, name, lune, {point, QStringLiteral("C")});
}

// The triangle's legs as drawn (AB is drawn on its own, a little longer).
void FigurePainter::recordSides(const std::array<QPoint, 3> &corners)
{
    record(DrawnKind::Line, QStringLiteral("AC"), QPolygonF({QPointF(corners[0]), QPointF(corners[2])}),
           {QStringLiteral("A"), QStringLiteral("C")});
    record(DrawnKind::Line, QStringLiteral("BC"), QPolygonF({QPointF(corners[1]), QPointF(corners[2])}),
           {QStringLiteral("B"), QStringLiteral("C")});
}

// The Thales semicircle, through C where C is on it.
void FigurePainter::recordArc()
{
    QStringList through{QStringLiteral("A"), QStringLiteral("B")};
    if (apex.place == ApexPlace::On)
        through << QStringLiteral("C");
    record(DrawnKind::Line, QStringLiteral("arc"),
           arcOutline(QPointF(toScreen((a.x() + b.x()) / 2.0), baseY), g.ThalesRadius, 0, 180), through);
}

// C's letter above C as the design has it, on a white box. Over the lunes
// of a small figure (a worksheet's), where that box would bite into them,
// it stands without one in the free corner between the two lunes: the
// angle opposite the right angle at C, on its bisector.
void FigurePainter::labelApex()
{
    const QString letter = QStringLiteral("C");
    const bool betweenLunes = !apex.free && ticked(MoendchenBox) && fitted();
    if (!betweenLunes) {
        // Above C as designed; where that is cut by the picture's top or
        // covers a result line or another part, beside C.
        const int w = canvas.textWidth(letter), h = canvas.textHeight();
        const QPoint places[] = {{f.x() - 6, ClampRound(apex.at.y - 20)}, {f.x() + 6, apexY - h}, {f.x() - 6 - w, apexY - h},
                                 {f.x() + 6, apexY + 2}, {f.x() - 6 - w, apexY + 2}};
        const QPoint at = leastCovering(places, letter, {letter});
        TextAt(at.x(), at.y(), letter, {letter});
        ctx.Drawn.back().onWhite = canvas.brushStyle() == BrushStyle::Solid;
        return;
    }
    const QPointF c(f.x(), apex.at.y);
    const auto unit = [](QPointF d) { return d / std::hypot(d.x(), d.y()); };
    const QPointF away = -unit(unit(QPointF(a) - c) + unit(QPointF(b) - c));
    const double w = canvas.textWidth(letter), h = canvas.textHeight();
    // A box within a right angle's corner: its half diagonal times √2 out.
    const QPointF centre = c + away * (std::hypot(w, h) / 2 * std::sqrt(2.0) + 1);
    canvas.setBrushStyle(BrushStyle::Clear);
    TextAt(ClampRound(centre.x() - w / 2), ClampRound(centre.y() - h / 2), letter, {letter});
}

// The design's marks, where the figure is large beside them. Where it is
// not (a worksheet's figure, a drawing smaller than the design, a flat
// triangle or F near A or B) each mark takes a share of the side from its
// vertex to F, so that it stays inside its part triangle and no mark covers
// another: α at A, β at B and both parts at C stay in sight.
MarkRadii FigurePainter::markRadii() const
{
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
    PieAt(f.x(), top, bottom, r.c, f, b, MarkAlphaC);
    PieAround(a, r.a, f, c, MarkAlphaA);
    canvas.setBrushColor(colours.beta);
    PieAt(f.x(), top, bottom, r.c, a, f, MarkBetaC);
    PieAround(b, r.b, c, a, MarkBetaB);
    canvas.setBrushColor(colours.rightAngle);
    PieAt(f.x(), ClampRound(g.ApexY - r.right), ClampRound(g.ApexY + r.right + 1), r.right, a, b, MarkRightC);
    if (colours.angleLetters) {
        letterIn(a, b, c, 0, r.a, Alpha, MarkAlphaA);
        letterIn(b, c, a, 0, r.b, Beta, MarkBetaB);
        letterIn(c, a, f, r.right, r.c, Beta, MarkBetaC);
        letterIn(c, f, b, r.right, r.c, Alpha, MarkAlphaC);
    }
    LineAt(f.x(), apexY, (a.x() + b.x()) / 2, b.y(), QStringLiteral("CM"), {QStringLiteral("C"), QStringLiteral("M")});
    markCentreM();
}

// An angle's letter in its mark at vertex, between the rays to u and v and
// the radii inner and outer, on the bisector; where the mark is too narrow
// for it, just beyond the mark.
void FigurePainter::letterIn(QPoint vertex, QPoint u, QPoint v, int inner, int outer, const QString &letter,
                             const QString &mark)
{
    if (u != vertex && v != vertex)
        angleLetters.push_back({vertex, u, v, inner, outer, letter, mark});
}

// An angle's letter on the bisector of its mark, at three fifths of the
// mark as designed. Where that covers something (a narrow angle, the line
// CM through the angle), the nearest place that covers nothing: further
// out, and turned from the bisector towards either side, up to a little
// beyond the angle's sides.
void FigurePainter::writeAngleLetter(const AngleLetter &l)
{
    const QPointF du = QPointF(l.u - l.vertex), dv = QPointF(l.v - l.vertex);
    const double from = std::atan2(du.y(), du.x());
    double angle = std::atan2(dv.y(), dv.x()) - from; // from the ray to u towards the ray to v
    angle = std::remainder(angle, 2 * M_PI);
    if (std::abs(angle) < 1e-6)
        return;
    const int width = canvas.textWidth(l.letter), height = canvas.textHeight();
    // A small letter fills about the middle half of the text's height.
    const double halfLetter = height / 4.0 + 2;
    double along = l.inner + 0.6 * (l.outer - l.inner);
    if (along * std::sin(std::abs(angle) / 2) < halfLetter || along - l.inner < halfLetter)
        along = l.outer + halfLetter + 2;
    const auto placeAt = [&](double distance, double turn) {
        const double direction = from + angle / 2 + turn;
        const QPointF centre = QPointF(l.vertex) + QPointF(std::cos(direction), std::sin(direction)) * distance;
        return QPoint(ClampRound(centre.x() - width / 2.0), ClampRound(centre.y() - 0.55 * height));
    };
    std::vector<QPoint> places{placeAt(along, 0)};
    const double outer = l.outer + halfLetter + 2;
    const double widest = std::abs(angle) / 2 + 20 * M_PI / 180;
    for (const double distance : {outer, outer + 6, outer + 14, outer + 24, outer + 40}) {
        places.push_back(placeAt(distance, 0));
        for (double turn = 6 * M_PI / 180; turn <= widest; turn += 6 * M_PI / 180) {
            places.push_back(placeAt(distance, turn));
            places.push_back(placeAt(distance, -turn));
        }
    }
    const QPoint at = leastCovering(places, l.letter, {l.mark});
    canvas.setBrushStyle(BrushStyle::Clear);
    TextAt(at.x(), at.y(), l.letter, {l.mark});
}

// M, the circle's centre, a blue dot; its letter comes with the others'.
void FigurePainter::markCentreM()
{
    canvas.setPenColor(clBlack);
    canvas.setBrushColor(colours.centreM);
    DotAt(centreM(), QStringLiteral("M"));
    canvas.setBrushStyle(BrushStyle::Clear);
}

void FigurePainter::labelCentreM()
{
    const BrushStyle style = canvas.brushStyle();
    const QRgb colour = canvas.brushColor();
    canvas.setBrushStyle(BrushStyle::Clear);
    centreLetter(centreM(), QStringLiteral("M"));
    if (style == BrushStyle::Solid) // the result lines take the brush the labels leave
        canvas.setBrushColor(colour);
}

// Where a point's letter goes: to the lower right of the point as the
// design has it, or, where that covers a part it does not label, another
// text or a result line's place, the first place around the point that
// covers none; where every place covers something, the one that covers
// least. In the figure's pixels.
QPoint FigurePainter::letterPlace(QPoint point, const QString &letter)
{
    const int w = canvas.textWidth(letter), h = canvas.textHeight();
    std::vector<QPoint> places;
    // The design's place first, then the others around the point, then
    // the same twice as far out.
    for (const int out : {0, 8}) {
        for (const QPoint offset : {QPoint(4 + out, 4 + out), QPoint(-4 - out - w, 4 + out), QPoint(4 + out, -4 - out - h),
                                    QPoint(-4 - out - w, -4 - out - h), QPoint(6 + out, -h / 2),
                                    QPoint(-6 - out - w, -h / 2), QPoint(-w / 2, 5 + out), QPoint(-w / 2, -5 - out - h)})
            places.push_back(point + offset);
    }
    return leastCovering(places, letter, {letter});
}

// The first of the places for a letter that covers nothing, else the one
// that covers least.
QPoint FigurePainter::leastCovering(std::span<const QPoint> places, const QString &letter, const QStringList &labelled)
{
    QPoint best = places.front();
    int fewest = INT_MAX;
    for (const QPoint &place : places) {
        const int clashes = clashCount(textBox(toScreen(place), letter), letter, labelled);
        if (clashes < fewest) {
            fewest = clashes;
            best = place;
        }
        if (clashes == 0)
            break;
    }
    return best;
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
    PieAround(a, r.a, b, c, MarkAlphaA);
    canvas.setBrushColor(colours.beta);
    PieAround(b, r.b, c, a, MarkBetaB);
    canvas.setBrushColor(colours.gamma);
    PieAround(c, r.c, a, b, MarkGammaC);
    if (colours.angleLetters) {
        letterIn(a, b, c, 0, r.a, Alpha, MarkAlphaA);
        letterIn(b, c, a, 0, r.b, Beta, MarkBetaB);
        // γ beside the altitude CF, in the wider of the angle's two parts.
        if (f.x() - a.x() > b.x() - f.x())
            letterIn(c, a, f, 0, r.c, Gamma, MarkGammaC);
        else
            letterIn(c, f, b, 0, r.c, Gamma, MarkGammaC);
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
    record(DrawnKind::Line, QStringLiteral("right square at C"),
           QPolygonF({c, c + u, c + u + v, c + v, c}), {QStringLiteral("C")});
    canvas.setBrushColor(clBlack);
    const QPoint dot = at(c + (u + v) / 2);
    canvas.Ellipse(dot.x() - 1, dot.y() - 1, dot.x() + 2, dot.y() + 2);
    canvas.setBrushStyle(BrushStyle::Clear);
}

// The result lines this paint writes, in writing order: the circles'
// radii as their circles are drawn, then the triangle's (or, while C is
// off the circle, its angles), then C's. A line stands on a box of the
// brush the labels leave, or on none.
std::vector<FigurePainter::PlannedLine> FigurePainter::readoutPlan(bool rightTriangle) const
{
    std::vector<PlannedLine> plan;
    if (!ticked(ErgebnisseBox))
        return plan;
    for (ResultLine line : radiusLines)
        plan.push_back({line, true, 0, {}, {}});
    if (rightTriangle) {
        for (ResultLine line : {ResultLine::Hypotenuse, ResultLine::LegAC, ResultLine::LegBC, ResultLine::Beta,
                                ResultLine::Alpha})
            plan.push_back({line, false, 0, {}, {}});
        for (ResultLine line : {ResultLine::LuneBC, ResultLine::LuneAC, ResultLine::LuneSum})
            plan.push_back({line, true, 0, {}, {}});
    } else {
        plan.push_back({ResultLine::FreeAlpha, false, 0, {}, {}});
        plan.push_back({ResultLine::FreeBeta, false, 0, {}, {}});
    }
    if (st.FreeC) {
        plan.push_back({ResultLine::Gamma, true, 0, {}, {}});
        plan.push_back({ResultLine::ApexPlace, true, 0, {}, {}});
    }
    std::erase_if(plan, [&](const PlannedLine &p) {
        const ResultRow &row = resultRow(p.line);
        return row.box && !ticked(*row.box);
    });
    return plan;
}

// The result lines' texts and places, known before the letters are placed.
// Where the drawing area is too small for them (a line would be cut by its
// edge, or stand on another), they give way to a line that says so.
void FigurePainter::reserveReadouts(bool rightTriangle)
{
    planned = readoutPlan(rightTriangle);
    for (PlannedLine &line : planned) {
        const ResultRow &row = resultRow(line.line);
        line.y = resultRowY(row, st.ViewScale);
        line.text = resultText(row, {g, apex, a, b});
        line.spoken = spokenResultText(row, {g, apex, a, b});
        line.ink = canvas.textInk(ReadoutX, line.y, line.text);
        stepPastApex(line);
    }
    if (!readoutsFit()) {
        const QString note = QCoreApplication::translate("ResultLines", TooSmallForReadouts);
        const int y = resultRow(ResultLine::Hypotenuse).row;
        planned = {{ResultLine::Hypotenuse, true, y, note, canvas.textInk(ReadoutX, y, note)}};
        ctx.ReadoutsTooSmall = true;
    }
}

// A line that would stand over C steps right, past C's dot, its letter's
// room and its angle marks, where the picture has room for it there: the
// pupil who drags C into the lines still sees C, and the line stays whole
// and in its row.
void FigurePainter::stepPastApex(PlannedLine &line) const
{
    QRectF apexRoom;
    const int letterRoom = canvas.textHeight() + 4;
    for (const DrawnPart &part : ctx.Drawn) {
        if (part.name == QLatin1String("dot C"))
            apexRoom |= part.box().adjusted(-letterRoom, -letterRoom, letterRoom, letterRoom);
        else if (part.kind == DrawnKind::Area && part.name.endsWith(QLatin1String(" at C")))
            apexRoom |= part.box();
    }
    if (!QRectF(line.ink.adjusted(-2, -2, 2, 2)).intersects(apexRoom))
        return;
    const int x = int(std::ceil(apexRoom.right())) + 4;
    const QRect ink = canvas.textInk(x, line.y, line.text);
    if (ink.right() >= ctx.PanelWidth)
        return;
    line.x = x;
    line.ink = ink;
}

// Whether the drawing area holds the result lines as the design lays them
// out: each whole within it, none on another, the lines at the top above
// the figure the lesson starts with (its arc, and its lunes where they are
// shown) and those of the areas below its letters.
bool FigurePainter::readoutsFit()
{
    const QRect picture(0, 0, ctx.PanelWidth, ctx.PanelHeight);
    LessonState start;
    placeStartHandles(start, QSize(ctx.PaintWidth, ctx.PaintHeight));
    const ThalesGeometry startFigure = thalesGeometry(start.A(), start.B(), start.F(), baseY);
    double figureTop = baseY - startFigure.ThalesRadius;
    if (ticked(MoendchenBox)) {
        for (const Circle &lune : {startFigure.LuneCircleAC, startFigure.LuneCircleBC})
            figureTop = std::min(figureTop, double(lune.centre.y - lune.radius));
    }
    const double lettersBottom = baseY + 4 + canvas.textHeight();
    for (auto line = planned.begin(); line != planned.end(); ++line) {
        const bool belowAreas = resultRow(line->line).belowAreas;
        if (!picture.contains(line->ink) || (belowAreas ? line->ink.top() < lettersBottom : line->ink.bottom() >= figureTop))
            return false;
        for (auto other = std::next(line); other != planned.end(); ++other) {
            if (line->ink.intersects(other->ink))
                return false;
        }
    }
    return true;
}

// How much a letter's box would cover that it does not label: parts,
// texts and result lines' places, each once, and the picture's edge.
// A line or a mark under a letter weighs least: a white ground lets the
// letter be read over it. A dot under it, or its edge cut off, weigh more:
// they would be hidden. A letter on a letter weighs most, more than the
// picture's edge: two letters on one another are read as neither.
int FigurePainter::clashCount(const QRectF &box, const QString &letter, const QStringList &labelled) const
{
    const DrawnPart text{DrawnKind::Text, letter, boxOutline(box), labelled};
    int weight = 0;
    for (const DrawnPart *part : clashesOf(ctx.Drawn, text))
        weight += part->kind == DrawnKind::Text ? 16 : part->name.startsWith(QLatin1String("dot ")) ? 4 : 1;
    weight += 4 * int(std::count_if(planned.begin(), planned.end(),
                                    [&](const PlannedLine &line) { return QRectF(line.ink).intersects(box); }));
    return weight + (QRectF(0, 0, ctx.PanelWidth, ctx.PanelHeight).contains(box) ? 0 : 4);
}

// A centre's letter where letterPlace puts it, on a white ground of its own
// where even that place lies over a line or a mark.
void FigurePainter::centreLetter(QPoint point, const QString &letter)
{
    const QPoint at = letterPlace(point, letter);
    const QRectF box = textBox(toScreen(at), letter);
    const bool onWhite = clashCount(box, letter, {letter}) > 0;
    if (onWhite)
        knockOut(box.toAlignedRect().adjusted(-1, -1, 1, 1));
    TextAt(at.x(), at.y(), letter, {letter});
    ctx.Drawn.back().onWhite = onWhite;
}


// Each segment's and angle's number beside its mark, where it covers
// least: across a segment's middle on either side, or out along an angle's
// bisector, on a white ground where a line runs there even so; a mark
// without a number (a worksheet's gap text) gets none.
void FigurePainter::proofValues()
{
    const ProofCorners at = proofCorners();
    const auto unit = [](QPointF d) { return d / std::max(1e-9, std::hypot(d.x(), d.y())); };
    const int h = canvas.textHeight();
    canvas.setBrushStyle(BrushStyle::Clear);
    for (const ProofMark &mark : ctx.ProofMarks) {
        if (mark.value.isEmpty() || mark.kind == ProofMarkKind::Area)
            continue;
        const int w = canvas.textWidth(mark.value);
        std::vector<QPointF> centres;
        QString part = QStringLiteral("proof ") + mark.part;
        if (mark.kind == ProofMarkKind::Segment && mark.part.size() == 2) {
            const QPointF p = cornerOf(mark.part[0], at), q = cornerOf(mark.part[1], at), along = unit(q - p);
            const QPointF across(-along.y(), along.x());
            for (const double t : {0.5, 0.35, 0.65}) {
                for (const double side : {1.0, -1.0})
                    centres.push_back(p + (q - p) * t + across * side * (h / 2.0 + w / 2.0 * std::abs(along.y()) + 6));
            }
        } else if (mark.kind == ProofMarkKind::Angle) {
            part = QStringLiteral("proof angle ") + mark.part;
            const QPointF vertex = mark.part.size() == 3 ? cornerOf(mark.part[1], at) : cornerOf(mark.part[0], at);
            const QChar first = mark.part.size() == 3 ? mark.part[0] : mark.part[0] == u'A' ? u'B' : u'A';
            const QChar second = mark.part.size() == 3 ? mark.part[2] : mark.part[0] == u'C' ? u'B' : u'C';
            const QPointF bisector = unit(unit(cornerOf(first, at) - vertex) + unit(cornerOf(second, at) - vertex));
            for (const double out : {40.0, 52.0, 66.0, 82.0})
                centres.push_back(vertex + bisector * (out + w / 2.0));
        }
        std::vector<QPoint> places;
        for (const QPointF &centre : centres)
            places.emplace_back(ClampRound(centre.x() - w / 2.0) - shift, ClampRound(centre.y() - h / 2.0));
        if (places.empty())
            continue;
        const QPoint place = leastCovering(places, mark.value, {part});
        // Where even that place lies over a line, the number stands on a white ground of its own.
        const QRectF box = textBox(toScreen(place), mark.value);
        const bool onWhite = clashCount(box, mark.value, {part}) > 0;
        if (onWhite)
            knockOut(box.toAlignedRect().adjusted(-1, -1, 1, 1));
        TextAt(place.x(), place.y(), mark.value, {part});
        ctx.Drawn.back().onWhite = onWhite;
    }
}

// The result lines come last, over all they might cross: where one would
// cross a line or a mark of the figure, it stands on a white box of its own.
void FigurePainter::writeReadouts()
{
    const BrushStyle labelsStyle = canvas.brushStyle();
    const QRgb labelsColour = canvas.brushColor();
    canvas.setFontColor(clBlack);
    for (const PlannedLine &line : planned) {
        if (line.clearBrush)
            canvas.setBrushStyle(BrushStyle::Clear);
        else if (labelsStyle == BrushStyle::Solid)
            canvas.setBrushColor(labelsColour);
        else
            canvas.setBrushStyle(BrushStyle::Clear);
        writeLine(line);
    }
}

void FigurePainter::writeLine(const PlannedLine &line)
{
    const QRect ink = line.ink;
    const QRect ground = ink.adjusted(-2, -2, 2, 2);
    const auto crosses = [&](const DrawnPart &part) {
        return part.kind != DrawnKind::Text && overlaps(part, QRectF(ink.adjusted(-1, -1, 1, 1)));
    };
    const auto letterUnder = [&](const DrawnPart &part) {
        return part.kind == DrawnKind::Text && overlaps(part, QRectF(ground));
    };
    const bool onWhite = std::any_of(ctx.Drawn.begin(), ctx.Drawn.end(), crosses)
                         && std::none_of(ctx.Drawn.begin(), ctx.Drawn.end(), letterUnder);
    if (onWhite)
        knockOut(ground);
    ReadoutLine(ctx, {line.x, line.y}, line.text, line.spoken, line.ink);
    ctx.Drawn.back().onWhite = onWhite;
}

// A white box under a text, the pen and brush left as they were.
void FigurePainter::knockOut(const QRect &box)
{
    const PenStyle penStyle = canvas.penStyle();
    const BrushStyle brushStyle = canvas.brushStyle();
    const QRgb brushColour = canvas.brushColor();
    canvas.setPenStyle(PenStyle::Clear);
    canvas.setBrushColor(clWhite);
    canvas.Rectangle(box.left(), box.top(), box.right() + 2, box.bottom() + 2);
    canvas.setPenStyle(penStyle);
    if (brushStyle == BrushStyle::Solid)
        canvas.setBrushColor(brushColour);
    else
        canvas.setBrushStyle(BrushStyle::Clear);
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
        handleDots();
        canvas.setBrushColor(clWhite);
        handleLetters();
        return;
    }
    apex = apexOf(st, g);
    apexY = ClampRound(apex.at.y);
    // Off the circle ABC is no right triangle: the lunes, the incircles and
    // the circles on the legs wait until C is back on the circle.
    const bool rightTriangle = !apex.free;

    if (rightTriangle && ticked(MoendchenBox))
        lunes();
    if (proofShown())
        drawProofAreas(ctx, proofCorners(), colours);

    canvas.setPenColor(clBlack);
    LineAt(a.x() - 1, a.y(), b.x() + 1, b.y(), QStringLiteral("AB"),
           {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("F"), QStringLiteral("M")});
    thalesArc();
    recordArc();
    traceOfApex();

    canvas.setBrushColor(proofTriangleFill(ctx, colours));
    const auto corners = trianglePoints();
    canvas.Polygon({corners[0], corners[1], corners[2]});
    recordSides(corners);
    // Off the circle the triangle reaches over the arc and the trace, which
    // the converse is about: they are drawn again over its fill.
    if (!rightTriangle) {
        canvas.setPenColor(clBlack);
        thalesArc();
        traceOfApex();
    }

    canvas.setPenColor(colours.incircle);
    if (rightTriangle && g.Incircle.valid && ticked(InkreisBox)) {
        OutlineAt(g.Incircle, QStringLiteral("I"));
        canvas.setBrushStyle(BrushStyle::Clear);
        radiusLines.push_back(ResultLine::Incircle);
    }

    canvas.setPenColor(clBlack);
    canvas.setBrushColor(colours.alpha);
    if (ticked(InnenwinkelBox)) {
        if (rightTriangle)
            angleMarks();
        else
            freeAngleMarks();
    }

    if (proofShown()) {
        // A proof reasons with M and the radius CM throughout.
        canvas.setPenColor(clBlack);
        LineAt(f.x(), apexY, (a.x() + b.x()) / 2, b.y(), QStringLiteral("CM"), {QStringLiteral("C"), QStringLiteral("M")});
        drawProofLines(ctx, proofCorners(), colours);
        markCentreM();
    }
    LineAt(f.x(), apexY, f.x(), f.y(), QStringLiteral("CF"), {QStringLiteral("C"), QStringLiteral("F")});
    canvas.setPenColor(clBlack);
    canvas.setBrushColor(colours.handles);
    DotAt(QPoint(f.x(), apexY), QStringLiteral("C"));
    canvas.setBrushStyle(BrushStyle::Clear);

    canvas.setPenColor(colours.outerCircles);
    if (rightTriangle && ticked(AussenkreiseBox)) {
        OutlineAt(g.OuterCircleBC, QStringLiteral("S"));
        canvas.setBrushStyle(BrushStyle::Clear);
        radiusLines.push_back(ResultLine::OuterBC);
        OutlineAt(g.OuterCircleAC, QStringLiteral("T"));
        canvas.setBrushStyle(BrushStyle::Clear);
        radiusLines.push_back(ResultLine::OuterAC);
    }

    canvas.setPenColor(colours.innerCircles);
    const std::tuple<const Circle *, ResultLine, QString> inner[] = {
        {&g.InnerCircleAFC, ResultLine::InnerAFC, QStringLiteral("U")},
        {&g.InnerCircleBFC, ResultLine::InnerBFC, QStringLiteral("V")}};
    for (const auto &[circle, line, centre] : inner) {
        if (rightTriangle && circle->valid && ticked(InnenkreiseBox)) {
            OutlineAt(*circle, centre);
            canvas.setBrushStyle(BrushStyle::Clear);
            radiusLines.push_back(line);
        }
    }

    reserveReadouts(rightTriangle);
    canvas.setPenColor(clBlack);
    // Every dot before any letter, so that each letter can keep clear of them.
    handleDots();
    const std::vector<Centre> centres = shownCentres(rightTriangle);
    for (const Centre &centre : centres)
        centreDot(centre);
    for (const AngleLetter &letter : angleLetters)
        writeAngleLetter(letter);
    canvas.setBrushColor(clWhite);
    handleLetters();
    labelApex();
    if (ticked(InnenwinkelBox) || proofShown())
        labelCentreM();
    if (proofShown())
        proofValues();
    if (!centres.empty())
        canvas.setBrushStyle(BrushStyle::Clear);
    for (const Centre &centre : centres)
        centreLetter(st.HandlePoints[centre.slot], centre.letter);
    if (st.FreeC && apex.place == ApexPlace::On && ticked(InnenwinkelBox))
        rightAngleSquare();

    writeReadouts();
}

} // namespace

void ThalesFigure(PaintContext &context, const LessonState &state)
{
    FigurePainter(context, state).paint();
}
