/*
 * Chooses a random entry point and flight direction for a bird just beyond the bottom or top edge,
 * and converts a direction vector to degrees; neither function keeps any state.
 */
#include "world/controller/bird_flight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/random.h"

namespace {

constexpr float kEdgeMargin = 30.0f;

} // namespace

void PickBirdStart(int side, Vec2 halfScreen, Vec2& point, Vec2& direction)
{
    if (side != 0 && side != 1)
        return;
    // A width below one unit would make the modulo divide by zero, so x then falls on the left
    // edge.
    const int width = static_cast<int>(halfScreen.x * 2.0f);
    const float x = static_cast<float>(width > 0 ? Random() % width : 0) - halfScreen.x;
    const float drift = static_cast<float>(Random() % 100 - 50) / 100.0f;
    const float y = halfScreen.y + kEdgeMargin;
    point = {x, side == 0 ? -y : y};
    direction = {drift, side == 0 ? 1.0f : -1.0f};
}

float DirectionAngle(Vec2 vector)
{
    const float length = std::sqrt(vector.x * vector.x + vector.y * vector.y);
    if (length <= 0.0f)
        return 0.0f;
    const float cosine = std::clamp(vector.x / length, -1.0f, 1.0f);
    const float degrees = std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
    // acos covers only 0 to 180, so the lower half is mirrored: (0, -1) gives 90, then 360 - 90 =
    // 270.
    return vector.y < 0.0f ? 360.0f - degrees : degrees;
}
