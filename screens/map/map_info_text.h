#pragma once

#include <cstdint>
#include <string>

#include "world/objects/level_object.h"

class ProfileProgress;

// Kinds of the map's objects (class 1), by subclass. Their first link is
// number A (episode, or achievement + 1), the second number B (level or
// comic; -1 on a trophy not earned).
constexpr int kMapLevelPin = 0;
constexpr int kMapComicPin = 1;
constexpr int kMapTrophy = 2;
constexpr int kMapWonder = 4;

// The flag of a pin that can be selected.
constexpr uint32_t kMapPinOpen = 1u << 25;
inline bool IsPinOpen(const LevelObject& object)
{
    return object.Has(kMapPinOpen);
}

// The information box's text for a map object, with its colour, shadow and
// line-break codes; empty for objects that have none (any of another class).
std::u16string MapObjectText(const LevelObject& object, const ProfileProgress& progress, bool open);
