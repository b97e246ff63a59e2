#pragma once

#include <memory>
#include <vector>

class PyroEmitter;
class PyroFile;

// One running effect: an instance of every emitter of its file. The owner
// stores the position negated (x = -px, y = -py for the screen point
// (px, py)), updates, draws, and deletes the effect once it is not alive.
class ParticleEffect
{
public:
    // Instances of the file's emitters in file order, with the Y flip.
    explicit ParticleEffect(PyroFile& file);
    ~ParticleEffect();
    ParticleEffect(const ParticleEffect&) = delete;
    ParticleEffect& operator=(const ParticleEffect&) = delete;

    // Negated screen position.
    void SetPosition(float x, float y)
    {
        m_x = x;
        m_y = y;
    }
    float GetX() const { return m_x; }
    float GetY() const { return m_y; }

    // frameTime in milliseconds.
    void Update(float frameTime);
    // Sets its own blend modes and textures on the renderer, and leaves it
    // blending by alpha.
    void Draw() const;
    // True for the first second, then while an emitter has an active layer
    // or live particles.
    bool IsAlive() const;
    void SetEmitterParam(float factor);
    // No new particles; the live ones finish their lives.
    void Stop();

    float GetElapsed() const { return m_elapsed; }
    bool IsEmitting() const { return m_emitting; }
    const std::vector<std::unique_ptr<PyroEmitter>>& GetEmitters() const { return m_emitters; }

private:
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_elapsed = 0.0f;
    bool m_emitting = true;
    std::vector<std::unique_ptr<PyroEmitter>> m_emitters;
};
