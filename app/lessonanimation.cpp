/*
 * Turns one simulation cycle into an animation: all states are computed first, while pictures are
 * rendered from them one at a time, as frameAt is called.
 */
#include "app/lessonanimation.h"

#include "interact/simulation.h"

#include <vector>

WriteResult writeLessonAnimation(const QString &path, const PictureSource &start, int step, int delayMs,
                                 const AnimationProgress &progress, GifThreads threads)
{
    LessonState first = start.state;
    first.SimStep = step;
    const std::vector<LessonState> states =
        simulationCycle(first, start.panel.width(), static_cast<std::size_t>(MaxAnimationFrames));
    // The refusal carries no text; the caller words it for its own user.
    if (states.empty())
        return {WriteResult::End::Refused, {}};
    const auto frameAt = [&](int i) {
        PictureSource frame = start;
        frame.state = states[static_cast<std::size_t>(i)];
        return renderPicture(frame).image;
    };
    return writeAnimation(path, static_cast<int>(states.size()), frameAt, delayMs, progress, threads);
}
