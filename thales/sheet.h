#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// A worksheet for a class: figures given by whole millimetres, tasks for one
// of three grades, and an answer key that follows from the numbers printed
// on the sheet alone (not from the window's result lines, whose pixel
// rounding is the lesson's own).

// The grades a sheet is for: 1 Thales (grades 7-8), 2 the legs and angles
// (8-9), 3 the lunes (9-10).
constexpr int LeastSheetLevel = 1, MostSheetLevel = 3, DefaultSheetLevel = 2;
// The figures a worksheet has unless asked for another number.
constexpr int DefaultSheetFigures = 4;

// One figure's data as printed: the diameter AB and the distance AF from A
// to the foot F, in whole millimetres.
struct SheetFigure
{
    int ab = 0;
    int af = 0;
    bool operator==(const SheetFigure &) const = default;
};

// The figure's exact numbers, from AB and AF alone: the legs by the
// Kathetensatz, the angles, the triangle and the lunes of Hippocrates
// (lengths in mm, angles in degrees, areas in cm²).
struct SheetNumbers
{
    double ac, bc, alpha, beta, triangle, luneAC, luneBC;
};
SheetNumbers sheetNumbers(SheetFigure figure);

// The figures of a sheet, drawn from seed: the same seed and level give the
// same figures. AB from 60 to 100 mm (75 with the lunes) so that two fit a
// page at true scale;
// no two alike; at level 2 the first and the third have legs of whole
// millimetres too (in that range only two figures have them, both 3-4-5).
std::vector<SheetFigure> sheetFigures(int count, int level, std::uint32_t seed);

// The data line under a figure: "AB = 100 mm, AF = 36 mm" (at level 1 with
// α, which the pupil takes as given).
QString sheetDataLine(SheetFigure figure, int level);
// The tasks in plain pupil German, each a numbered line.
QStringList sheetTasks(int level);
// The key's lines, one answer each with its symbol and unit, each number
// as keyNumber writes it: "AC = 60 mm", "BC = 33,0 mm", "α = 53,1°",
// "Flächeninhalt Dreieck ABC = 24 cm²" …; the lunes' sum is that of the
// parts as printed.
QStringList sheetKey(SheetFigure figure, int level);

// A number of a key: a value that is whole by itself (a leg of a 3-4-5
// triangle, a length given in whole millimetres) without decimals, every
// other rounded to decimals places with all of them, as a teacher writes a
// rounded value: "60", "33,0", "10,20"; in the language's numbers.
QString keyNumber(double value, int decimals);
// A rounded number with all its decimals, whole or not: "50,0", "31,0",
// "16,20"; for numbers already rounded as the result lines show them, whose
// wholeness keyNumber could no longer tell.
QString everyDecimal(double value, int decimals);

// value rounded to decimals places in German, without trailing zeros:
// 24,00 reads "24", 15,10 "15,1".
QString roundedText(double value, int decimals);
