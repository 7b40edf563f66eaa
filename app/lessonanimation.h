#pragma once

#include "render/animation.h"
#include "render/picture.h"

// Frames a GIF of the lesson holds at most, and the delays it can keep
// (browsers slow anything shorter than 20 ms down).
constexpr int MaxAnimationFrames = 20000;
// The largest side of an animation's frames: each frame is held whole, and
// its palette is chosen from all its pixels.
constexpr int MaxAnimationSide = 4096;
constexpr int LeastFrameDelay = 20, MostFrameDelay = 655350;

// The most a GIF saved from the window takes by default: small enough to
// mail or to put on a school's learning platform.
constexpr qint64 MostWindowGifBytes = 3'000'000;

// How fast a GIF runs: F's step a frame and the time a frame stays.
struct GifPace
{
    int step;
    int delayMs;
};

// The pace at which one cycle's GIF stays within most bytes: the one asked
// for where it does, else the least larger step, its delay grown with it so
// that F moves as fast as asked. A frame's bytes are judged from a probe of
// a few frames spread over the cycle, which errs to the larger side.
GifPace paceWithin(const PictureSource &start, GifPace asked, qint64 most, GifThreads threads = {});

// Writes one cycle of the simulation from start's state, F moving step
// pixels a tick as the window moves it, as a looping GIF whose frames are
// the pictures of start's sizes and ticks, delayMs apart. Refused: the cycle
// has more than MaxAnimationFrames frames, and nothing is written.
WriteResult writeLessonAnimation(const QString &path, const PictureSource &start, int step, int delayMs,
                                 const AnimationProgress &progress = {}, GifThreads threads = {});
