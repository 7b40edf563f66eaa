/*
 * Writes a GIF's looping extension and its frames through giflib. A frame goes out as graphics
 * control extension, image descriptor and pixel data, the data being compressed on the spot or
 * copied from sub-blocks prepared by compressed(). That function runs the same descriptor and row
 * writers on a throwaway GIF in memory, so its blocks fit a frame only while rectangle size,
 * indices and palette choice stay the same.
 */
#include "render/gifstream.h"

namespace gif {

namespace {

// The image descriptor of the rectangle, with the frame's palette when it
// carries its own.
bool putImageDesc(GifFileType *gif, const QRect &rect, const Indexed &frame, bool ownPalette)
{
    // A null map means either that the shared palette is used or that allocation failed; only the
    // second stops the descriptor.
    ColorMapObject *map = ownPalette ? colourMap(frame.palette) : nullptr;
    const bool described = (map || !ownPalette)
                           && EGifPutImageDesc(gif, rect.left(), rect.top(), rect.width(), rect.height(), false, map)
                                  == GIF_OK;
    // giflib keeps its own copy of the map, so this one is freed on success and failure alike.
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
    // Bytes outside the capture are dropped but still reported as written, since giflib takes a
    // short count for a write error.
    if (capture->on)
        capture->bytes.insert(capture->bytes.end(), bytes, bytes + length);
    return length;
}

// Writes sub-blocks that compressed() made, up to and with their terminator.
bool putCompressed(GifFileType *gif, const std::vector<GifByteType> &blocks)
{
    // Each sub-block starts with its length: a 3 at position 0 needs bytes 1 to 3 and puts the
    // next length at 4. Data that overruns or ends without a zero length fails.
    for (std::size_t at = 0; at < blocks.size(); at += blocks[at] + std::size_t(1)) {
        if (blocks[at] == 0)
            return EGifPutCodeNext(gif, nullptr) == GIF_OK;
        if (at + blocks[at] >= blocks.size() || EGifPutCodeNext(gif, &blocks[at]) != GIF_OK)
            return false;
    }
    return false;
}

} // namespace

ColorMapObject *colourMap(const std::vector<QRgb> &palette)
{
    // Five colours give a map of 8, the last three black; an empty palette still gets two entries.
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

bool putLoopForever(GifFileType *gif)
{
    const GifByteType name[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    const GifByteType endless[] = {1, 0, 0}; // loop count 0: for ever
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
           && EGifPutExtensionBlock(gif, sizeof name, name) == GIF_OK
           && EGifPutExtensionBlock(gif, sizeof endless, endless) == GIF_OK
           && EGifPutExtensionTrailer(gif) == GIF_OK;
}

std::optional<std::vector<GifByteType>> compressed(const QRect &rect, const Indexed &frame, bool ownPalette,
                                                   const std::vector<QRgb> &filePalette)
{
    Capture capture;
    int code = 0;
    GifFileType *gif = EGifOpen(&capture, writeToCapture, &code);
    if (!gif)
        return std::nullopt;
    // Without an own palette giflib derives the code size from this global map, so it must match
    // the target file's.
    ColorMapObject *global = colourMap(filePalette);
    bool ok = global && EGifPutScreenDesc(gif, rect.width(), rect.height(), 8, 0, global) == GIF_OK
              && putImageDesc(gif, QRect(QPoint(0, 0), rect.size()), frame, ownPalette);
    // On only after the descriptor, which also writes the code size, and off before closing, which
    // adds the file trailer; neither belongs in the sub-blocks.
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

bool putFrame(GifFileType *gif, const QRect &rect, const Indexed &frame, int delayMs, bool ownPalette,
              const std::optional<std::vector<GifByteType>> &packed)
{
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT; // the next frame draws over this one
    // GIF delays count hundredths of a second, rounded here: 124 ms gives 12, 125 ms gives 13.
    control.DelayTime = (delayMs + 5) / 10;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK
        || !putImageDesc(gif, rect, frame, ownPalette))
        return false;
    return packed ? putCompressed(gif, *packed) : putRows(gif, rect, frame);
}

} // namespace gif
