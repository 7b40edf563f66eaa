#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A GIF image's pixel data: palette indices in LZW codes, written as the
// data sub-blocks that follow the code size byte, with their terminator.
namespace gif {

// The codes, and the points at which the code table is cleared and the
// codes grow a bit, are giflib's own, so that the bytes are those giflib
// writes for the same indices; only the table is looked up faster. bits is
// the colour map's (2 … 8); each index is taken modulo 2^bits, as giflib
// does.
std::vector<std::uint8_t> lzwBlocks(const std::uint8_t *indices, std::size_t count, int bits);

} // namespace gif
