#include "render/figure.h"

#include "model/view.h"
#include "numtext/numtext.h"
#include "thales/geometry.h"
#include "thales/readouts.h"
#include "toolkit/colors.h"

#include <algorithm>
#include <array>

namespace {

// Writes caption + value + unit with its top-left corner at (16, y), not
// shifted, and records it in the paint context.
void ReadoutLine(PaintContext &context, int y, const QString &caption, const QString &value, const QString &unit)
{
    context.ScratchText = caption + value + unit;
    context.canvas.TextOut(16, y, context.ScratchText);
    context.Readouts.push_back({y, context.ScratchText});
}

constexpr QRgb LightYellow = fromBGR(0x90FFFF);
constexpr QRgb LightRed = fromBGR(0x9090FF);
constexpr QRgb TriangleFill = fromBGR(0xF0F0F0);
constexpr QRgb AngleBlue = fromBGR(0xFF4040);
constexpr QRgb AngleGreen = fromBGR(0x40FF40);

constexpr int AreaRowsDesignY = 330;
constexpr int AngleRadius = 40;
constexpr int RightAngleRadius = 20;

enum Tick { Inkreis = 1, Aussenkreise, Innenkreise, Moendchen, Innenwinkel, Ergebnisse };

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
    {
    }

    void paint();

private:
    bool ticked(Tick box) const { return ctx.Ticks[box]; }

    void TextAt(int x, int y, const QString &text) { canvas.TextOut(x + shift, y, text); }
    void DotAt(int x, int y) { canvas.Ellipse(x - 4, y - 4, x + 5, y + 5); }
    void CircleAt(const Circle &c)
    {
        const long double cx = c.centre.x, cy = c.centre.y, r = c.radius;
        canvas.Ellipse(ClampRound(cx - r + shift), ClampRound(cy - r), ClampRound(cx + r + 1 + shift),
                       ClampRound(cy + r + 1));
    }
    void LineAt(int x1, int y1, int x2, int y2)
    {
        canvas.MoveTo(x1 + shift, y1);
        canvas.LineTo(x2 + shift, y2);
    }
    std::array<QPoint, 3> trianglePoints() const
    {
        return {QPoint(a.x() + shift, baseY), QPoint(b.x() + shift, baseY), QPoint(f.x() + shift, apexY)};
    }
    void MarkHandles();
    void MarkCentre(int slot, const QString &letter);
    void lunes();
    void angleMarks();
    void radiusReadout(int row, const QString &caption, double radius);
    void closingReadouts();

    PaintContext &ctx;
    Canvas &canvas;
    const LessonState &st;
    const int shift;
    const int baseY;
    ThalesGeometry g;
    QPoint a, b, f;
    int apexY = 0; // nearest(ApexY)
};

void FigurePainter::MarkHandles()
{
    static const QString labels[] = {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("F")};
    for (int n = 1; n <= st.LastHandle && n < HandleCount; ++n) {
        const QPoint p = st.HandlePoints[n];
        canvas.setBrushColor(clRed);
        canvas.setPenColor(clBlack);
        DotAt(p.x() + shift, p.y());
        canvas.setBrushColor(clWhite);
        if (n < int(std::size(labels)))
            TextAt(p.x() + 4, p.y() + 4, labels[n]);
    }
}

void FigurePainter::MarkCentre(int slot, const QString &letter)
{
    const QPoint p = st.HandlePoints[slot];
    canvas.setBrushColor(clYellow);
    DotAt(p.x() + shift, p.y());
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
    canvas.setBrushColor(LightYellow);
    CircleAt(g.LuneCircleAC);
    canvas.setBrushColor(LightRed);
    CircleAt(g.LuneCircleBC);
    // The white Thales disc leaves only the lunes of the leg circles coloured.
    canvas.setBrushColor(clWhite);
    canvas.setPenColor(clBlack);
    canvas.Ellipse(a.x() + shift, baseY - g.ThalesRadius, b.x() + shift + 1, baseY + g.ThalesRadius + 1);
    canvas.clearClip();
    // Everything from the base line down is covered, over the whole width.
    canvas.setPenStyle(PenStyle::Clear);
    canvas.Rectangle(0, f.y(), ctx.PanelWidth, ctx.PanelHeight + 2);
    canvas.setPenColor(clBlack);
    canvas.setPenStyle(PenStyle::Solid);
}

void FigurePainter::angleMarks()
{
    const int cx = f.x() + shift;
    const int top = ClampRound(g.ApexY - AngleRadius);
    const int bottom = ClampRound(g.ApexY + AngleRadius + 1);
    canvas.Pie(cx - AngleRadius, top, cx + AngleRadius + 1, bottom, cx, f.y(), b.x() + shift, b.y());
    canvas.Pie(a.x() + shift - AngleRadius, a.y() - AngleRadius, a.x() + shift + AngleRadius + 1,
               a.y() + AngleRadius + 1, cx, f.y(), cx, apexY);
    canvas.setBrushColor(AngleGreen);
    canvas.Pie(cx - AngleRadius, top, cx + AngleRadius + 1, bottom, a.x() + shift, a.y(), cx, f.y());
    canvas.Pie(b.x() + shift - AngleRadius, b.y() - AngleRadius, b.x() + shift + AngleRadius + 1,
               b.y() + AngleRadius + 1, cx, apexY, a.x() + shift, a.y());
    canvas.setBrushColor(clYellow);
    canvas.Pie(cx - RightAngleRadius, ClampRound(g.ApexY - RightAngleRadius), cx + RightAngleRadius + 1,
               ClampRound(g.ApexY + RightAngleRadius + 1), a.x() + shift, a.y(), b.x() + shift, b.y());
    const int mx = (a.x() + b.x()) / 2;
    LineAt(f.x(), apexY, mx, b.y());
    canvas.setPenColor(clBlack);
    canvas.setBrushColor(clBlue);
    DotAt(mx + shift, a.y());
    canvas.setBrushStyle(BrushStyle::Clear);
    TextAt(mx + 4, a.y() + 4, QStringLiteral("M"));
}

void FigurePainter::radiusReadout(int row, const QString &caption, double radius)
{
    if (ticked(Ergebnisse))
        ReadoutLine(ctx, row, caption, DecimalText(radius / ReadoutScale, 1, 1), QString());
}

void FigurePainter::closingReadouts()
{
    if (!ticked(Ergebnisse))
        return;
    const QString none;
    const QString degree = QStringLiteral("°");
    ReadoutLine(ctx, 10, QStringLiteral("Hypotenuse AB = "), hypotenuseText(g.HypotenuseAB), none);
    ReadoutLine(ctx, 26, QStringLiteral("Kathete AC = "), DecimalText(g.LegAC / ReadoutScale, 1, 1), none);
    ReadoutLine(ctx, 42, QStringLiteral("Kathete BC = "), DecimalText(g.LegBC / ReadoutScale, 1, 1), none);
    ReadoutLine(ctx, 74, QStringLiteral("Winkel Beta = "), DegreeText(AngleBeta(g), 1, 1), degree);
    ReadoutLine(ctx, 58, QStringLiteral("Winkel Alpha = "), DecimalText(AngleAlpha(g), 1, 1), degree);
    if (!ticked(Moendchen))
        return;
    canvas.setFontColor(clBlack);
    canvas.setBrushStyle(BrushStyle::Clear);
    const int diameter = b.x() - a.x();
    const double areaBC = LuneArea(diameter, LuneChordBC(g, b.x()));
    const double areaAC = LuneArea(diameter, LuneChordAC(g, a.x()));
    const int row = ToView(AreaRowsDesignY, st.ViewScale);
    const QString cm2 = QStringLiteral(" cm²");
    ReadoutLine(ctx, row + 26, QStringLiteral("Flächeninhalt Möndchen über BC = "), DecimalText(areaBC, 1, 2), cm2);
    ReadoutLine(ctx, row + 42, QStringLiteral("Flächeninhalt Möndchen über AC = "), DecimalText(areaAC, 1, 2), cm2);
    ReadoutLine(ctx, row + 10, QStringLiteral("Flächeninhalt Dreieck = Flächeninhalt Möndchen = "),
                DecimalText(areaBC + areaAC, 1, 2), cm2);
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
    apexY = ClampRound(g.ApexY);

    if (ticked(Moendchen))
        lunes();

    canvas.setPenColor(clBlack);
    LineAt(a.x() - 1, a.y(), b.x() + 1, b.y());
    const int r = g.ThalesRadius;
    canvas.Arc(a.x() + shift, baseY - r, b.x() + shift + 1, baseY + r + 1, b.x() + shift, baseY, a.x() + shift, baseY);

    canvas.setBrushColor(TriangleFill);
    const auto corners = trianglePoints();
    canvas.Polygon({corners[0], corners[1], corners[2]});

    canvas.setPenColor(clRed);
    if (g.Incircle.valid && ticked(Inkreis)) {
        CircleAt(g.Incircle);
        canvas.setBrushStyle(BrushStyle::Clear);
        radiusReadout(90, QStringLiteral("Inkreisradius = "), g.Incircle.radius);
    }

    canvas.setPenColor(clBlack);
    canvas.setBrushColor(AngleBlue);
    if (ticked(Innenwinkel))
        angleMarks();

    LineAt(f.x(), apexY, f.x(), f.y());
    canvas.setPenColor(clBlack);
    canvas.setBrushColor(clRed);
    DotAt(f.x() + shift, apexY);
    canvas.setBrushStyle(BrushStyle::Clear);

    canvas.setPenColor(clBlue);
    const QString outerCaption = QStringLiteral("Außenkreisradius = ");
    if (ticked(Aussenkreise)) {
        CircleAt(g.OuterCircleBC);
        canvas.setBrushStyle(BrushStyle::Clear);
        radiusReadout(106, outerCaption, g.OuterRadiusBC);
        CircleAt(g.OuterCircleAC);
        canvas.setBrushStyle(BrushStyle::Clear);
        radiusReadout(122, outerCaption, g.OuterRadiusAC);
    }

    canvas.setPenColor(clGreen);
    const QString innerCaption = QStringLiteral("Innenkreisradius = ");
    const std::pair<const Circle *, int> inner[] = {{&g.InnerCircleAFC, 138}, {&g.InnerCircleBFC, 154}};
    for (const auto &[circle, row] : inner) {
        if (circle->valid && ticked(Innenkreise)) {
            CircleAt(*circle);
            canvas.setBrushStyle(BrushStyle::Clear);
            radiusReadout(row, innerCaption, circle->radius);
        }
    }

    canvas.setPenColor(clBlack);
    MarkHandles();
    TextAt(f.x() - 6, ClampRound(g.ApexY - 20), QStringLiteral("C"));

    if (ticked(Inkreis))
        MarkCentre(SlotIncircle, QStringLiteral("I"));
    if (ticked(Aussenkreise)) {
        MarkCentre(SlotOuterBC, QStringLiteral("S"));
        MarkCentre(SlotOuterAC, QStringLiteral("T"));
    }
    if (ticked(Innenkreise)) {
        MarkCentre(SlotInnerAFC, QStringLiteral("U"));
        MarkCentre(SlotInnerBFC, QStringLiteral("V"));
    }

    closingReadouts();
}

} // namespace

void ThalesFigure(PaintContext &context, const LessonState &state)
{
    FigurePainter(context, state).paint();
}
