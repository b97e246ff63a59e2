/*
 * Steps effects through fixed times and checks where their particles land, how many there are,
 * when the effect dies and which draw calls result. Each test turns layer specs into a PyroFile,
 * makes a ParticleEffect from it and calls Update with milliseconds. The drawing tests then call
 * Draw and inspect the vertices or the log held by the recording device. The expected counts
 * follow from rate x time, so changing a step or a default of LayerSpec changes them too.
 */
#include "engine/effects/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/effects/particle_emitter.h"
#include "engine/effects/pyro_file.h"
#include "tests/engine/effects/effect_fixture.h"

namespace {

using ParticleEffectTest = RecordingEffectTest;

// Steps of 50 ms until the effect dies or the time runs out; the seconds
// it lived.
float LifeTime(ParticleEffect& effect, float limit)
{
    // The limit, in seconds, ends the loop for a looping effect, which would otherwise never die.
    // Time moves in steps of 0.05 s, so the result is only that precise and can pass the limit by
    // a step.
    while (effect.IsAlive() && effect.GetElapsed() < limit)
        effect.Update(50.0f);
    return effect.GetElapsed();
}

size_t ParticleCount(const ParticleEffect& effect)
{
    size_t n = 0;
    for (const auto& emitter : effect.GetEmitters())
        n += emitter->GetParticleCount();
    return n;
}

} // namespace

TEST_F(ParticleEffectTest, OwnerPositionIsNegatedAndFlippedOntoTheScreen)
{
    PyroFile file(library, EffectOf({LayerSpec{}}));
    ParticleEffect effect(file);
    effect.SetPosition(-100.0f, -50.0f);
    effect.Update(100.0f);
    effect.Draw();
    const std::vector<QuadVertex> vertices = DrawnVertices();
    // Ten particles are born in the first 100 ms, each a quad of four vertices.
    ASSERT_EQ(vertices.size(), 10u * 4);
    for (size_t q = 0; q < vertices.size(); q += 4) {
        // A quarter of each corner adds up to the quad's centre. The edges expected at 52 and 48
        // lie 2 units either side of the centre at y = 50.
        float cx = 0.0f, cy = 0.0f;
        for (size_t k = 0; k < 4; ++k) {
            cx += vertices[q + k].x / 4.0f;
            cy += vertices[q + k].y / 4.0f;
            // The picture's top edge (v = 0) stays on top.
            EXPECT_EQ(vertices[q + k].y, vertices[q + k].v == 0.0f ? 52.0f : 48.0f);
        }
        EXPECT_FLOAT_EQ(cx, 100.0f);
        EXPECT_FLOAT_EQ(cy, 50.0f);
    }
}

TEST_F(ParticleEffectTest, EmittersAreMadeInFileOrderWithTheYFlip)
{
    PyroFileData data = EffectOf({LayerSpec{}});
    data.emitters.push_back(data.emitters[0]);
    data.emitters[1].name = "second";
    // The array counts from 0, so curves[5] is the layer's sixth curve and curves[3] its fourth.
    data.emitters[1].layers[0].curves[5] = Constant(90.0f); // downwards in kit space
    data.emitters[1].layers[0].curves[3] = Constant(100.0f);
    PyroFile file(library, std::move(data));
    ParticleEffect effect(file);
    ASSERT_EQ(effect.GetEmitters().size(), 2u);
    effect.Update(100.0f);
    effect.Update(100.0f);
    effect.Draw();
    const std::vector<QuadVertex> vertices = DrawnVertices();
    // Two steps of 100 ms give 20 particles per emitter, 160 vertices in all. The first 80 belong
    // to the first emitter, which is where the loop below splits them.
    ASSERT_EQ(vertices.size(), 40u * 4);
    // The first emitter's particles stay put; the second's, drawn after
    // them, move down the screen.
    float lowestSecond = 0.0f;
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (i < 80)
            EXPECT_LE(std::abs(vertices[i].y), 2.0f);
        else
            lowestSecond = std::min(lowestSecond, vertices[i].y);
    }
    // Screen y grows upwards, so down is negative. A quad that had not moved would reach only -2,
    // so -5 proves movement.
    EXPECT_LT(lowestSecond, -5.0f);
}

TEST_F(ParticleEffectTest, AliveRule)
{
    LayerSpec idle;
    idle.startsActive = false;
    LayerSpec burst;
    burst.loop = false;
    burst.duration = 1.5f;
    burst.life = 0.5f;
    {
        PyroFile file(library, EffectOf({idle}));
        ParticleEffect effect(file);
        // The two steps bring the effect to 0.9 s and then 1.05 s, one on each side of the first
        // second.
        effect.Update(900.0f);
        EXPECT_TRUE(effect.IsAlive()) << "alive through the first second, even empty";
        effect.Update(150.0f);
        EXPECT_FALSE(effect.IsAlive());
    }
    {
        PyroFile file(library, EffectOf({burst}));
        ParticleEffect effect(file);
        const float lived = LifeTime(effect, 10.0f);
        // Emission ends at 1.5 s; the last particles live 0.5 s more.
        EXPECT_GT(lived, 1.9f);
        // Time advances by 0.05 s, so the bounds accept a death at 1.95 s or 2.00 s and refuse the
        // step at 2.05 s.
        EXPECT_LT(lived, 2.04f);
    }
    {
        PyroFile file(library, EffectOf({LayerSpec{}}));
        ParticleEffect effect(file);
        EXPECT_GE(LifeTime(effect, 5.0f), 5.0f);
        EXPECT_TRUE(effect.IsAlive()) << "a looping layer lives on";
        // Stop ends emission but lets living particles finish: after 0.5 s some are gone and some
        // remain, and after 1.05 s none are left.
        effect.Stop();
        const size_t before = ParticleCount(effect);
        effect.Update(500.0f);
        EXPECT_TRUE(effect.IsAlive());
        EXPECT_LT(ParticleCount(effect), before);
        EXPECT_GT(ParticleCount(effect), 0u);
        effect.Update(550.0f);
        EXPECT_FALSE(effect.IsAlive()) << "dead once the last particle died";
    }
}

TEST_F(ParticleEffectTest, EmitterParameterScalesTheRate)
{
    LayerSpec spec;
    // With a life of 100 s no particle dies during the one-second run, so the count equals the
    // number emitted.
    spec.life = 100.0f;
    PyroFile file(library, EffectOf({spec, spec}));
    ParticleEffect plain(file);
    ParticleEffect scaled(file);
    scaled.SetEmitterParam(1.4f);
    for (int i = 0; i < 20; ++i) {
        plain.Update(50.0f);
        scaled.Update(50.0f);
    }
    // Two layers at 100 particles per second for 1 s make 200, and 1.4 times that is 280. The
    // tolerance of 2 leaves one particle per layer for rounding.
    EXPECT_EQ(ParticleCount(plain), 200u);
    EXPECT_NEAR(static_cast<double>(ParticleCount(scaled)), 280.0, 2.0);
    for (const auto& emitter : scaled.GetEmitters())
        EXPECT_EQ(emitter->GetParam(), 1.4f);
}

TEST_F(ParticleEffectTest, LayersDrawWithTheirBlendPairsInBatches)
{
    LayerSpec additive;
    additive.blendSource = 1;
    additive.blendDest = 1;
    // 6000 per second over 0.1 s is 600 quads, more than one batch of 512 holds, so 88 go into a
    // second draw.
    additive.rate = 6000.0f;
    additive.life = 10.0f;
    PyroFile file(library, EffectOf({LayerSpec{}, additive}));
    ParticleEffect effect(file);
    effect.Update(100.0f);
    effect.Draw();
    ASSERT_EQ(device->draws.size(), 3u); // 10 quads, then 512 + 88
    EXPECT_EQ(device->draws[1].vertices.size(), 512u * 4);
    EXPECT_EQ(device->draws[2].vertices.size(), 88u * 4);
    // Both batches of the additive layer share one blend change.
    EXPECT_EQ(device->Count("SetBlendMode 4"), 1);
    EXPECT_EQ(device->Count("SetTexture null"), 0) << "no texture was bound before";
    // What is drawn after the effect blends by alpha again.
    const auto last = std::find_if(device->log.rbegin(), device->log.rend(), [](const auto& entry) {
        // Searching from the end of the log finds the last blend change; rfind with position 0
        // tests only for the prefix.
        return entry.rfind("SetBlendMode", 0) == 0;
    });
    // Must come before the dereference below, as rend() points at no entry.
    ASSERT_NE(last, device->log.rend());
    EXPECT_EQ(*last, "SetBlendMode 0");
}
