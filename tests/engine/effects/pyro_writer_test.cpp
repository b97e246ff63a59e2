#include "tools/effectgen/pyro_writer.h"

#include <gtest/gtest.h>

#include "engine/effects/pyro_file_io.h"
#include "engine/effects/pyro_reader.h"
#include "tests/engine/effects/golden_bytes.h"

namespace {

PyroFileData ReadOrFail(const std::vector<uint8_t>& bytes)
{
    PyroFileData data;
    std::string error;
    PyroByteIO input(bytes);
    EXPECT_TRUE(ReadPyroFile(input, data, error)) << error;
    return data;
}

} // namespace

// The golden file has every list non-empty (bitmaps, materials with both
// maps, an object with two channels, links, link references) and
// sub-emitters nested two deep.
TEST(PyroWriter, RoundTripsThroughTheReader)
{
    GoldenOptions options;
    options.nesting = 2;
    options.channels = 2;
    for (uint32_t version : {0x24000u, 0x25000u, 0x26000u, 0x27000u, 0x28000u}) {
        SCOPED_TRACE(version);
        options.version = version;
        const PyroFileData data = ReadOrFail(BuildGoldenFile(options));
        const std::vector<uint8_t> written = WritePyroFile(data, version);
        EXPECT_EQ(WritePyroFile(ReadOrFail(written), version), written);
    }
}

TEST(PyroWriter, WritesTheGoldenBytes)
{
    // The reader drops the unused shape's frames; given back, the writer
    // reproduces the hand-built bytes exactly, at every version.
    for (uint32_t version : {0x24000u, 0x25000u, 0x26000u, 0x27000u, 0x28000u}) {
        SCOPED_TRACE(version);
        GoldenOptions options;
        options.version = version;
        options.nesting = 2;
        const std::vector<uint8_t> bytes = BuildGoldenFile(options);
        PyroFileData data = ReadOrFail(bytes);
        data.shapes[1].frames = data.shapes[0].frames;
        EXPECT_EQ(WritePyroFile(data, version), bytes);
    }
}

TEST(PyroWriter, LongStringsTakeTheWideLengthForm)
{
    PyroFileData data;
    data.scene.bitmaps.push_back({1, std::string(0x10000, 'x'), {}});
    const std::vector<uint8_t> bytes = WritePyroFile(data);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 16, bytes.begin() + 23),
              (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}));
    EXPECT_EQ(ReadOrFail(bytes).scene.bitmaps[0].name.size(), 0x10000u);
}
