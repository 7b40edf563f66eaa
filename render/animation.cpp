#include "render/animation.h"

#include <QHash>
#include <QSaveFile>

#include <gif_lib.h>
#include <libimagequant.h>

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <deque>
#include <memory>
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
// pixels (the palette is chosen from all of them at once).
constexpr int SampledFrames = 8;
constexpr qsizetype SampledPixels = 8 * 826 * 661;

QString failure(const QString &path, const QString &reason)
{
    return QStringLiteral("cannot write %1: %2").arg(path, reason);
}

int writeToFile(GifFileType *gif, const GifByteType *bytes, int length)
{
    auto *file = static_cast<QSaveFile *>(gif->UserData);
    return static_cast<int>(file->write(reinterpret_cast<const char *>(bytes), length));
}

// A frame's rectangle as palette indices, row by row, and its palette.
struct Indexed
{
    std::vector<GifByteType> indices;
    std::vector<QRgb> palette;
};

// One past the last pixel of the run of one colour that starts at x, up to
// right; most of a frame is such runs.
int runEnd(const QRgb *line, int x, int right)
{
    const QRgb colour = line[x] | 0xFF000000u;
    while (++x <= right && (line[x] | 0xFF000000u) == colour) {
    }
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

Indexed exactColours(const QImage &image, const QRect &rect, const QHash<QRgb, int> &counts)
{
    Indexed out;
    out.palette = byFrequency(counts);
    QHash<QRgb, GifByteType> index;
    for (std::size_t i = 0; i < out.palette.size(); ++i)
        index.insert(out.palette[i], static_cast<GifByteType>(i));
    out.indices.reserve(static_cast<std::size_t>(rect.width()) * rect.height());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x)
            out.indices.push_back(index.value(line[x] | 0xFF000000u));
    }
    return out;
}

// libimagequant's objects, freed when they go out of scope.
struct LiqFree
{
    void operator()(liq_attr *attr) const { liq_attr_destroy(attr); }
    void operator()(liq_image *image) const { liq_image_destroy(image); }
    void operator()(liq_result *result) const { liq_result_destroy(result); }
};
template <class T>
using LiqPtr = std::unique_ptr<T, LiqFree>;

liq_color liqColour(QRgb rgb)
{
    return liq_color{static_cast<unsigned char>(qRed(rgb)), static_cast<unsigned char>(qGreen(rgb)),
                     static_cast<unsigned char>(qBlue(rgb)), 255};
}

// A palette chosen by libimagequant, keeping the most frequent colours
// exactly; with the rectangle as its entries when remap is set.
std::optional<Indexed> chosenColours(const QImage &image, const QRect &rect, const QHash<QRgb, int> &counts,
                                     bool remap = true)
{
    const std::vector<QRgb> frequent = byFrequency(counts);
    std::vector<unsigned char> rgba;
    rgba.reserve(static_cast<std::size_t>(rect.width()) * rect.height() * 4);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const liq_color c = liqColour(line[x]);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    const LiqPtr<liq_attr> attr(liq_attr_create());
    liq_set_max_colors(attr.get(), PaletteSize);
    liq_set_speed(attr.get(), 10); // most colours are kept as they are: the quickest search is enough
    const LiqPtr<liq_image> input(liq_image_create_rgba(attr.get(), rgba.data(), rect.width(), rect.height(), 0));
    if (!input)
        return std::nullopt;
    for (std::size_t i = 0; i < frequent.size() && i < KeptColours; ++i)
        liq_image_add_fixed_color(input.get(), liqColour(frequent[i]));
    liq_result *raw = nullptr;
    if (liq_image_quantize(input.get(), attr.get(), &raw) != LIQ_OK)
        return std::nullopt;
    const LiqPtr<liq_result> result(raw);
    liq_set_dithering_level(result.get(), 0);
    Indexed out;
    if (remap) {
        out.indices.resize(static_cast<std::size_t>(rect.width()) * rect.height());
        if (liq_write_remapped_image(result.get(), input.get(), out.indices.data(), out.indices.size()) != LIQ_OK)
            return std::nullopt;
    }
    const liq_palette *palette = liq_get_palette(result.get());
    for (unsigned i = 0; i < palette->count; ++i)
        out.palette.push_back(qRgb(palette->entries[i].r, palette->entries[i].g, palette->entries[i].b));
    return out;
}

std::optional<Indexed> indexed(const QImage &image, const QRect &rect)
{
    const QHash<QRgb, int> counts = colourCounts(image, rect);
    if (counts.size() <= PaletteSize)
        return exactColours(image, rect, counts);
    return chosenColours(image, rect, counts);
}

// The palette of frames from all over the cycle: their colours, or
// libimagequant's choice of them.
std::optional<std::vector<QRgb>> paletteOf(const QImage &sample)
{
    const QHash<QRgb, int> counts = colourCounts(sample, sample.rect());
    if (counts.size() <= PaletteSize)
        return byFrequency(counts);
    if (std::optional<Indexed> chosen = chosenColours(sample, sample.rect(), counts, false))
        return std::move(chosen->palette);
    return std::nullopt;
}

// Colours to palette entries for the frames that share the first frame's
// palette: a colour the palette holds maps to itself, any other to its
// nearest entry, each looked up once.
class SharedPalette
{
public:
    explicit SharedPalette(const std::vector<QRgb> &palette)
        : palette_(palette)
    {
        for (std::size_t i = 0; i < palette.size(); ++i)
            exact_.insert(palette[i] | 0xFF000000u, static_cast<GifByteType>(i));
    }

    // The rectangle as entries of the palette; none when a colour the
    // palette lacks covers more than a few pixels (a colour of the figure,
    // which must stay exact) or has no near entry.
    std::optional<std::vector<GifByteType>> map(const QImage &image, const QRect &rect)
    {
        std::vector<GifByteType> indices(static_cast<std::size_t>(rect.width()) * rect.height());
        GifByteType *out = indices.data();
        QHash<QRgb, int> missing;
        QRgb last = 0;
        GifByteType lastIndex = 0;
        bool lastExact = true, any = false;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = rect.left(); x <= rect.right();) {
                const QRgb colour = line[x] | 0xFF000000u;
                const int end = runEnd(line, x, rect.right());
                if (!any || colour != last) {
                    any = true;
                    last = colour;
                    if (!lookUp(colour, lastIndex, lastExact))
                        return std::nullopt;
                }
                if (!lastExact && (missing[colour] += end - x) > MissingAllowed)
                    return std::nullopt;
                out = std::fill_n(out, end - x, lastIndex);
                x = end;
            }
        }
        return indices;
    }

private:
    // Anti-aliased text may take a near colour; more pixels than this of one
    // missing colour are a shape's.
    static constexpr int MissingAllowed = 48;
    // How far (squared, in RGB) a missing colour may lie from its entry.
    static constexpr int NearEnough = 32 * 32 * 3;

    // False when the palette holds nothing near the colour.
    bool lookUp(QRgb colour, GifByteType &index, bool &exact)
    {
        const auto found = exact_.constFind(colour);
        if (found != exact_.cend()) {
            index = found.value();
            exact = true;
            return true;
        }
        exact = false;
        const auto near = nearest_.constFind(colour);
        if (near != nearest_.cend()) {
            index = near.value();
            return true;
        }
        int best = INT_MAX;
        for (std::size_t i = 0; i < palette_.size(); ++i) {
            const int dr = qRed(colour) - qRed(palette_[i]), dg = qGreen(colour) - qGreen(palette_[i]);
            const int db = qBlue(colour) - qBlue(palette_[i]);
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < best) {
                best = distance;
                index = static_cast<GifByteType>(i);
            }
        }
        if (best > NearEnough)
            return false;
        nearest_.insert(colour, index);
        return true;
    }

    std::vector<QRgb> palette_;
    QHash<QRgb, GifByteType> exact_;
    QHash<QRgb, GifByteType> nearest_;
};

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
        int x = 0;
        while (a[x] == b[x])
            ++x;
        left = std::min(left, x);
        int last = now.width() - 1;
        while (a[last] == b[last])
            --last;
        right = std::max(right, last);
    }
    if (top < 0)
        return QRect(0, 0, 1, 1);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Frames from all over the cycle, one above the other.
QImage sampleFrames(const QImage &first, int count, const std::function<QImage(int)> &frameAt)
{
    const qsizetype pixels = std::max<qsizetype>(1, qsizetype(first.width()) * first.height());
    const int samples = static_cast<int>(std::clamp<qsizetype>(SampledPixels / pixels, 1, std::min(count, SampledFrames)));
    QImage stack(first.width(), first.height() * samples, QImage::Format_RGB32);
    for (int k = 0; k < samples; ++k) {
        const QImage frame = k == 0 ? first : frameAt(k * count / samples).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < frame.height(); ++y)
            std::copy_n(frame.constScanLine(y), frame.bytesPerLine(), stack.scanLine(k * frame.height() + y));
    }
    return stack;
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

// A frame's rectangle with its own palette, or none for the shared one.
bool putFrame(GifFileType *gif, const QRect &rect, const Indexed &frame, int delayMs, bool ownPalette)
{
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT; // the next frame draws over this one
    control.DelayTime = (delayMs + 5) / 10;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK)
        return false;
    ColorMapObject *map = ownPalette ? colourMap(frame.palette) : nullptr;
    const bool described = (map || !ownPalette)
                           && EGifPutImageDesc(gif, rect.left(), rect.top(), rect.width(), rect.height(), false, map)
                                  == GIF_OK;
    if (map)
        GifFreeMapObject(map);
    if (!described)
        return false;
    for (int y = 0; y < rect.height(); ++y) {
        auto *row = const_cast<GifByteType *>(frame.indices.data()) + static_cast<std::size_t>(y) * rect.width();
        if (EGifPutLine(gif, row, rect.width()) != GIF_OK)
            return false;
    }
    return true;
}

// A frame ready for the file: its changed rectangle as palette entries, and
// whether it carries its palette (any that is not the file's).
struct PreparedFrame
{
    QRect rect;
    Indexed data;
    bool ownPalette = false;
    bool ok = true;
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
        , shared_(palette)
    {
    }

    PreparedFrame next(int i)
    {
        const QImage frame = i == 0 ? previous_ : frameAt_(i).convertToFormat(QImage::Format_RGB32);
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

private:
    const std::function<QImage(int)> &frameAt_;
    QImage previous_;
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
    static constexpr std::size_t Ahead = 4;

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

bool writeAnimation(const QString &path, int count, const std::function<QImage(int)> &frameAt, int delayMs,
                    QString *error, const AnimationProgress &progress)
{
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = reason.isEmpty() ? QString() : failure(path, reason);
        return false;
    };
    if (count < 1)
        return fail(QStringLiteral("no frames"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    const QImage first = frameAt(0).convertToFormat(QImage::Format_RGB32);
    int code = 0;
    GifFileType *gif = EGifOpen(&file, writeToFile, &code);
    if (!gif)
        return fail(QString::fromLatin1(GifErrorString(code)));
    const auto close = [&] {
        int closing = 0;
        return EGifCloseFile(gif, &closing) == GIF_OK;
    };
    EGifSetGifVersion(gif, true);
    // The file's palette holds the colours of frames spread over the whole cycle.
    const std::optional<std::vector<QRgb>> sampled = paletteOf(sampleFrames(first, count, frameAt));
    ColorMapObject *global = sampled ? colourMap(*sampled) : nullptr;
    bool written = global && EGifPutScreenDesc(gif, first.width(), first.height(), 8, 0, global) == GIF_OK
                   && putLoopForever(gif);
    if (global)
        GifFreeMapObject(global);
    if (written) {
        FramePreparer preparer(frameAt, first, *sampled);
        FrameQueue frames(preparer, count);
        for (int i = 0; written && i < count; ++i) {
            const PreparedFrame frame = frames.take(i);
            written = frame.ok && putFrame(gif, frame.rect, frame.data, delayMs, frame.ownPalette);
            if (written && progress && !progress(i + 1, count)) {
                close();
                file.cancelWriting();
                return fail(QString());
            }
        }
    }
    written = close() && written;
    if (!written) {
        file.cancelWriting();
        return fail(QStringLiteral("the GIF could not be encoded"));
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}
