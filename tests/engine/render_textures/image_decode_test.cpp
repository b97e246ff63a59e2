/*
 * Checks that DecodeImage turns encoded bytes into the right pixels, sizes and flags, and that it
 * refuses damaged files. Pictures are built in memory, encoded by the imagelib writers, decoded
 * through Decode and compared as BGRA texels, exactly for lossless data and within a tolerance
 * through Near for JPEG colour. The composite tests use pictures whose texels encode their own
 * position, so each one can be traced to its new place. Patched, Cut, CutInsideScan and
 * JpaWithJpeg make damaged files out of well-formed ones. No texture manager or GL context is
 * created here.
 */
#include "engine/render/image_decode.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/byte_order.h"
#include "engine/render/composite_layout.h"
#include "engine/render/texture_manager.h"
#include "tests/engine/render_textures/test_pictures.h"
#include "tools/imagelib/composite_writer.h"
#include "tools/imagelib/jpeg_writer.h"
#include "tools/imagelib/png_writer.h"
#include "tools/imagelib/tga_writer.h"
#include "tools/imagelib/zif_writer.h"

namespace {

// The format is passed in, not detected from the bytes. With powerOfTwo set, the formats that
// honour it pad their texture to the next power of two in each direction.
bool Decode(const std::vector<uint8_t>& bytes, int format, DecodedImage& image,
            bool powerOfTwo = false)
{
    return DecodeImage(bytes.data(), bytes.size(), format, powerOfTwo, image);
}

// Every texel of the picture, and zero beyond it.
void ExpectPicture(const DecodedImage& image, const RgbaImage& picture)
{
    for (int y = 0; y < image.textureHeight; ++y)
        for (int x = 0; x < image.textureWidth; ++x) {
            const bool inside = x < picture.width && y < picture.height;
            const Bgra expected = inside ? BgraOf(picture, x, y) : Bgra{0, 0, 0, 0};
            ASSERT_EQ(TexelAt(image, x, y), expected) << "at " << x << ", " << y;
        }
}

// Whether every channel is within tolerance (lossy formats).
bool Near(const Bgra& a, const Bgra& b, int tolerance)
{
    // Alpha is compared too, so a caller that cares only about colour must pass the actual alpha
    // as the expected one.
    for (int c = 0; c < 4; ++c)
        if (std::abs(a[c] - b[c]) > tolerance)
            return false;
    return true;
}

// Codes 7 and -1 are not special formats and decode like 0, as four-byte pixels. The file states a
// 4 x 4 texture around a 3 x 2 image, and both sizes must survive, with zero texels in the gap.
TEST(ZifDecode, FourByteCodesKeepTheirPixelsAndStatedSizes)
{
    const RgbaImage picture = Gradient(3, 2);
    for (int code : {0, 7, -1}) {
        DecodedImage image;
        ASSERT_TRUE(Decode(EncodeZif(picture, {code, 4, 4, false}), kTextureFileZif, image));
        EXPECT_EQ(image.pixelFormat, kPixelFormatArgb);
        EXPECT_TRUE(image.hasAlpha);
        EXPECT_FALSE(image.composite);
        EXPECT_EQ(image.imageWidth, 3);
        EXPECT_EQ(image.imageHeight, 2);
        EXPECT_EQ(image.textureWidth, 4);
        EXPECT_EQ(image.textureHeight, 4);
        ExpectPicture(image, picture);
    }
}

TEST(ZifDecode, SixteenBitCodesGiveTheirWordsAndFormat)
{
    struct Case
    {
        int code;
        int pixelFormat;
        bool hasAlpha;
        // The channels keep their top bits: in 4444, alpha 15, red 15, green 128 >> 4 = 8 and blue
        // 0 give 0xFF80. In 565, red 31, green 128 >> 2 = 32 and blue 0 give 0xFC00.
        uint16_t orange; // (255, 128, 0, 255) in the code's format
    };
    const Case cases[] = {
        {kZifArgb4444, kPixelFormatArgb4444, true, 0xFF80},
        {kZifArgb1555, kPixelFormatArgb1555, true, 0xFE00},
        {kZifRgb565, kPixelFormatRgb565, false, 0xFC00},
    };
    for (const Case& c : cases) {
        DecodedImage image;
        ASSERT_TRUE(Decode(EncodeZif(Solid(2, 2, 255, 128, 0), {c.code, 0, 0, false}),
                           kTextureFileZif, image));
        EXPECT_EQ(image.pixelFormat, c.pixelFormat);
        EXPECT_EQ(image.hasAlpha, c.hasAlpha);
        // Four pixels of two bytes each: the words are kept as stored and not widened to four
        // bytes.
        ASSERT_EQ(image.pixels.size(), 8u);
        // The last pixel is read low byte first; the shift binds tighter than the OR, so bytes
        // 0x80, 0xFF give 0xFF80.
        EXPECT_EQ(image.pixels[6] | image.pixels[7] << 8, c.orange) << "code " << c.code;
    }
}

// The format has no room for the gradient's alpha, so the decoder fills in 255 and reports that
// the image has none.
TEST(ZifDecode, ThreeBytePixelsWidenToOpaqueFourBytes)
{
    const RgbaImage picture = Gradient(3, 2);
    DecodedImage image;
    ASSERT_TRUE(Decode(EncodeZif(picture, {kZifBgr, 0, 0, false}), kTextureFileZif, image));
    EXPECT_EQ(image.pixelFormat, kPixelFormatArgb);
    EXPECT_FALSE(image.hasAlpha);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            Bgra expected = BgraOf(picture, x, y);
            expected[3] = 255;
            EXPECT_EQ(TexelAt(image, x, y), expected);
        }
}

// The flag in the file is enough to set composite, even at 4 x 4. Such a picture counts as already
// arranged, so its texels must stay where they are.
TEST(ZifDecode, FlagBitMarksACompositeWithoutRearranging)
{
    const RgbaImage picture = Gradient(4, 4);
    DecodedImage image;
    ASSERT_TRUE(Decode(EncodeZif(picture, {0, 0, 0, true}), kTextureFileZif, image));
    EXPECT_TRUE(image.composite);
    ExpectPicture(image, picture);
}

// 300 x 200 pads to 512 x 256. The solid colour (200, 40, 90) comes back in BGRA order as {90, 40,
// 200, 255}. The texels on either side of the picture's edge are checked, since an error in the
// row stride would show there.
TEST(JpegDecode, ColourPicturePadsToPowerOfTwoWithOpaqueAlpha)
{
    const RgbaImage picture = Solid(300, 200, 200, 40, 90);
    DecodedImage image;
    ASSERT_TRUE(Decode(EncodeJpeg(picture, 95), kTextureFileJpg, image, true));
    EXPECT_EQ(image.pixelFormat, kPixelFormatNative);
    EXPECT_TRUE(image.hasAlpha);
    EXPECT_EQ(image.imageWidth, 300);
    EXPECT_EQ(image.imageHeight, 200);
    EXPECT_EQ(image.textureWidth, 512);
    EXPECT_EQ(image.textureHeight, 256);
    EXPECT_TRUE(Near(TexelAt(image, 0, 0), {90, 40, 200, 255}, 3));
    EXPECT_TRUE(Near(TexelAt(image, 299, 199), {90, 40, 200, 255}, 3));
    // The padding is compared exactly because it is added after decoding and so has no compression
    // error.
    EXPECT_EQ(TexelAt(image, 300, 0), (Bgra{0, 0, 0, 0}));
    EXPECT_EQ(TexelAt(image, 0, 200), (Bgra{0, 0, 0, 0}));
    EXPECT_EQ(TexelAt(image, 511, 255), (Bgra{0, 0, 0, 0}));
}

// The grey file carries the red value, 120, which must appear in all three colour channels with
// opaque alpha.
TEST(JpegDecode, GreyIsReplicatedAndCmykRefused)
{
    const RgbaImage picture = Solid(16, 8, 120, 0, 0);
    DecodedImage grey;
    ASSERT_TRUE(Decode(EncodeJpeg(picture, 95, JpegColour::Grey), kTextureFileJpg, grey));
    EXPECT_EQ(grey.textureWidth, 16);
    EXPECT_TRUE(Near(TexelAt(grey, 5, 5), {120, 120, 120, 255}, 2));

    DecodedImage cmyk;
    const std::vector<uint8_t> cmykFile = EncodeJpeg(picture, 95, JpegColour::Cmyk);
    // An encoder that failed would yield an empty file, and its refusal would prove nothing about
    // CMYK.
    ASSERT_FALSE(cmykFile.empty());
    EXPECT_FALSE(Decode(cmykFile, kTextureFileJpg, cmyk));
}

TEST(JpegDecode, JpaTakesItsAlphaFromTheLayer)
{
    RgbaImage picture = Solid(16, 16, 10, 200, 30);
    // x * 16 + y gives each of the 256 pixels its own alpha, such as 53 at (3, 5), so a swapped
    // axis or a shifted row cannot go unnoticed.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            picture.At(x, y)[3] = static_cast<uint8_t>(x * 16 + y);
    DecodedImage image;
    ASSERT_TRUE(Decode(EncodeJpa(picture, 95), kTextureFileJpa, image));
    EXPECT_EQ(image.pixelFormat, kPixelFormatNative);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Alpha must match exactly, as its layer is stored without loss. The colour check
            // below then passes the decoded alpha back in, so that its tolerance applies to colour
            // only.
            ASSERT_EQ(TexelAt(image, x, y)[3], x * 16 + y);
            ASSERT_TRUE(Near(TexelAt(image, x, y), {30, 200, 10, TexelAt(image, x, y)[3]}, 3));
        }
}

// Whatever the file's layout, the output is four-byte BGRA and hasAlpha is true, even where the
// file has no alpha and 255 is filled in. The grey layouts are expected to carry the picture's red
// value in each colour channel.
TEST(PngDecode, EveryLayoutGivesFourByteBgra)
{
    RgbaImage picture = Gradient(5, 3);
    struct Case
    {
        PngLayout layout;
        bool keepsAlpha;
        bool grey;
    };
    const Case cases[] = {
        {PngLayout::Rgba, true, false},    {PngLayout::Rgb, false, false},
        {PngLayout::Palette, true, false}, {PngLayout::Rgba16, true, false},
        {PngLayout::Grey, false, true},    {PngLayout::GreyAlpha, true, true},
    };
    for (const Case& c : cases) {
        DecodedImage image;
        ASSERT_TRUE(Decode(EncodePng(picture, c.layout), kTextureFilePng, image))
            << static_cast<int>(c.layout);
        EXPECT_EQ(image.pixelFormat, kPixelFormatNative);
        EXPECT_TRUE(image.hasAlpha);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) {
                const uint8_t* p = picture.At(x, y);
                const uint8_t alpha = c.keepsAlpha ? p[3] : 255;
                const Bgra expected =
                    c.grey ? Bgra{p[0], p[0], p[0], alpha} : Bgra{p[2], p[1], p[0], alpha};
                ASSERT_EQ(TexelAt(image, x, y), expected) << static_cast<int>(c.layout);
            }
    }
}

// The same bytes are decoded twice, so the difference in texture size comes from the request
// alone. The image size stays 300 x 200 when the texture grows to 512 x 256.
TEST(PngDecode, PaddingFollowsThePowerOfTwoRequest)
{
    const RgbaImage picture = Gradient(300, 200);
    const std::vector<uint8_t> file = EncodePng(picture);
    DecodedImage padded;
    ASSERT_TRUE(Decode(file, kTextureFilePng, padded, true));
    EXPECT_EQ(padded.textureWidth, 512);
    EXPECT_EQ(padded.textureHeight, 256);
    EXPECT_EQ(padded.imageWidth, 300);
    EXPECT_EQ(padded.imageHeight, 200);
    ExpectPicture(padded, picture);

    DecodedImage exact;
    ASSERT_TRUE(Decode(file, kTextureFilePng, exact, false));
    EXPECT_EQ(exact.textureWidth, 300);
    EXPECT_EQ(exact.textureHeight, 200);
}

// An 8-bit file holds alpha only and decodes to white with that alpha, while a 24-bit file becomes
// opaque. Each texel is compared at the same row as in the picture, so the result must be top-down
// whatever the row order in the file.
TEST(TgaDecode, DepthsAndBottomUpRows)
{
    const RgbaImage picture = Gradient(4, 3);
    for (int bits : {8, 24, 32}) {
        DecodedImage image;
        // Power-of-two padding is requested on purpose: a height of 3 shows that this format
        // ignores it.
        ASSERT_TRUE(Decode(EncodeTga(picture, bits), kTextureFileTga, image, true));
        EXPECT_EQ(image.textureWidth, 4);
        EXPECT_EQ(image.textureHeight, 3); // never padded
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                const uint8_t* p = picture.At(x, y);
                const Bgra expected = bits == 8    ? Bgra{255, 255, 255, p[3]}
                                      : bits == 24 ? Bgra{p[2], p[1], p[0], 255}
                                                   : Bgra{p[2], p[1], p[0], p[3]};
                ASSERT_EQ(TexelAt(image, x, y), expected) << bits << " bits";
            }
    }
}

// A 1280 x 768 picture fits a 1024 square by moving its two outer strips, each 128 columns wide.
// The centre moves 128 columns left and 128 rows down. A right-hand source texel (x, y) goes to
// column 767 - y, row x - 1152, and a left-hand one to column 767 - y, row 896 + x. So (1279, 0)
// lands at (767, 127). Columns 768 to 1023 of both bands stay empty.
TEST(CompositeLayout, WideBackgroundIsRearrangedIntoTheSquare)
{
    DecodedImage image;
    ASSERT_TRUE(Decode(EncodePng(PositionPicture(1280, 768)), kTextureFilePng, image, true));
    EXPECT_TRUE(image.composite);
    EXPECT_EQ(image.imageWidth, 1024);
    EXPECT_EQ(image.imageHeight, 1024);
    EXPECT_EQ(image.textureWidth, 1024);
    EXPECT_EQ(image.textureHeight, 1024);
    // Centre: source columns 128..1151 at rows 128..895.
    EXPECT_EQ(TexelAt(image, 0, 128), Position(128, 0));
    EXPECT_EQ(TexelAt(image, 1023, 895), Position(1151, 767));
    EXPECT_EQ(TexelAt(image, 500, 300), Position(628, 172));
    // Top rows: the rightmost columns turned a quarter.
    EXPECT_EQ(TexelAt(image, 767, 0), Position(1152, 0));
    EXPECT_EQ(TexelAt(image, 0, 0), Position(1152, 767));
    EXPECT_EQ(TexelAt(image, 767, 127), Position(1279, 0));
    // Bottom rows: the leftmost columns.
    EXPECT_EQ(TexelAt(image, 767, 896), Position(0, 0));
    EXPECT_EQ(TexelAt(image, 0, 1023), Position(127, 767));
    // Unused corners.
    EXPECT_EQ(TexelAt(image, 768, 0), (Bgra{0, 0, 0, 0}));
    EXPECT_EQ(TexelAt(image, 1023, 127), (Bgra{0, 0, 0, 0}));
    EXPECT_EQ(TexelAt(image, 900, 1000), (Bgra{0, 0, 0, 0}));
}

// At twice the size the strips are 256 columns wide and the square is 2048. Source (255, 1535)
// goes to column 1535 - 1535 = 0, row 1792 + 255 = 2047. The arrangement happens here without a
// power-of-two request.
TEST(CompositeLayout, DoubleSizeAndSixteenBitSources)
{
    const RgbaImage wide = PositionPicture(2560, 1536);
    DecodedImage image;
    ASSERT_TRUE(Decode(EncodeTga(wide, 32), kTextureFileTga, image));
    EXPECT_EQ(image.textureWidth, 2048);
    EXPECT_EQ(TexelAt(image, 0, 256), Position(256, 0));
    EXPECT_EQ(TexelAt(image, 1535, 0), Position(2304, 0));
    EXPECT_EQ(TexelAt(image, 0, 2047), Position(255, 1535));
    EXPECT_EQ(TexelAt(image, 1536, 10), (Bgra{0, 0, 0, 0}));

    // Two-byte pixels move as whole words.
    DecodedImage words;
    ASSERT_TRUE(Decode(EncodeZif(PositionPicture(1280, 768), {kZifArgb4444, 0, 0, false}),
                       kTextureFileZif, words));
    ASSERT_EQ(words.pixels.size(), 1024u * 1024u * 2u);
    std::vector<uint8_t> expected;
    const Bgra source = Position(1279, 0); // lands at column 767, row 127
    // Position gives BGRA while the ZIF pixel encoder takes RGBA, so red and blue change places
    // here.
    const uint8_t rgba[4] = {source[2], source[1], source[0], source[3]};
    EncodeZifPixel(rgba, kZifArgb4444, expected);
    // The byte offset is (127 * 1024 + 767) * 2 = 261630, with two bytes for each texel.
    const size_t at = (127u * 1024u + 767u) * 2u;
    EXPECT_EQ(words.pixels[at], expected[0]);
    EXPECT_EQ(words.pixels[at + 1], expected[1]);
}

// The writer arranges pictures ahead of time and the loader does it while decoding, so the two
// layouts must agree texel for texel. The writer returns an empty picture when the size is off by
// even one row.
TEST(CompositeLayout, WriterMatchesTheLoaderLayout)
{
    const RgbaImage wide = PositionPicture(1280, 768);
    const RgbaImage square = ArrangeCompositeSource(wide);
    DecodedImage loaded;
    ASSERT_TRUE(Decode(EncodePng(wide), kTextureFilePng, loaded));
    ExpectPicture(loaded, square);
    EXPECT_TRUE(ArrangeCompositeSource(Gradient(1280, 767)).pixels.empty());
}

// Rewrites a little-endian number inside a file.
std::vector<uint8_t> Patched(std::vector<uint8_t> file, size_t offset, uint32_t value,
                             int bytes = 4)
{
    // The lowest byte goes first: 70000 is 0x11170 and is written as 70 11 01 00. The offset is
    // not checked, so callers must keep it inside the file.
    for (int i = 0; i < bytes; ++i)
        file[offset + i] = static_cast<uint8_t>(value >> (8 * i));
    return file;
}

std::vector<uint8_t> Cut(std::vector<uint8_t> file, size_t size)
{
    // The minimum keeps resize from lengthening a short file with zeros.
    file.resize(std::min(size, file.size()));
    return file;
}

// The file cut halfway through its entropy-coded data (after the start of
// scan), so every header is whole and only picture data is missing.
std::vector<uint8_t> CutInsideScan(const std::vector<uint8_t>& jpeg)
{
    // The marker bytes FF DA start the scan. Writing the bound as i + 1 < size avoids subtracting
    // from an unsigned size, which would wrap for an empty file.
    for (size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA)
            return Cut(jpeg, i + (jpeg.size() - i) / 2);
    // A fatal ASSERT cannot be used in a function that returns a value, so the failure is recorded
    // and an empty file is returned.
    ADD_FAILURE() << "no start of scan";
    return {};
}

// The jpa file with its colour part replaced.
std::vector<uint8_t> JpaWithJpeg(const std::vector<uint8_t>& jpa, const std::vector<uint8_t>& jpeg)
{
    // A jpa file is a 12-byte header, the JPEG and then the alpha stream. The JPEG's length is at
    // byte 4 and the alpha's at byte 8.
    const size_t oldSize = ReadLe32(jpa.data() + 4);
    // Only the JPEG length changes in the copied header. The alpha length stays valid because the
    // alpha stream is carried over whole.
    std::vector<uint8_t> file =
        Patched({jpa.begin(), jpa.begin() + 12}, 4, static_cast<uint32_t>(jpeg.size()));
    file.insert(file.end(), jpeg.begin(), jpeg.end());
    file.insert(file.end(), jpa.begin() + 12 + static_cast<ptrdiff_t>(oldSize), jpa.end());
    return file;
}

TEST(MalformedImages, JpegPictureDataCutOrCorruptIsRefused)
{
    const RgbaImage picture = Gradient(64, 64);
    const std::vector<uint8_t> jpg = EncodeJpeg(picture, 90);
    const std::vector<uint8_t> jpa = EncodeJpa(picture, 90);
    DecodedImage valid;
    ASSERT_TRUE(Decode(jpg, kTextureFileJpg, valid));
    // Splicing in an intact JPEG must give a readable file, or the refusal of the spliced cut one
    // below could be the helper's doing.
    ASSERT_TRUE(Decode(JpaWithJpeg(jpa, jpg), kTextureFileJpa, valid));
    std::vector<uint8_t> stray = jpg;
    // A marker inside the scan data ends it early.
    const size_t scanCut = CutInsideScan(jpg).size();
    stray[scanCut] = 0xFF;
    stray[scanCut + 1] = 0xD0;

    struct Case
    {
        const char* what;
        int format;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"jpg cut inside the scan", kTextureFileJpg, CutInsideScan(jpg)},
        {"jpg stray marker inside the scan", kTextureFileJpg, stray},
        {"jpa colour cut inside the scan", kTextureFileJpa, JpaWithJpeg(jpa, CutInsideScan(jpg))},
    };
    for (const Case& c : cases) {
        DecodedImage image;
        EXPECT_FALSE(Decode(c.bytes, c.format, image)) << c.what;
    }
}

TEST(MalformedImages, ZifClaimingMoreThanItsStreamCanHoldAllocatesNothing)
{
    std::vector<uint8_t> huge = EncodeZif(Gradient(16, 8), {});
    // Image width, image height, texture width and texture height are at bytes 8, 12, 16 and 20.
    // Together with the raw size at byte 24 they agree with each other, so only the short packed
    // stream gives the claim away.
    for (size_t side : {8, 12, 16, 20})
        huge = Patched(huge, side, kMaxImageSide);
    huge = Patched(huge, 24, static_cast<uint32_t>(kMaxImageSide) * kMaxImageSide * 4);
    DecodedImage image;
    EXPECT_FALSE(Decode(huge, kTextureFileZif, image));
    // Capacity is tested rather than size, since a buffer that was allocated and then emptied
    // would still show here. The bound is 1 MiB.
    EXPECT_LT(image.pixels.capacity(), 1u << 20);

    // The most compressible picture stays within what a stream can hold.
    const RgbaImage plain = Solid(1024, 1024, 0, 0, 0);
    DecodedImage decoded;
    // This is 4 MiB of identical pixels, so a limit on the claimed size that is too strict would
    // refuse a valid file.
    ASSERT_TRUE(Decode(EncodeZif(plain, {}), kTextureFileZif, decoded));
    EXPECT_EQ(TexelAt(decoded, 1023, 1023), BgraOf(plain, 1023, 1023));
}

TEST(MalformedImages, AreRefusedWithoutCrashing)
{
    const RgbaImage picture = Gradient(16, 8);
    const std::vector<uint8_t> zif = EncodeZif(picture, {});
    const std::vector<uint8_t> jpa = EncodeJpa(picture, 90);
    const std::vector<uint8_t> jpg = EncodeJpeg(picture, 90);
    const std::vector<uint8_t> png = EncodePng(picture);
    const std::vector<uint8_t> tga = EncodeTga(picture, 32);
    const uint32_t jpegSize = static_cast<uint32_t>(jpg.size());
    DecodedImage valid;
    // Each undamaged file must decode first, so that the refusals below come from the damage and
    // not from the encoders.
    ASSERT_TRUE(Decode(zif, kTextureFileZif, valid) && Decode(jpa, kTextureFileJpa, valid) &&
                Decode(jpg, kTextureFileJpg, valid) && Decode(png, kTextureFilePng, valid) &&
                Decode(tga, kTextureFileTga, valid));
    std::vector<uint8_t> corruptPng = png;
    // XOR with a nonzero value is certain to change the byte, whatever it was.
    corruptPng[png.size() / 2] ^= 0x5A;
    std::vector<uint8_t> corruptJpg = jpg;
    for (size_t i = jpg.size() / 3; i < jpg.size() / 3 + 16; ++i)
        corruptJpg[i] = 0xFF;

    struct Case
    {
        const char* what;
        int format;
        std::vector<uint8_t> bytes;
    };
    // Each patch breaks one rule. The raw size must be exactly 16 * 8 * 4 = 512, so 508 and 516
    // both fail. An image width of 17 exceeds the texture's 16. The wrapping lengths 0xFFFFFFFF
    // and 13 add up to 12 in 32 bits, which would look small enough to fit, so they must be
    // checked without overflow. The last case is a valid PNG under a format number the decoder
    // does not know.
    const Case cases[] = {
        {"empty zif", kTextureFileZif, {}},
        {"zif header cut", kTextureFileZif, Cut(zif, 20)},
        {"zif stream cut", kTextureFileZif, Cut(zif, zif.size() - 8)},
        {"zif raw size too small", kTextureFileZif, Patched(zif, 24, 16 * 8 * 4 - 4)},
        {"zif raw size too large", kTextureFileZif, Patched(zif, 24, 16 * 8 * 4 + 4)},
        {"zif packed size too small", kTextureFileZif, Patched(zif, 28, 10)},
        {"zif zero width", kTextureFileZif, Patched(Patched(zif, 8, 0), 16, 0)},
        {"zif absurd size", kTextureFileZif,
         Patched(Patched(Patched(zif, 8, 70000), 16, 70000), 24, 0)},
        {"zif image above texture", kTextureFileZif, Patched(zif, 8, 17)},
        {"zif stream garbage", kTextureFileZif, Patched(zif, 34, 0xDEADBEEF)},
        {"jpa header cut", kTextureFileJpa, Cut(jpa, 10)},
        {"jpa jpeg beyond file", kTextureFileJpa, Patched(jpa, 4, jpegSize + 100)},
        {"jpa alpha beyond file", kTextureFileJpa, Patched(jpa, 8, 0xFFFFFFF0u)},
        {"jpa lengths wrap", kTextureFileJpa, Patched(Patched(jpa, 4, 0xFFFFFFFFu), 8, 13)},
        {"jpa alpha stream cut", kTextureFileJpa, Cut(jpa, jpa.size() - 4)},
        {"jpg cut", kTextureFileJpg, Cut(jpg, jpg.size() / 2)},
        {"jpg corrupt", kTextureFileJpg, corruptJpg},
        {"jpg garbage", kTextureFileJpg, std::vector<uint8_t>(64, 0x42)},
        {"png cut", kTextureFilePng, Cut(png, png.size() - 20)},
        {"png corrupt", kTextureFilePng, corruptPng},
        {"png signature only", kTextureFilePng, Cut(png, 8)},
        {"tga header cut", kTextureFileTga, Cut(tga, 12)},
        {"tga data cut", kTextureFileTga, Cut(tga, tga.size() - 1)},
        {"tga 16 bits", kTextureFileTga, Patched(tga, 16, 16, 1)},
        {"tga run-length", kTextureFileTga, Patched(tga, 2, 10, 1)},
        {"tga id field", kTextureFileTga, Patched(tga, 0, 4, 1)},
        {"tga colour map", kTextureFileTga, Patched(tga, 1, 1, 1)},
        {"tga zero width", kTextureFileTga, Patched(tga, 12, 0, 2)},
        {"unknown format", 1, png},
    };
    for (const Case& c : cases) {
        // A fresh image for each case keeps anything left by one decode out of the next.
        DecodedImage image;
        EXPECT_FALSE(Decode(c.bytes, c.format, image)) << c.what;
    }
}

} // namespace
