#pragma once

#include "tests/support/autoplayer/click_plan.h"

class Level;
class LevelObject;

// The object a player who reacts to what the current mini-game phase shows
// clicks now, if any: an attacker or pop-up still up, a creature not yet
// hit, an eagle in its strike, the next berry bush for the idle hero, the
// resource of the drawn number, the ringing target of the drawn number.
LevelObject* PickMiniGameTarget(Level& level);

// That object and a point on it where the game's hover gives the click to
// it (the hover looks at the creatures in a creature phase, else at the
// level's objects, last drawn first).
PlannedClick PlanMiniGameClick(Level& level);
