#pragma once

#include "model/options.h"
#include "render/paintcontext.h"
#include "thales/sheet.h"
#include "toolkit/commitfile.h"

#include <QRect>
#include <QString>

#include <array>
#include <vector>

// A worksheet holds from 1 to this many exercise figures.
constexpr int MaxWorksheetFigures = 24;

// What a worksheet shows: its figures, the grade its tasks are for, the
// boxes ticked for the figures (the result lines never show on them; the
// lunes always do at level 3), whether it is black and white, and whether
// it carries the window's tasks of its grade for the computer, with their key,
// and the two proofs as gap texts.
struct WorksheetRequest
{
    std::vector<SheetFigure> figures;
    int level = DefaultSheetLevel;
    bool mono = false;
    FigurePalette palette = FigurePalette::Design;
    bool tasks = false;
    bool proofs = false; // both proofs as gap texts under the first figure, with their key
};

// The x of A, B and F of a figure in the lesson's pixels (2 a millimetre),
// centred in the drawing area of the design size.
std::array<int, 3> figurePoints(SheetFigure figure);

// The part of the drawing area a figure covers, labels included, with a
// small margin: what a cut-out of it shows.
QRect drawnBounds(SheetFigure figure, TickStates ticks, FigurePalette palette = FigurePalette::Design);

// What the figures of a grade's sheet show, whatever the window shows: the
// triangle and its angles, and the lunes where the tasks are about them;
// never the result lines, which are the answers.
TickStates sheetTicks(int level);

// Writes an A4 PDF in German: each figure at true scale (1 mm on paper per
// mm of its data, "Maßstab 1:1") with its data line and its tasks, room to
// work under each, two figures a page where they fit; then "Lösungen" with
// each figure's data and its key. Written beside the target and renamed into
// place.
WriteResult writeWorksheet(const QString &path, const WorksheetRequest &sheet);
