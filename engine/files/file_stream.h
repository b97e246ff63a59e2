#pragma once
// Sequential reads over one file's bytes, held from the file system
// (g_fileSystem) until Close or destruction.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class FileStream
{
public:
    explicit FileStream(std::string_view name);
    ~FileStream();
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    // Copies up to `count` bytes from the position; returns the count copied.
    size_t Read(void* buffer, size_t count);
    // Origins as fseek: 0 start, 1 current, 2 end (position = size + offset).
    // The position is kept within 0..size. Returns 0, or -1 for a bad origin.
    int Seek(int64_t offset, int origin);
    int64_t Tell() const { return m_position; }
    // Releases the data and empties the name.
    void Close();

    bool IsOpen() const { return m_data != nullptr; }
    size_t Size() const { return m_size; }
    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
    int64_t m_position = 0;
    size_t m_size = 0;
    const uint8_t* m_data = nullptr;
};
