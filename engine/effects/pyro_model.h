#pragma once
// The contents of an effect file (".pyro"), every field kept in file order so
// that a writer reproduces the file byte for byte. Truth values (b32/b8) are
// kept raw; ids are kept as read and resolved to indexes (-1 = none).
// The meaning our simulation gives the positional fields is in
// pyro_semantics.h.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

constexpr uint32_t kPyroMagic = 0x4F525950u; // "PYRO"
constexpr uint32_t kPyroVersionOldest = 0x24000;
constexpr uint32_t kPyroVersionNewest = 0x28000;
// C14, emitter value B and the third shape byte are stored from here on.
constexpr uint32_t kPyroVersionSizeSplit = 0x25000;
// L17-L19 are stored from here on.
constexpr uint32_t kPyroVersionSecondLayerCurves = 0x26000;
// L27 is stored from here on.
constexpr uint32_t kPyroVersionLayerCurve27 = 0x27000;
// Shapes carry flags after their id (and the frame count after them).
constexpr uint32_t kPyroVersionShapeFlags = 0x28000;

constexpr int kPyroEmitterCurveCount = 20; // C1..C20
constexpr int kPyroLayerCurveCount = 42;   // L1..L42
constexpr uint32_t kPyroMaxChannels = 128;
constexpr uint32_t kPyroShapeExternalFrames = 1u; // shape flags bit 0

// Keys hold k2..k6 in memory order; the file stores k2, k3, k5, k4, k6.
struct PyroKey
{
    float time = 0.0f;
    float value = 0.0f;
    float k2 = 0.0f;
    float k3 = 0.0f;
    float k4 = 0.0f;
    float k5 = 0.0f;
    float k6 = 0.0f;
};

struct PyroCurve
{
    std::vector<PyroKey> keys;
    uint32_t smooth = 0;
};

struct PyroColourKey
{
    float time = 0.0f;
    std::array<float, 4> values{};
};

// The four-channel curve.
struct PyroColourCurve
{
    std::vector<PyroColourKey> keys;
    int32_t repeat = 0;
    uint32_t flag = 0;
};

struct PyroLinkRef
{
    uint32_t linkId = 0;
    int32_t weight = 0;
    uint32_t value = 0;
    uint32_t flag = 0;
    int link = -1;
};

struct PyroLinkRefList
{
    std::vector<PyroLinkRef> entries;
    int64_t totalWeight = 0;
};

struct PyroBitmap
{
    uint32_t id = 0;
    std::string name;
    std::vector<uint8_t> picture;
};

struct PyroMapRecord
{
    std::array<uint32_t, 5> values{};
    uint32_t bitmapId = 0;
    int bitmap = -1;
};

struct PyroMaterial
{
    std::array<uint32_t, 14> values{}; // values[0] is the id
    uint32_t hasFirstMap = 0;
    PyroMapRecord firstMap;
    uint32_t hasSecondMap = 0;
    PyroMapRecord secondMap;
};

using PyroTriple = std::array<uint32_t, 3>;
using PyroPair = std::array<uint32_t, 2>;

struct PyroChannel
{
    std::vector<PyroPair> textureVertices;
    std::vector<PyroTriple> textureFaces;
};

struct PyroObject
{
    uint32_t type = 1;
    uint32_t id = 0;
    std::string name;
    std::array<float, 12> matrix{};
    std::vector<PyroTriple> vertices;
    std::vector<PyroTriple> faces;
    std::vector<PyroChannel> channels;
    uint32_t materialId = 0;
    int material = -1;
};

struct PyroLink
{
    std::array<uint32_t, 5> values{}; // link id, object id, three values
    int object = -1;
};

struct PyroScene
{
    std::vector<PyroBitmap> bitmaps;
    std::vector<PyroMaterial> materials;
    std::vector<PyroObject> objects;
    std::vector<PyroLink> links;
};

struct PyroFrame
{
    std::vector<uint8_t> picture;
    std::array<float, 2> values{};
};

struct PyroShape
{
    std::string name;
    uint32_t id = 0;
    uint32_t flags = 0;            // stored from kPyroVersionShapeFlags
    std::vector<PyroFrame> frames; // emptied when no layer uses the shape
    uint32_t value = 0;
    float rate = 0.0f;
    std::array<uint8_t, 3> bytes{}; // the third is stored from kPyroVersionSizeSplit
};

struct PyroEmitterProto;

struct PyroLayer
{
    uint32_t hasShape = 0;
    uint32_t shapeId = 0;
    int shape = -1;
    std::string name;
    uint32_t startsActive = 0;
    uint32_t blendSource = 0;
    uint32_t blendDest = 0;
    uint32_t frameLoop = 0;
    uint32_t randomStartFrame = 0;
    uint32_t flags = 0; // raw; bit 5 is stored inverted
    PyroColourCurve colour;
    std::array<PyroCurve, kPyroLayerCurveCount> curves;
    float emissionDuration = 0.0f;
    uint32_t loop = 0;
    std::vector<PyroEmitterProto> subEmitters;
    std::array<uint32_t, 4> values13{};
    PyroLinkRefList linkRefs;
    uint32_t flag16 = 0;
    uint32_t value16 = 0;
    std::array<uint32_t, 2> values18{};
};

struct PyroEmitterProto
{
    std::array<PyroCurve, kPyroEmitterCurveCount> curves;
    std::array<float, 2> vector{};
    std::vector<PyroLayer> layers;
    std::string name;
    std::array<float, 4> floats8{};
    uint32_t flag9 = 0;
    int32_t valueA = 0;
    int32_t valueB = 0; // = valueA below kPyroVersionSizeSplit
    std::array<uint32_t, 2> flags11{};
    uint32_t value12 = 0;
    uint32_t flags = 0; // raw; bit 1 is stored inverted
    std::array<uint32_t, 2> values15{};
};

struct PyroFileData
{
    uint32_t version = kPyroVersionNewest;
    PyroScene scene;
    std::vector<PyroShape> shapes;
    std::vector<PyroEmitterProto> emitters;
    std::array<uint32_t, 13> trailer{};
};
