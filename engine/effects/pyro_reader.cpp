/*
 * Parses an effect file front to back after measuring the input, filling PyroFileData as it goes.
 * ReadPyroFile runs a PyroReader, whose Read checks the header, then takes scene, shapes, emitters
 * and trailer. The order matters: the version decides which later fields are stored, and ids
 * resolve through maps filled by earlier sections. Emitters and layers read each other
 * recursively. A failed check throws ReadFailure, which abandons the parse and becomes the error
 * text in ReadPyroFile.
 */
#include "engine/effects/pyro_reader.h"

#include <cstring>
#include <unordered_map>

#include "engine/effects/pyro_errors.h"
#include "engine/effects/pyro_file_io.h"
#include "engine/text/format.h"

namespace {

// Smallest stored sizes, for bounding counts by the bytes that remain.
constexpr uint64_t kKeySize = 28;
constexpr uint64_t kColourKeySize = 20;
constexpr uint64_t kLinkRefSize = 16;
constexpr uint64_t kCurveMinSize = 8;
// Id 4, empty name 1, picture size 4.
constexpr uint64_t kBitmapMinSize = 9;
// Fourteen values and two zero map flags: 16 * 4.
constexpr uint64_t kMaterialMinSize = 64;
// Type, id, three counts and material id take 24 bytes, the matrix 48 and an empty name 1.
constexpr uint64_t kObjectMinSize = 73;
constexpr uint64_t kLinkSize = 20;
constexpr uint64_t kFrameMinSize = 12;
constexpr uint64_t kChannelMinSize = 8;

// Carries the message out of any recursion depth, so the read methods need no status returns.
struct ReadFailure
{
    std::string message;
};

// Maps ids to the index of the first record holding them.
using IdIndex = std::unordered_map<uint32_t, int>;

// An unknown id gives -1 and is not an error; the record is kept with its reference unresolved.
int Resolve(const IdIndex& index, uint32_t id)
{
    const auto it = index.find(id);
    return it == index.end() ? -1 : it->second;
}

class PyroReader
{
public:
    PyroReader(IPyroFileIO& input, PyroFileData& data) : m_input(input), m_data(data) {}

    void Read()
    {
        // The size is found by seeking to the end, then the position is restored. Both are
        // absolute, so an effect may start past the beginning of the input but must finish exactly
        // at its end.
        const int64_t start = m_input.Tell();
        m_size = static_cast<uint64_t>(std::max<int64_t>(m_input.Seek(0, 2), 0));
        m_input.Seek(start, 0);
        if (U32() != kPyroMagic)
            Fail(kPyroErrorInvalidId);
        // Stored before the range checks because the minimum sizes and the optional fields below
        // all depend on it.
        m_data.version = U32();
        if (m_data.version > kPyroVersionNewest)
            Fail(kPyroErrorNewEditor);
        if (m_data.version < kPyroVersionOldest)
            Fail(kPyroErrorOldEditor);
        ReadScene();
        m_data.shapes.clear();
        const uint32_t shapeCount = Count(ShapeMinSize());
        for (uint32_t i = 0; i < shapeCount; ++i)
            ReadShape(m_data.shapes.emplace_back(), static_cast<int>(i));
        m_data.emitters.clear();
        const uint32_t emitterCount = Count(EmitterMinSize());
        for (uint32_t i = 0; i < emitterCount; ++i)
            ReadEmitter(m_data.emitters.emplace_back(), 0);
        for (uint32_t& value : m_data.trailer)
            value = U32();
        // Leftover bytes mean that the fields were misaligned or the file has extra data, so both
        // count as corruption.
        if (static_cast<uint64_t>(m_input.Tell()) != m_size)
            Fail(kPyroErrorCorrupted);
        // Has to wait until the emitters are read, since their layers decide which shapes are
        // used.
        DropUnusedFrames();
    }

private:
    [[noreturn]] static void Fail(const char* message) { throw ReadFailure{message}; }

    // Yields 0 at or past the end, so the unsigned subtraction cannot wrap.
    uint64_t Remaining() const
    {
        const auto position = static_cast<uint64_t>(std::max<int64_t>(m_input.Tell(), 0));
        return position < m_size ? m_size - position : 0;
    }

    void Bytes(void* out, size_t size)
    {
        const size_t got = m_input.Read(out, size);
        if (got != size) {
            // Built here because Fail takes a fixed text, while this one includes the two byte
            // counts.
            std::string message;
            FormatString(message, kPyroErrorShortRead, static_cast<int>(size),
                         static_cast<int>(got));
            throw ReadFailure{message};
        }
    }

    // Assembles the value from little-endian bytes whatever the host order: 50 59 52 4F gives
    // 0x4F525950. The bits are gathered in 32 bits, so T may be at most four bytes wide.
    template <typename T>
    T Value()
    {
        uint8_t bytes[sizeof(T)];
        Bytes(bytes, sizeof(T));
        T value;
        if constexpr (sizeof(T) == 1) {
            value = static_cast<T>(bytes[0]);
        } else {
            uint32_t bits = 0;
            for (size_t i = 0; i < sizeof(T); ++i)
                bits |= static_cast<uint32_t>(bytes[i]) << (8 * i);
            // Two-byte values are narrowed by a cast; four-byte ones are copied bit for bit, which
            // keeps floats exact.
            if constexpr (sizeof(T) == 2)
                value = static_cast<T>(bits);
            else
                std::memcpy(&value, &bits, sizeof(T));
        }
        return value;
    }

    uint32_t U32() { return Value<uint32_t>(); }
    int32_t I32() { return Value<int32_t>(); }
    float F32() { return Value<float>(); }

    // Rejects a count whose records cannot fit in what remains.
    void CheckFits(uint64_t count, uint64_t recordSize) const
    {
        // The product is 64-bit, so a 32-bit count times these record sizes cannot overflow. With
        // 1000 bytes left and 225-byte records, 4 pass and 5 fail (1125).
        if (count * recordSize > Remaining())
            Fail(kPyroErrorCorrupted);
    }

    // Reads a count and bounds it before the caller resizes a vector, so a corrupt count cannot
    // ask for a huge allocation. The record size has to be a true minimum; a larger figure would
    // reject valid files.
    uint32_t Count(uint64_t recordSize)
    {
        const uint32_t count = U32();
        CheckFits(count, recordSize);
        return count;
    }

    std::string String()
    {
        // The length takes one byte, or after 0xFF two, or after a 16-bit value of 0xFFFE or
        // 0xFFFF four more. A 300-character name thus starts with FF 2C 01.
        uint32_t length = Value<uint8_t>();
        if (length == 0xFF) {
            length = Value<uint16_t>();
            if (length >= 0xFFFE)
                length = U32();
        }
        CheckFits(length, 1);
        std::string text(length, '\0');
        Bytes(text.data(), length);
        return text;
    }

    std::vector<uint8_t> Blob()
    {
        const uint32_t size = U32();
        CheckFits(size, 1);
        std::vector<uint8_t> bytes(size);
        Bytes(bytes.data(), size);
        return bytes;
    }

    template <size_t N>
    void U32s(std::array<uint32_t, N>& out)
    {
        for (uint32_t& v : out)
            v = U32();
    }

    template <size_t N>
    void F32s(std::array<float, N>& out)
    {
        for (float& v : out)
            v = F32();
    }

    template <size_t N>
    std::vector<std::array<uint32_t, N>> Entries()
    {
        // Entries are N 32-bit words: 12 bytes for a triple, 8 for a pair.
        std::vector<std::array<uint32_t, N>> entries(Count(4 * N));
        for (auto& entry : entries)
            U32s(entry);
        return entries;
    }

    void ReadCurve(PyroCurve& curve)
    {
        curve.keys.resize(Count(kKeySize));
        for (PyroKey& key : curve.keys) {
            key.time = F32();
            key.value = F32();
            key.k2 = F32();
            key.k3 = F32();
            // k5 is stored before k4. Swapping these reads keeps the file aligned but exchanges
            // the two values.
            key.k5 = F32();
            key.k4 = F32();
            key.k6 = F32();
        }
        curve.smooth = U32();
    }

    // Both bounds are zero-based and inclusive: 27 to 29 reads L28 to L30.
    void ReadCurves(std::array<PyroCurve, kPyroLayerCurveCount>& curves, int first, int last)
    {
        for (int i = first; i <= last; ++i)
            ReadCurve(curves[i]);
    }

    void ReadColourCurve(PyroColourCurve& curve)
    {
        curve.keys.resize(Count(kColourKeySize));
        for (PyroColourKey& key : curve.keys) {
            key.time = F32();
            F32s(key.values);
        }
        curve.repeat = I32();
        curve.flag = U32();
    }

    void ReadLinkRefs(PyroLinkRefList& list)
    {
        list.entries.resize(Count(kLinkRefSize));
        list.totalWeight = 0;
        for (PyroLinkRef& ref : list.entries) {
            ref.linkId = U32();
            ref.weight = I32();
            ref.value = U32();
            ref.flag = U32();
            // Needs m_links complete, which holds because the scene is read before the emitters.
            ref.link = Resolve(m_links, ref.linkId);
            // Summed in 64 bits, so large 32-bit weights do not overflow it.
            list.totalWeight += ref.weight;
        }
    }

    void ReadMap(PyroMapRecord& map)
    {
        U32s(map.values);
        map.bitmapId = U32();
        map.bitmap = Resolve(m_bitmaps, map.bitmapId);
    }

    void ReadScene()
    {
        PyroScene& scene = m_data.scene;
        // Clears earlier contents, so maps absent from the file keep their defaults, including
        // index -1.
        scene = {};
        scene.bitmaps.resize(Count(kBitmapMinSize));
        for (size_t i = 0; i < scene.bitmaps.size(); ++i) {
            PyroBitmap& bitmap = scene.bitmaps[i];
            bitmap.id = U32();
            bitmap.name = String();
            bitmap.picture = Blob();
            // emplace leaves an existing entry alone: if records 0 and 3 share an id, references
            // to it resolve to 0.
            m_bitmaps.emplace(bitmap.id, static_cast<int>(i));
        }
        IdIndex materials;
        scene.materials.resize(Count(kMaterialMinSize));
        for (size_t i = 0; i < scene.materials.size(); ++i) {
            PyroMaterial& material = scene.materials[i];
            U32s(material.values);
            // The map record follows its flag directly and is stored only when the flag is
            // non-zero, so each map has to be read before the next flag.
            if ((material.hasFirstMap = U32()) != 0)
                ReadMap(material.firstMap);
            if ((material.hasSecondMap = U32()) != 0)
                ReadMap(material.secondMap);
            materials.emplace(material.values[0], static_cast<int>(i));
        }
        IdIndex objects;
        scene.objects.resize(Count(kObjectMinSize));
        for (size_t i = 0; i < scene.objects.size(); ++i) {
            ReadObject(scene.objects[i], materials);
            objects.emplace(scene.objects[i].id, static_cast<int>(i));
        }
        scene.links.resize(Count(kLinkSize));
        for (size_t i = 0; i < scene.links.size(); ++i) {
            PyroLink& link = scene.links[i];
            U32s(link.values);
            // Links come after objects so that the object id in values[1] can be resolved at once.
            link.object = Resolve(objects, link.values[1]);
            m_links.emplace(link.values[0], static_cast<int>(i));
        }
    }

    void ReadObject(PyroObject& object, const IdIndex& materials)
    {
        object.type = U32();
        // Type 1 is the one object layout read here; other types would put the following fields
        // out of step.
        if (object.type != 1)
            Fail(kPyroErrorCorrupted);
        object.id = U32();
        object.name = String();
        F32s(object.matrix);
        object.vertices = Entries<3>();
        object.faces = Entries<3>();
        const uint32_t channels = U32();
        // A fixed cap comes on top of the byte check, since each channel may take as little as 8
        // bytes in the file.
        if (channels > kPyroMaxChannels)
            Fail(kPyroErrorCorrupted);
        CheckFits(channels, kChannelMinSize);
        object.channels.resize(channels);
        for (PyroChannel& channel : object.channels) {
            channel.textureVertices = Entries<2>();
            channel.textureFaces = Entries<3>();
        }
        object.materialId = U32();
        // Material id 0 means no material, even if a material record has that id.
        object.material = object.materialId == 0 ? -1 : Resolve(materials, object.materialId);
    }

    // Counts, id, value and rate take 16 bytes, the empty name 1 and the byte fields 2, making 19.
    // The third byte brings 20 and the flags word 24.
    uint64_t ShapeMinSize() const
    {
        if (m_data.version >= kPyroVersionShapeFlags)
            return 24;
        return m_data.version >= kPyroVersionSizeSplit ? 20 : 19;
    }

    void ReadShape(PyroShape& shape, int index)
    {
        const bool flagged = m_data.version >= kPyroVersionShapeFlags;
        // Older files put the frame count before the name, newer ones after the flags, so it is
        // read at one of two places.
        uint32_t frameCount = flagged ? 0 : U32();
        shape.name = String();
        shape.id = U32();
        if (flagged) {
            shape.flags = U32();
            // Frames kept outside the file are not supported, so such a shape fails the whole
            // load.
            if (shape.flags & kPyroShapeExternalFrames)
                Fail(kPyroErrorCorrupted);
            frameCount = U32();
        }
        CheckFits(frameCount, kFrameMinSize);
        shape.frames.resize(frameCount);
        for (PyroFrame& frame : shape.frames) {
            frame.picture = Blob();
            F32s(frame.values);
        }
        shape.value = U32();
        shape.rate = F32();
        shape.bytes[0] = Value<uint8_t>();
        shape.bytes[1] = Value<uint8_t>();
        if (m_data.version >= kPyroVersionSizeSplit)
            shape.bytes[2] = Value<uint8_t>();
        m_shapes.emplace(shape.id, index);
    }

    // Twenty empty curves take 160 bytes and the other fields 65. Before the size split, one curve
    // (8) and valueB (4) are absent, leaving 213.
    uint64_t EmitterMinSize() const { return m_data.version >= kPyroVersionSizeSplit ? 225 : 213; }

    uint64_t LayerMinSize() const
    {
        // The 42 empty curves take 336 bytes and the other fields 89. The oldest layout lacks four
        // curves, giving 393.
        uint64_t size = 425;
        if (m_data.version < kPyroVersionSecondLayerCurves)
            size -= 3 * kCurveMinSize;
        if (m_data.version < kPyroVersionLayerCurve27)
            size -= kCurveMinSize;
        return size;
    }

    void ReadEmitter(PyroEmitterProto& emitter, int depth)
    {
        // Top-level emitters have depth 0, so depth 8 is accepted and 9 refused. This bounds the
        // recursion through ReadLayer on corrupt or very deep files.
        if (depth > kPyroMaxNesting)
            Fail(kPyroErrorCorrupted);
        const bool sizeSplit = m_data.version >= kPyroVersionSizeSplit;
        for (int i = 0; i <= kEmitterCurve13; ++i)
            ReadCurve(emitter.curves[i]);
        if (sizeSplit) {
            ReadCurve(emitter.curves[kEmitterCurve13 + 1]);
        } else {
            // Doubling has to precede the copy, so that both curves get full sizes: a stored 5
            // becomes 10 in C13 and in C14.
            for (PyroKey& key : emitter.curves[kEmitterCurve13].keys)
                key.value *= 2.0f;
            emitter.curves[kEmitterCurve13 + 1] = emitter.curves[kEmitterCurve13];
        }
        // The curves are not stored in one run: the vector, the layers and the scalar fields sit
        // between them, so these reads must keep their order.
        ReadCurve(emitter.curves[14]);
        ReadCurve(emitter.curves[15]);
        F32s(emitter.vector);
        ReadCurve(emitter.curves[16]);
        emitter.layers.resize(Count(LayerMinSize()));
        for (PyroLayer& layer : emitter.layers)
            ReadLayer(layer, depth);
        emitter.name = String();
        F32s(emitter.floats8);
        emitter.flag9 = U32();
        emitter.valueA = I32();
        // Without its own stored value, B takes A, and no bytes are consumed for it.
        emitter.valueB = sizeSplit ? I32() : emitter.valueA;
        U32s(emitter.flags11);
        emitter.value12 = U32();
        emitter.flags = U32();
        for (int i = 17; i < kPyroEmitterCurveCount; ++i)
            ReadCurve(emitter.curves[i]);
        U32s(emitter.values15);
    }

    void ReadLayer(PyroLayer& layer, int depth)
    {
        auto& c = layer.curves;
        if ((layer.hasShape = U32()) != 0) {
            layer.shapeId = U32();
            // An id that matches no shape leaves -1, and the layer then keeps no shape's frames in
            // use.
            layer.shape = Resolve(m_shapes, layer.shapeId);
        }
        layer.name = String();
        layer.startsActive = U32();
        layer.blendSource = U32();
        layer.blendDest = U32();
        layer.frameLoop = U32();
        layer.randomStartFrame = U32();
        layer.flags = U32();
        ReadColourCurve(layer.colour);
        ReadCurves(c, 0, 15);
        if (m_data.version >= kPyroVersionSecondLayerCurves) {
            ReadCurves(c, 16, 18);
        } else {
            // Older files get the later curves from their counterparts: life max from life min,
            // height scale from width scale, and force y from force x. The sources lie in 0 to 15,
            // so they are already read.
            c[16] = c[1];
            c[17] = c[8];
            c[18] = c[12];
        }
        ReadCurves(c, 19, 25);
        if (m_data.version >= kPyroVersionLayerCurve27)
            ReadCurves(c, 26, 26);
        else
            c[26] = PyroCurve{{PyroKey{}}, 0};
        layer.emissionDuration = F32();
        layer.loop = U32();
        ReadCurves(c, 27, 29);
        // Uses the emitter minimum for this version, because sub-emitters have the same layout as
        // top-level ones.
        layer.subEmitters.resize(Count(EmitterMinSize()));
        for (PyroEmitterProto& sub : layer.subEmitters)
            ReadEmitter(sub, depth + 1);
        U32s(layer.values13);
        ReadCurves(c, 30, 38);
        ReadLinkRefs(layer.linkRefs);
        layer.flag16 = U32();
        layer.value16 = U32();
        ReadCurves(c, 39, 41);
        U32s(layer.values18);
    }

    // Visits sub-emitters too, so a shape used only by a nested layer keeps its frames. Whether an
    // emitter is enabled plays no part.
    static void MarkUsedShapes(const std::vector<PyroEmitterProto>& emitters,
                               std::vector<bool>& used)
    {
        for (const PyroEmitterProto& emitter : emitters)
            for (const PyroLayer& layer : emitter.layers) {
                if (layer.shape >= 0)
                    used[static_cast<size_t>(layer.shape)] = true;
                MarkUsedShapes(layer.subEmitters, used);
            }
    }

    // Clears the frames but keeps the shape entries, because erasing one would shift the indexes
    // stored in the layers. Texture creation then has nothing to decode for these shapes.
    void DropUnusedFrames()
    {
        std::vector<bool> used(m_data.shapes.size(), false);
        MarkUsedShapes(m_data.emitters, used);
        for (size_t i = 0; i < used.size(); ++i)
            if (!used[i])
                m_data.shapes[i].frames.clear();
    }

    // C13 (index 12): stored halved and without C14 in the oldest files.
    static constexpr int kEmitterCurve13 = 12;

    IPyroFileIO& m_input;
    PyroFileData& m_data;
    uint64_t m_size = 0;
    IdIndex m_bitmaps;
    IdIndex m_links;
    IdIndex m_shapes;
};

} // namespace

bool ReadPyroFile(IPyroFileIO& input, PyroFileData& data, std::string& error)
{
    try {
        // A new reader for each call starts with empty id maps, so ids from another file cannot
        // resolve here. The error text is written only on failure.
        PyroReader(input, data).Read();
        return true;
    } catch (const ReadFailure& failure) {
        error = failure.message;
        return false;
    }
}
