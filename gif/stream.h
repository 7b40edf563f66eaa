#pragma once

#include "gif/palette.h"

#include <gif_lib.h>

#include <optional>
#include <vector>

// The GIF stream through giflib: colour maps, the looping extension and
// the frames, compressed as they are written or beforehand.
namespace gif {

// GIF colour maps hold a power of two of entries; the caller frees it.
ColorMapObject *colourMap(const std::vector<QRgb> &palette);

// The application extension that makes viewers loop the animation for ever.
bool putLoopForever(GifFileType *gif);

// The frame's rectangle compressed as giflib would write it: the data
// sub-blocks after the image descriptor's code size, and their terminator.
// The code size follows from the palette the frame is written with.
std::vector<GifByteType> compressed(const Indexed &frame, bool ownPalette, const std::vector<QRgb> &filePalette);

// A frame's rectangle with its own palette, or none for the file's;
// compressed already when packed holds its sub-blocks.
bool putFrame(GifFileType *gif, const QRect &rect, const Indexed &frame, int delayMs, bool ownPalette,
              const std::vector<QRgb> &filePalette, const std::optional<std::vector<GifByteType>> &packed);

} // namespace gif
