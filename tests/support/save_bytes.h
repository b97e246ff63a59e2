#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// The content of a save file built field by field in the game's
// little-endian layout (before the save's packing): the profiles' current
// slot and names, the settings' 32-bit fields, a progress record's fields
// at their offsets.
class SaveBytes
{
public:
    SaveBytes() = default;
    // `size` zero bytes, to be overwritten with Le32At.
    explicit SaveBytes(size_t size) : m_bytes(size, 0) {}
    // Content to be changed.
    explicit SaveBytes(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    SaveBytes& Le16(uint16_t value);
    SaveBytes& Le32(uint32_t value);
    // A 16-bit count of UTF-16 units, then the units.
    SaveBytes& Name(std::u16string_view name);
    // Overwrites the four bytes at `at`, which lie within the content.
    SaveBytes& Le32At(size_t at, uint32_t value);

    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};
