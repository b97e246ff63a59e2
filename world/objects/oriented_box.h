#pragma once

#include <array>
#include <cstdint>

#include "engine/math/vectors.h"
#include "engine/render/rect.h"

struct Sprite;

// An object's transform: centre, half size and angle, the corner offsets
// rotated with it, and what it is drawn with. Map units, x right, y up.
struct OrientedBox
{
    Vec2 centre;
    Vec2 halfSize;
    float angle = 0.0f; // degrees, -180..180
    // Offsets from the centre: top-left (-w, +h), top-right, bottom-right,
    // bottom-left before rotation.
    std::array<Vec2, 4> corners{};
    uint32_t colour = 0xFFFFFFFFu; // ARGB; its alpha is the object's alpha
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    Sprite* sprite = nullptr;

    // Corners from the half size, then rotated by the angle.
    void Set(Vec2 newCentre, Vec2 newHalfSize, float degrees);
    // Centre = midpoint, half size = half the absolute extents, angle 0.
    void SetFromRect(const Rect& rect);
    // Turns the corners and adds to the angle, kept within -180..180.
    void Rotate(float degrees);
    // Half size times the factors, same angle.
    void Scale(float sx, float sy);
    // Half size = factor x 0.5 x the sprite texture's size (64 without one).
    void SetSizeFromTexture(float sx, float sy);
    // Inside the ellipse of the half size grown by margin, in the box's own
    // frame; false when either half size is 0.
    bool ContainsInEllipse(Vec2 point, float margin) const;
    // The rotated corners as points.
    std::array<Vec2, 4> CornerPoints() const;

    uint8_t Alpha() const { return static_cast<uint8_t>(colour >> 24); }
    void SetAlpha(uint8_t alpha) { colour = (colour & 0x00FFFFFFu) | (uint32_t{alpha} << 24); }
};
