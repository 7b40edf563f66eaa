#pragma once

#include <cstddef>
#include <cstdint>

// A fuzz input read byte by byte; past its end every byte reads as 0.
struct FuzzBytes
{
    const uint8_t *data;
    size_t size;
    size_t at = 0;

    bool more() const { return at < size; }
    int byte() { return at < size ? data[at++] : 0; }
    int word() { return byte() << 8 | byte(); }
};
