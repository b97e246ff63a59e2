#pragma once

#include <cstdint>

// The particle kit's own generator (xorshift), one per emitter, so that
// particles neither take numbers from the game's sequence nor depend on
// other effects.
class ParticleRandom
{
public:
    explicit ParticleRandom(uint32_t seed) : m_state(seed != 0 ? seed : 0x9E3779B9u) {}

    // Uniform in [0, 1).
    float Unit()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<float>(m_state >> 8) * (1.0f / 16777216.0f);
    }

    // Uniform in [-1, 1).
    float Signed() { return Unit() * 2.0f - 1.0f; }

private:
    uint32_t m_state;
};
