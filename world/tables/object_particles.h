#pragma once

#include <string>
#include <string_view>

// The particle effect that runs on every object of a sprite.
struct ObjectParticles
{
    std::string par; // effect name
    float x = 0.0f;  // offset from the object
    float y = 0.0f;
};

// Reads "objects_particles" (optional): Object elements keyed by "spr"; a
// repeated sprite takes the later element.
void LoadObjectParticles();
const ObjectParticles* FindObjectParticles(std::string_view sprite);
