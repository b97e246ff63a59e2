/*
 * Allocates file buffers and reports a size too large or a lack of memory as an empty buffer,
 * without an exception.
 */
#include "engine/files/file_system_buffer.h"

#include <cstdint>
#include <limits>
#include <new>

FileBuffer FileBuffer::Allocate(size_t size)
{
    constexpr size_t kMaxFileSize = std::numeric_limits<int32_t>::max();
    FileBuffer buffer;
    if (size > kMaxFileSize)
        return buffer;
    // Size 0 still gets the two extra bytes, so its buffer does not count as Empty().
    buffer.bytes.reset(new (std::nothrow) uint8_t[size + 2]());
    if (buffer.bytes)
        buffer.size = size;
    return buffer;
}
