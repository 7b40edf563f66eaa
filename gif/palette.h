#pragma once

#include "gif/pixelblocks.h"

#include <QHash>
#include <QImage>
#include <QRect>

#include <gif_lib.h>

#include <climits>
#include <optional>
#include <vector>

// The GIF's colours: counted, chosen (libimagequant) and mapped to palette
// entries.
namespace gif {

constexpr int PaletteSize = 256;
// The most frequent colours of a frame that needs a chosen palette are kept
// exactly; libimagequant chooses the rest (for anti-aliased text).
constexpr int KeptColours = 192;

// A frame's rectangle as palette indices, row by row, and its palette.
struct Indexed
{
    std::vector<GifByteType> indices;
    std::vector<QRgb> palette;
};

// Every colour of the rectangle by how often it occurs, a run at a time.
QHash<QRgb, int> colourCounts(const QImage &image, const QRect &rect);

// The colours counted, most frequent first, or libimagequant's choice of
// them when they are more than a palette holds.
std::optional<std::vector<QRgb>> paletteOf(const QHash<QRgb, int> &counts);

// A frame's rectangle with a palette of its own: its colours, or
// libimagequant's choice of them, each pixel at its nearest entry.
std::optional<Indexed> indexed(const QImage &image, const QRect &rect);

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
                out = fillIndices(out, end - x, entry.index);
                x = end;
            }
        }
        return indices;
    }

    // Most runs of anti-aliased edges and text are a pixel or two: no call
    // for those.
    static GifByteType *fillIndices(GifByteType *out, int count, GifByteType index)
    {
        if (count > 8)
            return std::fill_n(out, count, index);
        for (int i = 0; i < count; ++i)
            out[i] = index;
        return out + count;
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

} // namespace gif
