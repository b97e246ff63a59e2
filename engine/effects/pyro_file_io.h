#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The input an effect file is read from.
class IPyroFileIO
{
public:
    virtual ~IPyroFileIO() = default;
    // Copies up to size bytes; returns the count copied.
    virtual size_t Read(void* buffer, size_t size) = 0;
    // Effect inputs are read-only: writes store nothing and return 0.
    virtual size_t Write(const void* buffer, size_t size) = 0;
    // Origin 0 start, 1 current, 2 end; returns the new position.
    virtual int64_t Seek(int64_t offset, int origin) = 0;
    virtual int64_t Tell() const = 0;
};

// An input over bytes the caller keeps alive.
class PyroByteIO final : public IPyroFileIO
{
public:
    PyroByteIO(const uint8_t* bytes, size_t size) : m_bytes(bytes), m_size(size) {}
    explicit PyroByteIO(const std::vector<uint8_t>& bytes) : PyroByteIO(bytes.data(), bytes.size())
    {}

    size_t Read(void* buffer, size_t size) override;
    size_t Write(const void*, size_t) override { return 0; }
    int64_t Seek(int64_t offset, int origin) override;
    int64_t Tell() const override { return static_cast<int64_t>(m_position); }

private:
    const uint8_t* m_bytes;
    size_t m_size;
    size_t m_position = 0;
};
