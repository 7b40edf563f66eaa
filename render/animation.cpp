/*
 * Writes an animation through the GIF module, which may be missing, and turns each way the run can
 * end into a WriteResult. Too few frames or a missing module are reported before a file is
 * created.
 */
#include "render/animation.h"

#include "toolkit/module.h"

#include <new>

#include <QCoreApplication>

namespace {

// The words of this file, for the translation.
class Animation
{
    Q_DECLARE_TR_FUNCTIONS(Animation)
};

} // namespace

WriteResult writeAnimation(const QString &path, int count, const FrameSource &frameAt, int delayMs,
                           const AnimationProgress &progress, GifThreads threads)
{
    CommitFile file(path);
    bool cancelled = false;
    QString missing;
    const auto encode = ZEDAZUD_MODULE_FUNCTION("gif", zedazudEncodeAnimation, &missing);
    if (count < 1)
        file.fail(Animation::tr("Eine Animation braucht mindestens ein Bild."));
    else if (!encode)
        file.fail(missing);
    else if (file.create()) {
        try {
            if (!encode(file, count, frameAt, delayMs, progress, threads, cancelled))
                file.fail(Animation::tr("Die Bilder lassen sich nicht als GIF kodieren."));
        } catch (const std::bad_alloc &) {
            file.fail(outOfMemoryReason());
        }
        // Asked before commit and after the errors noted above, so a cancelled run counts as
        // cancelled even when encode returned false.
        if (cancelled) {
            file.discard();
            return {WriteResult::End::Cancelled, {}};
        }
        if (file.commit())
            return {};
    }
    return WriteResult::failed(file.errorText());
}
