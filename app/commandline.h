#pragma once

#include "interact/figurefile.h"
#include "model/options.h"
#include "model/lessonstate.h"
#include "model/view.h"
#include "render/paintcontext.h"
#include "toolkit/language.h"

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
    TickStates ticks = startTicks();
    // --figure, in place of points, apex and ticks: its path as given, and
    // the figure once the job has read it (the file is read only then, once,
    // so that a pipe can give it).
    QString figurePath;
    std::optional<FigureFile> figure;
    bool readouts = false;
    bool crop = false; // cut to the figure
    FigurePalette palette = FigurePalette::Design;
};

// The window's own start option: --scale FACTOR (or --scale=FACTOR), the
// whole window enlarged for a projector, from 0.5 to 4; or --scale fit, as
// large as the screen allows.
// A window smaller than its design cannot be laid out (its texts keep their
// pixel heights and are cut): the least factor that works is 1.
constexpr double LeastScale = 1, MostScale = 4;
std::optional<double> parseScale(const QString &text);
constexpr const char *FitScale = "fit";

// The window, with its scale if one is given.
struct WindowStart
{
    std::optional<double> scale;
    bool fit = false; // --scale fit
    QString figure;   // a figure's file to open, or none
    std::optional<FigurePalette> palette{}; // --palette, in place of the one remembered
};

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
    bool tasks = false; // a worksheet with the window's tasks of its grade
    bool proofs = false; // a worksheet with both proofs as gap texts
};

struct HelpRequest
{
};
struct VersionRequest
{
};
// Why the arguments are refused: one sentence, without the program's name.
// It is read before any language is installed and told in the one that is
// then: its source text and the values for its %1, %2 …
struct Refusal
{
    const char *source = nullptr;
    QStringList values;
    // A fault of the arguments, which the usage hint helps with; a file's
    // fault (a name that is no valid text) is not.
    bool usage = true;
    const char *context = "CommandLine";

    // The sentence in the language installed.
    QString message() const;
};

// What the arguments ask for.
using Command = std::variant<WindowStart, CommandLineJob, HelpRequest, VersionRequest, Refusal>;

// The language --lang asks for; none where it is not given or names
// another (which reading the command refuses).
std::optional<Language> languageAsked(const QStringList &arguments);

// Reads the arguments (the program's name first) once, and checks them;
// prints nothing, opens no file and needs no application: its refusals are
// told in the language installed when they are printed.
Command readCommand(const QStringList &arguments);
// The same for the program's own argument vector. An argument that is no
// text in the system's encoding (bytes that are not UTF-8 in a UTF-8
// locale) is refused: a file named by it would be written or read under
// another name.
Command readCommand(int argc, char *argv[]);

// Does what the command line asked for but the window: prints the help,
// the version or the refusal, or writes the file. Returns the exit status:
// 0 done, 1 the file could not be written (or standard output failed, or
// memory ran out), 2 bad input. outputClosed: standard output was closed
// when the program started, so nothing printed there reaches anyone.
int runCommandLine(const Command &command, bool outputClosed = false);

// The lesson state a picture of the request shows: the window's start for
// the drawing area, with the handles moved to the points as a drag would.
LessonState requestedState(const RenderRequest &request);

// The request with its figure read from its file (the figure and its ticks
// set), or why the file cannot be read; without --figure, as it is.
std::variant<RenderRequest, QString> withFigureRead(RenderRequest request);

// Reads the value of --show: check-box captions or numbers 1 to 6,
// separated by commas, or "none".
std::optional<TickStates> parseShow(const QString &list);
// A whole number from low to high: one rule for every option, spaces
// around it and a sign allowed.
std::optional<qint64> parseWholeNumber(const QString &text, qint64 low, qint64 high);
// Whether text is the name, in any letter case and with spaces around it.
bool isName(const QString &text, const char *name);
// Reads "WxH" with both sides from 1 to MaxRenderSide.
std::optional<QSize> parseSize(const QString &text);
// Reads three integers separated by commas.
std::optional<std::array<int, 3>> parsePoints(const QString &text);
// Reads two integers separated by a comma.
std::optional<QPoint> parseApex(const QString &text);
