#pragma once

#include <memory>

class LevelObject;
struct HelperDesc;

// A sign of the level made from a helper description: its picture at half
// the description's size around (0, 0); with a frame grid an animation of
// it (flag t), else the turning period as its first animtime value. Null
// when the picture has no sprite.
std::unique_ptr<LevelObject> MakeHelperObject(const HelperDesc& desc);
