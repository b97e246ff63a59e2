/*
 * Drives a set of emitters as one effect, with a shared clock in seconds and a shared position.
 * Update first ages the particles and then emits, so a new particle is first moved in the next
 * frame. After Stop, IsAlive turns false once the first second is over and the last particle has
 * died.
 */
#include "engine/effects/particle_effect.h"

#include "engine/effects/particle_emitter.h"
#include "engine/effects/pyro_file.h"
#include "engine/render/renderer.h"

namespace {

// Kit space is y-down; this turns it so that y points up like the screen.
constexpr std::array<float, 12> kYFlip{1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0};

} // namespace

ParticleEffect::ParticleEffect(PyroFile& file)
{
    for (int i = 0; i < file.GetEmitterCount(); ++i) {
        std::unique_ptr<PyroEmitter> emitter = file.CreateEmitter(i);
        emitter->SetTransform(kYFlip);
        m_emitters.push_back(std::move(emitter));
    }
}

ParticleEffect::~ParticleEffect() = default;

void ParticleEffect::Update(float frameTime)
{
    const float seconds = frameTime / 1000.0f;
    m_elapsed += seconds;
    for (const auto& emitter : m_emitters) {
        emitter->Prepare(m_elapsed, seconds);
        // Undoes the stored negation for x and leaves y to the flip: screen point (100, 50) is
        // stored as (-100, -50), passed on as (100, -50) and drawn at y 50.
        emitter->Move(m_elapsed, seconds, -m_x, m_y, 0.0f, m_emitting);
    }
}

void ParticleEffect::Draw() const
{
    for (const auto& emitter : m_emitters)
        emitter->Render();
    // Layers change the blending; what is drawn next expects alpha blending.
    if (g_renderer)
        g_renderer->SetBlendMode(kBlendAlpha);
}

bool ParticleEffect::IsAlive() const
{
    if (m_elapsed < 1.0f)
        return true;
    for (const auto& emitter : m_emitters)
        if (emitter->HasActiveLayers() || emitter->HasParticles())
            return true;
    return false;
}

void ParticleEffect::SetEmitterParam(float factor)
{
    for (const auto& emitter : m_emitters)
        emitter->SetParam(factor);
}

void ParticleEffect::Stop()
{
    m_emitting = false;
    for (const auto& emitter : m_emitters)
        emitter->SetLayersActive(false);
}
