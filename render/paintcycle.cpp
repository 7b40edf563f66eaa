/*
 * Paints back to front: white over the whole panel, grids over the paint box alone, then the
 * figure on top.
 */
#include "render/paintcycle.h"

#include "model/view.h"
#include "render/figure.h"
#include "render/grids.h"
#include "toolkit/colors.h"

void Darstellungx(PaintContext &context, const LessonState &state)
{
    Canvas &canvas = context.canvas;
    // A context used twice would otherwise still hold the previous paint's results.
    context.ScratchText.clear();
    context.Readouts.clear();
    context.Drawn.clear();
    context.ReadoutsTooSmall = false;

    canvas.setBrushColor(clWhite);
    canvas.setPenColor(clBlack);
    canvas.setPenWidth(1);
    canvas.setPenStyle(PenStyle::Solid);
    // One pixel beyond the panel on each side, so the black outline falls outside it.
    canvas.Rectangle(-1, -1, context.PanelWidth + 1, context.PanelHeight + 1);

    canvas.setFontName(DesignFontName);
    canvas.setFontSize(10);
    canvas.setFontColor(clBlack);
    canvas.setFontStyle({});

    if (state.ShowSquares)
        SquaresGrid(canvas, context.PaintWidth, context.PaintHeight);
    if (state.ShowMmPaper)
        MmPaper(canvas, context.PaintWidth, context.PaintHeight);

    ThalesFigure(context, state);
}
