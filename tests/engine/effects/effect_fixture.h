#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/effects/particle_library.h"
#include "engine/effects/pyro_binding_graphics.h"
#include "engine/effects/pyro_model.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "tests/support/recording_render_device.h"

// One layer's settings, by our meanings of the fields.
struct LayerSpec
{
    float rate = 100.0f;
    float life = 1.0f;
    float speed = 0.0f;
    float direction = 0.0f;
    float size = 4.0f;
    float duration = 0.0f;
    bool loop = true;
    bool startsActive = true;
    uint32_t blendSource = 4;
    uint32_t blendDest = 5;
    std::array<float, 4> colour{1.0f, 1.0f, 1.0f, 1.0f};
};

// A curve of one key.
PyroCurve Constant(float value);
// A file of one enabled emitter named "main" with one layer per spec, no
// shapes.
PyroFileData EffectOf(const std::vector<LayerSpec>& layers);

// The renderer on a recording device in the 1024 x 768 mode, a texture
// manager, the kit's device and an initialised library.
class RecordingEffectTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The corners of every quad drawn since the log was last cleared, the
    // queued ones drawn first.
    std::vector<QuadVertex> DrawnVertices() const;

    RecordingRenderDevice* device = nullptr; // owned by the renderer
    CGraphics graphics;
    PyroParticleLibrary library;
};
