#pragma once

#include <functional>

#include "engine/math/vectors.h"

class LevelObject;

// A point on the object's box for which `lands` holds (the game's hit test
// gives the click to the wanted object there): the centre first, then
// points about the box. False when there is none.
bool FindPointOn(const LevelObject& object, const std::function<bool(Vec2)>& lands, Vec2& point);
