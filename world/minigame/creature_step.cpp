/*
 * Moves one creature per frame along its path to the hero and decides how it ends. The done flag
 * marks a creature that was hit or has struck the hero. From then on it crawls while its fade
 * runs, and the first step that finds the fade over marks it dead.
 */
#include "world/level/level.h"
#include "world/level/level_screen.h"
#include "world/minigame/mini_game_objects.h"
#include "world/minigame/walk_step.h"
#include "world/objects/level_object.h"

namespace {

constexpr float kHitCrawl = 0.25f; // share of the speed left to a hit creature

} // namespace

void MiniGameObjects::StepCreature(LevelObject& creature, const MiniGamePhase& phase,
                                   float frameTime)
{
    const bool hit = creature.Has(kFlagDone);
    if (hit && creature.fadeDirection == 0) {
        creature.flags |= kFlagDead;
        return;
    }
    if (!creature.job || creature.job->path.empty())
        return;
    const float step =
        static_cast<float>(phase.speed) * frameTime * 0.01f * (hit ? kHitCrawl : 1.0f);
    switch (StepAlongPath(m_level, creature, step)) {
    case WalkStep::Moving: return;
    case WalkStep::AtNode: NextNode(m_level, creature); return;
    case WalkStep::AtFinal:
        // The path keeps its last node, so a fading creature can arrive here on every frame;
        // returning stops a second hit on the hero.
        if (hit)
            return;
        // It reached the hero.
        m_level.Screen().OnHeroHit();
        FadeOutFast(creature);
        creature.flags |= kFlagDone;
        m_level.Screen().DecrementPhaseCounter();
        return;
    }
}
