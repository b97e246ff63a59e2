#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/effects/particle_layer.h"
#include "engine/effects/particle_random.h"

class PyroFile;
struct PyroEmitterProto;

// One running instance of an emitter prototype.
class PyroEmitter
{
public:
    PyroEmitter(const PyroFile& file, const PyroEmitterProto& proto, uint32_t seed);

    // The 3 x 4 matrix (rows x', y', z') that maps kit space when drawing.
    void SetTransform(const std::array<float, 12>& matrix) { m_transform = matrix; }
    // Ages and moves the particles; t is the emitter time.
    void Prepare(float time, float dt);
    // Moves the emitter to (x, y) and, when emitting, emits from its active
    // layers.
    void Move(float time, float dt, float x, float y, float z, bool emitting);
    void Render() const;

    bool HasActiveLayers() const;
    bool HasParticles() const;
    size_t GetParticleCount() const;
    // Scales every layer's emission rate; 1 in a new emitter.
    void SetParam(float factor) { m_factor = factor; }
    float GetParam() const { return m_factor; }
    void SetLayersActive(bool active);

private:
    bool IsEnabled() const;

    const PyroEmitterProto& m_proto;
    std::vector<ParticleLayer> m_layers;
    ParticleRandom m_random;
    std::array<float, 12> m_transform{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    float m_time = 0.0f;
    float m_factor = 1.0f;
};
