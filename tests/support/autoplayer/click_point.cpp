/*
 * Tries a fixed grid of 25 points within an object's box and reports the first one the caller's
 * test accepts.
 */
#include "tests/support/autoplayer/click_point.h"

#include "world/objects/level_object.h"

bool FindPointOn(const LevelObject& object, const std::function<bool(Vec2)>& lands, Vec2& point)
{
    // Fractions of the half size: with a half width of 10, 0.7 tries 7 units right of the centre.
    static constexpr float kSteps[] = {0.0f, 0.4f, -0.4f, 0.7f, -0.7f};
    const Vec2 centre = object.box.centre;
    const Vec2 half = object.box.halfSize;
    for (float dy : kSteps)
        for (float dx : kSteps) {
            const Vec2 at{centre.x + dx * half.x, centre.y + dy * half.y};
            if (lands(at)) {
                point = at;
                return true;
            }
        }
    return false;
}
