#pragma once

#include "engine/math/vectors.h"
#include "engine/render/rect.h"

// A positive height gives y1 above y2, a negative one the opposite order.
Rect RectFromCentre(Vec2 centre, float width, float height);
Vec2 RectCentre(const Rect& rect);
// Keeps the size and recentres; y1 is above y2 afterwards.
Rect RectSetCentre(const Rect& rect, Vec2 centre);
// Each of the four floats moves by t from a to b.
Rect LerpRect(const Rect& a, const Rect& b, float t);
// The border counts as inside; the corner order does not matter.
bool HitTestRect(const Rect& rect, Vec2 point);
