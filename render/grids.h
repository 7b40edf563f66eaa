#pragma once

#include "toolkit/canvas.h"

// A dotted silver grid of 50-pixel squares from the top-left corner of an
// extent W × H; the first line of each direction is always drawn. Leaves
// the pen solid and black.
void SquaresGrid(Canvas &canvas, int width, int height);

// Millimetre paper: light lines every 10 pixels, stronger ones every 50,
// verticals first. Leaves the pen colour black.
void MmPaper(Canvas &canvas, int width, int height);
