/*
 * Draws two background grids with the canvas pen, both built from the same pair of line loops at
 * different spacings and colours. Pen changes persist on the canvas, so both functions end by
 * setting the colour to black.
 */
#include "render/grids.h"

#include "toolkit/colors.h"

namespace {

constexpr QRgb MmLight = fromBGR(0xFFFFC0);
constexpr QRgb MmStrong = fromBGR(0xFFFF80);

// Lines at spacing k = 1, 2, …; the first is always drawn, the next one only
// while it still fits the extent.
void verticalLines(Canvas &canvas, int spacing, int width, int height)
{
    // Spacing 50 and width 120 draw at 50 and 100, stopping because 150 exceeds 120; width 30
    // still gets the line at 50.
    for (int k = 1;; ++k) {
        canvas.MoveTo(spacing * k, 1);
        canvas.LineTo(spacing * k, height);
        if (spacing * (k + 1) > width)
            break;
    }
}

void horizontalLines(Canvas &canvas, int spacing, int width, int height)
{
    for (int k = 1;; ++k) {
        canvas.MoveTo(1, spacing * k);
        canvas.LineTo(width, spacing * k);
        if (spacing * (k + 1) > height)
            break;
    }
}

} // namespace

void SquaresGrid(Canvas &canvas, int width, int height)
{
    canvas.setPenColor(clSilver);
    canvas.setPenStyle(PenStyle::Dot);
    verticalLines(canvas, 50, width, height);
    horizontalLines(canvas, 50, width, height);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setPenColor(clBlack);
}

void MmPaper(Canvas &canvas, int width, int height)
{
    canvas.setPenColor(MmLight);
    verticalLines(canvas, 10, width, height);
    // Every fifth light line is drawn over here, so the strong pass has to follow the light one.
    canvas.setPenColor(MmStrong);
    verticalLines(canvas, 50, width, height);
    canvas.setPenColor(MmLight);
    horizontalLines(canvas, 10, width, height);
    canvas.setPenColor(MmStrong);
    horizontalLines(canvas, 50, width, height);
    canvas.setPenColor(clBlack);
}
