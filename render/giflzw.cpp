#include "render/giflzw.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace gif {

namespace {

constexpr int MaxCode = 4095; // the largest code 12 bits hold

// The code table: a string's code by its prefix's code and its last index,
// open addressing with each entry as key << 12 | code. No entry can be
// all ones: code 4095 is never given.
class CodeTable
{
public:
    CodeTable() { clear(); }

    void clear() { slots_.fill(Empty); }

    // The code of prefix then index, or -1.
    int find(std::uint32_t key) const
    {
        for (std::uint32_t at = slotOf(key);; at = (at + 1) & Mask) {
            const std::uint32_t slot = slots_[at];
            if (slot == Empty)
                return -1;
            if (slot >> 12 == key)
                return static_cast<int>(slot & 0xFFFu);
        }
    }

    void insert(std::uint32_t key, int code)
    {
        std::uint32_t at = slotOf(key);
        while (slots_[at] != Empty)
            at = (at + 1) & Mask;
        slots_[at] = key << 12 | static_cast<std::uint32_t>(code);
    }

private:
    // Four times the codes a table holds: short probes.
    static constexpr int Bits = 14;
    static constexpr std::uint32_t Mask = (1u << Bits) - 1;
    static constexpr std::uint32_t Empty = 0xFFFFFFFFu;

    static std::uint32_t slotOf(std::uint32_t key) { return (key * 0x9E3779B1u) >> (32 - Bits); }

    std::array<std::uint32_t, std::size_t(1) << Bits> slots_;
};

// Codes packed low bit first into bytes, the bytes into sub-blocks of at
// most 255, each after its length.
class CodeWriter
{
public:
    explicit CodeWriter(std::size_t expected) { out_.reserve(expected); }

    void put(int code, int width)
    {
        pending_ |= static_cast<std::uint32_t>(code) << pendingBits_;
        pendingBits_ += width;
        while (pendingBits_ >= 8) {
            putByte(static_cast<std::uint8_t>(pending_ & 0xFF));
            pending_ >>= 8;
            pendingBits_ -= 8;
        }
    }

    std::vector<std::uint8_t> finish()
    {
        while (pendingBits_ > 0) {
            putByte(static_cast<std::uint8_t>(pending_ & 0xFF));
            pending_ >>= 8;
            pendingBits_ -= 8;
        }
        if (!out_.empty())
            out_[blockStart_] = static_cast<std::uint8_t>(blockLength());
        out_.push_back(0);
        return std::move(out_);
    }

private:
    std::size_t blockLength() const { return out_.size() - blockStart_ - 1; }

    void putByte(std::uint8_t byte)
    {
        if (out_.empty() || blockLength() == 255) {
            if (!out_.empty())
                out_[blockStart_] = 255;
            blockStart_ = out_.size();
            out_.push_back(0);
        }
        out_.push_back(byte);
    }

    std::vector<std::uint8_t> out_;
    std::size_t blockStart_ = 0;
    std::uint32_t pending_ = 0;
    int pendingBits_ = 0;
};

// One past the last of the indices from i on that equal the one at i,
// eight at a time.
std::size_t runEnd(const std::uint8_t *indices, std::size_t i, std::size_t count)
{
    const std::uint8_t index = indices[i];
    if constexpr (std::endian::native == std::endian::little) {
        const std::uint64_t eight = 0x0101010101010101u * index;
        for (; i + 8 <= count; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, indices + i, sizeof word);
            if (word != eight)
                return i + static_cast<std::size_t>(std::countr_zero(word ^ eight) / 8);
        }
    }
    while (i < count && indices[i] == index)
        ++i;
    return i;
}

// The encoder's state as giflib keeps it: a code is written at the width
// the table has, and the width grows once a code is written while the next
// free code no longer fits it.
//
// Most of a frame is runs of one colour, and the strings of a run (p, pp,
// ppp …) are kept apart, by colour and length: a run then takes its longest
// string known in one step, where the table would be asked once a pixel.
class Encoder
{
public:
    Encoder(int bits, std::size_t count)
        : bits_(std::clamp(bits, 2, 8))
        , clearCode_(1 << bits_)
        , writer_(count / 2 + 16)
    {
        reset();
        put(clearCode_);
    }

    // Every index below 2^bits.
    void encode(const std::uint8_t *indices, std::size_t count)
    {
        const auto at = [&](std::size_t i) { return int(indices[i]); };
        current_ = at(0);
        startRun(current_);
        for (std::size_t i = 1; i < count;) {
            const int index = at(i);
            if (index == runColour_) {
                const std::size_t end = runEnd(indices, i, count);
                const std::vector<std::uint16_t> &known = runs_[static_cast<std::size_t>(index)];
                for (;;) {
                    const std::size_t longer = std::min(end - i, known.size() - runLength_);
                    runLength_ += longer;
                    i += longer;
                    current_ = known[runLength_ - 1];
                    if (i == end)
                        break;
                    // The run goes on past its longest string known.
                    miss(static_cast<std::uint32_t>(current_) << 8 | static_cast<std::uint32_t>(index), index);
                    ++i;
                }
                continue;
            }
            const std::uint32_t key = static_cast<std::uint32_t>(current_) << 8 | static_cast<std::uint32_t>(index);
            const int found = table_.find(key);
            if (found >= 0) {
                current_ = found;
                runColour_ = -1;
            } else {
                miss(key, index);
            }
            ++i;
        }
        put(current_);
        put(clearCode_ + 1); // the end of the data
    }

    std::vector<std::uint8_t> finish() { return writer_.finish(); }

private:
    // The string so far and the next index make a string the table lacks:
    // the string's code goes out, the new one takes the next free code (or
    // the table is cleared when there is none), and the index starts anew.
    void miss(std::uint32_t key, int index)
    {
        put(current_);
        if (nextCode_ >= MaxCode) {
            put(clearCode_);
            reset();
            table_.clear();
        } else if (index == runColour_) {
            runs_[static_cast<std::size_t>(index)].push_back(static_cast<std::uint16_t>(nextCode_++));
        } else {
            table_.insert(key, nextCode_++);
        }
        current_ = index;
        startRun(index);
    }

    void startRun(int colour)
    {
        runColour_ = colour;
        runLength_ = 1;
    }

    void reset()
    {
        nextCode_ = clearCode_ + 2;
        width_ = bits_ + 1;
        for (int colour = 0; colour < clearCode_; ++colour)
            runs_[static_cast<std::size_t>(colour)].assign(1, static_cast<std::uint16_t>(colour));
    }

    void put(int code)
    {
        writer_.put(code, width_);
        if (nextCode_ >= 1 << width_)
            ++width_;
    }

    const int bits_;
    const int clearCode_;
    int nextCode_ = 0;
    int width_ = 0;
    int current_ = 0;
    // The colour of the string so far while it is a run of one colour, else -1.
    int runColour_ = -1;
    std::size_t runLength_ = 0;
    // For each colour, the codes of its runs by length: runs_[p][k - 1] is p repeated k times.
    std::array<std::vector<std::uint16_t>, 256> runs_;
    CodeTable table_;
    CodeWriter writer_;
};

} // namespace

std::vector<std::uint8_t> lzwBlocks(const std::uint8_t *indices, std::size_t count, int bits)
{
    Encoder encoder(bits, count);
    const std::uint8_t mask = static_cast<std::uint8_t>((1 << std::clamp(bits, 2, 8)) - 1);
    if (std::any_of(indices, indices + count, [&](std::uint8_t index) { return index > mask; })) {
        std::vector<std::uint8_t> masked(indices, indices + count);
        for (std::uint8_t &index : masked)
            index &= mask;
        encoder.encode(masked.data(), count);
    } else if (count > 0) {
        encoder.encode(indices, count);
    }
    return encoder.finish();
}

} // namespace gif
