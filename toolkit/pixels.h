#pragma once

#include <QRgb>
#include <QtGlobal>

// The long pixel loops of the raster canvas. With vector set they take AVX2
// where the processor has it (on x86, unless built with ZEDAZUD_PLAIN_PIXELS);
// the plain loops give the same pixels.
namespace pixels {

void fill(QRgb *first, int count, QRgb pixel, bool vector);

// Moves each pixel toward color by its alpha / 255, as the raster engine
// does: alpha 0 leaves it as it was, 255 gives color exactly.
void blend(QRgb *target, const uchar *alpha, int count, QRgb color, bool vector);

// The loops fill and blend take with vector set, as the benchmarks report
// them: "AVX2", or "16-byte blocks" (every processor, and the plain build).
const char *vectorLoops();

} // namespace pixels
