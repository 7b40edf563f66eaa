#pragma once

#include "model/readouttext.h"
#include "model/options.h"
#include "model/proofplace.h"
#include "render/drawnparts.h"
#include "toolkit/canvas.h"

#include <QSize>
#include <QString>

// What one paint hands to the grids and the figure. The caller fills the
// canvas, the sizes and the ticks; the paint cycle fills the rest.
struct PaintContext
{
    Canvas &canvas;
    int PanelWidth = 0;
    int PanelHeight = 0;
    int PaintWidth = 0;
    int PaintHeight = 0;
    TickStates Ticks{};
    FigurePalette Palette = FigurePalette::Design;
    // Angle marks that fit the figure, as on a worksheet, where the figure
    // is small beside the design's marks.
    bool FitMarks = false;
    // Greys for a copy in black and white, in place of the palette's colours.
    bool Grey = false;
    // What the step of a proof shown marks on the figure; none outside a proof.
    std::vector<ProofMark> ProofMarks;
    QString ScratchText;
    // The result lines of this paint in writing order, for readers other than the eye.
    std::vector<ReadoutText> Readouts;
    // Every line, area and text of the figure this paint drew, in drawing order.
    DrawnParts Drawn;
    // The result lines did not fit the drawing area; a line said so instead.
    bool ReadoutsTooSmall = false;

    PaintContext(Canvas &target, QSize panel, QSize paintBox, const TickStates &ticks,
                 FigurePalette palette = FigurePalette::Design)
        : canvas(target)
        , PanelWidth(panel.width())
        , PanelHeight(panel.height())
        , PaintWidth(paintBox.width())
        , PaintHeight(paintBox.height())
        , Ticks(ticks)
        , Palette(palette)
    {
    }
};
