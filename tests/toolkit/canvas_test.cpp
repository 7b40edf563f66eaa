#include "toolkit/canvas.h"
#include "toolkit/colors.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

constexpr QRgb Grey = 0x808080; // without alpha, as the probes read pixels

// A small image in a known colour, drawn through a fresh canvas.
struct Board
{
    QImage image{40, 40, QImage::Format_RGB32};
    Board() { image.fill(Grey); }

    QRgb at(int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }
    int count(QRgb colour) const
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += at(x, y) == (colour & 0xFFFFFF);
        return n;
    }
    QRect bounds(QRgb colour) const
    {
        QRect r;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (at(x, y) == (colour & 0xFFFFFF))
                    r |= QRect(x, y, 1, 1);
        return r;
    }
};

TEST(Canvas, DotBoxCoversExactlyNineByNinePixels)
{
    Board board;
    {
        Canvas canvas(&board.image);
        canvas.setPenColor(clRed);
        canvas.setBrushColor(clRed);
        canvas.Ellipse(20 - 4, 20 - 4, 20 + 5, 20 + 5);
    }
    EXPECT_EQ(board.bounds(clRed), QRect(16, 16, 9, 9));
}

TEST(Canvas, RectangleEdgesAreExclusive)
{
    Board board;
    {
        Canvas canvas(&board.image);
        canvas.setPenColor(clBlack);
        canvas.setBrushColor(clWhite);
        canvas.Rectangle(2, 3, 6, 8);
    }
    EXPECT_EQ(board.bounds(clBlack), QRect(2, 3, 4, 5)); // right 6 and bottom 8 stay outside
    EXPECT_EQ(board.bounds(clWhite), QRect(3, 4, 2, 3));
}

TEST(Canvas, ClearPenDrawsNoOutlineButFillsTheWholeBox)
{
    Board board;
    {
        Canvas canvas(&board.image);
        canvas.setPenStyle(PenStyle::Clear);
        canvas.setBrushColor(clWhite);
        canvas.Rectangle(2, 3, 6, 8);
        canvas.Ellipse(10, 10, 30, 30);
        canvas.MoveTo(0, 39);
        canvas.LineTo(39, 39);
    }
    EXPECT_EQ(board.count(clBlack), 0);
    EXPECT_EQ(board.bounds(clWhite).topLeft(), QPoint(2, 3));
    EXPECT_EQ(board.at(0, 39), Grey);
}

struct LineCase
{
    QPoint from, to;
};

TEST(Canvas, LineLeavesItsEndPointUnpainted)
{
    const LineCase cases[] = {{{2, 2}, {30, 2}}, {{30, 5}, {2, 5}}, {{5, 2}, {5, 30}},
                              {{2, 2}, {30, 20}}, {{30, 30}, {3, 10}}, {{10, 10}, {10, 10}}};
    for (const LineCase &c : cases) {
        Board board;
        {
            Canvas canvas(&board.image);
            canvas.setPenColor(clBlack);
            canvas.MoveTo(c.from.x(), c.from.y());
            canvas.LineTo(c.to.x(), c.to.y());
            EXPECT_EQ(canvas.penPos(), c.to);
        }
        const int steps = std::max(std::abs(c.to.x() - c.from.x()), std::abs(c.to.y() - c.from.y()));
        EXPECT_EQ(board.at(c.to.x(), c.to.y()), Grey);
        EXPECT_EQ(board.count(clBlack), steps);
        if (steps > 0) {
            EXPECT_EQ(board.at(c.from.x(), c.from.y()), clBlack & 0xFFFFFF);
        }
    }
}

TEST(Canvas, LinesFarOffTheImageAreClippedNotWalked)
{
    Board board;
    {
        Canvas canvas(&board.image);
        canvas.setPenColor(clBlack);
        canvas.MoveTo(-2000000000, 5);
        canvas.LineTo(2000000000, 5);
        canvas.MoveTo(-100000, -100000);
        canvas.LineTo(100000, 100000);
    }
    EXPECT_EQ(board.at(0, 5), clBlack & 0xFFFFFF);
    EXPECT_EQ(board.at(39, 5), clBlack & 0xFFFFFF);
    EXPECT_EQ(board.at(17, 17), clBlack & 0xFFFFFF);
}

TEST(Canvas, DottedLineGapsTakeTheBackgroundUnlessTransparent)
{
    Board opaque, transparent;
    for (Board *board : {&opaque, &transparent}) {
        Canvas canvas(&board->image);
        canvas.setBrushColor(clWhite);
        if (board == &transparent)
            canvas.setBackgroundMode(BackgroundMode::Transparent);
        canvas.setPenColor(clSilver);
        canvas.setPenStyle(PenStyle::Dot);
        canvas.MoveTo(0, 1);
        canvas.LineTo(12, 1);
    }
    const QRgb silver = clSilver & 0xFFFFFF;
    const QRgb white = clWhite & 0xFFFFFF;
    for (int x = 0; x < 12; ++x) {
        const bool on = x % 6 < 3;
        EXPECT_EQ(opaque.at(x, 1), on ? silver : white) << x;
        EXPECT_EQ(transparent.at(x, 1), on ? silver : Grey) << x;
    }
}

TEST(Canvas, PieRunsCounterclockwiseFromStartToEndRay)
{
    Board board;
    {
        Canvas canvas(&board.image);
        canvas.setPenColor(clBlue);
        canvas.setBrushColor(clBlue);
        // Centre (20, 20), radius 15: from the ray to the right to the ray upward.
        canvas.Pie(5, 5, 36, 36, 35, 20, 20, 5);
    }
    const QRect covered = board.bounds(clBlue);
    EXPECT_EQ(covered.left(), 20);
    EXPECT_EQ(covered.top(), 5);
    EXPECT_LE(covered.x() + covered.width(), 36);
    EXPECT_LE(covered.y() + covered.height(), 21);
    EXPECT_EQ(board.at(27, 13), clBlue & 0xFFFFFF); // inside the upper-right quarter
    EXPECT_EQ(board.at(13, 13), Grey);              // the upper-left quarter stays
    EXPECT_EQ(board.at(27, 27), Grey);              // so does the lower-right
}

TEST(Canvas, PieOfMoreThanAHalfTurnLeavesOnlyTheRestOut)
{
    Board board;
    {
        Canvas canvas(&board.image);
        canvas.setPenColor(clBlack);
        canvas.setBrushColor(clBlue);
        // From the ray upward round to the ray to the right: three quarters.
        canvas.Pie(5, 5, 36, 36, 20, 5, 35, 20);
    }
    EXPECT_EQ(board.at(27, 13), Grey); // the upper-right quarter stays
    for (const QPoint inside : {QPoint(13, 13), QPoint(13, 27), QPoint(27, 27)})
        EXPECT_EQ(board.at(inside.x(), inside.y()), clBlue & 0xFFFFFF) << inside.x() << "," << inside.y();
    EXPECT_EQ(board.at(20, 10), clBlack & 0xFFFFFF); // the radius upward is outline
    EXPECT_EQ(board.at(28, 20), clBlack & 0xFFFFFF); // so is the one to the right
}

// The ellipse of a box by its definition: a pixel is in when its centre, in
// doubled units from the ellipse's centre, satisfies X²·H² + Y²·W² ≤ W²·H²;
// its outline is the pixels in it with a 4-neighbour outside.
bool inEllipse(int left, int top, int right, int bottom, int x, int y)
{
    const long long w = right - left, h = bottom - top;
    const long long dx = 2LL * x - (left + right - 1LL), dy = 2LL * y - (top + bottom - 1LL);
    return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

bool onOutline(int left, int top, int right, int bottom, int x, int y)
{
    const auto in = [&](int px, int py) { return inEllipse(left, top, right, bottom, px, py); };
    return in(x, y) && !(in(x - 1, y) && in(x + 1, y) && in(x, y - 1) && in(x, y + 1));
}

// Counterclockwise from the ray to the right round to the ray to the left:
// row by row above the centre, exactly the outline of the ellipse; below
// it, nothing. (The centre row lies on both rays.)
TEST(Canvas, ArcFromRightToLeftIsTheUpperHalf)
{
    Board board;
    {
        Canvas canvas(&board.image);
        canvas.setPenColor(clBlack);
        canvas.Arc(5, 5, 36, 36, 35, 20, 5, 20);
    }
    for (int y = 0; y < 40; ++y) {
        if (y == 20)
            continue;
        for (int x = 0; x < 40; ++x) {
            const bool expected = y < 20 && onOutline(5, 5, 36, 36, x, y);
            EXPECT_EQ(board.at(x, y) == (clBlack & 0xFFFFFF), expected) << x << "," << y;
        }
    }
}

TEST(Canvas, TextBoxIsOpaqueOnlyUnderASolidBrush)
{
    Board solid, clear;
    for (Board *board : {&solid, &clear}) {
        Canvas canvas(&board->image);
        canvas.setFontName("Verdana");
        canvas.setFontSize(10);
        canvas.setBrushColor(clYellow);
        if (board == &clear)
            canvas.setBrushStyle(BrushStyle::Clear);
        canvas.TextOut(2, 2, "A");
    }
    EXPECT_EQ(solid.bounds(clYellow).topLeft(), QPoint(2, 2));
    EXPECT_GE(solid.bounds(clYellow).height(), 13);
    EXPECT_EQ(clear.count(clYellow), 0);
    EXPECT_GT(40 * 40 - clear.count(Grey), 0); // the letter itself is drawn
}

TEST(Canvas, ClipKeepsDrawingInsideUntilCleared)
{
    Board board;
    {
        Canvas canvas(&board.image);
        canvas.setClipRect(QRect(0, 0, 40, 20));
        canvas.setPenColor(clRed);
        canvas.setBrushColor(clRed);
        canvas.Ellipse(5, 5, 36, 36);
        canvas.TextOut(2, 15, "W");
        canvas.clearClip();
        canvas.setPenColor(clBlack);
        canvas.MoveTo(0, 30);
        canvas.LineTo(40, 30);
    }
    EXPECT_EQ(board.bounds(clRed), QRect(2, 5, 34, 15)); // ellipse and text box, above row 20 only
    for (int y = 20; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(board.at(x, y), Grey) << x << "," << y; // nor the text's lower part
    EXPECT_EQ(board.at(39, 30), clBlack & 0xFFFFFF);    // after clearing, the whole line
}

TEST(Canvas, AFillAfterClearingStillCoversWhatWasDrawnSince)
{
    Board board;
    {
        Canvas canvas(&board.image);
        canvas.setBrushColor(clWhite);
        canvas.Rectangle(-1, -1, 41, 41); // clears the whole image
        canvas.setPenColor(clRed);
        canvas.MoveTo(0, 5);
        canvas.LineTo(40, 5);
        canvas.setBrushColor(clBlue);
        canvas.Pie(10, 20, 30, 40, 30, 30, 10, 30);
        canvas.setPenStyle(PenStyle::Clear);
        canvas.setBrushColor(clWhite);
        canvas.Rectangle(0, 0, 40, 40);
    }
    EXPECT_EQ(board.count(clWhite), 40 * 40);
}

TEST(Canvas, TriangleIsFilledInsideAnOutlineThroughItsCorners)
{
    Board board;
    {
        Canvas canvas(&board.image);
        canvas.setPenColor(clBlack);
        canvas.setBrushColor(clYellow);
        canvas.Polygon({QPoint(5, 30), QPoint(35, 30), QPoint(20, 5)});
        canvas.setBrushColor(clRed);
        canvas.Polygon({QPoint(2, 36), QPoint(20, 36), QPoint(38, 36)}); // flat: its outline only
    }
    for (const QPoint corner : {QPoint(5, 30), QPoint(35, 30), QPoint(20, 5)})
        EXPECT_EQ(board.at(corner.x(), corner.y()), clBlack & 0xFFFFFF) << corner.x() << "," << corner.y();
    EXPECT_EQ(board.bounds(clBlack & 0xFFFFFF).top(), 5);
    EXPECT_EQ(board.at(20, 25), clYellow & 0xFFFFFF);
    EXPECT_EQ(board.at(8, 10), Grey);
    EXPECT_EQ(board.at(20, 31), Grey);
    EXPECT_EQ(board.count(clRed), 0);
    for (int x = 2; x <= 38; ++x)
        EXPECT_EQ(board.at(x, 36), clBlack & 0xFFFFFF) << x;
}

// The speed tricks are ways of drawing the same pixels: without any one of
// them, a picture of every kind of shape, text and clearing comes out equal.
TEST(Canvas, EachTrickTurnedOffGivesTheSamePixels)
{
    GlyphCache glyphs; // kept from one paint to the next, as the window keeps them
    const auto draw = [&glyphs](Board &board, CanvasTricks tricks) {
        Canvas canvas(&board.image, &glyphs, tricks);
        canvas.setBrushColor(clWhite);
        canvas.Rectangle(-1, -1, 41, 41);
        canvas.setPenColor(clBlack);
        canvas.setBrushColor(clYellow);
        canvas.Ellipse(0, 2, 22, 24);
        canvas.setBrushColor(clRed);
        canvas.Pie(15, 0, 40, 25, 40, 12, 15, 12);
        canvas.Arc(2, 20, 38, 39, 2, 30, 38, 30);
        canvas.setBrushColor(clBlue);
        canvas.Polygon({QPoint(10, 28), QPoint(30, 28), QPoint(20, 12)});
        canvas.setFontColor(clNavy);
        canvas.TextOut(3, 27, QStringLiteral("Möndchen"));
        canvas.MoveTo(0, 39);
        canvas.LineTo(40, 33);
    };
    Board all;
    draw(all, {});
    EXPECT_GT(all.count(clBlue & 0xFFFFFF), 0);
    EXPECT_GT(all.count(clRed & 0xFFFFFF), 0);
    const std::pair<const char *, CanvasTricks> without[] = {
        {"deferred clearing", {.deferredClearing = false}},
        {"vector pixels", {.vectorPixels = false}},
        {"kept glyphs", {.keptGlyphs = false}},
    };
    for (const auto &[name, tricks] : without) {
        Board board;
        board.image.fill(clGreen); // what an earlier paint left
        draw(board, tricks);
        EXPECT_EQ(board.image, all.image) << "without " << name;
    }
}

// A trace's squares written straight into the rows are QPainter's outlined
// rectangles, pixel for pixel: inside, across the right and bottom edges and
// a clip, small and large, over rows not yet cleared. Across the left edge
// QPainter loses the corner at the lower right; the rows keep it.
TEST(Canvas, SquaresAreTheRectanglesQPainterDraws)
{
    const QRgb violet = qRgb(160, 0, 160);
    const auto draw = [&](Board &board, const std::vector<QPoint> &centres, CanvasTricks tricks, int half) {
        Canvas canvas(&board.image, nullptr, tricks);
        canvas.setBrushColor(clWhite);
        canvas.Rectangle(-1, -1, 41, 41);
        canvas.setPenColor(violet);
        canvas.setBrushColor(violet);
        canvas.Squares(centres, QPoint(1, -1), half);
        canvas.setClipRect(QRect(0, 0, 40, 15));
        canvas.Squares(centres, QPoint(3, 2), half);
        canvas.clearClip();
    };
    const std::vector<QPoint> centres{{5, 5}, {20, 20}, {39, 39}, {25, 41}, {30, 8}, {31, 8}};
    for (int half : {1, 2, 4}) {
        Board quick, painted;
        quick.image.fill(clGreen);
        painted.image.fill(clGreen);
        draw(quick, centres, {}, half);
        draw(painted, centres, {.ownShapes = false}, half);
        EXPECT_EQ(quick.image, painted.image) << half;
        EXPECT_GT(quick.count(violet), 20) << half;

        Board edge;
        draw(edge, {{-1, 21}}, {}, half); // at x 0, y 20: its right half and middle column show
        EXPECT_EQ(edge.count(violet), (half + 1) * (2 * half + 1)) << half;
    }
}

// A moving figure writes new numbers on every paint; the labels drawn on
// every paint stay in the cache while those come and go.
TEST(Canvas, KeptGlyphsOutliveTheNumbersOfAMovingFigure)
{
    GlyphCache glyphs;
    glyphs.useFont(QFont(DesignFontName));
    int labelLost = 0;
    for (int paint = 0; paint < 1000; ++paint) {
        glyphs.line(QStringLiteral("Möndchen"));
        glyphs.line(QString::number(paint * 0.37));
        labelLost += !glyphs.holdsLine(QStringLiteral("Möndchen"));
    }
    EXPECT_EQ(labelLost, 0);
    EXPECT_FALSE(glyphs.holdsLine(QString::number(0 * 0.37)));
}

// The clearing of the whole image reaches every row, whether drawn on by
// the canvas itself, by QPainter (a wide pen) or not at all.
TEST(Canvas, ClearingReachesEveryRowWhateverIsDrawnAfter)
{
    Board board;
    {
        Canvas canvas(&board.image);
        canvas.setBrushColor(clWhite);
        canvas.Rectangle(-1, -1, 41, 41);
        canvas.setPenColor(clRed);
        canvas.MoveTo(0, 5);
        canvas.LineTo(40, 5);
        canvas.setPenStyle(PenStyle::Clear);
        canvas.setBrushColor(clBlue);
        canvas.Rectangle(0, 10, 40, 12); // whole rows
        canvas.setPenStyle(PenStyle::Solid);
        canvas.setPenWidth(3);
        canvas.MoveTo(5, 20);
        canvas.LineTo(35, 20);
    }
    EXPECT_EQ(board.count(Grey), 0);
    EXPECT_EQ(board.count(clBlue), 2 * 40);
    EXPECT_EQ(board.at(20, 20), clRed & 0xFFFFFF);
    EXPECT_EQ(board.at(20, 30), clWhite & 0xFFFFFF);
}

TEST(Canvas, NullImageTakesEveryCallQuietly)
{
    QImage none;
    Canvas canvas(&none);
    EXPECT_FALSE(canvas.isActive());
    canvas.Rectangle(0, 0, 10, 10);
    canvas.MoveTo(0, 0);
    canvas.LineTo(10, 10);
    canvas.TextOut(0, 0, "x");
    EXPECT_EQ(canvas.penPos(), QPoint(10, 10));
}

} // namespace
