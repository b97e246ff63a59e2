/*
 * Keeps a turned rectangle as a centre, half size, angle and corner offsets from the centre. Set
 * rebuilds the corners, and the other sizing methods go through it, so size and corners agree;
 * Rotate then turns them and updates the angle. As the offsets are relative, the centre can be
 * moved alone.
 */
#include "world/objects/oriented_box.h"

#include <cmath>
#include <numbers>

#include "engine/platform/render_device_texture.h"
#include "engine/render/sprite.h"

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

float WrapDegrees(float degrees)
{
    if (!std::isfinite(degrees))
        return 0.0f;
    // The result lies in -180..180: 270 becomes -90 and -200 becomes 160.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f)
        degrees -= 360.0f;
    else if (degrees < -180.0f)
        degrees += 360.0f;
    return degrees;
}

} // namespace

void OrientedBox::Set(Vec2 newCentre, Vec2 newHalfSize, float degrees)
{
    centre = newCentre;
    halfSize = newHalfSize;
    corners = {Vec2{-halfSize.x, halfSize.y}, Vec2{halfSize.x, halfSize.y},
               Vec2{halfSize.x, -halfSize.y}, Vec2{-halfSize.x, -halfSize.y}};
    // The corners above are unturned and Rotate adds to the angle, so it must start from 0 or the
    // old angle would count twice.
    angle = 0.0f;
    Rotate(degrees);
}

void OrientedBox::SetFromRect(const Rect& rect)
{
    Set({(rect.x1 + rect.x2) * 0.5f, (rect.y1 + rect.y2) * 0.5f},
        {std::fabs(rect.x2 - rect.x1) * 0.5f, std::fabs(rect.y2 - rect.y1) * 0.5f}, 0.0f);
}

void OrientedBox::Rotate(float degrees)
{
    if (degrees == 0.0f || !std::isfinite(degrees))
        return;
    for (Vec2& corner : corners)
        corner.Rotate(degrees * kRadiansPerDegree);
    angle = WrapDegrees(angle + degrees);
}

void OrientedBox::Scale(float sx, float sy)
{
    // The angle is passed by value, so it survives Set clearing the member.
    Set(centre, {halfSize.x * sx, halfSize.y * sy}, angle);
}

void OrientedBox::SetSizeFromTexture(float sx, float sy)
{
    const Texture* texture = sprite ? sprite->m_texture : nullptr;
    // Without a texture the image counts as 64 x 64, so factors of 1 give a half size of 32.
    const float width = texture ? static_cast<float>(texture->m_imageWidth) : 64.0f;
    const float height = texture ? static_cast<float>(texture->m_imageHeight) : 64.0f;
    Set(centre, {sx * 0.5f * width, sy * 0.5f * height}, angle);
}

bool OrientedBox::ContainsInEllipse(Vec2 point, float margin) const
{
    // An empty box is never hit, even with a margin, and the divisions below avoid a zero radius
    // when the margin is 0.
    if (halfSize.x == 0.0f || halfSize.y == 0.0f)
        return false;
    Vec2 local{point.x - centre.x, point.y - centre.y};
    // Turns the point back into the box's own axes. With half width 40, a point 45 along that axis
    // misses, but a margin of 16 gives 45 / 56, about 0.8, and hits.
    local.Rotate(-angle * kRadiansPerDegree);
    const float dx = local.x / (margin + halfSize.x);
    const float dy = local.y / (margin + halfSize.y);
    return dx * dx + dy * dy < 1.0f;
}

std::array<Vec2, 4> OrientedBox::CornerPoints() const
{
    std::array<Vec2, 4> points;
    for (size_t i = 0; i < corners.size(); ++i)
        points[i] = {centre.x + corners[i].x, centre.y + corners[i].y};
    return points;
}
