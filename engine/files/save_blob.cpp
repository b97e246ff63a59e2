/*
 * Packs a save's bytes into a zlib stream with their count at the end, and unpacks such a blob
 * again. The count sits in the last four bytes, so unpacking finds it from the blob's size and can
 * allocate the buffer before zlib runs.
 */
#include "engine/files/save_blob.h"

#include <limits>
#include <zlib.h>

#include "engine/platform/byte_order.h"

constexpr size_t kCountSize = 4;

std::optional<std::vector<uint8_t>> PackBlob(std::span<const uint8_t> bytes)
{
    if (bytes.size() > std::numeric_limits<uint32_t>::max())
        return std::nullopt;
    uLongf packedSize = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<uint8_t> packed(packedSize + kCountSize);
    if (compress(packed.data(), &packedSize, bytes.data(), static_cast<uLong>(bytes.size())) !=
        Z_OK)
        return std::nullopt;
    // compress has put the real stream size in packedSize: 1000 bytes that pack to 300 give a
    // 304-byte blob with the count at offset 300.
    packed.resize(packedSize + kCountSize);
    WriteLe32(packed.data() + packedSize, static_cast<uint32_t>(bytes.size()));
    return packed;
}

std::optional<std::vector<uint8_t>> UnpackBlob(std::span<const uint8_t> packed, size_t maxSize)
{
    if (packed.size() <= kCountSize)
        return std::nullopt;
    const size_t streamSize = packed.size() - kCountSize;
    const uint32_t declared = ReadLe32(packed.data() + streamSize);
    // Checked before the allocation, so a damaged count cannot ask for a huge buffer.
    if (declared > maxSize)
        return std::nullopt;
    std::vector<uint8_t> bytes(declared);
    uLongf produced = declared;
    if (uncompress(bytes.data(), &produced, packed.data(), static_cast<uLong>(streamSize)) != Z_OK)
        return std::nullopt;
    bytes.resize(produced);
    return bytes;
}
