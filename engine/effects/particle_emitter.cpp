/*
 * Runs the layers of one emitter prototype with a shared random generator, clock and transform.
 * Prepare moves the existing particles, Move then adds new ones, and Render draws the layers in
 * prototype order. A prototype without the enabled flag neither emits nor draws and reports no
 * active layers. File and prototype are held by reference and must outlive the emitter.
 */
#include "engine/effects/particle_emitter.h"

#include "engine/effects/pyro_curve.h"
#include "engine/effects/pyro_semantics.h"

PyroEmitter::PyroEmitter(const PyroFile& file, const PyroEmitterProto& proto, uint32_t seed)
    : m_proto(proto), m_random(seed)
{
    m_layers.reserve(proto.layers.size());
    for (const PyroLayer& layer : proto.layers)
        m_layers.emplace_back(file, layer);
}

bool PyroEmitter::IsEnabled() const
{
    return (m_proto.flags & kEmitterEnabled) != 0;
}

void PyroEmitter::Prepare(float time, float dt)
{
    m_time = time;
    for (ParticleLayer& layer : m_layers)
        layer.Advance(dt);
}

void PyroEmitter::Move(float time, float dt, float x, float y, float, bool emitting)
{
    m_time = time;
    if (!emitting || !IsEnabled())
        return;
    const auto& c = m_proto.curves;
    // The offset curves are read at emitter time and added to the given position: x 100 with an
    // offset of 5 centres the area at 105.
    const EmissionArea area{
        x + EvaluateCurve(c[kEmitterOffsetX], time), y + EvaluateCurve(c[kEmitterOffsetY], time),
        EvaluateCurve(c[kEmitterWidth], time), EvaluateCurve(c[kEmitterHeight], time)};
    for (ParticleLayer& layer : m_layers)
        if (layer.IsActive(time))
            layer.Emit(time, dt, area, m_factor, m_random);
}

void PyroEmitter::Render() const
{
    if (!IsEnabled())
        return;
    for (const ParticleLayer& layer : m_layers)
        layer.Render(m_transform);
}

bool PyroEmitter::HasActiveLayers() const
{
    if (!IsEnabled())
        return false;
    for (const ParticleLayer& layer : m_layers)
        if (layer.IsActive(m_time))
            return true;
    return false;
}

bool PyroEmitter::HasParticles() const
{
    for (const ParticleLayer& layer : m_layers)
        if (layer.HasParticles())
            return true;
    return false;
}

size_t PyroEmitter::GetParticleCount() const
{
    size_t count = 0;
    for (const ParticleLayer& layer : m_layers)
        count += layer.GetParticleCount();
    return count;
}

void PyroEmitter::SetLayersActive(bool active)
{
    // Passing true also starts layers that their prototype has begin inactive.
    for (ParticleLayer& layer : m_layers)
        layer.SetActive(active);
}
