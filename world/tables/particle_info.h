#pragma once

#include <string>

// A particle effect by number.
struct ParticleInfo
{
    std::string effect;
    float x = 0.0f;
    float y = 0.0f;
};

// Reads "particles_info" (optional): Particle elements keyed by "id"; a
// repeated id takes the later element.
void LoadParticleInfo();
const ParticleInfo* FindParticleInfo(int id);
