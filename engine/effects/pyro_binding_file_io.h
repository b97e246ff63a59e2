/*
 * Adapts a FileStream to the kit's file interface for reading; Write takes nothing and returns 0.
 */
#pragma once

#include <string_view>

#include "engine/effects/pyro_file_io.h"
#include "engine/files/file_stream.h"

// An effect file read through the content file system.
class CFileIO final : public IPyroFileIO
{
public:
    explicit CFileIO(std::string_view name) : m_stream(name) {}

    bool IsOpen() const { return m_stream.IsOpen(); }
    size_t Read(void* buffer, size_t size) override { return m_stream.Read(buffer, size); }
    size_t Write(const void*, size_t) override { return 0; }
    // Returns the position after the move, not the offset asked for or a status.
    int64_t Seek(int64_t offset, int origin) override
    {
        m_stream.Seek(offset, origin);
        return m_stream.Tell();
    }
    int64_t Tell() const override { return m_stream.Tell(); }

private:
    FileStream m_stream;
};
