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

// Writes one cycle of the simulation from start's state, F moving step
// pixels a tick as the window moves it, as a looping GIF whose frames are
// the pictures of start's sizes and ticks, delayMs apart. Refused: the cycle
// has more than MaxAnimationFrames frames, and nothing is written.
WriteResult writeLessonAnimation(const QString &path, const PictureSource &start, int step, int delayMs,
                                 const AnimationProgress &progress = {}, GifThreads threads = {});
