/*
 * Turns short effect descriptions into effect data and checks what comes out. The first test also
 * writes the built data to bytes and reads it back, so the builder, the writer and the reader must
 * agree on each field it looks at. The second feeds descriptions with one fault each and expects a
 * refusal that comes with a message.
 */
#include "tools/effectgen/effect_description.h"

#include <gtest/gtest.h>

#include "engine/effects/pyro_file_io.h"
#include "engine/effects/pyro_reader.h"
#include "engine/effects/pyro_semantics.h"
#include "tools/effectgen/pyro_writer.h"

namespace {

// Adds the root element, so a case needs to spell out only what goes inside it.
bool Build(const std::string& body, PyroFileData& data, std::string& error)
{
    return BuildEffect("<effect>" + body + "</effect>", ".", data, error);
}

} // namespace

TEST(EffectDescription, FieldsLandOnTheirCurvesAndSurviveTheFile)
{
    PyroFileData built;
    std::string error;
    ASSERT_TRUE(Build(R"(<shape id="3"><frame draw="soft_dot" size="8"/></shape>
        <emitter name="e" width="40" offset_y="-10">
          <layer name="l" shape="3" blend="add" loop="1" rate="25" speed="60" direction="90">
            <curve field="width_scale" keys="1:0 0:2" smooth="1"/>
            <colour keys="0:1,0.5,0,1 1:1,1,1,0"/>
          </layer>
        </emitter>)",
                      built, error))
        << error;
    const std::vector<uint8_t> bytes = WritePyroFile(built);
    PyroByteIO input(bytes);
    PyroFileData data;
    ASSERT_TRUE(ReadPyroFile(input, data, error)) << error;
    const PyroEmitterProto& e = data.emitters[0];
    // Only the enabled bit is looked at, so other flags may be set as well.
    EXPECT_EQ(e.flags & kEmitterEnabled, kEmitterEnabled);
    EXPECT_EQ(e.curves[kEmitterWidth].keys[0].value, 40.0f);
    EXPECT_EQ(e.curves[kEmitterOffsetY].keys[0].value, -10.0f);
    const PyroLayer& l = e.layers[0];
    // The description names the shape by its id, 3, but the layer read back holds its position in
    // the shape list, which is 0 for the only shape.
    EXPECT_EQ(l.shape, 0);
    // The blend name "add" becomes the factor pair 1, 1.
    EXPECT_EQ(l.blendSource, 1u);
    EXPECT_EQ(l.blendDest, 1u);
    EXPECT_EQ(l.loop, 1u);
    EXPECT_EQ(l.curves[kLayerEmissionRate].keys[0].value, 25.0f);
    EXPECT_EQ(l.curves[kLayerDirection].keys[0].value, 90.0f);
    const PyroCurve& scale = l.curves[kLayerWidthScale];
    ASSERT_EQ(scale.keys.size(), 2u);
    EXPECT_EQ(scale.keys[0].time, 0.0f) << "keys are sorted by time";
    EXPECT_EQ(scale.keys[0].value, 2.0f);
    EXPECT_EQ(scale.smooth, 1u);
    // A colour key is a time followed by four values, so in "0:1,0.5,0,1" the value at index 1 is
    // 0.5.
    EXPECT_EQ(l.colour.keys[0].values[1], 0.5f);
    ASSERT_EQ(data.shapes[0].frames.size(), 1u);
    // Byte 1 of a PNG file is the letter P, so the named drawing has become an encoded picture.
    EXPECT_EQ(data.shapes[0].frames[0].picture[1], 'P');
}

TEST(EffectDescription, RejectsFaultyDescriptions)
{
    // In order: a repeated emitter name, an undefined shape id, an unknown blend, colour used as a
    // plain curve, a rate that is no number, a key without a colon, an unknown drawing, an emitter
    // without a name and an unclosed element.
    const char* cases[] = {
        R"(<emitter name="a"/><emitter name="a"/>)",
        R"(<emitter name="a"><layer shape="4"/></emitter>)",
        R"(<emitter name="a"><layer blend="multiply"/></emitter>)",
        R"(<emitter name="a"><layer><curve field="colour" keys="0:1"/></layer></emitter>)",
        R"(<emitter name="a"><layer rate="fast"/></emitter>)",
        R"(<emitter name="a"><layer><curve field="rate" keys="0-1"/></layer></emitter>)",
        R"(<shape id="1"><frame draw="cube"/></shape>)",
        R"(<emitter/>)",
        R"(<emitter name="a">)",
    };
    for (const char* body : cases) {
        // A fresh error string for each case keeps an earlier message from passing the check
        // below.
        PyroFileData data;
        std::string error;
        EXPECT_FALSE(Build(body, data, error)) << body;
        EXPECT_FALSE(error.empty()) << body;
    }
}
