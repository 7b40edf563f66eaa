/*
 * Keeps one image across paints and swaps it only when the size or ratio changes, so glyphs and
 * the record of clear rows carry over from paint to paint.
 */
#include "toolkit/paintbuffer.h"

#include "toolkit/paintbox.h"

void PaintBuffer::paint(QSize size, qreal ratio, const std::function<void(Canvas &)> &draw)
{
    if (image_.size() != size * ratio || image_.devicePixelRatio() != ratio) {
        image_ = QImage(size * ratio, QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
        // The record describes the old image's rows; emptied, it makes the next paint clear every
        // row.
        clearRows_.reset();
    }
    Canvas canvas(&image_, &glyphs_, tricks_);
    canvas.trackClearRows(&clearRows_);
    draw(canvas);
}

void PaintBuffer::showOn(PaintBox &box) const
{
    box.sourceChanged(&clearRows_.unchanged);
}

QImage PaintBuffer::blankOverlay() const
{
    QImage overlay(image_.size(), QImage::Format_ARGB32_Premultiplied);
    overlay.setDevicePixelRatio(image_.devicePixelRatio());
    overlay.fill(Qt::transparent);
    return overlay;
}

void PaintBuffer::release()
{
    image_ = QImage();
    clearRows_.reset();
}
