#pragma once

#include <QImage>
#include <QString>

#include <functional>

// Where a long write stands: frames done of all; returning false cancels it.
using AnimationProgress = std::function<bool(int done, int total)>;

// Writes count frames (frameAt(i), all of one size) as a GIF that loops for
// ever, each shown delayMs milliseconds (kept in hundredths of a second, the
// format's unit). Every frame after the first stores only the rectangle that
// changed. A frame of up to 256 colours keeps them all; above, libimagequant
// chooses the palette, with the frame's most frequent colours (the figure's
// own) kept exactly and no dithering. The file is written beside its target
// and renamed into place: a failure or a cancel leaves no partial file. On
// failure returns false with a German message naming the path and the
// reason (a full disk, too little memory …); a cancel returns
// false with an empty message. frameAt is called from threads of the
// writer's own, at times from two at once: it must not change shared state.
bool writeAnimation(const QString &path, int count, const std::function<QImage(int)> &frameAt, int delayMs,
                    QString *error, const AnimationProgress &progress = {});
