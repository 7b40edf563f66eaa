#pragma once

#include "toolkit/canvas.h"
#include "toolkit/glyphcache.h"
#include "toolkit/rastertarget.h"

#include <QImage>

#include <functional>

class PaintBox;

// The picture a window draws afresh on every change and a paint box shows:
// an image of the drawing area's size at the screen's pixel ratio, so lines
// and text stay sharp on a high-density screen, together with what the
// canvas's speed tricks keep from one paint to the next (the glyphs drawn,
// the rows the last paint left clear).
class PaintBuffer
{
public:
    explicit PaintBuffer(CanvasTricks tricks = {})
        : tricks_(tricks)
    {
    }

    const QImage &image() const { return image_; }
    // Draws the whole picture anew on a canvas of size logical pixels at
    // ratio; a new size or ratio starts from a new image.
    void paint(QSize size, qreal ratio, const std::function<void(Canvas &)> &draw);
    // Shows the picture just drawn on box: only what changed is repainted.
    void showOn(PaintBox &box) const;
    // A transparent image of the picture's size, to draw over it.
    QImage blankOverlay() const;
    void release();

private:
    QImage image_;
    GlyphCache glyphs_;
    ClearRows clearRows_;
    CanvasTricks tricks_;
};
