#include "gif/palette.h"

#include <libimagequant.h>

#include <algorithm>
#include <memory>

namespace gif {

namespace {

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

} // namespace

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

std::optional<std::vector<QRgb>> paletteOf(const QHash<QRgb, int> &counts)
{
    if (counts.size() <= PaletteSize)
        return byFrequency(counts);
    return chosenPalette(counts);
}

std::optional<Indexed> indexed(const QImage &image, const QRect &rect)
{
    std::optional<std::vector<QRgb>> palette = paletteOf(colourCounts(image, rect));
    if (!palette)
        return std::nullopt;
    SharedPalette entries(*palette);
    return Indexed{entries.mapNearest(image, rect), std::move(*palette)};
}

} // namespace gif
