#include "gif/stream.h"

#include "gif/lzw.h"

namespace gif {

namespace {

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

// The bits of a colour map that holds the entries: a map holds a power of
// two of them, at least 2. The codes are written for the same map.
int mapBits(std::size_t entries)
{
    int bits = 1;
    while ((std::size_t(1) << bits) < entries)
        ++bits;
    return bits;
}

} // namespace

ColorMapObject *colourMap(const std::vector<QRgb> &palette)
{
    const int size = 1 << mapBits(palette.size());
    std::vector<GifColorType> colours(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < palette.size(); ++i)
        colours[i] = GifColorType{static_cast<GifByteType>(qRed(palette[i])),
                                  static_cast<GifByteType>(qGreen(palette[i])),
                                  static_cast<GifByteType>(qBlue(palette[i]))};
    return GifMakeMapObject(size, colours.data());
}

bool putLoopForever(GifFileType *gif)
{
    const GifByteType name[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    const GifByteType endless[] = {1, 0, 0}; // loop count 0: for ever
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
           && EGifPutExtensionBlock(gif, sizeof name, name) == GIF_OK
           && EGifPutExtensionBlock(gif, sizeof endless, endless) == GIF_OK
           && EGifPutExtensionTrailer(gif) == GIF_OK;
}

std::vector<GifByteType> compressed(const Indexed &frame, bool ownPalette, const std::vector<QRgb> &filePalette)
{
    const std::size_t entries = ownPalette ? frame.palette.size() : filePalette.size();
    return lzwBlocks(frame.indices.data(), frame.indices.size(), mapBits(entries));
}

bool putFrame(GifFileType *gif, const QRect &rect, const Indexed &frame, int delayMs, bool ownPalette,
              const std::vector<QRgb> &filePalette, const std::optional<std::vector<GifByteType>> &packed)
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
    return putCompressed(gif, packed ? *packed : compressed(frame, ownPalette, filePalette));
}

} // namespace gif
