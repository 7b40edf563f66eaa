// The pixel loops with the vector units against the plain ones, which are
// the reference: every alpha over many colours, every length and offset a
// row's remainder can have.
#include "toolkit/pixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const QRgb Colours[] = {0xFF000000u, 0xFFFFFFFFu, 0xFF123456u, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF808080u,
                        0xFFF0F0F0u, 0xFF7F0180u};

TEST(Pixels, TheVectorBlendGivesThePlainBlendsPixels)
{
    std::vector<uchar> alpha(256 + 13);
    for (std::size_t i = 0; i < alpha.size(); ++i)
        alpha[i] = uchar(i % 256); // every alpha, then a few again
    for (QRgb colour : Colours) {
        for (QRgb under : Colours) {
            for (int from : {0, 1, 3, 7}) {
                const int count = int(alpha.size()) - from;
                std::vector<QRgb> plain(alpha.size(), under), vector(alpha.size(), under);
                pixels::blend(plain.data() + from, alpha.data() + from, count, colour, false);
                pixels::blend(vector.data() + from, alpha.data() + from, count, colour, true);
                ASSERT_EQ(vector, plain) << std::hex << colour << " over " << under << " from " << from;
            }
        }
    }
}

// Alpha 0 leaves a pixel as it was and 255 gives the colour exactly, as the
// raster engine blends.
TEST(Pixels, NoCoverageLeavesAPixelAndFullCoverageGivesTheColour)
{
    for (bool vector : {false, true}) {
        for (QRgb colour : Colours) {
            std::vector<QRgb> row(16, 0xFF345678u);
            std::vector<uchar> alpha(16, 0);
            for (int i = 8; i < 16; ++i)
                alpha[i] = 255;
            pixels::blend(row.data(), alpha.data(), 16, colour, vector);
            for (int i = 0; i < 16; ++i)
                EXPECT_EQ(row[i], i < 8 ? 0xFF345678u : (colour | 0xFF000000u)) << vector << " " << i;
        }
    }
}

TEST(Pixels, AFillWritesItsRunAndNothingBeside)
{
    for (bool vector : {false, true}) {
        for (int from = 0; from < 9; ++from) {
            for (int count = 0; count < 100; ++count) {
                std::vector<QRgb> row(120, 0xFF000000u);
                pixels::fill(row.data() + from, count, 0xFFABCDEFu, vector);
                for (int x = 0; x < 120; ++x)
                    ASSERT_EQ(row[x], x >= from && x < from + count ? 0xFFABCDEFu : 0xFF000000u)
                        << vector << " " << from << " " << count << " " << x;
            }
        }
    }
}

} // namespace
