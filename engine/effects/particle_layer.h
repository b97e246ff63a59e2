#pragma once

#include <array>
#include <vector>

#include "engine/effects/pyro_model.h"

class ParticleRandom;
class PyroFile;

// Where an emitter sends its particles from, in kit space.
struct EmissionArea
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// The live particles of one layer of an emitter instance, simulated by the
// meanings of pyro_semantics.h.
class ParticleLayer
{
public:
    // Live particles per layer at the most; emission waits for room.
    static constexpr size_t kMaxParticles = 4096;

    ParticleLayer(const PyroFile& file, const PyroLayer& layer);

    // Emits at emitter time t or later while the layer has not been stopped.
    bool IsActive(float time) const;
    void SetActive(bool active) { m_active = active; }
    bool HasParticles() const { return !m_particles.empty(); }
    size_t GetParticleCount() const { return m_particles.size(); }

    // Ages and moves the particles by dt seconds; expired ones die.
    void Advance(float dt);
    // Emits the particles due over dt at emitter time t; factor scales the
    // rate.
    void Emit(float time, float dt, const EmissionArea& area, float factor, ParticleRandom& random);
    // Draws the particles through the file's device, the kit-space
    // positions mapped by the 3 x 4 transform (rows: x', y', z').
    void Render(const std::array<float, 12>& transform) const;

private:
    struct Particle
    {
        float x, y;
        float vx, vy;
        float age, life;
        float size;
        float angle;
        int firstFrame;
    };

    int FrameOf(const Particle& particle) const;
    int FrameCount() const;
    // Writes the quads of the particles showing the frame (-1: all) and
    // draws them in batches.
    void DrawFrame(int frame, const std::array<float, 12>& transform) const;

    const PyroFile& m_file;
    const PyroLayer& m_layer;
    bool m_active;
    float m_pending = 0.0f;
    std::vector<Particle> m_particles;
};
