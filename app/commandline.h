#pragma once

#include "model/options.h"
#include "model/lessonstate.h"
#include "model/view.h"
#include "render/paintcontext.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <variant>

// The largest drawing area the headless export draws, in either direction.
constexpr int MaxRenderSide = 16384;

// A headless picture as the command line asks for it.
struct RenderRequest
{
    QString file;
    QSize size = DesignPanelSize;
    std::optional<std::array<int, 3>> points; // x of A, B and F
    std::optional<QPoint> apex; // C set free: x and y in the same pixels
    TickStates ticks{false, false, false, false, true, true};
    bool readouts = false;
    bool crop = false; // cut to the figure
};

// The window's own start option: --scale FACTOR (or --scale=FACTOR), the
// whole window enlarged for a projector, from 0.5 to 4; or --scale fit, as
// large as the screen allows.
constexpr double LeastScale = 0.5, MostScale = 4;
std::optional<double> parseScale(const QString &text);
inline const QString FitScale = QStringLiteral("fit");

// What the arguments ask for: the window, with its scale if one is given,
// or the command line (the headless export, help, version, or an answer
// about bad input).
struct WindowStart
{
    std::optional<double> scale;
    bool fit = false; // --scale fit
};
std::optional<WindowStart> windowStart(int argc, char **argv);

// Runs the command line: the headless export, --help or --version. Returns
// the exit status: 0 done, 1 the file could not be written (or standard
// output failed, or memory ran out), 2 bad input.
int runCommandLine(const QStringList &arguments);

// A job the command line asks for, read and checked; nothing is done yet.
struct CommandLineJob
{
    enum class Kind { Render, Animate, Worksheet };
    Kind kind = Kind::Render;
    RenderRequest request; // a worksheet's file and ticks too
    int step = 1, delay = 50; // an animation's
    int count = 4; // a worksheet's figures, drawn from its seed
    std::uint32_t seed = 0;
    int level = 2; // the grade a worksheet's tasks are for, 1 to 3
    bool mono = false; // a worksheet in black and white
};

// Reads the arguments: a job, or, where the arguments are answered already
// (help, version, bad input, on standard output or error), the exit status.
std::variant<CommandLineJob, int> readCommandLine(const QStringList &arguments);

// Does the job and returns the exit status.
int runJob(const CommandLineJob &job);

// The lesson state a picture of the request shows: the window's start for
// the drawing area, with the handles moved to the points as a drag would.
LessonState requestedState(const RenderRequest &request);

// Reads the value of --show: check-box captions or numbers 1 to 6,
// separated by commas, or "none".
std::optional<TickStates> parseShow(const QString &list);
// Reads "WxH" with both sides from 1 to MaxRenderSide.
std::optional<QSize> parseSize(const QString &text);
// Reads three integers separated by commas.
std::optional<std::array<int, 3>> parsePoints(const QString &text);
// Reads two integers separated by a comma.
std::optional<QPoint> parseApex(const QString &text);
