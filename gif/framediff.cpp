#include "gif/framediff.h"

#include "gif/pixelblocks.h"

namespace gif {

namespace {

// The first of n pixels in which two rows differ; they differ in one.
int firstDifference(const QRgb *a, const QRgb *b, int n)
{
    int x = 0;
    while (x + Block <= n && sameBlock(a + x, b + x))
        x += Block;
    while (a[x] == b[x])
        ++x;
    return x;
}

// The last of n pixels in which two rows differ; they differ in one.
int lastDifference(const QRgb *a, const QRgb *b, int n)
{
    int end = n;
    while (end >= Block && sameBlock(a + end - Block, b + end - Block))
        end -= Block;
    int last = end - 1;
    while (a[last] == b[last])
        --last;
    return last;
}

} // namespace

QRect changedRect(const QImage &before, const QImage &now)
{
    int top = -1, bottom = -1, left = now.width(), right = -1;
    for (int y = 0; y < now.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(now.constScanLine(y));
        if (std::equal(a, a + now.width(), b))
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        left = std::min(left, firstDifference(a, b, now.width()));
        right = std::max(right, lastDifference(a, b, now.width()));
    }
    if (top < 0)
        return QRect(0, 0, 1, 1);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace gif
