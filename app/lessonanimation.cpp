/*
 * Turns one cycle of the simulation into a GIF. The cycle is first computed as a list of states;
 * each picture is then drawn from its state when the writer asks for that frame. paceWithin
 * estimates the size from a short trial GIF, and the pace it returns supplies the step and delay
 * for writeLessonAnimation.
 */
#include "app/lessonanimation.h"

#include "interact/simulation.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

std::vector<LessonState> cycleAt(const PictureSource &start, int step)
{
    LessonState first = start.state;
    first.SimStep = step;
    return simulationCycle(first, start.panel.width(), static_cast<std::size_t>(MaxAnimationFrames));
}

QImage frameOf(const PictureSource &start, const LessonState &state, GlyphCache &glyphs)
{
    PictureSource frame = start;
    frame.state = state;
    return renderPicture(frame, 1, &glyphs).image;
}

// The bytes a frame of the cycle takes, from a GIF of a few of its frames.
double bytesPerFrame(const PictureSource &start, const std::vector<LessonState> &states, int delayMs,
                     GifThreads threads)
{
    constexpr int ProbeFrames = 12;
    const int count = std::min<int>(ProbeFrames, int(states.size()));
    QTemporaryDir folder;
    const QString probe = folder.filePath(QStringLiteral("probe.gif"));
    const auto frameAt = [&](int i, GlyphCache &glyphs) {
        // Multiplying before dividing spreads the probe: 600 states and 12 frames give the indices
        // 0, 50, 100 up to 550.
        return frameOf(start, states[std::size_t(i) * states.size() / count], glyphs);
    };
    // With 0 the size test in paceWithin cannot hold, so a failed probe leaves the asked pace as
    // it is.
    if (!folder.isValid() || !writeAnimation(probe, count, frameAt, delayMs, {}, threads))
        return 0;
    return double(QFileInfo(probe).size()) / count;
}

} // namespace

GifPace paceWithin(const PictureSource &start, GifPace asked, qint64 most, GifThreads threads)
{
    std::vector<LessonState> states = cycleAt(start, asked.step);
    if (states.empty())
        return asked;
    const double perFrame = bytesPerFrame(start, states, asked.delayMs, threads);
    GifPace pace = asked;
    // The bytes a frame are measured once, at the asked step; a larger step only changes how many
    // states they are multiplied by.
    while (perFrame * double(states.size()) > double(most) && pace.step < start.panel.width()) {
        ++pace.step;
        states = cycleAt(start, pace.step);
    }
    // Step 2 at 40 ms, raised to step 5, gives 40 * 5 / 2 = 100 ms.
    pace.delayMs = int(std::min<qint64>(MostFrameDelay, qint64(asked.delayMs) * pace.step / std::max(1, asked.step)));
    return pace;
}

WriteResult writeLessonAnimation(const QString &path, const PictureSource &start, int step, int delayMs,
                                 const AnimationProgress &progress, GifThreads threads)
{
    const std::vector<LessonState> states = cycleAt(start, step);
    if (states.empty())
        return {WriteResult::End::Refused, {}};
    const auto frameAt = [&](int i, GlyphCache &glyphs) {
        return frameOf(start, states[static_cast<std::size_t>(i)], glyphs);
    };
    return writeAnimation(path, static_cast<int>(states.size()), frameAt, delayMs, progress, threads);
}
