/*
 * Builds small effects from layer settings and runs the effect tests on a renderer whose device
 * records what it is given. The renderer must exist before the texture manager and the library,
 * and teardown goes the opposite way.
 */
#include "tests/engine/effects/effect_fixture.h"

#include "engine/effects/pyro_semantics.h"

PyroCurve Constant(float value)
{
    PyroCurve curve;
    curve.keys.push_back({0.0f, value});
    return curve;
}

PyroFileData EffectOf(const std::vector<LayerSpec>& layers)
{
    PyroFileData data;
    // The reference stays good because no second emitter is added; the layer reference below is
    // used only until the next layer is appended, which may move the earlier ones.
    PyroEmitterProto& emitter = data.emitters.emplace_back();
    emitter.name = "main";
    emitter.flags = kEmitterEnabled;
    for (const LayerSpec& spec : layers) {
        PyroLayer& layer = emitter.layers.emplace_back();
        layer.startsActive = spec.startsActive;
        layer.blendSource = spec.blendSource;
        layer.blendDest = spec.blendDest;
        layer.emissionDuration = spec.duration;
        layer.loop = spec.loop;
        layer.colour.keys.push_back({0.0f, spec.colour});
        auto& c = layer.curves;
        c[kLayerEmissionRate] = Constant(spec.rate);
        // Equal minimum and maximum leave no spread in the particles' life.
        c[kLayerLifeMin] = c[kLayerLifeMax] = Constant(spec.life);
        c[kLayerSpeed] = Constant(spec.speed);
        c[kLayerDirection] = Constant(spec.direction);
        c[kLayerSize] = Constant(spec.size);
    }
    return data;
}

void RecordingEffectTest::SetUp()
{
    // The renderer takes over the recording device, while the fixture keeps a plain pointer for
    // looking at it.
    CreateRenderer(RecordingRenderDevice::Make(device));
    g_renderer->SetAspectMode(kAspect4x3);
    ASSERT_TRUE(g_renderer->Init(false, false));
    CreateTextureManager();
    ASSERT_TRUE(library.Init(&graphics));
    // Drops whatever the setup itself logged or drew, so that counts in a test start from zero.
    device->log.clear();
    device->draws.clear();
}

void RecordingEffectTest::TearDown()
{
    library.Shutdown();
    delete g_textureManager;
    delete g_renderer;
}

std::vector<QuadVertex> RecordingEffectTest::DrawnVertices() const
{
    g_renderer->Flush();
    std::vector<QuadVertex> out;
    for (const auto& draw : device->draws)
        out.insert(out.end(), draw.vertices.begin(), draw.vertices.end());
    return out;
}
