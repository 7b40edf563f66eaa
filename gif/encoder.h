#pragma once

#include "toolkit/glyphcache.h"
#include "toolkit/module.h"

#include <QIODevice>
#include <QImage>

#include <functional>

// Where a long write stands: frames done of all; returning false cancels it.
using AnimationProgress = std::function<bool(int done, int total)>;

// Frame i of an animation, painted with the glyphs of the thread that asks
// for it: every thread of the writer keeps its own for all its frames.
using FrameSource = std::function<QImage(int i, GlyphCache &glyphs)>;

// The writer's threads, each of which can be turned off: to measure what it
// saves, and to check that every way writes the same bytes.
struct GifThreads
{
    // The palette's sample frames counted on a second thread too.
    bool sampleOnTwo = true;
    // Frames painted, compared and mapped on a thread of their own while
    // the writer compresses the ones before.
    bool prepareAhead = true;
    // When the preparing thread compresses a frame itself (the data
    // sub-blocks, spliced into the file): when the writer falls behind,
    // never, or always.
    enum class Pack { WhenBehind, Never, Always } pack = Pack::WhenBehind;
};

// The GIF module's entry: count frames (frameAt(i, …), all of one size) into
// out as a GIF that loops for ever, each shown delayMs milliseconds (kept in
// hundredths of a second, the format's unit). Every frame after the first
// stores only the rectangle that changed. A frame of up to 256 colours keeps
// them all; above, libimagequant chooses the palette, with the frame's most
// frequent colours (the figure's own) kept exactly and no dithering. False
// when giflib or a frame failed (out may know the system's reason), or when
// progress cancelled (cancelled is set then); memory that cannot be had
// throws std::bad_alloc. frameAt is called from threads of the writer's own,
// at times from two at once: it must not change shared state.
ZEDAZUD_MODULE_ENTRY bool zedazudEncodeAnimation(QIODevice &out, int count, const FrameSource &frameAt, int delayMs,
                                                 const AnimationProgress &progress, const GifThreads &threads,
                                                 bool &cancelled);
