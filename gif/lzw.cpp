#include "gif/lzw.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace gif {

namespace {

constexpr int MaxCode = 4095; // the largest code 12 bits hold

// The code table: a string's code by its prefix's code and its last index,
// open addressing with each entry as key << 12 | code, and in front of it
// each prefix's child found or given last (the next string is often the
// same). No entry can be all ones: code 4095 is never given.
class CodeTable
{
public:
    CodeTable() { clear(); }

    void clear()
    {
        slots_.fill(Empty);
        lastChild_.fill(Empty);
    }

    // The code of prefix then index, or -1.
    int find(std::uint32_t key)
    {
        std::uint32_t &last = lastChild_[key >> 8];
        if (last >> 12 == (key & 0xFFu))
            return static_cast<int>(last & 0xFFFu);
        for (std::uint32_t at = slotOf(key);; at = (at + 1) & Mask) {
            const std::uint32_t slot = slots_[at];
            if (slot == Empty)
                return -1;
            if (slot >> 12 == key) {
                last = (key & 0xFFu) << 12 | (slot & 0xFFFu);
                return static_cast<int>(slot & 0xFFFu);
            }
        }
    }

    void insert(std::uint32_t key, int code)
    {
        lastChild_[key >> 8] = (key & 0xFFu) << 12 | static_cast<std::uint32_t>(code);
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
    std::array<std::uint32_t, MaxCode + 1> lastChild_;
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

// Every bit set in any of the indices, eight at a time.
std::uint8_t bitsIn(const std::uint8_t *indices, std::size_t count)
{
    std::uint64_t bits = 0;
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, indices + i, sizeof word);
        bits |= word;
    }
    for (; i < count; ++i)
        bits |= indices[i];
    bits |= bits >> 32;
    bits |= bits >> 16;
    bits |= bits >> 8;
    return static_cast<std::uint8_t>(bits);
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
        String string = startedBy(indices[0]);
        for (std::size_t i = 1; i < count;) {
            const int index = indices[i];
            if (index == string.runColour) {
                const std::size_t end = runEnd(indices, i, count);
                const std::vector<std::uint16_t> &known = runs_[static_cast<std::size_t>(index)];
                for (;;) {
                    const std::size_t longer = std::min(end - i, known.size() - string.runLength);
                    string.runLength += longer;
                    i += longer;
                    string.code = known[string.runLength - 1];
                    if (i == end)
                        break;
                    // The run goes on past its longest string known.
                    string = missed(string, keyOf(string, index), index);
                    ++i;
                }
                continue;
            }
            const std::uint32_t key = keyOf(string, index);
            const int found = table_.find(key);
            if (found >= 0)
                string = String{found, -1, 0};
            else
                string = missed(string, key, index);
            ++i;
        }
        put(string.code);
        put(clearCode_ + 1); // the end of the data
    }

    std::vector<std::uint8_t> finish() { return writer_.finish(); }

private:
    // The string so far: its code, and while it is a run of one colour,
    // that colour and its length (else -1 and 0).
    struct String
    {
        int code;
        int runColour;
        std::size_t runLength;
    };

    static String startedBy(int index) { return String{index, index, 1}; }

    static std::uint32_t keyOf(const String &string, int index)
    {
        return static_cast<std::uint32_t>(string.code) << 8 | static_cast<std::uint32_t>(index);
    }

    // The string so far and the next index make a string the table lacks:
    // the string's code goes out, the new one takes the next free code (or
    // the table is cleared when there is none), and the index starts anew.
    String missed(const String &string, std::uint32_t key, int index)
    {
        put(string.code);
        if (nextCode_ >= MaxCode) {
            put(clearCode_);
            reset();
            table_.clear();
        } else if (index == string.runColour) {
            runs_[static_cast<std::size_t>(index)].push_back(static_cast<std::uint16_t>(nextCode_++));
        } else {
            table_.insert(key, nextCode_++);
        }
        return startedBy(index);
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
    if ((bitsIn(indices, count) & ~mask) != 0) {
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
