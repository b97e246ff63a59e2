/*
 * Reads a file through a position over bytes that the file system holds in memory. The constructor
 * takes them with GetData, and Close gives them back through ReleaseData. A name without data
 * leaves a closed stream of size 0, on which Read copies nothing.
 */
#include "engine/files/file_stream.h"

#include <algorithm>
#include <cstring>

#include "engine/files/file_system.h"

FileStream::FileStream(std::string_view name) : m_name(name)
{
    if (g_fileSystem != nullptr)
        m_data = g_fileSystem->GetData(name, &m_size);
    if (m_data == nullptr)
        m_size = 0;
}

FileStream::~FileStream()
{
    Close();
}

size_t FileStream::Read(void* buffer, size_t count)
{
    // The position never exceeds the size, so the subtraction cannot wrap; at the end n is 0.
    const size_t n = std::min(count, m_size - static_cast<size_t>(m_position));
    if (n > 0)
        std::memcpy(buffer, m_data + m_position, n);
    m_position += static_cast<int64_t>(n);
    return n;
}

int FileStream::Seek(int64_t offset, int origin)
{
    const auto size = static_cast<int64_t>(m_size);
    // With size 10 and position 4, origin 1 turns offset -6 into position 0, 3 into 7 and 9 into
    // 10.
    int64_t base = 0;
    switch (origin) {
    case 0: base = 0; break;
    case 1: base = m_position; break;
    case 2: base = size; break;
    default: return -1;
    }
    // Clamp without overflowing on extreme offsets.
    if (offset < 0)
        m_position = offset < -base ? 0 : base + offset;
    else
        m_position = offset > size - base ? size : base + offset;
    return 0;
}

void FileStream::Close()
{
    if (m_data != nullptr && g_fileSystem != nullptr)
        g_fileSystem->ReleaseData(m_data);
    // Cleared so that the destructor's Close after an explicit one does not release the bytes
    // twice.
    m_data = nullptr;
    m_size = 0;
    m_position = 0;
    m_name.clear();
}
