#include "gif/encoder.h"

#include "gif/framediff.h"
#include "gif/palette.h"
#include "gif/stream.h"
#include "model/view.h"
#include "toolkit/paintingthread.h"

#include <gif_lib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

// The frames of a cycle, prepared (painted, compared, mapped) on a thread
// of their own while the ones before are compressed and written.
using namespace gif;

namespace {

// Frames whose colours make the file's palette, as many as fit this many
// pixels (the palette is chosen from all of them at once). Sixteen frames of
// a cycle at the design size hold nearly every colour its edges take.
constexpr int SampledFrames = 16;
constexpr qsizetype SampledPixels = 16 * qsizetype(DesignPanelSize.width()) * DesignPanelSize.height();

int writeToFile(GifFileType *gif, const GifByteType *bytes, int length)
{
    auto *out = static_cast<QIODevice *>(gif->UserData);
    return static_cast<int>(out->write(reinterpret_cast<const char *>(bytes), length));
}

// A frame as the writer compares and maps it; an image that could not be
// had is memory that could not be had.
QImage rgbFrame(const QImage &image)
{
    QImage frame = image.convertToFormat(QImage::Format_RGB32);
    if (frame.isNull())
        throw std::bad_alloc();
    return frame;
}

void addCounts(QHash<QRgb, int> &counts, const QHash<QRgb, int> &more)
{
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        counts[it.key()] += it.value();
}

// The colours of frames from all over the cycle, counted together. A second
// thread paints and counts every other frame, while there is no writing yet
// to share the cores with.
QHash<QRgb, int> sampleCounts(const QImage &first, int count, const FrameSource &frameAt, bool onTwo)
{
    const qsizetype pixels = std::max<qsizetype>(1, qsizetype(first.width()) * first.height());
    const int samples = static_cast<int>(std::clamp<qsizetype>(SampledPixels / pixels, 1, std::min(count, SampledFrames)));
    const auto countSamples = [&](int from, int step) {
        QHash<QRgb, int> counts;
        GlyphCache glyphs;
        for (int k = from; k < samples; k += step) {
            const QImage frame = k == 0 ? first : rgbFrame(frameAt(k * count / samples, glyphs));
            addCounts(counts, colourCounts(frame, frame.rect()));
        }
        return counts;
    };
    std::optional<QHash<QRgb, int>> odd;
    PaintingThread helper; // joined however this returns
    if (onTwo && samples > 1 && std::thread::hardware_concurrency() >= 2) {
        helper = PaintingThread([&] {
            try {
                odd = countSamples(1, 2);
            } catch (...) { // left empty: counted again below
            }
        });
    }
    if (!helper.joinable())
        return countSamples(0, 1);
    QHash<QRgb, int> counts = countSamples(0, 2);
    helper.join();
    addCounts(counts, odd ? *odd : countSamples(1, 2));
    return counts;
}

// A frame ready for the file: its changed rectangle as palette entries, and
// whether it carries its palette (any that is not the file's).
struct PreparedFrame
{
    QRect rect;
    Indexed data;
    bool ownPalette = false;
    bool ok = true;
    bool outOfMemory = false; // why it is not ok, when that is the reason
    // The rectangle compressed already, when the writer was behind.
    std::optional<std::vector<GifByteType>> packed;
};

// Paints the frames in order, finds what changed since the frame before and
// maps it to the palette the frames share. A frame with a colour of its own
// in more than a few pixels gets a palette of its own, which the frames after
// it share (neighbouring frames are much alike).
class FramePreparer
{
public:
    FramePreparer(const FrameSource &frameAt, QImage first, const std::vector<QRgb> &palette)
        : frameAt_(frameAt)
        , previous_(std::move(first))
        , filePalette_(palette)
        , shared_(palette)
    {
    }

    PreparedFrame next(int i)
    {
        const QImage frame = i == 0 ? previous_ : rgbFrame(frameAt_(i, glyphs_));
        PreparedFrame out;
        out.rect = i == 0 ? frame.rect() : changedRect(previous_, frame);
        if (std::optional<std::vector<GifByteType>> mapped = shared_.map(frame, out.rect)) {
            out.data = Indexed{std::move(*mapped), ownColours_};
            out.ownPalette = !ownColours_.empty();
        } else if (std::optional<Indexed> own = indexed(frame, out.rect)) {
            ownColours_ = own->palette;
            shared_ = SharedPalette(ownColours_);
            out.data = std::move(*own);
            out.ownPalette = true;
        } else {
            out.ok = false;
        }
        previous_ = frame;
        return out;
    }

    // Compresses the frame for the writer, which takes it as it is.
    void pack(PreparedFrame &frame) const
    {
        if (frame.ok)
            frame.packed = compressed(frame.data, frame.ownPalette, filePalette_);
    }

private:
    const FrameSource &frameAt_;
    GlyphCache glyphs_; // the frames' own, on whichever thread prepares them
    QImage previous_;
    const std::vector<QRgb> filePalette_;
    SharedPalette shared_;
    std::vector<QRgb> ownColours_; // empty while the file's palette is shared
};

// Prepares the frames on a thread of their own, a few ahead of the writer,
// which compresses the ones before meanwhile: the compression takes about
// as long as comparing and mapping. Without a second core, or when no
// thread starts, each frame is prepared when taken.
class FrameQueue
{
public:
    FrameQueue(FramePreparer &preparer, int count, GifThreads threads)
        : preparer_(preparer)
        , count_(count)
        , pack_(threads.pack)
    {
        if (!threads.prepareAhead || std::thread::hardware_concurrency() < 2)
            return;
        thread_ = PaintingThread([this] { run(); });
    }

    ~FrameQueue()
    {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }

    FrameQueue(const FrameQueue &) = delete;
    FrameQueue &operator=(const FrameQueue &) = delete;

    // Frames are taken in order, each once.
    PreparedFrame take(int i)
    {
        if (!thread_.joinable())
            return preparer_.next(i);
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !ready_.empty(); });
        PreparedFrame frame = std::move(ready_.front());
        ready_.pop_front();
        lock.unlock();
        changed_.notify_all();
        return frame;
    }

private:
    // Frames waiting for the writer: each holds its rectangle's entries.
    static constexpr std::size_t Ahead = 8;
    // With this many waiting, the writer is behind, and the preparing thread
    // compresses the next frame too.
    static constexpr std::size_t Behind = 3;

    void run()
    {
        for (int i = 0; i < count_; ++i) {
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [this] { return stop_ || ready_.size() < Ahead; });
                if (stop_)
                    return;
            }
            PreparedFrame frame;
            try {
                frame = preparer_.next(i);
                bool behind = false;
                {
                    const std::lock_guard lock(mutex_);
                    behind = pack_ == GifThreads::Pack::Always
                             || (pack_ == GifThreads::Pack::WhenBehind && ready_.size() >= Behind);
                }
                if (behind)
                    preparer_.pack(frame);
            } catch (const std::bad_alloc &) {
                frame.ok = false;
                frame.outOfMemory = true;
            } catch (...) {
                frame.ok = false;
            }
            const bool failed = !frame.ok;
            {
                const std::lock_guard lock(mutex_);
                ready_.push_back(std::move(frame));
            }
            changed_.notify_all();
            if (failed)
                return;
        }
    }

    FramePreparer &preparer_;
    const int count_;
    const GifThreads::Pack pack_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<PreparedFrame> ready_;
    bool stop_ = false;
    PaintingThread thread_;
};

} // namespace

bool zedazudEncodeAnimation(QIODevice &out, int count, const FrameSource &frameAt, int delayMs,
                            const AnimationProgress &progress, const GifThreads &threads, bool &cancelled)
{
    GlyphCache glyphs;
    QImage first = rgbFrame(frameAt(0, glyphs));
    int code = 0;
    GifFileType *gif = EGifOpen(&out, writeToFile, &code);
    if (!gif) {
        if (code == E_GIF_ERR_NOT_ENOUGH_MEM)
            throw std::bad_alloc();
        return false;
    }
    const auto close = [&] {
        int closing = 0;
        return EGifCloseFile(gif, &closing) == GIF_OK;
    };
    bool written = false;
    try {
        EGifSetGifVersion(gif, true);
        // The file's palette holds the colours of frames spread over the whole cycle.
        const std::optional<std::vector<QRgb>> sampled =
            paletteOf(sampleCounts(first, count, frameAt, threads.sampleOnTwo));
        ColorMapObject *global = sampled ? colourMap(*sampled) : nullptr;
        written = global && EGifPutScreenDesc(gif, first.width(), first.height(), 8, 0, global) == GIF_OK
                  && putLoopForever(gif);
        if (global)
            GifFreeMapObject(global);
        if (written) {
            FramePreparer preparer(frameAt, std::move(first), *sampled); // held no longer than the frame after it
            FrameQueue frames(preparer, count, threads);
            for (int i = 0; written && i < count; ++i) {
                const PreparedFrame frame = frames.take(i);
                if (frame.outOfMemory)
                    throw std::bad_alloc();
                written = frame.ok
                          && putFrame(gif, frame.rect, frame.data, delayMs, frame.ownPalette, *sampled, frame.packed);
                if (written && progress && !progress(i + 1, count)) {
                    cancelled = true;
                    written = false;
                }
            }
        }
    } catch (...) {
        close();
        throw;
    }
    return close() && written;
}
