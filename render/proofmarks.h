#pragma once

#include "render/paintcontext.h"
#include "render/palette.h"

#include <QPointF>

// Where the proof's marks go: A, B, C and M in the drawing's pixels.
struct ProofCorners
{
    QPointF a, b, c, m;
};

// The corner a letter of a part's name stands for: "A", "B", "C"; any other, M.
QPointF cornerOf(QChar letter, const ProofCorners &at);

// The areas a proof's step shades (half discs, segments, lunes), under the
// triangle and its lines, each in its group's colour; and the triangle's
// own fill where the step marks it.
void drawProofAreas(PaintContext &context, const ProofCorners &at, const FigureColours &colours);
QRgb proofTriangleFill(const PaintContext &context, const FigureColours &colours);

// The segments a step marks alike (a heavy line, and as many ticks across
// its middle as its group's number) and the angles it colours, over the
// figure's own marks.
void drawProofLines(PaintContext &context, const ProofCorners &at, const FigureColours &colours);
