/*
 * Simulates and draws the particles of one layer. Emit reads its curves at emitter time and fixes
 * a particle's life, size and starting motion; Advance and DrawFrame read theirs at the life
 * fraction, age / life. Render walks the frames of the layer's shape and has DrawFrame collect the
 * matching quads in the library's staging array, write them to the shared buffer and draw them.
 * Since layers share both, DrawFrame flushes its last batch before it returns.
 */
#include "engine/effects/particle_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/effects/particle_library.h"
#include "engine/effects/particle_random.h"
#include "engine/effects/pyro_curve.h"
#include "engine/effects/pyro_file.h"
#include "engine/effects/pyro_graphics.h"
#include "engine/effects/pyro_semantics.h"

namespace {

constexpr float kDegrees = 0.017453292f;

uint32_t PackColour(const std::array<float, 4>& rgba)
{
    auto byte = [](float v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    // Alpha sits in the top byte, then red, green and blue: (1, 0.5, 0, 1) gives 0xFFFF8000, as
    // 127.5 rounds to 128.
    return byte(rgba[3]) << 24 | byte(rgba[0]) << 16 | byte(rgba[1]) << 8 | byte(rgba[2]);
}

QuadVertex Corner(const std::array<float, 12>& m, float x, float y, uint32_t colour, float u,
                  float v)
{
    QuadVertex out;
    out.x = m[0] * x + m[1] * y + m[3];
    out.y = m[4] * x + m[5] * y + m[7];
    out.z = m[8] * x + m[9] * y + m[11];
    out.colour = colour;
    out.u = u;
    out.v = v;
    return out;
}

} // namespace

ParticleLayer::ParticleLayer(const PyroFile& file, const PyroLayer& layer)
    : m_file(file), m_layer(layer), m_active(layer.startsActive != 0)
{}

bool ParticleLayer::IsActive(float time) const
{
    // A looping layer ignores the emission duration; otherwise emission ends as time reaches it.
    return m_active && (m_layer.loop != 0 || time < m_layer.emissionDuration);
}

void ParticleLayer::Advance(float dt)
{
    const auto& c = m_layer.curves;
    for (size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.age += dt;
        if (p.age >= p.life) {
            // The last particle takes the dead one's place and i stays, so that the moved one is
            // aged in this pass too. This changes the particles' order, which is also their
            // drawing order within a frame.
            p = m_particles.back();
            m_particles.pop_back();
            continue;
        }
        const float f = p.age / p.life;
        p.vx += EvaluateCurve(c[kLayerForceX], f) * dt;
        p.vy += EvaluateCurve(c[kLayerForceY], f) * dt;
        // Held at 0 so that strong drag or a long step stops a particle and does not turn it back:
        // drag 20 over 0.1 s would give -1.
        const float keep = std::max(0.0f, 1.0f - EvaluateCurve(c[kLayerDrag], f) * dt);
        p.vx *= keep;
        p.vy *= keep;
        p.x += p.vx * dt;
        p.y += p.vy * dt;
        p.angle += EvaluateCurve(c[kLayerSpin], f) * kDegrees * dt;
        ++i;
    }
}

void ParticleLayer::Emit(float time, float dt, const EmissionArea& area, float factor,
                         ParticleRandom& random)
{
    const auto& c = m_layer.curves;
    const float rate = std::max(0.0f, EvaluateCurve(c[kLayerEmissionRate], time) * factor);
    // The fraction left over is carried to the next call: 30 per second at 0.02 s gives 0.6, then
    // 1.2, which emits one and keeps 0.2.
    m_pending += rate * dt;
    if (!(m_pending >= 1.0f))
        return;
    const size_t room = kMaxParticles - m_particles.size();
    // Capped while still a float, since converting a value too large for size_t is undefined.
    const size_t due = static_cast<size_t>(std::min(m_pending, static_cast<float>(kMaxParticles)));
    const size_t count = std::min(due, room);
    // Subtracts what was due even where room was short, so those particles are dropped rather than
    // emitted later.
    m_pending -= static_cast<float>(due);

    const float lifeMin = EvaluateCurve(c[kLayerLifeMin], time, 1.0f);
    const float lifeMax = EvaluateCurve(c[kLayerLifeMax], time, 1.0f);
    const float speed = EvaluateCurve(c[kLayerSpeed], time);
    const float speedVariation = EvaluateCurve(c[kLayerSpeedVariation], time);
    const float direction = EvaluateCurve(c[kLayerDirection], time);
    const float spread = EvaluateCurve(c[kLayerSpread], time);
    const float size = EvaluateCurve(c[kLayerSize], time, kDefaultParticleSize);
    const int frames = FrameCount();
    for (size_t i = 0; i < count; ++i) {
        Particle p{};
        p.life = lifeMin + (lifeMax - lifeMin) * random.Unit();
        // The area is centred on its position: x 100 and width 10 give 95 up to 105.
        p.x = area.x + area.width * (random.Unit() - 0.5f);
        p.y = area.y + area.height * (random.Unit() - 0.5f);
        const float v = speed + speedVariation * random.Signed();
        const float heading = (direction + spread * random.Signed()) * kDegrees;
        p.vx = v * std::cos(heading);
        p.vy = v * std::sin(heading);
        p.size = size;
        p.firstFrame = m_layer.randomStartFrame && frames > 1
                           ? std::min(frames - 1, static_cast<int>(random.Unit() * frames))
                           : 0;
        // Advance and DrawFrame divide by life, so a particle without a positive life is left out.
        if (p.life > 0.0f)
            m_particles.push_back(p);
    }
}

int ParticleLayer::FrameCount() const
{
    if (m_layer.shape < 0)
        return 0;
    return static_cast<int>(m_file.GetData().shapes[m_layer.shape].frames.size());
}

int ParticleLayer::FrameOf(const Particle& p) const
{
    const int count = FrameCount();
    if (count <= 1)
        return 0;
    const float rate = m_file.GetData().shapes[m_layer.shape].rate;
    const int step = rate > 0.0f ? static_cast<int>(p.age * rate) : 0;
    // With 4 frames, a first frame of 2 and 3 steps make 5, which loops to 1 or holds at 3.
    const int frame = p.firstFrame + step;
    return m_layer.frameLoop ? frame % count : std::min(frame, count - 1);
}

void ParticleLayer::Render(const std::array<float, 12>& transform) const
{
    if (m_particles.empty())
        return;
    IDevice* device = m_file.GetLibrary().GetDevice();
    if (!device || !m_file.GetLibrary().GetVertexBuffer())
        return;
    device->SetBlend(static_cast<int>(m_layer.blendSource), static_cast<int>(m_layer.blendDest));
    const int frames = FrameCount();
    if (frames <= 1) {
        device->SetTexture(0, m_file.GetFrameTexture(m_layer.shape, 0));
        DrawFrame(-1, transform);
        return;
    }
    // One pass per frame, because a draw uses a single texture; particles therefore overlap by
    // frame first and by list order second.
    for (int frame = 0; frame < frames; ++frame) {
        device->SetTexture(0, m_file.GetFrameTexture(m_layer.shape, frame));
        DrawFrame(frame, transform);
    }
}

void ParticleLayer::DrawFrame(int frame, const std::array<float, 12>& transform) const
{
    PyroParticleLibrary& library = m_file.GetLibrary();
    IDevice& device = *library.GetDevice();
    IVertexBuffer2& buffer = *library.GetVertexBuffer();
    std::vector<QuadVertex>& staging = library.GetStaging();
    const auto& c = m_layer.curves;
    int quads = 0;
    auto flush = [&] {
        if (quads == 0)
            return;
        if (buffer.Write(staging.data(), 0, static_cast<size_t>(quads) * 4 * sizeof(QuadVertex)) ==
            0)
            device.DrawQuads(buffer, 0, quads);
        quads = 0;
    };
    for (const Particle& p : m_particles) {
        if (frame >= 0 && FrameOf(p) != frame)
            continue;
        const float f = p.age / p.life;
        // Half extents, as corners are offset from the centre: size 32 at a scale of 1.5 gives 24.
        const float hw = p.size * EvaluateCurve(c[kLayerWidthScale], f, 1.0f) * 0.5f;
        const float hh = p.size * EvaluateCurve(c[kLayerHeightScale], f, 1.0f) * 0.5f;
        const uint32_t colour = PackColour(EvaluateColour(m_layer.colour, f));
        const float cs = std::cos(p.angle);
        const float sn = std::sin(p.angle);
        // Corner offsets turned by the angle: (dx, dy) -> (dx cs - dy sn, dx sn + dy cs).
        auto at = [&](float dx, float dy, float u, float v) {
            return Corner(transform, p.x + dx * cs - dy * sn, p.y + dx * sn + dy * cs, colour, u,
                          v);
        };
        QuadVertex* q = staging.data() + static_cast<size_t>(quads) * 4;
        q[0] = at(-hw, -hh, 0.0f, 0.0f);
        q[1] = at(hw, -hh, 1.0f, 0.0f);
        q[2] = at(hw, hh, 1.0f, 1.0f);
        q[3] = at(-hw, hh, 0.0f, 1.0f);
        // Staging holds kPyroBatchQuads quads, so a full batch must go out before the next quad is
        // written.
        if (++quads == kPyroBatchQuads)
            flush();
    }
    flush();
}
