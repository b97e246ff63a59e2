/*
 * Runs hand-built byte sequences through ReadPyroFile and checks both what it accepts and what it
 * refuses. Bytes from the golden builder go through Read, which returns the success flag, the
 * error text and the parsed data together. The accepting tests compare fields, the filling-in of
 * older versions and the forms of string length. The rejecting tests compare the exact error text
 * for bad values, cut files and oversized counts. Expected numbers come from the golden builder,
 * so the two must change together.
 */
#include "engine/effects/pyro_reader.h"

#include <gtest/gtest.h>

#include "engine/effects/pyro_errors.h"
#include "engine/effects/pyro_file_io.h"
#include "tests/engine/effects/golden_bytes.h"

namespace {

// Tests assert ok before they look at data.
struct ReadResult
{
    bool ok = false;
    std::string error;
    PyroFileData data;
};

ReadResult Read(const std::vector<uint8_t>& bytes)
{
    ReadResult result;
    PyroByteIO input(bytes);
    result.ok = ReadPyroFile(input, result.data, result.error);
    return result;
}

// Checks a golden curve's single key by deriving every field from its value. The file stores k5
// before k4, so a reader that swapped them would fail here. The size assertion guards the
// indexing, but it leaves only this helper: the calling test goes on.
void ExpectKey(const PyroCurve& curve, float value, const char* what)
{
    SCOPED_TRACE(what);
    ASSERT_EQ(curve.keys.size(), 1u);
    const PyroKey& k = curve.keys[0];
    EXPECT_EQ(k.time, 0.25f);
    EXPECT_EQ(k.value, value);
    EXPECT_EQ(k.k2, value * 10 + 2);
    EXPECT_EQ(k.k3, value * 10 + 3);
    EXPECT_EQ(k.k4, value * 10 + 4);
    EXPECT_EQ(k.k5, value * 10 + 5);
    EXPECT_EQ(k.k6, value * 10 + 6);
    EXPECT_EQ(curve.smooth, static_cast<uint32_t>(value));
}

// ShortRead(4, 2) ends in "Cannot read 4 bytes, 2 readed". The wording is compared letter for
// letter, so it has to match the reader's text exactly.
std::string ShortRead(int asked, int got)
{
    return "Archive serialization error: Cannot read " + std::to_string(asked) + " bytes, " +
           std::to_string(got) + " readed";
}

} // namespace

TEST(PyroReader, GoldenFileFieldByField)
{
    // The default options give version 0x28000, one channel and one level of sub-emitters.
    const ReadResult r = Read(BuildGoldenFile({}));
    ASSERT_TRUE(r.ok) << r.error;
    const PyroFileData& d = r.data;
    EXPECT_EQ(d.version, 0x28000u);

    const PyroScene& scene = d.scene;
    ASSERT_EQ(scene.bitmaps.size(), 1u);
    EXPECT_EQ(scene.bitmaps[0].id, 7001u);
    EXPECT_EQ(scene.bitmaps[0].name, "bitmap");
    EXPECT_EQ(scene.bitmaps[0].picture, (std::vector<uint8_t>{0xAB, 0xCD}));
    ASSERT_EQ(scene.materials.size(), 1u);
    const PyroMaterial& m = scene.materials[0];
    EXPECT_EQ(m.values[0], 7101u);
    EXPECT_EQ(m.values[13], 7123u);
    EXPECT_EQ(m.firstMap.values[4], 7204u);
    // The reader turns ids into list positions: 7001 is the first bitmap, hence 0. The second
    // map's 9999 matches none, so its position is -1 while the id itself is kept.
    EXPECT_EQ(m.firstMap.bitmap, 0);
    EXPECT_EQ(m.secondMap.values[0], 7210u);
    EXPECT_EQ(m.secondMap.bitmapId, 9999u);
    EXPECT_EQ(m.secondMap.bitmap, -1);
    ASSERT_EQ(scene.objects.size(), 1u);
    const PyroObject& o = scene.objects[0];
    EXPECT_EQ(o.id, 7301u);
    EXPECT_EQ(o.name, "object");
    EXPECT_EQ(o.matrix[11], 11.5f);
    EXPECT_EQ(o.vertices, (std::vector<PyroTriple>{{1, 2, 3}}));
    EXPECT_EQ(o.faces, (std::vector<PyroTriple>{{4, 5, 6}}));
    ASSERT_EQ(o.channels.size(), 1u);
    EXPECT_EQ(o.channels[0].textureVertices, (std::vector<PyroPair>{{7, 8}}));
    EXPECT_EQ(o.channels[0].textureFaces, (std::vector<PyroTriple>{{9, 10, 11}}));
    // Material id 7101 resolves to position 0, just as the link's 7301 below resolves to the first
    // object.
    EXPECT_EQ(o.material, 0);
    ASSERT_EQ(scene.links.size(), 1u);
    EXPECT_EQ(scene.links[0].values, (std::array<uint32_t, 5>{7401, 7301, 7402, 7403, 7404}));
    EXPECT_EQ(scene.links[0].object, 0);

    ASSERT_EQ(d.shapes.size(), 2u);
    const PyroShape& used = d.shapes[0];
    EXPECT_EQ(used.name, "used");
    EXPECT_EQ(used.id, 7501u);
    ASSERT_EQ(used.frames.size(), 1u);
    EXPECT_EQ(used.frames[0].picture, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(used.frames[0].values, (std::array<float, 2>{1.5f, 2.5f}));
    EXPECT_EQ(used.value, 7550u);
    EXPECT_EQ(used.rate, 12.0f);
    EXPECT_EQ(used.bytes, (std::array<uint8_t, 3>{1, 2, 3}));
    // The entry itself stays in the list although its frames are dropped, so shape positions are
    // not disturbed.
    EXPECT_TRUE(d.shapes[1].frames.empty()) << "no layer uses the second shape";

    ASSERT_EQ(d.emitters.size(), 1u);
    const PyroEmitterProto& e = d.emitters[0];
    // C13 is the exception: it holds 3 where the pattern would give 113.
    for (int n = 1; n <= 20; ++n)
        ExpectKey(e.curves[n - 1], n == 13 ? 3.0f : 100.0f + n, ("C" + std::to_string(n)).c_str());
    EXPECT_EQ(e.vector, (std::array<float, 2>{8.5f, 9.5f}));
    EXPECT_EQ(e.name, "top");
    EXPECT_EQ(e.floats8, (std::array<float, 4>{20.5f, 21.5f, 22.5f, 23.5f}));
    EXPECT_EQ(e.flag9, 7701u);
    EXPECT_EQ(e.valueA, -5);
    EXPECT_EQ(e.valueB, 77);
    EXPECT_EQ(e.flags11, (std::array<uint32_t, 2>{7702, 7703}));
    EXPECT_EQ(e.value12, 7704u);
    EXPECT_EQ(e.flags, 0x3u) << "the inverted bit is kept as stored";
    EXPECT_EQ(e.values15, (std::array<uint32_t, 2>{7705, 7706}));

    ASSERT_EQ(e.layers.size(), 1u);
    const PyroLayer& l = e.layers[0];
    EXPECT_EQ(l.shape, 0);
    EXPECT_EQ(l.name, std::string(300, 'L'));
    EXPECT_EQ(l.startsActive, 1u);
    EXPECT_EQ(l.blendSource, 4u);
    EXPECT_EQ(l.blendDest, 5u);
    EXPECT_EQ(l.frameLoop, 1u);
    EXPECT_EQ(l.flags, 0x37u);
    ASSERT_EQ(l.colour.keys.size(), 2u);
    EXPECT_EQ(l.colour.keys[1].time, 1.0f);
    // The builder computes this as 0.1 x 7 in float, so the comparison allows for rounding.
    EXPECT_FLOAT_EQ(l.colour.keys[1].values[3], 0.7f);
    EXPECT_EQ(l.colour.repeat, 3);
    EXPECT_EQ(l.colour.flag, 7801u);
    for (int n = 1; n <= 42; ++n)
        ExpectKey(l.curves[n - 1], 200.0f + n, ("L" + std::to_string(n)).c_str());
    EXPECT_EQ(l.emissionDuration, 2.75f);
    EXPECT_EQ(l.loop, 1u);
    ASSERT_EQ(l.subEmitters.size(), 1u);
    EXPECT_EQ(l.subEmitters[0].name, "sub");
    // One level of nesting means that the layer inside "sub" has no further emitters.
    EXPECT_TRUE(l.subEmitters[0].layers[0].subEmitters.empty());
    EXPECT_EQ(l.values13, (std::array<uint32_t, 4>{7901, 7902, 7903, 7904}));
    ASSERT_EQ(l.linkRefs.entries.size(), 2u);
    EXPECT_EQ(l.linkRefs.entries[0].link, 0);
    EXPECT_EQ(l.linkRefs.entries[0].value, 7911u);
    EXPECT_EQ(l.linkRefs.entries[1].link, -1) << "an unknown link id is none, not an error";
    // 3 + 4: the weight of the reference with the unknown link counts as well.
    EXPECT_EQ(l.linkRefs.totalWeight, 7);
    EXPECT_EQ(l.flag16, 1u);
    EXPECT_EQ(l.value16, 7921u);
    EXPECT_EQ(l.values18, (std::array<uint32_t, 2>{7931, 7932}));
    // The last trailer word is 7600 + 12; reading it correctly shows that everything before it was
    // consumed at the right length.
    EXPECT_EQ(d.trailer[12], 7612u);
}

TEST(PyroReader, MinimalFileIs84Bytes)
{
    const std::vector<uint8_t> bytes = BuildMinimalFile(0x28000);
    EXPECT_EQ(bytes.size(), 84u);
    const ReadResult r = Read(bytes);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.data.emitters.empty());
}

TEST(PyroReader, VersionUpgrades)
{
    // Pairs such as 0x24FFF and 0x25000 sit on either side of a format change, which pins the
    // switch to the exact number.
    for (uint32_t version :
         {0x24000u, 0x24FFFu, 0x25000u, 0x25FFFu, 0x26000u, 0x26FFFu, 0x27000u, 0x28000u}) {
        SCOPED_TRACE(version);
        GoldenOptions options;
        options.version = version;
        const ReadResult r = Read(BuildGoldenFile(options));
        ASSERT_TRUE(r.ok) << r.error;
        const PyroEmitterProto& e = r.data.emitters[0];
        const PyroLayer& l = e.layers[0];
        // The frame count changes its place at 0x28000; read in the wrong order, the name would
        // come out wrong.
        EXPECT_EQ(r.data.shapes[0].name, "used");
        EXPECT_EQ(r.data.shapes[0].frames.size(), 1u);
        if (version < 0x25000) {
            // Below 0x25000 the file has no C14: the stored 3 is doubled to 6 and appears in both
            // C13 and C14. B, also absent, takes the value of A, and the shape's third byte
            // becomes 0.
            EXPECT_EQ(e.curves[12].keys[0].value, 6.0f);
            EXPECT_EQ(e.curves[13].keys[0].value, 6.0f);
            EXPECT_EQ(e.valueB, e.valueA);
            EXPECT_EQ(r.data.shapes[0].bytes[2], 0);
        } else {
            EXPECT_EQ(e.curves[12].keys[0].value, 3.0f);
            ExpectKey(e.curves[13], 114.0f, "C14");
            EXPECT_EQ(e.valueB, 77);
            EXPECT_EQ(r.data.shapes[0].bytes[2], 3);
        }
        if (version < 0x26000) {
            // The three curves absent before 0x26000 are copies of L2, L9 and L13. ExpectKey
            // compares all key fields and the smooth flag, so copying the value alone would not
            // pass.
            ExpectKey(l.curves[16], 202.0f, "L17 = L2");
            ExpectKey(l.curves[17], 209.0f, "L18 = L9");
            ExpectKey(l.curves[18], 213.0f, "L19 = L13");
        } else {
            ExpectKey(l.curves[16], 217.0f, "L17");
            ExpectKey(l.curves[18], 219.0f, "L19");
        }
        if (version < 0x27000) {
            // Before 0x27000, L27 is filled with one key of value 0 at time 0 rather than left
            // without keys. The size is asserted first because the next lines index the key.
            ASSERT_EQ(l.curves[26].keys.size(), 1u);
            EXPECT_EQ(l.curves[26].keys[0].time, 0.0f);
            EXPECT_EQ(l.curves[26].keys[0].value, 0.0f);
            EXPECT_EQ(l.curves[26].smooth, 0u);
        } else {
            ExpectKey(l.curves[26], 227.0f, "L27");
        }
    }
}

TEST(PyroReader, RejectsMalformedFiles)
{
    struct Case
    {
        const char* name;
        std::vector<uint8_t> bytes;
        std::string message;
    };
    // Starts from options that give a readable file and changes one of them, so each case can fail
    // only for the reason in its name.
    auto with = [](auto change) {
        GoldenOptions options;
        change(options);
        return BuildGoldenFile(options);
    };
    std::vector<uint8_t> trailing = BuildGoldenFile({});
    // Four bytes after the trailer: the reader has to find the end of the input there, not just
    // enough data.
    trailing.insert(trailing.end(), {0, 0, 0, 0});
    std::vector<uint8_t> cutInCurve = BuildGoldenFile({});
    // Into C20's smooth flag: trailer, two values, then 2 of its 4 bytes.
    cutInCurve.resize(cutInCurve.size() - 13 * 4 - 2 * 4 - 2);
    // Versions 0x23FFF and 0x28001 lie one step outside the accepted range of 0x24000 to 0x28000.
    // The empty input fails at the very first 4-byte read with 0 bytes available.
    const Case cases[] = {
        {"bad magic", with([](GoldenOptions& o) { o.magic = 0x4F525951u; }), kPyroErrorInvalidId},
        {"old editor", with([](GoldenOptions& o) { o.version = 0x23FFF; }), kPyroErrorOldEditor},
        {"new editor", with([](GoldenOptions& o) { o.version = 0x28001; }), kPyroErrorNewEditor},
        {"trailing bytes", trailing, kPyroErrorCorrupted},
        {"object type 2", with([](GoldenOptions& o) { o.objectType = 2; }), kPyroErrorCorrupted},
        {"129 channels", with([](GoldenOptions& o) { o.channels = 129; }), kPyroErrorCorrupted},
        {"external frames", with([](GoldenOptions& o) { o.externalFrames = true; }),
         kPyroErrorCorrupted},
        {"cut inside a curve", cutInCurve, ShortRead(4, 2)},
        {"nested too deep", with([](GoldenOptions& o) { o.nesting = kPyroMaxNesting + 1; }),
         kPyroErrorCorrupted},
        {"empty", {}, ShortRead(4, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult r = Read(c.bytes);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, c.message);
    }
    // Together with the "nested too deep" case, this fixes the limit from both sides:
    // kPyroMaxNesting levels are read and one more is refused.
    GoldenOptions deepest;
    deepest.nesting = kPyroMaxNesting;
    EXPECT_TRUE(Read(BuildGoldenFile(deepest)).ok) << "the deepest nesting allowed";
}

TEST(PyroReader, EveryPrefixIsRejected)
{
    const std::vector<uint8_t> bytes = BuildGoldenFile({});
    // Starts with no bytes and stops one short of the full length, since the whole file is valid.
    for (size_t n = 0; n < bytes.size(); ++n) {
        const ReadResult r = Read({bytes.begin(), bytes.begin() + static_cast<long>(n)});
        ASSERT_FALSE(r.ok) << n;
        // Either text is accepted, because the place of the cut decides which check fails first.
        ASSERT_TRUE(r.error == kPyroErrorCorrupted ||
                    r.error.rfind("Archive serialization", 0) == 0)
            << n << ": " << r.error;
    }
}

TEST(PyroReader, HostileCountsAreRejectedBeforeAllocating)
{
    // The minimal file with one emitter whose fields are replaced from byte
    // 28 (after the scene counts and the shape count) on.
    auto withEmitter = [](const std::vector<uint8_t>& emitter) {
        // Wraps the emitter bytes in a header, five zero counts, an emitter count of 1 and a
        // trailer. The 52 trailer bytes are far fewer than the counts under test claim.
        ByteBuilder b;
        b.U32(0x4F525950u);
        b.U32(0x28000);
        for (int i = 0; i < 5; ++i)
            b.U32(0);
        b.U32(1);
        b.Raw(emitter);
        for (int i = 0; i < 13; ++i)
            b.U32(0);
        return b.bytes;
    };
    ByteBuilder hugeKeys;
    // The first word of an emitter is the key count of C1, here over four billion.
    hugeKeys.U32(0xFFFFFFFFu);
    ByteBuilder hugeString;
    // Writes an emitter up to its layer count in the 0x28000 layout. A curve without keys is two
    // zero words, the key count and the smooth flag, so whatever is appended next is read as the
    // number of layers.
    auto emptyStart = [](ByteBuilder& b) {
        for (int i = 0; i < 16; ++i)
            b.U32(0), b.U32(0); // C1..C16 empty
        b.F32(0), b.F32(0);
        b.U32(0), b.U32(0); // C17
    };
    emptyStart(hugeString);
    // With no layers, the emitter's name comes next, so the length below is taken as the name's.
    hugeString.U32(0); // no layers
    hugeString.U8(0xFF), hugeString.U16(0xFFFF), hugeString.U32(0xFFFFFFFFu);
    ByteBuilder hugeLayers;
    emptyStart(hugeLayers);
    // The largest positive signed 32-bit number, so a test for negative counts alone would let it
    // through.
    hugeLayers.U32(0x7FFFFFFFu);
    for (const ByteBuilder* emitter : {&hugeKeys, &hugeString, &hugeLayers}) {
        const ReadResult r = Read(withEmitter(emitter->bytes));
        EXPECT_FALSE(r.ok);
        // This is the corrupted-file text, not the short-read one: the count itself has to be
        // refused instead of items being read until the input runs out.
        EXPECT_EQ(r.error, kPyroErrorCorrupted);
    }
}

TEST(PyroReader, StringLengthForms)
{
    // The lengths sit at the changes of form: 254 is the last with a 1-byte header, 255 and 0xFFFD
    // are the ends of the 3-byte form, and 0xFFFE is the first with 7 bytes.
    for (size_t length : {0u, 254u, 255u, 300u, 0xFFFDu, 0xFFFEu}) {
        SCOPED_TRACE(length);
        ByteBuilder b;
        b.U32(0x4F525950u);
        b.U32(0x28000);
        b.U32(1); // one bitmap named by the string
        b.U32(5);
        b.Str(std::string(length, 'n'));
        b.U32(0);
        // The three other scene counts, the shape and emitter counts and the trailer.
        for (int i = 0; i < 3 + 1 + 1 + 13; ++i)
            b.U32(0);
        const size_t header = length < 255 ? 1 : length < 0xFFFE ? 3 : 7;
        // The bitmap adds its id, its picture size and one length byte, 9 in all, to the 84 of a
        // minimal file; header - 1 covers the longer forms. For 300 characters: 84 + 9 + 2 + 300 =
        // 395.
        ASSERT_EQ(b.bytes.size(), 84u + 9u + header - 1 + length);
        if (length == 300) {
            // The name begins at byte 16, after the magic, the version, the bitmap count and the
            // bitmap id; 300 is 0x012C, low byte first.
            EXPECT_EQ(std::vector<uint8_t>(b.bytes.begin() + 16, b.bytes.begin() + 19),
                      (std::vector<uint8_t>{0xFF, 0x2C, 0x01}));
        }
        const ReadResult r = Read(b.bytes);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.data.scene.bitmaps[0].name.size(), length);
    }
}
