#pragma once

#include "gif/encoder.h"
#include "toolkit/commitfile.h"

#include <QString>

// Writes count frames as a GIF into the file at path, as the GIF module
// encodes them (zedazudEncodeAnimation). The file is written beside its
// target and renamed into place: a failure or a cancel leaves no partial
// file. On failure returns false with a German message naming the path and
// the reason (a full disk, too little memory, the GIF module missing …).
WriteResult writeAnimation(const QString &path, int count, const FrameSource &frameAt, int delayMs,
                           const AnimationProgress &progress = {}, GifThreads threads = {});
