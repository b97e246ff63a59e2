/*
 * Draws a waypoint's waits from settings in tenths of a second and gives them in milliseconds.
 */
#include "world/minigame/mini_game_waits.h"

#include <algorithm>

#include "engine/math/random.h"
#include "world/objects/level_object.h"

namespace {

int Wait(int fixedPart, int randomPart)
{
    const int spread = randomPart * 100;
    // Parts 5 and 3 give 500 + Random() % 300; the test avoids a modulo by zero.
    const int wait = fixedPart * 100 + (spread > 0 ? Random() % spread : 0);
    // At least 1, as the pop-up and spawner steps read 0 as a wait still to be drawn.
    return std::max(wait, 1);
}

} // namespace

int FirstWait(const LevelObject& waypoint)
{
    return Wait(static_cast<int>(waypoint.texSpeed.x), static_cast<int>(waypoint.texSpeed.y));
}

int LaterWait(const LevelObject& waypoint)
{
    return Wait(waypoint.respawn[0], waypoint.respawn[1]);
}

void StartWait(LevelObject& waypoint)
{
    waypoint.respTime = waypoint.Has(kFlagBusy) ? LaterWait(waypoint) : FirstWait(waypoint);
    waypoint.flags |= kFlagBusy;
}
