#pragma once
// File bytes on the heap, followed by two zero bytes not counted in the size
// (room for a text terminator).

#include <cstddef>
#include <cstdint>
#include <memory>

struct FileBuffer
{
    std::unique_ptr<uint8_t[]> bytes;
    size_t size = 0;

    // A zeroed buffer of `size` bytes, or an empty one when the size exceeds
    // the largest content file or the memory runs out.
    static FileBuffer Allocate(size_t size);
    bool Empty() const { return bytes == nullptr; }
};
