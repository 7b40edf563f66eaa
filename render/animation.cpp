#include "render/animation.h"

#include "toolkit/commitfile.h"

#include <QHash>

#include <gif_lib.h>
#include <libimagequant.h>

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <deque>
#include <memory>
#include <new>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr int PaletteSize = 256;
// The most frequent colours of a frame that needs a chosen palette are kept
// exactly; libimagequant chooses the rest (for anti-aliased text).
constexpr int KeptColours = 192;
// Frames whose colours make the file's palette, as many as fit this many
// pixels (the palette is chosen from all of them at once). Sixteen frames of
// a cycle at the design size hold nearly every colour its edges take.
constexpr int SampledFrames = 16;
constexpr qsizetype SampledPixels = 16 * 826 * 661;

int writeToFile(GifFileType *gif, const GifByteType *bytes, int length)
{
    auto *file = static_cast<CommitFile *>(gif->UserData);
    return static_cast<int>(file->write(reinterpret_cast<const char *>(bytes), length));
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

// A frame's rectangle as palette indices, row by row, and its palette.
struct Indexed
{
    std::vector<GifByteType> indices;
    std::vector<QRgb> palette;
};

// Pixels compared at once where runs are long: a block the compiler turns
// into a few vector compares, with one branch for all of them.
constexpr int Block = 16;

// Whether a block of pixels all have the colour.
bool blockOf(const QRgb *pixels, QRgb colour)
{
    QRgb differs = 0;
    for (int k = 0; k < Block; ++k)
        differs |= (pixels[k] | 0xFF000000u) ^ colour;
    return differs == 0;
}

// Whether two blocks of pixels are the same.
bool sameBlock(const QRgb *a, const QRgb *b)
{
    QRgb differs = 0;
    for (int k = 0; k < Block; ++k)
        differs |= a[k] ^ b[k];
    return differs == 0;
}

// One past the last pixel of the run of one colour that starts at x, up to
// right; most of a frame is such runs.
int runEnd(const QRgb *line, int x, int right)
{
    const QRgb colour = line[x] | 0xFF000000u;
    for (++x; x + Block - 1 <= right && blockOf(line + x, colour); x += Block) {
    }
    while (x <= right && (line[x] | 0xFF000000u) == colour)
        ++x;
    return x;
}

// Every colour of the rectangle by how often it occurs, a run at a time.
QHash<QRgb, int> colourCounts(const QImage &image, const QRect &rect)
{
    QHash<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = rect.left(); x <= rect.right();) {
            const int end = runEnd(line, x, rect.right());
            counts[line[x] | 0xFF000000u] += end - x;
            x = end;
        }
    }
    return counts;
}

// The colours, most frequent first, and of equal counts the smaller value
// first: the same frames give the same file.
std::vector<QRgb> byFrequency(const QHash<QRgb, int> &counts)
{
    std::vector<std::pair<int, QRgb>> byCount;
    byCount.reserve(static_cast<std::size_t>(counts.size()));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.emplace_back(it.value(), it.key());
    std::sort(byCount.begin(), byCount.end(),
              [](const auto &a, const auto &b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
    std::vector<QRgb> colours;
    colours.reserve(byCount.size());
    for (const auto &[count, colour] : byCount)
        colours.push_back(colour);
    return colours;
}

// libimagequant's objects, freed when they go out of scope.
struct LiqFree
{
    void operator()(liq_attr *attr) const { liq_attr_destroy(attr); }
    void operator()(liq_result *result) const { liq_result_destroy(result); }
    void operator()(liq_histogram *histogram) const { liq_histogram_destroy(histogram); }
};
template <class T>
using LiqPtr = std::unique_ptr<T, LiqFree>;

liq_color liqColour(QRgb rgb)
{
    return liq_color{static_cast<unsigned char>(qRed(rgb)), static_cast<unsigned char>(qGreen(rgb)),
                     static_cast<unsigned char>(qBlue(rgb)), 255};
}

// A palette of PaletteSize colours chosen by libimagequant from the counts,
// keeping the most frequent colours (the figure's own) exactly.
std::optional<std::vector<QRgb>> chosenPalette(const QHash<QRgb, int> &counts)
{
    const std::vector<QRgb> frequent = byFrequency(counts);
    const LiqPtr<liq_attr> attr(liq_attr_create());
    liq_set_max_colors(attr.get(), PaletteSize);
    liq_set_speed(attr.get(), 10); // most colours are kept as they are: the quickest search is enough
    const LiqPtr<liq_histogram> histogram(liq_histogram_create(attr.get()));
    // Every colour counts once: the entries libimagequant chooses serve the
    // rare colours of anti-aliased edges, each of which should find one near
    // it, however few its pixels.
    std::vector<liq_histogram_entry> entries;
    entries.reserve(frequent.size());
    for (const QRgb colour : frequent)
        entries.push_back({liqColour(colour), 1});
    if (!histogram
        || liq_histogram_add_colors(histogram.get(), attr.get(), entries.data(), static_cast<int>(entries.size()), 0)
               != LIQ_OK)
        return std::nullopt;
    for (std::size_t i = 0; i < frequent.size() && i < KeptColours; ++i)
        liq_histogram_add_fixed_color(histogram.get(), liqColour(frequent[i]), 0);
    liq_result *raw = nullptr;
    if (liq_histogram_quantize(histogram.get(), attr.get(), &raw) != LIQ_OK)
        return std::nullopt;
    const LiqPtr<liq_result> result(raw);
    const liq_palette *palette = liq_get_palette(result.get());
    std::vector<QRgb> colours;
    for (unsigned i = 0; i < palette->count; ++i)
        colours.push_back(qRgb(palette->entries[i].r, palette->entries[i].g, palette->entries[i].b));
    return colours;
}

// The colours counted, or libimagequant's choice of them when they are more
// than a palette holds.
std::optional<std::vector<QRgb>> paletteOf(const QHash<QRgb, int> &counts)
{
    if (counts.size() <= PaletteSize)
        return byFrequency(counts);
    return chosenPalette(counts);
}

// Colours to palette entries: a colour the palette holds maps to itself,
// any other to its nearest entry, each looked up once.
class SharedPalette
{
public:
    explicit SharedPalette(const std::vector<QRgb> &palette)
        : palette_(palette)
    {
        for (std::size_t i = 0; i < palette.size(); ++i)
            entries_.insert(palette[i] | 0xFF000000u, Entry{static_cast<GifByteType>(i), 0});
    }

    // The rectangle as entries of the palette, for a frame that shares it;
    // none when a colour the palette lacks covers more than a few pixels (a
    // colour of the figure, which must stay exact) or has no near entry.
    std::optional<std::vector<GifByteType>> map(const QImage &image, const QRect &rect)
    {
        return mapped(image, rect, true);
    }

    // The rectangle as entries of its own palette: every colour takes its
    // nearest entry.
    std::vector<GifByteType> mapNearest(const QImage &image, const QRect &rect)
    {
        return *mapped(image, rect, false);
    }

private:
    // Anti-aliased text may take a near colour; more pixels than this of one
    // missing colour are a shape's.
    static constexpr int MissingAllowed = 48;
    // How far (squared, in RGB) a missing colour may lie from its entry.
    static constexpr int NearEnough = 32 * 32 * 3;

    struct Entry
    {
        GifByteType index;
        int distance; // squared, in RGB; 0 only for a colour the palette holds
    };

    std::optional<std::vector<GifByteType>> mapped(const QImage &image, const QRect &rect, bool strict)
    {
        std::vector<GifByteType> indices(static_cast<std::size_t>(rect.width()) * rect.height());
        GifByteType *out = indices.data();
        QHash<QRgb, int> missing;
        QRgb last = 0; // no colour yet: every colour is opaque
        Entry entry{0, 0};
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = rect.left(); x <= rect.right();) {
                const QRgb colour = line[x] | 0xFF000000u;
                const int end = runEnd(line, x, rect.right());
                if (colour != last) {
                    last = colour;
                    entry = cachedEntryFor(colour);
                }
                if (strict && entry.distance > 0
                    && (entry.distance > NearEnough || (missing[colour] += end - x) > MissingAllowed))
                    return std::nullopt;
                out = std::fill_n(out, end - x, entry.index);
                x = end;
            }
        }
        return indices;
    }

    // A frame's runs change colour often, between few colours: a small
    // table in front of the hash answers most of them.
    Entry cachedEntryFor(QRgb colour)
    {
        Recent &slot = recent_[(colour * 0x9E3779B1u) >> (32 - RecentBits)];
        if (slot.colour != colour)
            slot = Recent{colour, entryFor(colour)};
        return slot.entry;
    }

    Entry entryFor(QRgb colour)
    {
        const auto found = entries_.constFind(colour);
        if (found != entries_.cend())
            return found.value();
        Entry nearest{0, INT_MAX};
        for (std::size_t i = 0; i < palette_.size(); ++i) {
            const int dr = qRed(colour) - qRed(palette_[i]), dg = qGreen(colour) - qGreen(palette_[i]);
            const int db = qBlue(colour) - qBlue(palette_[i]);
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < nearest.distance)
                nearest = Entry{static_cast<GifByteType>(i), distance};
        }
        entries_.insert(colour, nearest);
        return nearest;
    }

    static constexpr int RecentBits = 10;
    struct Recent
    {
        QRgb colour = 0; // no colour looked up: every colour is opaque
        Entry entry{0, 0};
    };

    std::vector<QRgb> palette_;
    QHash<QRgb, Entry> entries_;
    std::vector<Recent> recent_ = std::vector<Recent>(std::size_t(1) << RecentBits);
};

// A frame's rectangle with a palette of its own: its colours, or
// libimagequant's choice of them, each pixel at its nearest entry.
std::optional<Indexed> indexed(const QImage &image, const QRect &rect)
{
    std::optional<std::vector<QRgb>> palette = paletteOf(colourCounts(image, rect));
    if (!palette)
        return std::nullopt;
    SharedPalette entries(*palette);
    return Indexed{entries.mapNearest(image, rect), std::move(*palette)};
}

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

// The smallest rectangle holding every pixel in which the two frames differ;
// a single pixel where they are equal, as every frame needs an image.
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

void addCounts(QHash<QRgb, int> &counts, const QHash<QRgb, int> &more)
{
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        counts[it.key()] += it.value();
}

// The colours of frames from all over the cycle, counted together. A second
// thread paints and counts every other frame, while there is no writing yet
// to share the cores with.
QHash<QRgb, int> sampleCounts(const QImage &first, int count, const std::function<QImage(int)> &frameAt)
{
    const qsizetype pixels = std::max<qsizetype>(1, qsizetype(first.width()) * first.height());
    const int samples = static_cast<int>(std::clamp<qsizetype>(SampledPixels / pixels, 1, std::min(count, SampledFrames)));
    const auto countSamples = [&](int from, int step) {
        QHash<QRgb, int> counts;
        for (int k = from; k < samples; k += step) {
            const QImage frame = k == 0 ? first : rgbFrame(frameAt(k * count / samples));
            addCounts(counts, colourCounts(frame, frame.rect()));
        }
        return counts;
    };
    std::optional<QHash<QRgb, int>> odd;
    std::jthread helper; // joined however this returns
    if (samples > 1 && std::thread::hardware_concurrency() >= 2) {
        try {
            helper = std::jthread([&] {
                try {
                    odd = countSamples(1, 2);
                } catch (...) { // left empty: counted again below
                }
            });
        } catch (const std::system_error &) {
        }
    }
    if (!helper.joinable())
        return countSamples(0, 1);
    QHash<QRgb, int> counts = countSamples(0, 2);
    helper.join();
    addCounts(counts, odd ? *odd : countSamples(1, 2));
    return counts;
}

// GIF colour maps hold a power of two of entries.
ColorMapObject *colourMap(const std::vector<QRgb> &palette)
{
    int size = 2;
    while (size < static_cast<int>(palette.size()))
        size *= 2;
    std::vector<GifColorType> colours(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < palette.size(); ++i)
        colours[i] = GifColorType{static_cast<GifByteType>(qRed(palette[i])),
                                  static_cast<GifByteType>(qGreen(palette[i])),
                                  static_cast<GifByteType>(qBlue(palette[i]))};
    return GifMakeMapObject(size, colours.data());
}

// The application extension that makes viewers loop the animation for ever.
bool putLoopForever(GifFileType *gif)
{
    const GifByteType name[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    const GifByteType endless[] = {1, 0, 0}; // loop count 0: for ever
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
           && EGifPutExtensionBlock(gif, sizeof name, name) == GIF_OK
           && EGifPutExtensionBlock(gif, sizeof endless, endless) == GIF_OK
           && EGifPutExtensionTrailer(gif) == GIF_OK;
}

// The image descriptor of the rectangle, with the frame's palette when it
// carries its own.
bool putImageDesc(GifFileType *gif, const QRect &rect, const Indexed &frame, bool ownPalette)
{
    ColorMapObject *map = ownPalette ? colourMap(frame.palette) : nullptr;
    const bool described = (map || !ownPalette)
                           && EGifPutImageDesc(gif, rect.left(), rect.top(), rect.width(), rect.height(), false, map)
                                  == GIF_OK;
    if (map)
        GifFreeMapObject(map);
    return described;
}

// The rectangle's rows, compressed by giflib as they go.
bool putRows(GifFileType *gif, const QRect &rect, const Indexed &frame)
{
    for (int y = 0; y < rect.height(); ++y) {
        auto *row = const_cast<GifByteType *>(frame.indices.data()) + static_cast<std::size_t>(y) * rect.width();
        if (EGifPutLine(gif, row, rect.width()) != GIF_OK)
            return false;
    }
    return true;
}

// giflib's output kept in memory while capturing.
struct Capture
{
    std::vector<GifByteType> bytes;
    bool on = false;
};

int writeToCapture(GifFileType *gif, const GifByteType *bytes, int length)
{
    auto *capture = static_cast<Capture *>(gif->UserData);
    if (capture->on)
        capture->bytes.insert(capture->bytes.end(), bytes, bytes + length);
    return length;
}

// The frame's rectangle compressed by giflib as it would be in the file:
// the data sub-blocks after the image descriptor's code size, and their
// terminator. The code size follows from the palette, which is the same.
std::optional<std::vector<GifByteType>> compressed(const QRect &rect, const Indexed &frame, bool ownPalette,
                                                   const std::vector<QRgb> &filePalette)
{
    Capture capture;
    int code = 0;
    GifFileType *gif = EGifOpen(&capture, writeToCapture, &code);
    if (!gif)
        return std::nullopt;
    ColorMapObject *global = colourMap(filePalette);
    bool ok = global && EGifPutScreenDesc(gif, rect.width(), rect.height(), 8, 0, global) == GIF_OK
              && putImageDesc(gif, QRect(QPoint(0, 0), rect.size()), frame, ownPalette);
    capture.on = true;
    ok = ok && putRows(gif, rect, frame);
    capture.on = false;
    if (global)
        GifFreeMapObject(global);
    int closing = 0;
    EGifCloseFile(gif, &closing);
    if (!ok)
        return std::nullopt;
    return std::move(capture.bytes);
}

// Writes sub-blocks that compressed() made, up to and with their terminator.
bool putCompressed(GifFileType *gif, const std::vector<GifByteType> &blocks)
{
    for (std::size_t at = 0; at < blocks.size(); at += blocks[at] + std::size_t(1)) {
        if (blocks[at] == 0)
            return EGifPutCodeNext(gif, nullptr) == GIF_OK;
        if (at + blocks[at] >= blocks.size() || EGifPutCodeNext(gif, &blocks[at]) != GIF_OK)
            return false;
    }
    return false;
}

// A frame's rectangle with its own palette, or none for the shared one;
// compressed already when packed holds its sub-blocks.
bool putFrame(GifFileType *gif, const QRect &rect, const Indexed &frame, int delayMs, bool ownPalette,
              const std::optional<std::vector<GifByteType>> &packed)
{
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT; // the next frame draws over this one
    control.DelayTime = (delayMs + 5) / 10;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK
        || !putImageDesc(gif, rect, frame, ownPalette))
        return false;
    return packed ? putCompressed(gif, *packed) : putRows(gif, rect, frame);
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
    FramePreparer(const std::function<QImage(int)> &frameAt, QImage first, const std::vector<QRgb> &palette)
        : frameAt_(frameAt)
        , previous_(std::move(first))
        , filePalette_(palette)
        , shared_(palette)
    {
    }

    PreparedFrame next(int i)
    {
        const QImage frame = i == 0 ? previous_ : rgbFrame(frameAt_(i));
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
            frame.packed = compressed(frame.rect, frame.data, frame.ownPalette, filePalette_);
    }

private:
    const std::function<QImage(int)> &frameAt_;
    QImage previous_;
    const std::vector<QRgb> filePalette_;
    SharedPalette shared_;
    std::vector<QRgb> ownColours_; // empty while the file's palette is shared
};

// Prepares the frames on a thread of their own, a few ahead of the writer,
// which compresses the ones before meanwhile: giflib's compression takes
// about as long as painting, comparing and mapping together. Without a
// second core, or when no thread starts, each frame is prepared when taken.
class FrameQueue
{
public:
    FrameQueue(FramePreparer &preparer, int count)
        : preparer_(preparer)
        , count_(count)
    {
        if (std::thread::hardware_concurrency() < 2)
            return;
        try {
            thread_ = std::thread([this] { run(); });
        } catch (const std::system_error &) {
        }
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
                    behind = ready_.size() >= Behind;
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
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<PreparedFrame> ready_;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace

namespace {

// The whole cycle into the open file; false when giflib or a frame failed
// (the file may know the system's reason already).
bool encodeAnimation(CommitFile &file, int count, const std::function<QImage(int)> &frameAt, int delayMs,
                     const AnimationProgress &progress, bool &cancelled)
{
    QImage first = rgbFrame(frameAt(0));
    int code = 0;
    GifFileType *gif = EGifOpen(&file, writeToFile, &code);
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
        const std::optional<std::vector<QRgb>> sampled = paletteOf(sampleCounts(first, count, frameAt));
        ColorMapObject *global = sampled ? colourMap(*sampled) : nullptr;
        written = global && EGifPutScreenDesc(gif, first.width(), first.height(), 8, 0, global) == GIF_OK
                  && putLoopForever(gif);
        if (global)
            GifFreeMapObject(global);
        if (written) {
            FramePreparer preparer(frameAt, std::move(first), *sampled); // held no longer than the frame after it
            FrameQueue frames(preparer, count);
            for (int i = 0; written && i < count; ++i) {
                const PreparedFrame frame = frames.take(i);
                if (frame.outOfMemory)
                    throw std::bad_alloc();
                written = frame.ok && putFrame(gif, frame.rect, frame.data, delayMs, frame.ownPalette, frame.packed);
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

} // namespace

bool writeAnimation(const QString &path, int count, const std::function<QImage(int)> &frameAt, int delayMs,
                    QString *error, const AnimationProgress &progress)
{
    CommitFile file(path);
    bool cancelled = false;
    if (count < 1)
        file.fail(QStringLiteral("Eine Animation braucht mindestens ein Bild."));
    else if (file.create()) {
        try {
            if (!encodeAnimation(file, count, frameAt, delayMs, progress, cancelled))
                file.fail(QStringLiteral("Die Bilder lassen sich nicht als GIF kodieren."));
        } catch (const std::bad_alloc &) {
            file.fail(outOfMemoryReason());
        }
        if (cancelled) {
            file.discard();
            if (error)
                error->clear();
            return false;
        }
        if (file.commit())
            return true;
    }
    if (error)
        *error = file.errorText();
    return false;
}
