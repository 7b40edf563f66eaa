#pragma once

#include "toolkit/canvas.h"

#include <QSize>
#include <QString>

#include <algorithm>
#include <array>
#include <vector>

// One result line as the figure wrote it: its row and its whole text.
struct ReadoutText
{
    int y = 0;
    QString text;

    bool operator==(const ReadoutText &) const = default;
};

// The result lines as a reader meets them: top to bottom, lines of one row
// in writing order.
inline std::vector<ReadoutText> topToBottom(std::vector<ReadoutText> lines)
{
    std::stable_sort(lines.begin(), lines.end(), [](const auto &a, const auto &b) { return a.y < b.y; });
    return lines;
}

// The tick states of the six option boxes, Ticks[1] to Ticks[6].
using TickStates = std::array<bool, 7>;

// What one paint hands to the grids and the figure. The caller fills the
// canvas, the sizes and the ticks; the paint cycle fills the rest.
struct PaintContext
{
    Canvas &canvas;
    int PanelWidth = 0;
    int PanelHeight = 0;
    int PaintWidth = 0;
    int PaintHeight = 0;
    int HalfSpan = 0;
    int CentreX = 0;
    TickStates Ticks{};
    QString ScratchText;
    // The result lines of this paint in writing order, for readers other than the eye.
    std::vector<ReadoutText> Readouts;

    PaintContext(Canvas &target, QSize panel, QSize paintBox, const TickStates &ticks)
        : canvas(target)
        , PanelWidth(panel.width())
        , PanelHeight(panel.height())
        , PaintWidth(paintBox.width())
        , PaintHeight(paintBox.height())
        , Ticks(ticks)
    {
    }
};
