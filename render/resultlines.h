#pragma once

#include "model/options.h"
#include "thales/apex.h"
#include "thales/geometry.h"

#include <QPoint>
#include <QString>

#include <array>
#include <optional>

// The result lines a figure can write, each once.
enum class ResultLine {
    Incircle, OuterBC, OuterAC, InnerAFC, InnerBFC, // a circle's radius, beside the circle
    Hypotenuse, LegAC, LegBC, Beta, Alpha,          // the right triangle
    LuneBC, LuneAC, LuneSum,                        // with "Möndchen"
    FreeAlpha, FreeBeta, Gamma, ApexPlace,          // while C is free
};
constexpr int ResultLineCount = 17;

// What a line's value is computed from: the figure and its C, with A and B
// in the figure's pixels.
struct ResultInputs
{
    const ThalesGeometry &g;
    const Apex &apex;
    QPoint a, b;
};

// One line: its row (the top of its text, in pixels; the area lines count
// from the area rows' start, 330 design units down), its caption, its value
// as text (the number formatted as the line shows it), its unit, and the
// box that switches it besides "Ergebnisse".
struct ResultRow
{
    ResultLine line;
    int row;
    bool belowAreas;
    const char *caption; // translated in the context "ResultLines"
    QString (*value)(const ResultInputs &);
    const char *unit;
    std::optional<TickBox> box;
};

// Every line, in the order a paint writes them.
extern const std::array<ResultRow, ResultLineCount> ResultRows;

const ResultRow &resultRow(ResultLine line);
// The y at which the line stands in a view of this scale.
int resultRowY(const ResultRow &row, double viewScale);
// The line's whole text: caption, value and unit.
QString resultText(const ResultRow &row, const ResultInputs &inputs);
// What a screen reader says for a line whose caption another line shares
// (the radii of the segment circles and of the inner circles): the caption
// with the circle's centre; empty for every other line.
QString spokenResultText(const ResultRow &row, const ResultInputs &inputs);
