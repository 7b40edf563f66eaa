#include "toolkit/rastertarget.h"

#include "toolkit/pixels.h"

RasterTarget::RasterTarget(QImage &image, bool vectorPixels, bool deferredClearing)
    : image_(image)
    , bits_(image.bits())
    , bytesPerLine_(image.bytesPerLine())
    , bounds_(image.rect())
    , vectorPixels_(vectorPixels)
    , deferredClearing_(deferredClearing)
{
}

void RasterTarget::clearWhole(QRgb pixel)
{
    pending_.assign(static_cast<std::size_t>(image_.height()), Row::ToClear);
    pendingLeft_ = image_.height();
    pendingPixel_ = pixel;
    clearedWhole_ = deferredClearing_;
    if (!deferredClearing_) {
        clearPendingRows();
        return; // nothing known then of which rows stay clear
    }
    const ClearRows *last = clearRows_;
    if (last && last->describes(imageSerial(), pixel, pending_.size())) {
        for (std::size_t y = 0; y < pending_.size(); ++y)
            pending_[y] = last->clear[y] ? Row::AlreadyClear : Row::ToClear;
    }
}

void RasterTarget::finish()
{
    recordClearRows();
    clearPendingRows();
}

// Which image this is: the serial part of its cache key, which stays while
// the same pixels are written to (every access to them counts up the rest).
qint64 RasterTarget::imageSerial() const
{
    return image_.cacheKey() >> 32;
}

// Rows this paint did not draw on hold the clearing colour; those that did
// so before it as well are unchanged. Without a clearing of the whole image
// nothing is known.
void RasterTarget::recordClearRows()
{
    if (!clearRows_)
        return;
    if (!clearedWhole_) {
        clearRows_->reset();
        return;
    }
    ClearRows &rows = *clearRows_;
    const bool known = rows.describes(imageSerial(), pendingPixel_, pending_.size());
    rows.unchanged.assign(pending_.size(), 0);
    rows.clear.resize(pending_.size());
    for (std::size_t y = 0; y < pending_.size(); ++y) {
        const bool clear = pending_[y] != Row::Drawn;
        rows.unchanged[y] = known && clear && rows.clear[y];
        rows.clear[y] = clear;
    }
    rows.pixel = pendingPixel_;
    rows.image = imageSerial();
}

void RasterTarget::takeRowAsIs(int y)
{
    pending_[y] = Row::Drawn;
    --pendingLeft_;
}

void RasterTarget::clearRow(int y)
{
    const bool alreadyClear = pending_[y] == Row::AlreadyClear;
    takeRowAsIs(y);
    if (!alreadyClear)
        pixels::fill(row(y), image_.width(), pendingPixel_, vectorPixels_);
}

void RasterTarget::clearPendingRows()
{
    for (int y = 0; pendingLeft_ > 0 && y < int(pending_.size()); ++y)
        clearRowIfPending(y);
}

// A run already inside the clip.
void RasterTarget::fillRun(int y, int x1, int x2, QRgb color)
{
    if (isPending(y)) {
        if (x1 == 0 && x2 == image_.width() - 1)
            takeRowAsIs(y); // the run covers the row: no clearing first
        else
            clearRow(y);
    }
    QRgb *line = row(y);
    const QRgb pixel = 0xFF000000u | color;
    // Most runs of an outline are a pixel or two: no call for those.
    if (x2 - x1 < 8) {
        for (int x = x1; x <= x2; ++x)
            line[x] = pixel;
        return;
    }
    pixels::fill(line + x1, x2 - x1 + 1, pixel, vectorPixels_);
}

// Every pixel of the box goes through the same blend, so no coverage leaves
// a pixel exactly as it was and full coverage gives the colour exactly.
void RasterTarget::blendCoverage(int x, int y, int width, int height, const uchar *coverage, QRgb color)
{
    const int from = std::max(0, bounds_.left() - x);
    const int to = std::min(width, bounds_.left() + bounds_.width() - x);
    const int firstRow = std::max(0, bounds_.top() - y);
    const int lastRow = std::min(height, bounds_.top() + bounds_.height() - y);
    if (from >= to)
        return;
    for (int r = firstRow; r < lastRow; ++r) {
        clearRowIfPending(y + r);
        const uchar *alpha = coverage + static_cast<std::size_t>(r) * width;
        pixels::blend(row(y + r) + x + from, alpha + from, to - from, color, vectorPixels_);
    }
}
