/*
 * Prints an effect model as indented text. File walks the top-level records, and Emitter and Layer
 * call each other for emitters nested in layers. They share one depth counter, which each raises
 * before its children and lowers afterwards, so the indentation follows the nesting. Line starts a
 * record and hands back the stream, and the caller appends the rest before the next call to Line.
 */
#include "tools/effectgen/pyro_dump.h"

#include <string>

namespace {

class Dumper
{
public:
    explicit Dumper(std::ostream& out) : m_out(out) {}

    void File(const PyroFileData& d)
    {
        // std::hex stays in force on the stream, so std::dec must follow or the later integers
        // would print in hexadecimal.
        Line() << "version 0x" << std::hex << d.version << std::dec;
        const PyroScene& s = d.scene;
        for (const PyroBitmap& b : s.bitmaps)
            Line() << "bitmap id " << b.id << " \"" << b.name << "\" " << b.picture.size()
                   << " bytes";
        for (const PyroMaterial& m : s.materials) {
            // The bitmap id is printed even when the flag before it is 0, so it counts only after
            // a flag of 1.
            Line() << "material" << List(m.values) << " maps " << m.hasFirstMap << " -> "
                   << m.firstMap.bitmapId << ", " << m.hasSecondMap << " -> "
                   << m.secondMap.bitmapId;
        }
        for (const PyroObject& o : s.objects)
            Line() << "object type " << o.type << " id " << o.id << " \"" << o.name << "\" "
                   << o.vertices.size() << " vertices " << o.faces.size() << " faces "
                   << o.channels.size() << " channels material " << o.materialId;
        for (const PyroLink& l : s.links)
            Line() << "link" << List(l.values);
        for (const PyroShape& sh : d.shapes) {
            // The unary plus promotes each byte to int; without it the stream would print a
            // character, "A" instead of 65.
            Line() << "shape id " << sh.id << " \"" << sh.name << "\" flags " << sh.flags
                   << " rate " << sh.rate << " value " << sh.value << " bytes " << +sh.bytes[0]
                   << " " << +sh.bytes[1] << " " << +sh.bytes[2];
            for (const PyroFrame& f : sh.frames)
                Line() << "  frame " << f.picture.size() << " bytes" << List(f.values);
        }
        for (const PyroEmitterProto& e : d.emitters)
            Emitter(e);
        Line() << "trailer" << List(d.trailer);
    }

private:
    std::ostream& Line()
    {
        // The newline goes before the record, not after it, so callers can keep appending to the
        // line. DumpPyroFile ends the last one. Depth 2 gives four spaces.
        return m_out << '\n' << std::string(static_cast<size_t>(m_depth) * 2, ' ');
    }

    // Puts a space before each value, so the result can follow a label directly and an empty array
    // adds nothing. Floats go through std::to_string and show six decimals, 0.5 as "0.500000",
    // unlike those sent straight to the stream.
    template <typename Array>
    static std::string List(const Array& values)
    {
        std::string text;
        for (const auto& v : values)
            text += " " + std::to_string(v);
        return text;
    }

    void Curve(const char* prefix, size_t index, const PyroCurve& c)
    {
        if (c.keys.empty())
            return;
        // Curves are numbered from one, so index 12 prints as C13 for an emitter and L13 for a
        // layer.
        std::ostream& line = Line() << prefix << index + 1 << (c.smooth ? " smooth" : "") << ":";
        for (const PyroKey& k : c.keys)
            line << " " << k.time << ":" << k.value;
    }

    void Emitter(const PyroEmitterProto& e)
    {
        Line() << "emitter \"" << e.name << "\" flags " << e.flags << " A " << e.valueA << " B "
               << e.valueB << " vector" << List(e.vector) << " floats" << List(e.floats8)
               << " values " << e.flag9 << List(e.flags11) << " " << e.value12 << List(e.values15);
        ++m_depth;
        for (size_t i = 0; i < e.curves.size(); ++i)
            Curve("C", i, e.curves[i]);
        for (const PyroLayer& l : e.layers)
            Layer(l);
        --m_depth;
    }

    void Layer(const PyroLayer& l)
    {
        // The shape id is shown only when the layer has a shape, so a leftover id is not mistaken
        // for a reference.
        Line() << "layer \"" << l.name << "\" shape "
               << (l.hasShape ? std::to_string(l.shapeId) : "none") << " active " << l.startsActive
               << " blend " << l.blendSource << "," << l.blendDest << " frame loop " << l.frameLoop
               << " random frame " << l.randomStartFrame << " flags " << l.flags << " duration "
               << l.emissionDuration << " loop " << l.loop;
        ++m_depth;
        // The reference keeps the line open while the loop adds its keys as "time:v0,v1,v2,v3"; a
        // call to Line in between would split the record.
        std::ostream& colour = Line() << "colour repeat " << l.colour.repeat << " flag "
                                      << l.colour.flag << ":";
        for (const PyroColourKey& k : l.colour.keys)
            colour << " " << k.time << ":" << k.values[0] << "," << k.values[1] << ","
                   << k.values[2] << "," << k.values[3];
        for (size_t i = 0; i < l.curves.size(); ++i)
            Curve("L", i, l.curves[i]);
        Line() << "values" << List(l.values13) << " " << l.flag16 << " " << l.value16
               << List(l.values18);
        for (const PyroLinkRef& r : l.linkRefs.entries)
            Line() << "link ref " << r.linkId << " weight " << r.weight << " value " << r.value
                   << " flag " << r.flag;
        // Sub-emitters go through the same Emitter method one level deeper, so nesting of whatever
        // depth needs no code of its own.
        for (const PyroEmitterProto& sub : l.subEmitters)
            Emitter(sub);
        --m_depth;
    }

    // Borrowed, not owned: the stream must outlive the Dumper.
    std::ostream& m_out;
    int m_depth = 0;
};

} // namespace

void DumpPyroFile(const PyroFileData& data, std::ostream& out)
{
    Dumper(out).File(data);
    out << '\n';
}
