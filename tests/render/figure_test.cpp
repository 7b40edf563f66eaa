#include "model/view.h"
#include "render/paintcycle.h"
#include "render/palette.h"
#include "thales/geometry.h"
#include "thales/settle.h"
#include "toolkit/colors.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {


constexpr QRgb rgb(QRgb colour)
{
    return colour & 0xFFFFFF;
}

// One paint of the figure at the design size with chosen handles and ticks.
struct Figure : ::testing::Test
{
    LessonState state;
    QImage image{826, 661, QImage::Format_RGB32};
    std::vector<ReadoutText> readouts;
    int baseY = 0;

    void SetUp() override
    {
        placeStartHandles(state, {826, 661});
        baseY = state.A().y();
    }

    void place(int ax, int bx, int fx)
    {
        state.A().setX(ax);
        state.B().setX(bx);
        state.F().setX(fx);
    }

    void paint(std::initializer_list<TickBox> boxes, bool fitMarks = false)
    {
        TickStates ticks{};
        for (TickBox box : boxes)
            ticks[box] = true;
        Canvas canvas(&image);
        PaintContext context(canvas, image.size(), image.size(), ticks);
        context.FitMarks = fitMarks;
        settleLesson(state, image.width());
        Darstellungx(context, state);
        readouts = context.Readouts;
    }

    QStringList texts() const
    {
        QStringList out;
        for (const ReadoutText &r : readouts)
            out << r.text;
        return out;
    }

    QList<int> rows() const
    {
        QList<int> out;
        for (const ReadoutText &r : readouts)
            out << r.y;
        return out;
    }

    // A pixel of the figure at view coordinates, i.e. before ShiftX.
    QRgb at(double x, double y) const { return rgb(image.pixel(int(std::lround(x)) + state.ShiftX, int(std::lround(y)))); }
    ThalesGeometry geometry() const { return thalesGeometry(state.A(), state.B(), state.F(), baseY); }
};

TEST_F(Figure, WorkedExampleOfTheResultLines)
{
    place(100, 400, 196);
    paint({MoendchenBox, ErgebnisseBox});
    const int area = ToView(330, state.ViewScale);
    EXPECT_EQ(texts(), QStringList({"Hypotenuse AB = 150", "Kathete AC = 84,9", "Kathete BC = 123,7",
                                    "Winkel Beta = 34,4°", "Winkel Alpha = 55,6°",
                                    "Flächeninhalt Möndchen über BC = 31,79 cm²",
                                    "Flächeninhalt Möndchen über AC = 20,69 cm²",
                                    "Flächeninhalt Dreieck = Flächeninhalt Möndchen = 52,48 cm²"}));
    EXPECT_EQ(rows(), QList<int>({10, 26, 42, 74, 58, area + 26, area + 42, area + 10}));
}

TEST_F(Figure, MidpointExampleOfTheResultLines)
{
    place(100, 300, 200);
    paint({MoendchenBox, ErgebnisseBox});
    EXPECT_EQ(texts(), QStringList({"Hypotenuse AB = 100", "Kathete AC = 70,7", "Kathete BC = 70,7",
                                    "Winkel Beta = 45°", "Winkel Alpha = 45°",
                                    "Flächeninhalt Möndchen über BC = 12,5 cm²",
                                    "Flächeninhalt Möndchen über AC = 12,5 cm²",
                                    "Flächeninhalt Dreieck = Flächeninhalt Möndchen = 25 cm²"}));
}

TEST_F(Figure, LinesFollowTheirBoxesInWritingOrder)
{
    paint({InkreisBox, AussenkreiseBox, InnenkreiseBox, MoendchenBox, InnenwinkelBox, ErgebnisseBox});
    const int area = ToView(330, state.ViewScale);
    EXPECT_EQ(rows(), QList<int>({90, 106, 122, 138, 154, 10, 26, 42, 74, 58, area + 26, area + 42, area + 10}));
    EXPECT_TRUE(texts()[0].startsWith("Inkreisradius = "));
    EXPECT_TRUE(texts()[1].startsWith("Außenkreisradius = "));
    EXPECT_TRUE(texts()[3].startsWith("Innenkreisradius = "));

    paint({InkreisBox, AussenkreiseBox, InnenkreiseBox, MoendchenBox, InnenwinkelBox});
    EXPECT_TRUE(readouts.empty()); // no line without "Ergebnisse"

    paint({ErgebnisseBox});
    EXPECT_EQ(rows(), QList<int>({10, 26, 42, 74, 58}));
}

// The first result line as recorded is the text the picture shows: its ink
// is where Qt's own text drawing puts the ink of that text in the same
// font (DejaVu Sans for Verdana, 10 points at 96 pixels an inch).
TEST_F(Figure, TheRecordedTextsAreTheDrawnPixels)
{
    paint({ErgebnisseBox});
    const ReadoutText first = readouts.front();
    EXPECT_EQ(first.text, "Hypotenuse AB = 232");
    QImage expected(image.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(13);
    QRect line;
    {
        QPainter painter(&expected);
        painter.setFont(font);
        painter.setPen(Qt::black);
        const QFontMetrics metrics(font);
        painter.drawText(QPoint(16, first.y + metrics.ascent()), first.text);
        line = QRect(16, first.y, metrics.horizontalAdvance(first.text), metrics.height());
    }
    // Glyphs may sit a pixel apart where Qt places them at fractions of a
    // pixel: ink counts as matched by ink within one pixel of it.
    const auto ink = [](const QImage &picture, int x, int y) { return qGray(picture.pixel(x, y)) < 128; };
    const auto inkNear = [&](const QImage &picture, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (ink(picture, x + dx, y + dy))
                    return true;
        return false;
    };
    int inked = 0, unmatched = 0;
    for (int y = line.top(); y <= line.bottom(); ++y)
        for (int x = line.left(); x <= line.right(); ++x) {
            inked += ink(image, x, y);
            unmatched += (ink(image, x, y) && !inkNear(expected, x, y)) || (ink(expected, x, y) && !inkNear(image, x, y));
        }
    EXPECT_GT(inked, 100);
    EXPECT_EQ(unmatched, 0) << "of " << inked;
}

TEST_F(Figure, StoresClampedFootAndCentresEvenWithTheirBoxesOff)
{
    place(100, 400, 50);
    paint({});
    EXPECT_EQ(state.F().x(), 105);
    const ThalesGeometry g = geometry();
    const std::pair<int, Circle> centres[] = {{6, g.Incircle}, {7, g.OuterCircleBC}, {8, g.OuterCircleAC},
                                            {11, g.InnerCircleAFC}, {12, g.InnerCircleBFC}};
    for (const auto &[slot, circle] : centres) {
        EXPECT_EQ(state.HandlePoints[slot], QPoint(ClampRound(circle.centre.x), ClampRound(circle.centre.y))) << slot;
        EXPECT_NE(state.HandlePoints[slot], QPoint(0, 0)) << slot;
    }
    place(100, 400, 500);
    paint({});
    EXPECT_EQ(state.F().x(), 395);
}

TEST_F(Figure, DotsTriangleAndTheUpperHalfOfTheCircle)
{
    paint({});
    const ThalesGeometry g = geometry();
    for (const QPoint &p : {state.A(), state.B(), state.F()})
        EXPECT_EQ(at(p.x(), p.y()), rgb(clRed));
    EXPECT_EQ(at(state.F().x(), std::nearbyint(g.ApexY)), rgb(clRed)); // C
    EXPECT_EQ(at(state.B().x() - 100, baseY - 10), rgb(fromBGR(0xF0F0F0)));
    const int r = g.ThalesRadius;
    EXPECT_EQ(at(g.M.x, baseY - r), rgb(clBlack));
    for (int y = baseY + 20; y < 661; ++y)
        ASSERT_EQ(at(g.M.x, y), rgb(clWhite)) << y;
}

TEST_F(Figure, LunesCoverEverythingBelowTheBaseLine)
{
    state.ShowSquares = true;
    paint({MoendchenBox});
    for (int y = baseY + 20; y < 661; ++y)
        for (int x = 0; x < 826; ++x)
            ASSERT_EQ(rgb(image.pixel(x, y)), rgb(clWhite)) << x << "," << y;
    // Above the base line the grid is still there outside the figure.
    EXPECT_EQ(rgb(image.pixel(50, 1)), rgb(clSilver));

    // Each lune shows its colour just inside its leg circle, outside the Thales disc.
    const ThalesGeometry g = geometry();
    const auto outward = [&](const Circle &lune) {
        const double dx = lune.centre.x - g.M.x, dy = lune.centre.y - g.M.y, len = std::hypot(dx, dy);
        return QPointF(lune.centre.x + dx / len * (lune.radius - 4), lune.centre.y + dy / len * (lune.radius - 4));
    };
    const QPointF ac = outward(g.LuneCircleAC), bc = outward(g.LuneCircleBC);
    EXPECT_EQ(at(ac.x(), ac.y()), rgb(fromBGR(0x90FFFF)));
    EXPECT_EQ(at(bc.x(), bc.y()), rgb(fromBGR(0x9090FF)));
    EXPECT_EQ(at(g.M.x, baseY - 20), rgb(fromBGR(0xF0F0F0))); // inside the triangle
}

TEST_F(Figure, RightAngleMarkLiesOverTheAnglePies)
{
    paint({InnenwinkelBox});
    const ThalesGeometry g = geometry();
    const double cx = state.F().x(), cy = g.ApexY;
    EXPECT_EQ(at(cx + 4, cy + 12), rgb(clYellow));
    EXPECT_EQ(at(cx + 6, cy + 30), rgb(fromBGR(0xFF4040))); // between CF and CB: alpha, blue
    EXPECT_EQ(at(cx - 6, cy + 30), rgb(fromBGR(0x40FF40))); // between CA and CF: beta, green
    EXPECT_EQ(at(state.A().x() + 30, baseY - 3), rgb(fromBGR(0xFF4040)));
    EXPECT_EQ(at(state.B().x() - 30, baseY - 3), rgb(fromBGR(0x40FF40)));
    EXPECT_EQ(at((state.A().x() + state.B().x()) / 2, baseY), rgb(clBlue)); // M
}

// A worksheet's small figure (2 pixels a millimetre, AB from 60 to 100 mm):
// its marks fit it, so that α at A, β at B and both parts at C stay in
// sight and the mark at B stays off the altitude even with F 10 mm from B,
// where the design's 40-pixel marks cover the whole triangle BFC and the
// α part at C. The places are worked out here: C above F at the height
// √(AF · FB) on the circle.
TEST_F(Figure, AWorksheetsAngleMarksFitItsFigureAndEachStaysInSight)
{
    const FigureColours &colours = figureColours(FigurePalette::Design);
    struct Small
    {
        int ab, af; // pixels
    };
    for (const Small small : {Small{120, 100}, Small{120, 20}, Small{200, 48}, Small{150, 130}, Small{186, 48}}) {
        SCOPED_TRACE(std::to_string(small.ab) + " " + std::to_string(small.af));
        const int ax = 300;
        place(ax, ax + small.ab, ax + small.af);
        image.fill(Qt::white);
        paint({InnenwinkelBox}, true);
        const int fx = ax + small.af, bx = ax + small.ab;
        const double h = std::sqrt(double(small.af) * (small.ab / 2 * 2 - small.af));
        const double cy = baseY - h;
        const auto count = [&](QRgb colour, int left, int right, double top, double bottom) {
            int n = 0;
            for (int x = left; x <= right; ++x) {
                for (int y = int(std::ceil(top)); y <= int(std::floor(bottom)); ++y)
                    n += at(x, y) == rgb(colour);
            }
            return n;
        };
        // α near A and β near B, each in its own part of the triangle.
        EXPECT_GT(count(colours.alpha, ax, fx - 1, baseY - h / 2, baseY - 1), 10) << "α at A";
        EXPECT_GT(count(colours.beta, fx + 1, bx, baseY - h / 2, baseY - 1), 10) << "β at B";
        // The parts at C: β between CA and CF, α between CF and CB.
        EXPECT_GT(count(colours.beta, fx - 30, fx - 1, cy + 1, baseY - h / 2), 10) << "β's part at C";
        EXPECT_GT(count(colours.alpha, fx + 1, fx + 30, cy + 1, baseY - h / 2), 10) << "α's part at C";
        // No mark of A or B reaches over the altitude into the other part
        // (low down, below the parts at C, which reach 0.6 · CF from C).
        EXPECT_EQ(count(colours.beta, ax, fx - 2, baseY - h / 3, baseY - 1), 0) << "β at B stays right of CF";
        EXPECT_EQ(count(colours.alpha, fx + 2, bx, baseY - h / 3, baseY - 1), 0) << "α at A stays left of CF";
    }
}

TEST_F(Figure, IncircleIsARedOutlineOverTheTriangleFill)
{
    paint({InkreisBox});
    const Circle c = geometry().Incircle;
    EXPECT_EQ(at(c.centre.x, c.centre.y + c.radius / 2), rgb(fromBGR(0xF0F0F0)));
    int red = 0;
    for (int dy = -1; dy <= 1; ++dy)
        red += at(c.centre.x, c.centre.y - c.radius + dy) == rgb(clRed);
    EXPECT_GE(red, 1);
    EXPECT_EQ(at(state.HandlePoints[6].x(), state.HandlePoints[6].y()), rgb(clYellow)); // mark "I"
}

TEST_F(Figure, HandleLabelsAreOpaqueAndTheMLabelIsNot)
{
    // Vertical grid lines at x = 200 and 350 run through the label boxes of A and M.
    state.ShowSquares = true;
    place(144, 444, 380); // A's label from x = 198, M = 294 with its label from x = 348
    paint({InnenwinkelBox});
    ASSERT_EQ(state.ShiftX, 50);
    const auto silverBelowTheLine = [&](int x) {
        int n = 0;
        for (int y = baseY + 5; y < baseY + 17; ++y)
            n += rgb(image.pixel(x, y)) == rgb(clSilver);
        return n;
    };
    EXPECT_EQ(silverBelowTheLine(200), 0);
    EXPECT_GT(silverBelowTheLine(350), 0);
    EXPECT_GT(silverBelowTheLine(600), 0); // the grid elsewhere in those rows
}

TEST_F(Figure, ShortDiameterDrawsOnlyTheHandles)
{
    place(300, 305, 302);
    state.HandlePoints[11] = QPoint(9, 9);
    paint({InkreisBox, AussenkreiseBox, InnenkreiseBox, MoendchenBox, InnenwinkelBox, ErgebnisseBox});
    EXPECT_TRUE(readouts.empty());
    EXPECT_EQ(state.HandlePoints[11], QPoint(0, 0));
    EXPECT_EQ(state.F().x(), 300); // the upper bound wins when the bounds cross
    EXPECT_EQ(at(300, baseY), rgb(clRed));
    // The figure comes back once the points are apart again.
    place(100, 400, 200);
    paint({ErgebnisseBox});
    EXPECT_EQ(readouts.size(), 5u);
}

// What the help says of the picture, checked on the picture: α blue at A
// and, right of the altitude, at C; β green at B and, left of it, at C; the
// yellow right angle at C; M a blue dot; C, A, B, F red dots; the incircle
// red, the outer circles blue, the inner circles green.
TEST_F(Figure, TheHelpsDescriptionMatchesThePicture)
{
    paint({InkreisBox, AussenkreiseBox, InnenkreiseBox, InnenwinkelBox});
    const int shift = state.ShiftX;
    const ThalesGeometry g = thalesGeometry(state.A(), state.B(), state.F(), baseY);
    const QPoint a(state.A().x() + shift, baseY), b(state.B().x() + shift, baseY);
    const QPoint f(state.F().x() + shift, baseY), c(f.x(), qRound(g.ApexY));
    const auto at = [&](QPoint p) { return rgb(image.pixel(p)); };
    const QRgb angleBlue = rgb(fromBGR(0xFF4040)), angleGreen = rgb(fromBGR(0x40FF40));

    EXPECT_EQ(at(a + QPoint(25, -5)), angleBlue);   // α at A
    EXPECT_EQ(at(b + QPoint(-25, -5)), angleGreen); // β at B
    EXPECT_EQ(at(c + QPoint(6, 30)), angleBlue);    // between CF and CB: α
    EXPECT_EQ(at(c + QPoint(-6, 30)), angleGreen);  // between CA and CF: β
    EXPECT_EQ(at(c + QPoint(8, 10)), rgb(clYellow)); // the right angle, over both
    EXPECT_EQ(at(c + QPoint(-4, 10)), rgb(clYellow));
    EXPECT_EQ(at(QPoint((state.A().x() + state.B().x()) / 2 + shift, baseY)), rgb(clBlue)); // M
    for (QPoint red : {a, b, f, c})
        EXPECT_EQ(at(red), rgb(clRed));

    // A circle's colour: the pixel of its outline straight below its centre.
    const auto below = [&](const Circle &circle) {
        const int x = qRound(circle.centre.x) + shift;
        for (int y = qRound(circle.centre.y + circle.radius) + 1; y > circle.centre.y; --y)
            if (at(QPoint(x, y)) != rgb(clWhite) && at(QPoint(x, y)) != rgb(fromBGR(0xF0F0F0)))
                return at(QPoint(x, y));
        return rgb(clWhite);
    };
    EXPECT_EQ(below(g.Incircle), rgb(clRed));
    EXPECT_EQ(below(g.OuterCircleBC), rgb(clBlue));
    EXPECT_EQ(below(g.OuterCircleAC), rgb(clBlue));
    EXPECT_EQ(below(g.InnerCircleAFC), rgb(clGreen));
    EXPECT_EQ(below(g.InnerCircleBFC), rgb(clGreen));
    // S lies over BC, right of C; T over AC, left of it.
    EXPECT_GT(g.OuterCircleBC.centre.x, c.x() - shift);
    EXPECT_LT(g.OuterCircleAC.centre.x, c.x() - shift);
}

} // namespace
