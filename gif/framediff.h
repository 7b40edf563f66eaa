#pragma once

#include <QImage>
#include <QRect>

namespace gif {

// The smallest rectangle holding every pixel in which the two frames differ;
// a single pixel where they are equal, as every frame needs an image.
QRect changedRect(const QImage &before, const QImage &now);

} // namespace gif
