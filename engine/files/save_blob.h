#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// A packed blob, the content of every save file: a zlib stream of the
// bytes followed by their count as an unsigned little-endian 32-bit number.

// The largest unpacked save the store accepts unless a caller asks for less.
constexpr size_t kMaxSaveSize = 16 * 1024 * 1024;

// None when zlib fails or the input does not fit the 32-bit count.
std::optional<std::vector<uint8_t>> PackBlob(std::span<const uint8_t> bytes);
// The unpacked bytes; none for fewer than 5 bytes, a declared count above
// maxSize, or a stream that does not unpack into the declared count. A
// declared count above the real one gives the real bytes.
std::optional<std::vector<uint8_t>> UnpackBlob(std::span<const uint8_t> packed, size_t maxSize);
