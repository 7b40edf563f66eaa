#pragma once

#include <QRgb>

// Rows of pixels compared a block at a time, for the GIF writer's colour
// counts, its mapping and its frame difference.
namespace gif {

// Pixels compared at once where runs are long: a block the compiler turns
// into a few vector compares, with one branch for all of them.
constexpr int Block = 16;

// Whether a block of pixels all have the colour.
inline bool blockOf(const QRgb *pixels, QRgb colour)
{
    QRgb differs = 0;
    for (int k = 0; k < Block; ++k)
        differs |= (pixels[k] | 0xFF000000u) ^ colour;
    return differs == 0;
}

// Whether two blocks of pixels are the same.
inline bool sameBlock(const QRgb *a, const QRgb *b)
{
    QRgb differs = 0;
    for (int k = 0; k < Block; ++k)
        differs |= a[k] ^ b[k];
    return differs == 0;
}

// One past the last pixel of the run of one colour that starts at x, up to
// right; most of a frame is such runs.
inline int runEnd(const QRgb *line, int x, int right)
{
    const QRgb colour = line[x] | 0xFF000000u;
    ++x;
    if (x > right || (line[x] | 0xFF000000u) != colour)
        return x; // a run of one, as most of an edge's are
    for (; x + Block - 1 <= right && blockOf(line + x, colour); x += Block) {
    }
    while (x <= right && (line[x] | 0xFF000000u) == colour)
        ++x;
    return x;
}

} // namespace gif
