#pragma once

#include "render/paintcontext.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The largest drawing area the headless export draws, in either direction.
constexpr int MaxRenderSide = 16384;

// A headless picture as the command line asks for it.
struct RenderRequest
{
    QString file;
    QSize size{826, 661};
    std::optional<std::array<int, 3>> points; // x of A, B and F
    TickStates ticks{false, false, false, false, false, true, true};
    bool readouts = false;
};

// The window's own start option: --scale FACTOR (or --scale=FACTOR), the
// whole window enlarged for a projector, from 0.5 to 4.
constexpr double LeastScale = 0.5, MostScale = 4;
std::optional<double> parseScale(const QString &text);

// What the arguments ask for: the window, with its scale if one is given,
// or the command line (the headless export, help, version, or an answer
// about bad input).
struct WindowStart
{
    std::optional<double> scale;
};
std::optional<WindowStart> windowStart(int argc, char **argv);

// Runs the command line: the headless export, --help or --version. Returns
// the exit status: 0 done, 1 the file could not be written, 2 bad input.
int runCommandLine(const QStringList &arguments);

// Reads the value of --show: check-box captions or numbers 1 to 6,
// separated by commas, or "none".
std::optional<TickStates> parseShow(const QString &list);
// Reads "WxH" with both sides from 1 to MaxRenderSide.
std::optional<QSize> parseSize(const QString &text);
// Reads three integers separated by commas.
std::optional<std::array<int, 3>> parsePoints(const QString &text);
