/*
 * Checks the two background grids and the whole paint cycle by reading and counting pixels of an
 * in-memory image. The grid tests draw straight onto a white image and count one colour along a
 * row or column just inside the edge. The cycle tests go through one helper that settles the
 * lesson state, paints it and keeps the image and the result lines. They place the start handles
 * before a run, since the state they paint comes from there.
 */
#include "model/view.h"
#include "render/grids.h"
#include "render/paintcycle.h"
#include "thales/settle.h"
#include "toolkit/colors.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// Drops the alpha byte, which reads back as 0xFF from RGB32, so expected colours must be masked
// the same way before comparing.
QRgb at(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

// How many pixels of a row or a column have the colour.
int countInRow(const QImage &image, int y, QRgb colour)
{
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
        n += at(image, x, y) == (colour & 0xFFFFFF);
    return n;
}

int countInColumn(const QImage &image, int x, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        n += at(image, x, y) == (colour & 0xFFFFFF);
    return n;
}

QImage whiteImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST(SquaresGrid, DrawsEveryFiftyPixelsFromTheCorner)
{
    QImage image = whiteImage(826, 661);
    {
        Canvas canvas(&image);
        SquaresGrid(canvas, 826, 661);
        // The grid leaves the pen solid and black, so later drawing doesn't inherit its silver.
        EXPECT_EQ(canvas.penStyle(), PenStyle::Solid);
        EXPECT_EQ(canvas.penColor(), clBlack);
    }
    // Row 1 lies clear of the horizontal lines, so each silver pixel in it is one vertical; column
    // 1 counts the horizontals likewise.
    EXPECT_EQ(countInRow(image, 1, clSilver), 16);    // x = 50 … 800
    EXPECT_EQ(countInColumn(image, 1, clSilver), 13); // y = 50 … 650
    EXPECT_EQ(at(image, 50, 1), clSilver & 0xFFFFFF);
    EXPECT_EQ(at(image, 50, 0), clWhite & 0xFFFFFF);
}

TEST(MmPaper, LightAndStrongLinesInTheirOrder)
{
    const QRgb light = fromBGR(0xFFFFC0);
    const QRgb strong = fromBGR(0xFFFF80);
    QImage image = whiteImage(826, 661);
    {
        Canvas canvas(&image);
        MmPaper(canvas, 826, 661);
    }
    // 82 light and 16 strong verticals; the strong ones lie over light ones.
    EXPECT_EQ(countInRow(image, 1, strong), 16);
    // Light verticals come every 10 pixels, 10 … 820. Every fifth is covered by a strong one,
    // which leaves 66.
    EXPECT_EQ(countInRow(image, 1, light), 82 - 16);
    // 66 light and 13 strong horizontals.
    EXPECT_EQ(countInColumn(image, 1, strong), 13);
    EXPECT_EQ(countInColumn(image, 1, light), 66 - 13);
    // The light horizontals of the third pass cross the strong verticals.
    EXPECT_EQ(at(image, 50, 10), light & 0xFFFFFF);
    // Along y = 50 the strong horizontal covers the light one, so this crossing ends up strong.
    EXPECT_EQ(at(image, 50, 50), strong & 0xFFFFFF);
}

TEST(Grids, SmallExtentsStillGetTheirFirstLine)
{
    QImage image = whiteImage(60, 60);
    {
        Canvas canvas(&image);
        // The extents 30 and 20 end before the first line at 50, so the image is 60 wide and high
        // to have that pixel.
        SquaresGrid(canvas, 30, 20);
    }
    EXPECT_EQ(at(image, 50, 1), clSilver & 0xFFFFFF);
    EXPECT_EQ(at(image, 1, 50), clSilver & 0xFFFFFF);
}

struct Paint
{
    LessonState state;
    QImage image;
    std::vector<ReadoutText> readouts;

    void run(QSize panel, QSize paintBox, TickStates ticks = {false, false, false, false, true, true})
    {
        // An image already of the panel's size keeps its pixels, so a test can fill it beforehand
        // and see whether the cycle covers the old colour.
        if (image.size() != panel)
            image = QImage(panel, QImage::Format_RGB32);
        Canvas canvas(&image);
        PaintContext context(canvas, panel, paintBox, ticks);
        settleLesson(state, panel.width());
        Darstellungx(context, state);
        // The context ends with this call, so its lines are copied out first.
        readouts = context.Readouts;
    }
};

TEST(PaintCycle, ClearsToWhiteWhateverTheCanvasHeld)
{
    Paint paint;
    placeStartHandles(paint.state, {826, 661});
    paint.image = QImage(826, 661, QImage::Format_RGB32);
    paint.image.fill(Qt::red);
    paint.run({826, 661}, {826, 661});
    EXPECT_EQ(at(paint.image, 0, 0), clWhite & 0xFFFFFF);
    EXPECT_EQ(at(paint.image, 825, 660), clWhite & 0xFFFFFF);
    EXPECT_EQ(paint.state.ShiftX, 50);
}

TEST(PaintCycle, GridsFollowTheFlagsAndThePaintBoxHeight)
{
    Paint paint;
    placeStartHandles(paint.state, {826, 661});
    paint.state.ShowSquares = true;
    paint.run({826, 661}, {826, 543}); // the table strip takes 118 pixels
    // The panel's 661 rows would give 13 lines; the paint box's 543 end them at 500.
    EXPECT_EQ(countInColumn(paint.image, 1, clSilver), 10); // y = 50 … 500
}

// Down to no pixels at all: every pixel is painted anew, and a figure too
// small to be defined writes no result line and keeps no circle centre.
TEST(PaintCycle, AnySizeDownToNothingPaints)
{
    // The last two sizes squeeze one direction at a time; at 0 × 0 the pixel loop has nothing to
    // visit.
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(3, 200), QSize(200, 3)}) {
        Paint paint;
        placeStartHandles(paint.state, size);
        paint.image = QImage(size, QImage::Format_RGB32);
        paint.image.fill(Qt::magenta); // a colour the figure never has
        paint.run(size, size, {true, true, true, true, true, true});
        int old = 0;
        for (int y = 0; y < paint.image.height(); ++y)
            for (int x = 0; x < paint.image.width(); ++x)
                old += at(paint.image, x, y) == 0xFF00FF;
        EXPECT_EQ(old, 0) << size.width() << "x" << size.height();
        EXPECT_TRUE(paint.readouts.empty()) << size.width() << "x" << size.height();
        for (int slot : {SlotIncircle, SlotOuterBC, SlotOuterAC, SlotInnerAFC, SlotInnerBFC})
            EXPECT_EQ(paint.state.HandlePoints[slot], QPoint(0, 0));
    }
}

} // namespace
