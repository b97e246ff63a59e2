/*
 * Turns an effect model into the bytes of a file at a chosen version. Every method appends to one
 * shared byte vector and nothing is patched afterwards, so the order of the calls is the file
 * layout, and moving one changes the format. Lists of variable length are preceded by their count,
 * fixed arrays are not. Emitter and Layer call each other for nested emitters, and the same
 * version decides at each depth which fields are stored.
 */
#include "tools/effectgen/pyro_writer.h"

#include <array>
#include <cstring>
#include <string>
#include <type_traits>

namespace {

// Appends to a vector owned by the caller, which must outlive the writer.
class PyroWriter
{
public:
    PyroWriter(std::vector<uint8_t>& out, uint32_t version) : m_out(out), m_version(version) {}

    void File(const PyroFileData& data)
    {
        U32(kPyroMagic);
        U32(m_version);
        Scene(data.scene);
        U32(static_cast<uint32_t>(data.shapes.size()));
        for (const PyroShape& shape : data.shapes)
            Shape(shape);
        U32(static_cast<uint32_t>(data.emitters.size()));
        for (const PyroEmitterProto& emitter : data.emitters)
            Emitter(emitter);
        // The trailer has no count before it, so a reader has to know its length.
        for (uint32_t value : data.trailer)
            U32(value);
    }

private:
    void U8(uint8_t value) { m_out.push_back(value); }

    void U16(uint16_t value)
    {
        U8(static_cast<uint8_t>(value));
        U8(static_cast<uint8_t>(value >> 8));
    }

    void U32(uint32_t value)
    {
        // Shifting gives the low byte first whatever the byte order of the machine: 0x11223344
        // becomes 44 33 22 11.
        for (int i = 0; i < 4; ++i)
            U8(static_cast<uint8_t>(value >> (8 * i)));
    }

    // The cast wraps modulo 2^32, so -1 is stored as FF FF FF FF and reads back as -1.
    void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }

    void F32(float value)
    {
        uint32_t bits = 0;
        // Copies the bit pattern instead of converting the number: 1.0 becomes 0x3F800000, stored
        // as 00 00 80 3F.
        std::memcpy(&bits, &value, sizeof bits);
        U32(bits);
    }

    template <typename T, size_t N>
    void Each(const std::array<T, N>& values)
    {
        // Only the elements are written, as the length is fixed by the type. Floats must take the
        // F32 branch, since U32 would convert 0.5 to 0.
        for (const T& v : values) {
            if constexpr (std::is_same_v<T, float>)
                F32(v);
            else
                U32(v);
        }
    }

    template <size_t N>
    void Entries(const std::vector<std::array<uint32_t, N>>& entries)
    {
        U32(static_cast<uint32_t>(entries.size()));
        for (const auto& entry : entries)
            Each(entry);
    }

    void Bytes(const void* bytes, size_t size)
    {
        const auto* p = static_cast<const uint8_t*>(bytes);
        m_out.insert(m_out.end(), p, p + size);
    }

    void String(const std::string& text)
    {
        // The length takes the shortest of three forms, and 0xFF marks a longer one. 254 bytes
        // give FE, 255 give FF FF 00, and 65534 give FF FF FF followed by the u32 FE FF 00 00. The
        // bound 0xFFFE keeps both 0xFFFE and the marker 0xFFFF from appearing as a u16 length. No
        // terminator follows the text.
        const size_t n = text.size();
        if (n < 0xFF) {
            U8(static_cast<uint8_t>(n));
        } else if (n < 0xFFFE) {
            U8(0xFF);
            U16(static_cast<uint16_t>(n));
        } else {
            U8(0xFF);
            U16(0xFFFF);
            U32(static_cast<uint32_t>(n));
        }
        Bytes(text.data(), n);
    }

    void Blob(const std::vector<uint8_t>& bytes)
    {
        // Unlike String, the length is a plain u32 at any size; an empty blob is four zero bytes.
        U32(static_cast<uint32_t>(bytes.size()));
        Bytes(bytes.data(), bytes.size());
    }

    void Curve(const PyroCurve& curve, float scale = 1.0f)
    {
        U32(static_cast<uint32_t>(curve.keys.size()));
        for (const PyroKey& key : curve.keys) {
            F32(key.time);
            // The scale applies to the value alone; the time and the other five numbers are stored
            // as they are.
            F32(key.value * scale);
            F32(key.k2);
            F32(key.k3);
            // k5 goes before k4: this is the order in the file, not that of the names.
            F32(key.k5);
            F32(key.k4);
            F32(key.k6);
        }
        U32(curve.smooth);
    }

    // Writes the curves from first to last, both included, so 0 to 11 is twelve curves. The
    // indices are not checked against N.
    template <size_t N>
    void Curves(const std::array<PyroCurve, N>& curves, int first, int last)
    {
        for (int i = first; i <= last; ++i)
            Curve(curves[i]);
    }

    void Map(const PyroMapRecord& map)
    {
        Each(map.values);
        U32(map.bitmapId);
    }

    void Scene(const PyroScene& scene)
    {
        U32(static_cast<uint32_t>(scene.bitmaps.size()));
        for (const PyroBitmap& bitmap : scene.bitmaps) {
            U32(bitmap.id);
            String(bitmap.name);
            Blob(bitmap.picture);
        }
        U32(static_cast<uint32_t>(scene.materials.size()));
        for (const PyroMaterial& material : scene.materials) {
            Each(material.values);
            // The flag is stored in either case, and the map record follows only when it is set;
            // no filler takes its place.
            U32(material.hasFirstMap);
            if (material.hasFirstMap)
                Map(material.firstMap);
            U32(material.hasSecondMap);
            if (material.hasSecondMap)
                Map(material.secondMap);
        }
        U32(static_cast<uint32_t>(scene.objects.size()));
        for (const PyroObject& object : scene.objects) {
            U32(object.type);
            U32(object.id);
            String(object.name);
            Each(object.matrix);
            Entries(object.vertices);
            Entries(object.faces);
            // This counts the channels; each channel then holds two lists with counts of their
            // own.
            U32(static_cast<uint32_t>(object.channels.size()));
            for (const PyroChannel& channel : object.channels) {
                Entries(channel.textureVertices);
                Entries(channel.textureFaces);
            }
            U32(object.materialId);
        }
        U32(static_cast<uint32_t>(scene.links.size()));
        for (const PyroLink& link : scene.links)
            Each(link.values);
    }

    void Shape(const PyroShape& shape)
    {
        const bool flagged = m_version >= kPyroVersionShapeFlags;
        const auto frameCount = static_cast<uint32_t>(shape.frames.size());
        // The frame count has two places: in older versions it opens the record, before the name,
        // and from kPyroVersionShapeFlags on it follows the id and the flags.
        if (!flagged)
            U32(frameCount);
        String(shape.name);
        U32(shape.id);
        if (flagged) {
            // The frame pictures are embedded just below, so the external-frames bit is cleared
            // whatever the model holds; the other flags pass unchanged.
            U32(shape.flags & ~kPyroShapeExternalFrames);
            U32(frameCount);
        }
        for (const PyroFrame& frame : shape.frames) {
            Blob(frame.picture);
            Each(frame.values);
        }
        U32(shape.value);
        F32(shape.rate);
        U8(shape.bytes[0]);
        U8(shape.bytes[1]);
        if (m_version >= kPyroVersionSizeSplit)
            U8(shape.bytes[2]);
    }

    void Emitter(const PyroEmitterProto& emitter)
    {
        const bool sizeSplit = m_version >= kPyroVersionSizeSplit;
        // The 20 curves are stored in ascending order, in runs broken up by other fields. Below
        // kPyroVersionSizeSplit the curve at index 13 and valueB are left out entirely.
        Curves(emitter.curves, 0, 11);
        // Older versions hold this curve at half its value: a key of 8 is stored as 4.
        Curve(emitter.curves[12], sizeSplit ? 1.0f : 0.5f);
        if (sizeSplit)
            Curve(emitter.curves[13]);
        Curves(emitter.curves, 14, 15);
        Each(emitter.vector);
        Curve(emitter.curves[16]);
        U32(static_cast<uint32_t>(emitter.layers.size()));
        for (const PyroLayer& layer : emitter.layers)
            Layer(layer);
        String(emitter.name);
        Each(emitter.floats8);
        U32(emitter.flag9);
        I32(emitter.valueA);
        if (sizeSplit)
            I32(emitter.valueB);
        Each(emitter.flags11);
        U32(emitter.value12);
        U32(emitter.flags);
        Curves(emitter.curves, 17, 19);
        Each(emitter.values15);
    }

    void Layer(const PyroLayer& layer)
    {
        const auto& c = layer.curves;
        U32(layer.hasShape);
        if (layer.hasShape)
            U32(layer.shapeId);
        String(layer.name);
        U32(layer.startsActive);
        U32(layer.blendSource);
        U32(layer.blendDest);
        U32(layer.frameLoop);
        U32(layer.randomStartFrame);
        U32(layer.flags);
        U32(static_cast<uint32_t>(layer.colour.keys.size()));
        for (const PyroColourKey& key : layer.colour.keys) {
            F32(key.time);
            Each(key.values);
        }
        I32(layer.colour.repeat);
        U32(layer.colour.flag);
        // The ranges from here to the end of the method cover indices 0 to 41 once each, in
        // ascending order. A run the version lacks is skipped without a placeholder, so the
        // version tests must agree with the reader's or all later fields shift.
        Curves(c, 0, 15);
        if (m_version >= kPyroVersionSecondLayerCurves)
            Curves(c, 16, 18);
        Curves(c, 19, 25);
        if (m_version >= kPyroVersionLayerCurve27)
            Curve(c[26]);
        F32(layer.emissionDuration);
        U32(layer.loop);
        Curves(c, 27, 29);
        U32(static_cast<uint32_t>(layer.subEmitters.size()));
        // A sub-emitter is a complete emitter record, with its own layers and the same version
        // rules.
        for (const PyroEmitterProto& sub : layer.subEmitters)
            Emitter(sub);
        Each(layer.values13);
        Curves(c, 30, 38);
        U32(static_cast<uint32_t>(layer.linkRefs.entries.size()));
        for (const PyroLinkRef& ref : layer.linkRefs.entries) {
            U32(ref.linkId);
            I32(ref.weight);
            U32(ref.value);
            U32(ref.flag);
        }
        U32(layer.flag16);
        U32(layer.value16);
        Curves(c, 39, 41);
        Each(layer.values18);
    }

    std::vector<uint8_t>& m_out;
    uint32_t m_version;
};

} // namespace

std::vector<uint8_t> WritePyroFile(const PyroFileData& data, uint32_t version)
{
    std::vector<uint8_t> out;
    // The temporary writer fills the local vector through its reference and is gone before the
    // vector is returned.
    PyroWriter(out, version).File(data);
    return out;
}
