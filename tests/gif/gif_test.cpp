// The GIF writer's pieces on small pictures: which pixels changed, the
// palette and its entries, and the stream giflib writes, read back by Qt.
#include "gif/framediff.h"
#include "gif/palette.h"
#include "gif/lzw.h"
#include "gif/stream.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <random>
#include <set>

namespace {

QImage filled(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The rectangle holds exactly the pixels that differ, across the 16-pixel
// blocks the comparison takes at once (the picture is 37 wide: two blocks
// and a rest).
TEST(FrameDifference, TheRectangleHoldsJustTheChangedPixels)
{
    const QImage before = filled({37, 9}, 0xFFFFFFFF);
    struct Case
    {
        std::vector<QPoint> changed;
        QRect expected;
    };
    const Case cases[] = {
        {{{0, 0}}, QRect(0, 0, 1, 1)},
        {{{36, 8}}, QRect(36, 8, 1, 1)},
        {{{15, 3}, {16, 3}}, QRect(15, 3, 2, 1)},
        {{{5, 1}, {33, 6}}, QRect(5, 1, 29, 6)},
        {{{31, 2}, {2, 7}}, QRect(2, 2, 30, 6)},
    };
    for (const Case &c : cases) {
        QImage now = before.copy();
        for (const QPoint &p : c.changed)
            now.setPixel(p, 0xFF000000);
        EXPECT_EQ(gif::changedRect(before, now), c.expected) << c.expected.x() << "," << c.expected.y();
    }
    // Every frame needs an image: one pixel where nothing changed.
    EXPECT_EQ(gif::changedRect(before, before).size(), QSize(1, 1));
}

// Few colours are the palette as they are, most frequent first (of equal
// counts the smaller value first); more than 256 are chosen down to 256,
// the 192 most frequent kept exactly.
TEST(GifPalette, FewColoursStayManyAreChosen)
{
    QImage three = filled({10, 10}, 0xFF0000FF);
    for (int x = 0; x < 10; ++x)
        three.setPixel(x, 0, 0xFF00FF00);
    three.setPixel(0, 1, 0xFFFF0000);
    three.setPixel(1, 1, 0xFFFF0000);
    const QHash<QRgb, int> counts = gif::colourCounts(three, three.rect());
    EXPECT_EQ(counts.value(0xFF0000FF), 88);
    EXPECT_EQ(counts.value(0xFF00FF00), 10);
    EXPECT_EQ(counts.value(0xFFFF0000), 2);
    EXPECT_EQ(gif::paletteOf(counts), std::vector<QRgb>({0xFF0000FF, 0xFF00FF00, 0xFFFF0000}));

    // 300 greys, the first 192 twice, the rest once beside one blue 108 times:
    // the 192 most frequent are the blue and the first 191 greys.
    QImage greys(300, 2, QImage::Format_RGB32);
    for (int x = 0; x < 300; ++x) {
        const int g = x * 255 / 299;
        greys.setPixel(x, 0, qRgb(g, g, x % 7));
        greys.setPixel(x, 1, x < 192 ? qRgb(g, g, x % 7) : qRgb(0, 0, 200));
    }
    const std::optional<std::vector<QRgb>> chosen = gif::paletteOf(gif::colourCounts(greys, greys.rect()));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->size(), 256u);
    const std::set<QRgb> entries(chosen->begin(), chosen->end());
    EXPECT_TRUE(entries.count(qRgb(0, 0, 200)));
    for (int x = 0; x < 191; ++x)
        EXPECT_TRUE(entries.count(greys.pixel(x, 0) | 0xFF000000)) << x;
}

// Indices name the pixels' own colours; a frame sharing a palette takes
// near entries for a few pixels of anti-aliasing, never for a shape's
// colour the palette lacks.
TEST(GifPalette, EntriesNameThePixelsColours)
{
    QImage image = filled({6, 4}, 0xFFFFFFFF);
    image.setPixel(1, 1, 0xFF000000);
    image.setPixel(4, 2, 0xFFFF0000);
    const std::optional<gif::Indexed> frame = gif::indexed(image, QRect(1, 1, 4, 2));
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->indices.size(), 8u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(frame->palette[frame->indices[std::size_t(y * 4 + x)]] | 0xFF000000, image.pixel(x + 1, y + 1));

    gif::SharedPalette shared({0xFFFFFFFF, 0xFF000000});
    QImage nearBlack = filled({8, 8}, 0xFFFFFFFF);
    nearBlack.setPixel(2, 2, qRgb(12, 12, 12));
    EXPECT_EQ(shared.map(nearBlack, nearBlack.rect())->at(2 * 8 + 2), 1);
    const QImage red = filled({8, 8}, 0xFFFF0000);
    EXPECT_FALSE(shared.map(red, red.rect()));
}

// Two frames, the second only its changed rectangle with a palette of its
// own, in a looping stream; compressed as they are written and beforehand,
// the same bytes; Qt reads back both pictures.
TEST(GifStream, FramesLoopAndReadBack)
{
    const QImage first = filled({20, 10}, 0xFFFFFFFF);
    QImage second = first.copy();
    for (int x = 5; x < 9; ++x)
        second.setPixel(x, 4, 0xFF0000FF);
    const QRect changed = gif::changedRect(first, second);
    const gif::Indexed whole = *gif::indexed(first, first.rect());
    const gif::Indexed part = *gif::indexed(second, changed);

    const auto write = [&](bool packedBeforehand) {
        QByteArray bytes;
        int code = 0;
        GifFileType *file = EGifOpen(&bytes, [](GifFileType *g, const GifByteType *data, int length) {
            static_cast<QByteArray *>(g->UserData)->append(reinterpret_cast<const char *>(data), length);
            return length;
        }, &code);
        EGifSetGifVersion(file, true);
        ColorMapObject *global = gif::colourMap(whole.palette);
        EXPECT_EQ(EGifPutScreenDesc(file, 20, 10, 8, 0, global), GIF_OK);
        EXPECT_TRUE(gif::putLoopForever(file));
        const auto packed = [&](const gif::Indexed &frame, bool own) {
            return packedBeforehand ? std::optional(gif::compressed(frame, own, whole.palette)) : std::nullopt;
        };
        EXPECT_TRUE(gif::putFrame(file, first.rect(), whole, 50, false, whole.palette, packed(whole, false)));
        EXPECT_TRUE(gif::putFrame(file, changed, part, 50, true, whole.palette, packed(part, true)));
        GifFreeMapObject(global);
        EXPECT_EQ(EGifCloseFile(file, &code), GIF_OK);
        return bytes;
    };
    const QByteArray stream = write(false);
    EXPECT_EQ(write(true), stream);
    EXPECT_TRUE(stream.contains("NETSCAPE2.0"));

    QBuffer buffer;
    buffer.setData(stream);
    QImageReader reader(&buffer, "gif");
    EXPECT_EQ(reader.imageCount(), 2);
    EXPECT_EQ(reader.loopCount(), -1); // for ever
    EXPECT_EQ(reader.read().convertToFormat(QImage::Format_RGB32), first);
    EXPECT_EQ(reader.nextImageDelay(), 50);
    EXPECT_EQ(reader.read().convertToFormat(QImage::Format_RGB32), second);
}

// What giflib writes for the indices as one image of a colour map of
// 2^bits entries, row by row: the sub-blocks after the code size byte.
std::vector<std::uint8_t> giflibBlocks(std::vector<GifByteType> indices, int width, int bits)
{
    std::vector<std::uint8_t> bytes;
    bool capturing = false;
    struct Sink
    {
        std::vector<std::uint8_t> *bytes;
        bool *capturing;
    } sink{&bytes, &capturing};
    int code = 0;
    GifFileType *file = EGifOpen(&sink, [](GifFileType *g, const GifByteType *data, int length) {
        const auto *to = static_cast<Sink *>(g->UserData);
        if (*to->capturing)
            to->bytes->insert(to->bytes->end(), data, data + length);
        return length;
    }, &code);
    const std::vector<GifColorType> colours(std::size_t(1) << bits, GifColorType{0, 0, 0});
    ColorMapObject *map = GifMakeMapObject(1 << bits, colours.data());
    const int height = static_cast<int>(indices.size()) / width;
    EXPECT_EQ(EGifPutScreenDesc(file, width, height, 8, 0, map), GIF_OK);
    EXPECT_EQ(EGifPutImageDesc(file, 0, 0, width, height, false, nullptr), GIF_OK);
    capturing = true;
    for (int y = 0; y < height; ++y)
        EXPECT_EQ(EGifPutLine(file, indices.data() + static_cast<std::size_t>(y) * width, width), GIF_OK);
    capturing = false;
    GifFreeMapObject(map);
    EGifCloseFile(file, &code);
    return bytes;
}

// The encoder writes giflib's bytes: runs and noise, tables that fill and
// are cleared (noise of 256 colours clears every four thousand codes or
// so), data that ends on a full sub-block or just past one, every code
// size, and indices beyond the map, which giflib takes modulo its size.
TEST(GifLzw, TheBytesAreGiflibs)
{
    struct Case
    {
        const char *what;
        int width, height, bits, colours;
        double runs; // the chance that a pixel repeats the one before
    };
    const Case cases[] = {
        {"one pixel", 1, 1, 2, 4, 0},
        {"one colour", 300, 200, 8, 1, 1},
        {"noise", 640, 480, 8, 256, 0},
        {"runs of few", 826, 300, 8, 12, 0.9},
        {"text-like", 400, 120, 8, 64, 0.6},
        {"two colours", 97, 53, 1, 2, 0.3},
        {"four bits", 200, 100, 4, 16, 0.2},
        {"beyond the map", 50, 50, 3, 256, 0},
    };
    std::mt19937 random(49);
    for (const Case &c : cases) {
        std::vector<GifByteType> indices(static_cast<std::size_t>(c.width) * c.height);
        std::uniform_int_distribution<int> colour(0, c.colours - 1);
        std::bernoulli_distribution repeat(c.runs);
        for (std::size_t i = 0; i < indices.size(); ++i)
            indices[i] = static_cast<GifByteType>(i > 0 && repeat(random) ? indices[i - 1] : colour(random));
        const std::vector<std::uint8_t> expected = giflibBlocks(indices, c.width, std::max(c.bits, 1));
        EXPECT_EQ(gif::lzwBlocks(indices.data(), indices.size(), c.bits), expected) << c.what;
    }
    // Data whose last sub-block is full, and data with one byte after the
    // full ones: noise grown until giflib's bytes end so.
    for (const std::size_t after : {std::size_t(0), std::size_t(2)}) {
        std::vector<GifByteType> indices;
        std::vector<std::uint8_t> expected;
        do {
            indices.push_back(static_cast<GifByteType>(random() % 256));
            expected = giflibBlocks(indices, static_cast<int>(indices.size()), 8);
        } while ((expected.size() < 257 || (expected.size() - 1) % 256 != after) && indices.size() < 2000);
        ASSERT_EQ((expected.size() - 1) % 256, after);
        EXPECT_EQ(gif::lzwBlocks(indices.data(), indices.size(), 8), expected) << indices.size() << " pixels";
    }
}

} // namespace

