/*
 * Checks the MD5 routines against known digests, both through the one-call Md5Hex and through the
 * sequence Md5Init, Md5Update, Md5Final. HexOf turns a 16-byte digest into text so that results
 * compare as strings, and DigestInPieces drives one context over a text cut into pieces. The last
 * two tests pin down updates without bytes and the block transform by itself.
 */
#include "engine/net/md5.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string HexOf(const uint8_t digest[16])
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    // The high nibble comes first, so the byte 0xD4 becomes "d4".
    for (int i = 0; i < 16; ++i)
        hex += {kDigits[digest[i] >> 4], kDigits[digest[i] & 0xF]};
    return hex;
}

// The digest of `text` fed in pieces of `piece` bytes.
std::string DigestInPieces(const std::string& text, size_t piece)
{
    Md5Context context;
    Md5Init(context);
    // The last piece is whatever remains: 65 bytes in pieces of 64 make updates of 64 and 1. An
    // empty text makes no update, so Md5Final then follows Md5Init directly.
    for (size_t at = 0; at < text.size(); at += piece)
        Md5Update(context, text.data() + at,
                  static_cast<std::ptrdiff_t>(std::min(piece, text.size() - at)));
    uint8_t digest[16];
    Md5Final(context, digest);
    return HexOf(digest);
}

const std::string kDigits80 =
    "12345678901234567890123456789012345678901234567890123456789012345678901234567890";
} // namespace

TEST(Md5, ReproducesTheReferenceSuiteAndPaddingBoundaries)
{
    struct Case
    {
        std::string in;
        const char* digest;
    };
    // Padding takes at least one byte and the length eight: 55 + 1 + 8 fills 64 bytes exactly,
    // while 56 + 1 + 8 spills over.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {kDigits80, "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"}, // length fits the first block
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"}, // length needs a second block
        {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"}, // exactly one block
        {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
        {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Md5Hex(c.in), c.digest) << "length " << c.in.size();
        EXPECT_EQ(DigestInPieces(c.in, 64), c.digest) << "length " << c.in.size();
    }
}

TEST(Md5, PiecesOfAnySizeGiveTheSameDigest)
{
    // 164 bytes. In pieces of 65 they arrive as 65, 65 and 34, so block boundaries fall inside the
    // pieces and the context has to carry the remainder over.
    const std::string text = kDigits80 + kDigits80 + "tail";
    const std::string whole = Md5Hex(text);
    for (size_t piece : {1u, 3u, 55u, 63u, 65u, 127u})
        EXPECT_EQ(DigestInPieces(text, piece), whole) << "pieces of " << piece;
}

TEST(Md5, UpdateWithoutBytesChangesNothing)
{
    Md5Context context;
    Md5Init(context);
    // The two calls without bytes sit between "ab" and "c", so a change to the buffer or the
    // length would spoil the digest of "abc".
    Md5Update(context, "ab", 2);
    Md5Update(context, "ignored", 0);
    Md5Update(context, "ignored", -5);
    Md5Update(context, "c", 1);
    uint8_t digest[16];
    Md5Final(context, digest);
    EXPECT_EQ(HexOf(digest), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Md5, TransformIsTheBareCompressionFunction)
{
    // One block holding the padded empty message gives the empty digest.
    uint8_t block[64] = {0x80};
    Md5Context context;
    Md5Init(context);
    Md5Transform(context, block);
    uint8_t digest[16];
    // The state words are written low byte first: digest[5] is bits 8 to 15 of state[1].
    for (int i = 0; i < 16; ++i)
        digest[i] = static_cast<uint8_t>(context.state[i / 4] >> (8 * (i % 4)));
    EXPECT_EQ(HexOf(digest), "d41d8cd98f00b204e9800998ecf8427e");
}
