/*
 * Serves reads and seeks over a byte block in memory, keeping m_position between 0 and m_size.
 */
#include "engine/effects/pyro_file_io.h"

#include <algorithm>
#include <cstring>

size_t PyroByteIO::Read(void* buffer, size_t size)
{
    // Cannot wrap, since Seek clamps the position and Read advances it by at most what is left.
    const size_t n = std::min(size, m_size - m_position);
    if (n > 0)
        std::memcpy(buffer, m_bytes + m_position, n);
    m_position += n;
    return n;
}

int64_t PyroByteIO::Seek(int64_t offset, int origin)
{
    int64_t base = 0;
    if (origin == 1)
        base = static_cast<int64_t>(m_position);
    else if (origin == 2)
        base = static_cast<int64_t>(m_size);
    const int64_t target = std::clamp<int64_t>(base + offset, 0, static_cast<int64_t>(m_size));
    m_position = static_cast<size_t>(target);
    return target;
}
