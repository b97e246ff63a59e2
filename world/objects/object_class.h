#pragma once

#include <cstdint>

// The kind of a level object, the "class" of the level file. Files may hold
// any 16-bit value; the named ones have behaviour. (Description tables
// number their own kinds differently: see ObjectDesc.)
enum class ObjectClass : uint16_t
{
    Plain = 0,      // decoration, obstacle, background
    Respawning = 1, // a resource that is gathered and grows back
    Building = 2,
    Waypoint = 3,   // a node of the route network; never drawn
    EffectSpot = 4, // shows a numbered particle effect; never drawn
    FogPatch = 5,   // carries "fog%02d"; drawn in the fog pass
    Worker = 6,     // also the mini-game hero and creatures
    Bird = 7,
};
