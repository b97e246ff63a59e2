/*
 * Turns the XML text of a particle effect into a PyroFileData. BuildEffect parses the text and
 * hands the root element to a Builder, which reads all shapes first and then the emitters with
 * their layers, because a layer may only name a shape already read. Small helpers turn attributes
 * into numbers, curves, colours and frame images. Any of them can throw a Fault, which ends the
 * build at once and becomes the caller's error message.
 */
#include "tools/effectgen/effect_description.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include <rapidxml/rapidxml.hpp>

#include "engine/effects/pyro_semantics.h"
#include "tools/effectgen/frame_painter.h"

namespace {

using Node = rapidxml::xml_node<>;

// A type of its own for faults in the description, so that BuildEffect can pass on their text
// unchanged and tell them from other exceptions.
struct Fault : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Each name serves both as a constant attribute of a layer and as the field of a curve element.
// The values index the layer's curves without a bounds check, so they must stay below that array's
// size.
const std::map<std::string, int>& LayerFields()
{
    static const std::map<std::string, int> fields = {
        {"rate", kLayerEmissionRate},
        {"life_min", kLayerLifeMin},
        {"life_max", kLayerLifeMax},
        {"speed", kLayerSpeed},
        {"speed_var", kLayerSpeedVariation},
        {"direction", kLayerDirection},
        {"spread", kLayerSpread},
        {"size", kLayerSize},
        {"width_scale", kLayerWidthScale},
        {"height_scale", kLayerHeightScale},
        {"spin", kLayerSpin},
        {"force_x", kLayerForceX},
        {"force_y", kLayerForceY},
        {"drag", kLayerDrag},
    };
    return fields;
}

const std::map<std::string, int>& EmitterFields()
{
    static const std::map<std::string, int> fields = {
        {"offset_x", kEmitterOffsetX},
        {"offset_y", kEmitterOffsetY},
        {"width", kEmitterWidth},
        {"height", kEmitterHeight},
    };
    return fields;
}

// The fallback applies only when the attribute is missing; one that is present but empty gives an
// empty string. The result is a copy, independent of the parsed buffer.
std::string Attribute(const Node& node, const char* name, const std::string& fallback = {})
{
    const auto* a = node.first_attribute(name);
    return a ? std::string(a->value(), a->value_size()) : fallback;
}

float Number(const std::string& text, const std::string& what)
{
    std::istringstream in(text);
    // Makes the point the decimal sign whatever the program's locale is.
    in.imbue(std::locale::classic());
    float value = 0.0f;
    // The whole text has to be one number, with blanks allowed around it: "1.5 " passes, while "",
    // "1.5x" and "1,5" are faults.
    if (!(in >> value) || !(in >> std::ws).eof())
        throw Fault("not a number: " + what + " \"" + text + "\"");
    return value;
}

float NumberAttribute(const Node& node, const char* name, float fallback)
{
    const auto* a = node.first_attribute(name);
    return a ? Number(std::string(a->value(), a->value_size()), name) : fallback;
}

// "t:v t:v ...", sorted by time.
PyroCurve ParseKeys(const std::string& text, bool smooth)
{
    PyroCurve curve;
    std::istringstream in(text);
    std::string item;
    // Blanks separate the keys, so none may stand inside one: "0: 1" splits into "0:" and "1", and
    // the first fails for want of a value. Empty text gives a curve without keys.
    while (in >> item) {
        const size_t colon = item.find(':');
        if (colon == std::string::npos)
            throw Fault("key without \":\": " + item);
        curve.keys.push_back(
            {Number(item.substr(0, colon), item), Number(item.substr(colon + 1), item)});
    }
    // A stable sort keeps keys of equal time in their written order, so "0:1 5:1 5:3" still goes
    // from 1 to 3 at time 5.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const PyroKey& a, const PyroKey& b) { return a.time < b.time; });
    curve.smooth = smooth ? 1 : 0;
    return curve;
}

PyroColourCurve ParseColour(const Node& node)
{
    PyroColourCurve curve;
    std::istringstream in(Attribute(node, "keys"));
    std::string item;
    while (in >> item) {
        const size_t colon = item.find(':');
        if (colon == std::string::npos)
            throw Fault("colour key without \":\": " + item);
        PyroColourKey key;
        key.time = Number(item.substr(0, colon), item);
        std::istringstream channels(item.substr(colon + 1));
        std::string channel;
        // Reads one channel for each entry of key.values, split at commas, as in "0.5:1,0.8,0,1".
        // Running out of channels is a fault, not a zero.
        for (float& v : key.values) {
            if (!std::getline(channels, channel, ','))
                throw Fault("colour key needs r,g,b,a: " + item);
            v = Number(channel, item);
        }
        curve.keys.push_back(key);
    }
    std::stable_sort(
        curve.keys.begin(), curve.keys.end(),
        [](const PyroColourKey& a, const PyroColourKey& b) { return a.time < b.time; });
    // The cast drops any fraction, so 2.9 becomes 2.
    curve.repeat = static_cast<int32_t>(NumberAttribute(node, "repeat", 0.0f));
    return curve;
}

// Constant attributes, then <curve> elements, into the fields' curves.
template <size_t N>
void ReadCurves(const Node& node, const std::map<std::string, int>& fields,
                std::array<PyroCurve, N>& curves)
{
    // A constant becomes a curve with a single key at time 0: size="4" gives the key (0, 4).
    // Fields without the attribute keep the curve they had.
    for (const auto& [name, index] : fields)
        if (node.first_attribute(name.c_str()))
            curves[index].keys = {{0.0f, NumberAttribute(node, name.c_str(), 0.0f)}};
    for (const Node* c = node.first_node("curve"); c; c = c->next_sibling("curve")) {
        const std::string field = Attribute(*c, "field");
        const auto it = fields.find(field);
        if (it == fields.end())
            throw Fault("unknown curve field \"" + field + "\"");
        // Replaces the whole curve, so an element wins over a constant attribute of the same
        // field, and the last of several elements wins over the earlier ones.
        curves[it->second] = ParseKeys(Attribute(*c, "keys"), Attribute(*c, "smooth") == "1");
    }
}

void SetBlend(PyroLayer& layer, const std::string& blend)
{
    if (blend == "alpha") {
        layer.blendSource = kBlendFactorSourceAlpha;
        layer.blendDest = kBlendFactorInverseSourceAlpha;
    } else if (blend == "glow") {
        layer.blendSource = kBlendFactorSourceAlpha;
        layer.blendDest = kBlendFactorOne;
    } else if (blend == "add") {
        layer.blendSource = kBlendFactorOne;
        layer.blendDest = kBlendFactorOne;
    } else {
        throw Fault("unknown blend \"" + blend + "\"");
    }
}

// Expects two hex digits at this position, which ReadFrame checks beforehand. For "ff8000" at 2 it
// returns 128.
uint8_t HexByte(const std::string& colour, size_t at)
{
    return static_cast<uint8_t>(std::stoul(colour.substr(at, 2), nullptr, 16));
}

std::vector<uint8_t> ReadFrame(const Node& node, const std::string& folder)
{
    const std::string png = Attribute(node, "png");
    // A png attribute takes precedence, and size, colour and draw are then ignored. The file's
    // bytes are kept as they are, without decoding.
    if (!png.empty()) {
        std::ifstream in(folder + "/" + png, std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        if (!in.good() && !in.eof())
            throw Fault("cannot read " + png);
        // Catches a file that opens but is empty; one that cannot be opened fails the test above.
        if (bytes.empty())
            throw Fault("cannot read " + png);
        return bytes;
    }
    const std::string colour = Attribute(node, "colour", "ffffff");
    if (colour.size() != 6 ||
        colour.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw Fault("colour must be RRGGBB: " + colour);
    const std::string draw = Attribute(node, "draw");
    // The size defaults to 32 and loses any fraction. An empty result from PaintFrame is treated
    // as failure.
    std::vector<uint8_t> bytes =
        PaintFrame(draw, static_cast<int>(NumberAttribute(node, "size", 32.0f)), HexByte(colour, 0),
                   HexByte(colour, 2), HexByte(colour, 4));
    if (bytes.empty())
        throw Fault("cannot draw frame \"" + draw + "\"");
    return bytes;
}

// Use one Builder for one effect: m_shapeIds is not cleared between calls, so the ids of an
// earlier effect would count as duplicates. It keeps references to the folder and the output, so
// both must outlive it.
class Builder
{
public:
    Builder(const std::string& folder, PyroFileData& out) : m_folder(folder), m_out(out) {}

    void Effect(const Node& root)
    {
        // Drops whatever the caller's object held. A later fault leaves it partly filled.
        m_out = {};
        for (const Node* s = root.first_node("shape"); s; s = s->next_sibling("shape"))
            Shape(*s);
        std::set<std::string> names;
        for (const Node* e = root.first_node("emitter"); e; e = e->next_sibling("emitter")) {
            PyroEmitterProto& emitter = m_out.emitters.emplace_back();
            Emitter(*e, emitter);
            // Checked after Emitter has run, since that call is what reads the name.
            if (!names.insert(emitter.name).second)
                throw Fault("two emitters named \"" + emitter.name + "\"");
        }
    }

private:
    void Shape(const Node& node)
    {
        PyroShape& shape = m_out.shapes.emplace_back();
        shape.id = static_cast<uint32_t>(NumberAttribute(node, "id", 0.0f));
        shape.name = Attribute(node, "name", "shape" + std::to_string(shape.id));
        shape.rate = NumberAttribute(node, "rate", 0.0f);
        // A missing id counts as 0, so two shapes without one clash here.
        if (!m_shapeIds.insert(shape.id).second)
            throw Fault("two shapes of id " + std::to_string(shape.id));
        for (const Node* f = node.first_node("frame"); f; f = f->next_sibling("frame"))
            shape.frames.push_back({ReadFrame(*f, m_folder), {}});
        if (shape.frames.empty())
            throw Fault("shape " + std::to_string(shape.id) + " has no frames");
    }

    void Emitter(const Node& node, PyroEmitterProto& emitter)
    {
        emitter.name = Attribute(node, "name");
        if (emitter.name.empty())
            throw Fault("an emitter without a name");
        // Switches are on only for exactly "1"; "true" or an empty value turns them off. The same
        // goes for those in Layer.
        emitter.flags = Attribute(node, "enabled", "1") == "1" ? kEmitterEnabled : 0;
        ReadCurves(node, EmitterFields(), emitter.curves);
        for (const Node* l = node.first_node("layer"); l; l = l->next_sibling("layer"))
            Layer(*l, emitter.layers.emplace_back());
    }

    void Layer(const Node& node, PyroLayer& layer)
    {
        layer.name = Attribute(node, "name");
        const std::string shape = Attribute(node, "shape");
        // A layer without a shape is allowed. If one is named, its id is converted just as in
        // Shape, so the two compare equal.
        if (!shape.empty()) {
            layer.hasShape = 1;
            layer.shapeId = static_cast<uint32_t>(Number(shape, "shape"));
            if (!m_shapeIds.count(layer.shapeId))
                throw Fault("layer \"" + layer.name + "\" names no shape " + shape);
        }
        SetBlend(layer, Attribute(node, "blend", "alpha"));
        layer.startsActive = Attribute(node, "active", "1") == "1";
        layer.loop = Attribute(node, "loop", "0") == "1";
        layer.emissionDuration = NumberAttribute(node, "duration", 0.0f);
        layer.frameLoop = Attribute(node, "frame_loop", "1") == "1";
        layer.randomStartFrame = Attribute(node, "random_frame", "0") == "1";
        ReadCurves(node, LayerFields(), layer.curves);
        if (const Node* colour = node.first_node("colour"))
            layer.colour = ParseColour(*colour);
    }

    const std::string& m_folder;
    PyroFileData& m_out;
    std::set<uint32_t> m_shapeIds;
};

} // namespace

bool BuildEffect(const std::string& text, const std::string& folder, PyroFileData& out,
                 std::string& error)
{
    // RapidXML parses in place: it writes into the text and needs a closing zero, hence the copy.
    // The nodes point into this buffer, so it has to outlive the document.
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    try {
        rapidxml::xml_document<> doc;
        doc.parse<0>(buffer.data());
        const Node* root = doc.first_node("effect");
        if (!root)
            throw Fault("no <effect> element");
        // The output is first touched here, so text that does not parse or lacks the root element
        // leaves it unchanged.
        Builder(folder, out).Effect(*root);
        return true;
    } catch (const rapidxml::parse_error& e) {
        error = std::string("XML: ") + e.what();
    } catch (const Fault& e) {
        error = e.what();
    } catch (const std::logic_error& e) {
        error = std::string("bad value: ") + e.what();
    }
    return false;
}
