#pragma once

#include <bit>
#include <cstdint>

// Little-endian file fields to host order.
constexpr uint16_t FromLittleEndian16(uint16_t value)
{
    if constexpr (std::endian::native == std::endian::little)
        return value;
    else
        return static_cast<uint16_t>((value >> 8) | (value << 8));
}

constexpr uint32_t FromLittleEndian32(uint32_t value)
{
    if constexpr (std::endian::native == std::endian::little)
        return value;
    else
        return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
}
