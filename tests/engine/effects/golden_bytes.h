#pragma once
// Effect files built byte by byte from the format's layout, independently of
// our writer. Every curve holds one key whose value names the curve:
// emitter curve Cn has value 100 + n (C13: 3), layer curve Ln 200 + n; the
// key's k2..k6 are 10 x value + 2..6 and its smooth flag is the value.

#include <cstdint>
#include <string>
#include <vector>

struct GoldenOptions
{
    uint32_t version = 0x28000;
    uint32_t magic = 0x4F525950u;
    uint32_t objectType = 1;
    uint32_t channels = 1;
    bool externalFrames = false;
    // Sub-emitters below the top-level emitter, one per level.
    int nesting = 1;
    // The frames' picture bytes; empty gives the bytes 1, 2, 3.
    std::vector<uint8_t> framePicture;
};

std::vector<uint8_t> BuildGoldenFile(const GoldenOptions& options);

// The smallest valid file: no bitmaps, materials, objects, links, shapes or
// emitters.
std::vector<uint8_t> BuildMinimalFile(uint32_t version);

// Little-endian field appenders.
struct ByteBuilder
{
    std::vector<uint8_t> bytes;
    void U8(uint8_t v) { bytes.push_back(v); }
    void U16(uint16_t v);
    void U32(uint32_t v);
    void F32(float v);
    void Str(const std::string& text);
    void Raw(const std::vector<uint8_t>& raw) { bytes.insert(bytes.end(), raw.begin(), raw.end()); }
};
