/*
 * Builds effect files as raw bytes, giving the tests input that comes from neither the reader nor
 * the writer. BuildGoldenFile hands its options to a Golden, whose Build appends every section to
 * one ByteBuilder, so the order of the calls is the file layout and moving one shifts all that
 * follows. Emitter and Layer call each other to nest sub-emitters. Ids and values differ from
 * field to field, so a field read from the wrong place shows up as a wrong number.
 */
#include "tests/engine/effects/golden_bytes.h"

#include <cstring>

void ByteBuilder::U16(uint16_t v)
{
    U8(static_cast<uint8_t>(v));
    U8(static_cast<uint8_t>(v >> 8));
}

void ByteBuilder::U32(uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        U8(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteBuilder::F32(float v)
{
    // Copying through memcpy keeps the float's exact bit pattern without aliasing trouble; U32
    // then stores it low byte first.
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    U32(bits);
}

void ByteBuilder::Str(const std::string& text)
{
    // The length takes 1, 3 or 7 bytes: 254 is the single byte FE, 300 is FF 2C 01, and 0xFFFE or
    // more is FF FF FF and a 32-bit length. 0xFF and 0xFFFF announce the next wider form, so
    // neither can stand for a length.
    if (text.size() < 255) {
        U8(static_cast<uint8_t>(text.size()));
    } else if (text.size() < 0xFFFE) {
        U8(0xFF);
        U16(static_cast<uint16_t>(text.size()));
    } else {
        U8(0xFF);
        U16(0xFFFF);
        U32(static_cast<uint32_t>(text.size()));
    }
    Raw({text.begin(), text.end()});
}

namespace {

class Golden
{
public:
    explicit Golden(const GoldenOptions& o) : m_o(o) {}

    std::vector<uint8_t> Build()
    {
        b.U32(m_o.magic);
        b.U32(m_o.version);
        // Scene: one bitmap.
        b.U32(1);
        b.U32(7001);
        b.Str("bitmap");
        b.U32(2);
        b.Raw({0xAB, 0xCD});
        // One material with both maps.
        b.U32(1);
        // The first value, 7101, is the id by which the object further down names this material;
        // the rest run from 7111 to 7123.
        for (uint32_t i = 0; i < 14; ++i)
            b.U32(i == 0 ? 7101 : 7110 + i);
        for (uint32_t map = 0; map < 2; ++map) {
            b.U32(1);
            for (uint32_t i = 0; i < 5; ++i)
                b.U32(7200 + 10 * map + i);
            b.U32(map == 0 ? 7001 : 9999); // the second names no bitmap
        }
        // One object.
        b.U32(1);
        b.U32(m_o.objectType);
        b.U32(7301);
        b.Str("object");
        for (int i = 0; i < 12; ++i)
            b.F32(0.5f + static_cast<float>(i));
        b.U32(1); // vertices
        b.U32(1), b.U32(2), b.U32(3);
        b.U32(1); // faces
        b.U32(4), b.U32(5), b.U32(6);
        b.U32(m_o.channels);
        for (uint32_t c = 0; c < m_o.channels; ++c) {
            // Only channel 0 has texture vertices and faces. Further channels write two zero
            // counts, which covers empty lists.
            b.U32(c == 0 ? 1 : 0);
            if (c == 0)
                b.U32(7), b.U32(8);
            b.U32(c == 0 ? 1 : 0);
            if (c == 0)
                b.U32(9), b.U32(10), b.U32(11);
        }
        b.U32(7101); // material id
        // One link on the object.
        b.U32(1);
        // The link's own id is 7401, which a layer refers to later; 7301 is the id of the object
        // above.
        b.U32(7401), b.U32(7301), b.U32(7402), b.U32(7403), b.U32(7404);
        // Shapes: one used, one unused.
        b.U32(2);
        Shape("used", 7501);
        Shape("unused", 7502);
        // One emitter.
        b.U32(1);
        Emitter("top", m_o.nesting);
        // Trailer.
        for (uint32_t i = 0; i < 13; ++i)
            b.U32(7600 + i);
        // Build appends to the member builder, so a second call on the same Golden would put a
        // second file behind the first.
        return b.bytes;
    }

private:
    void Curve(float value)
    {
        // For 217 the key holds 217, then 2172, 2173, 2175, 2174 and 2176, and the flag 217. These
        // are whole numbers that a float holds exactly, so tests may compare them with ==.
        b.U32(1);
        b.F32(0.25f);
        b.F32(value);
        b.F32(value * 10 + 2);
        b.F32(value * 10 + 3);
        b.F32(value * 10 + 5); // k5 before k4 in the file
        b.F32(value * 10 + 4);
        b.F32(value * 10 + 6);
        b.U32(static_cast<uint32_t>(value));
    }

    void LayerCurves(int first, int last)
    {
        for (int n = first; n <= last; ++n)
            Curve(200.0f + static_cast<float>(n));
    }

    void Shape(const std::string& name, uint32_t id)
    {
        // Before 0x28000 the frame count comes ahead of the name; from then on it follows the id,
        // behind the external-frames flag.
        const bool flagged = m_o.version >= 0x28000;
        if (!flagged)
            b.U32(1);
        b.Str(name);
        b.U32(id);
        if (flagged) {
            b.U32(m_o.externalFrames ? 1u : 0u);
            if (m_o.externalFrames)
                b.Str("frames.bin");
            else
                b.U32(1);
        }
        const std::vector<uint8_t> picture =
            m_o.framePicture.empty() ? std::vector<uint8_t>{1, 2, 3} : m_o.framePicture;
        b.U32(static_cast<uint32_t>(picture.size()));
        b.Raw(picture);
        b.F32(1.5f), b.F32(2.5f);
        b.U32(7550);
        b.F32(12.0f);
        b.U8(1), b.U8(2);
        if (m_o.version >= 0x25000)
            b.U8(3);
    }

    void Emitter(const std::string& name, int nesting)
    {
        for (int n = 1; n <= 12; ++n)
            Curve(100.0f + static_cast<float>(n));
        // C13 holds 3, not 113: the version test expects files older than 0x25000 to come back
        // with 6 in both C13 and C14.
        Curve(3.0f);
        if (m_o.version >= 0x25000)
            Curve(114.0f);
        Curve(115.0f), Curve(116.0f);
        b.F32(8.5f), b.F32(9.5f);
        Curve(117.0f);
        b.U32(1);
        Layer(nesting);
        b.Str(name);
        for (int i = 0; i < 4; ++i)
            b.F32(20.5f + static_cast<float>(i));
        b.U32(7701);
        // Stored as 0xFFFFFFFB; the reader test expects it back as the signed value -5.
        b.U32(static_cast<uint32_t>(-5)); // A
        if (m_o.version >= 0x25000)
            b.U32(77); // B
        b.U32(7702), b.U32(7703);
        b.U32(7704);
        b.U32(0x3u); // flags: bit 0, bit 1 (stored inverted)
        Curve(118.0f), Curve(119.0f), Curve(120.0f);
        b.U32(7705), b.U32(7706);
    }

    void Layer(int nesting)
    {
        b.U32(1);
        b.U32(7501);
        // 300 characters do not fit the one-byte length, so this name uses the 16-bit form.
        b.Str(std::string(300, 'L'));
        b.U32(1), b.U32(4), b.U32(5), b.U32(1), b.U32(0);
        b.U32(0x37u); // flags with bit 5 as stored
        b.U32(2);     // colour: two records
        for (int r = 0; r < 2; ++r) {
            b.F32(static_cast<float>(r));
            for (int c = 0; c < 4; ++c)
                b.F32(0.1f * static_cast<float>(c + 4 * r));
        }
        b.U32(3);
        b.U32(7801);
        LayerCurves(1, 16);
        // Curves that a version lacks leave no gap: the next curve follows at once.
        if (m_o.version >= 0x26000)
            LayerCurves(17, 19);
        LayerCurves(20, 26);
        if (m_o.version >= 0x27000)
            LayerCurves(27, 27);
        b.F32(2.75f);
        b.U32(1);
        LayerCurves(28, 30);
        // The count falls to 0 at the innermost level, which ends the recursion between Layer and
        // Emitter.
        b.U32(nesting > 0 ? 1 : 0);
        if (nesting > 0)
            Emitter("sub", nesting - 1);
        b.U32(7901), b.U32(7902), b.U32(7903), b.U32(7904);
        LayerCurves(31, 39);
        b.U32(2); // link references: a known link and an unknown one
        // Each reference starts with the link id and its weight; the weights 3 and 4 give the
        // total of 7 that the reader test expects.
        b.U32(7401), b.U32(3), b.U32(7911), b.U32(1);
        b.U32(4242), b.U32(4), b.U32(7912), b.U32(0);
        b.U32(1), b.U32(7921);
        LayerCurves(40, 42);
        b.U32(7931), b.U32(7932);
    }

    // Refers to the caller's options, which must outlive this object.
    const GoldenOptions& m_o;
    ByteBuilder b;
};

} // namespace

std::vector<uint8_t> BuildGoldenFile(const GoldenOptions& options)
{
    return Golden(options).Build();
}

std::vector<uint8_t> BuildMinimalFile(uint32_t version)
{
    ByteBuilder b;
    b.U32(0x4F525950u);
    b.U32(version);
    // Four scene counts, the shape count, the emitter count and 13 trailer words, all zero: with
    // the two header words, 21 x 4 = 84 bytes.
    for (int i = 0; i < 4 + 1 + 1 + 13; ++i)
        b.U32(0);
    return b.bytes;
}
