#pragma once

#include "engine/math/vectors.h"
#include "world/objects/object_class.h"

class Level;
class LevelObject;

// Adds to the level an object of that id, class and subclass whose picture
// has its texture loaded (a stand-in texture, never drawn), with the box
// of that size.
LevelObject& AddTexturedObject(Level& level, int id, ObjectClass objectClass, int subclass,
                               Vec2 size = {60.0f, 40.0f});
