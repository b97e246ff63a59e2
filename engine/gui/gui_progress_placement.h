#pragma once

#include "engine/render/rect.h"

class XmlDocument;
struct Sprite;

// The rect of a progress element: anchored on the screen whatever the
// parent, (x, y, x + w, y - h). With a textured sprite a "w" or "h" of 0
// takes that share of the sprite's width or height (positive, so such a
// bar runs upwards from y).
Rect ReadProgressRect(const XmlDocument& doc, const Sprite* sprite, float sizeShare);
