/*
 * Flies an eagle node by node over the target and back, swapping it with its linked attack form on
 * the way. The path is used up from its back, so the number of nodes left tells how far the flight
 * has come. StepEagle moves the eagle and hands arrivals to PassEagleNode, or at the last node to
 * EndEagle, which frees the launcher for the next eagle.
 */
#include "engine/audio/audio.h"
#include "world/jobs/worker_motion.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"
#include "world/level/level_screen.h"
#include "world/minigame/mini_game_objects.h"
#include "world/minigame/mini_game_roles.h"
#include "world/minigame/walk_step.h"
#include "world/objects/level_object.h"

namespace {

constexpr float kHitFlight = 2.0f;  // a hit eagle flies home this much faster
// The node just reached still counts: on the path {5, 9, 8, 5} with target 9, the eagle has three
// nodes left at 8 and two at 9.
constexpr size_t kBeforeTarget = 3; // nodes left on the node before the target
constexpr size_t kAtTarget = 2;

} // namespace

void MiniGameObjects::StepEagle(LevelObject& eagle, const MiniGamePhase& phase, float frameTime)
{
    if (!eagle.job || eagle.job->path.empty())
        return;
    eagle.job->animation = -1;
    const bool hit = eagle.Has(kFlagDone);
    // Speed 5 and a frame time of 20 give 5 * 20 * 0.01 = 1 unit, or 2 for a hit eagle.
    const float step =
        static_cast<float>(phase.speed) * frameTime * 0.01f * (hit ? kHitFlight : 1.0f);
    switch (StepAlongPath(m_level, eagle, step)) {
    case WalkStep::Moving: break;
    case WalkStep::AtNode: PassEagleNode(eagle); break;
    case WalkStep::AtFinal: EndEagle(eagle); break;
    }
    // Copied after the move, so the companion ends the frame where the eagle does, shown or
    // hidden.
    if (LevelObject* companion = eagle.linkedObject)
        companion->box.centre = eagle.box.centre;
}

void MiniGameObjects::PassEagleNode(LevelObject& eagle)
{
    if (!eagle.Has(kFlagBusy))
        eagle.flags |= kFlagBusy;
    else if (!eagle.Has(kFlagAtWork))
        eagle.flags |= kFlagAtWork;
    LevelObject* companion = eagle.linkedObject;
    const size_t left = eagle.job->path.size();
    // A hit eagle skips both the change of form and the strike and just flies on.
    if (left == kBeforeTarget && !eagle.Has(kFlagDone)) {
        // It turns into its attack form above the hero.
        Hide(eagle);
        if (companion)
            Show(*companion);
        if (const LevelObject* hero = m_level.Controller().FindHero()) {
            m_level.PlayEffect("lightning_hit", hero->box.centre);
            if (g_audio)
                g_audio->PlaySound("lightning_hit");
        }
    } else if (left == kAtTarget && !eagle.Has(kFlagDone)) {
        m_level.Screen().OnHeroHit();
        Show(eagle);
        if (companion)
            Hide(*companion);
    }
    if (!NextNode(m_level, eagle))
        return;
    // NextNode has moved the destination on, so this points from the node reached to the next one.
    const Vec2 heading{eagle.job->destination.x - eagle.box.centre.x,
                       eagle.job->destination.y - eagle.box.centre.y};
    FaceDirection(eagle, heading);
}

void MiniGameObjects::EndEagle(LevelObject& eagle)
{
    m_level.Screen().DecrementPhaseCounter();
    LevelObject* companion = eagle.linkedObject;
    Hide(eagle);
    if (companion)
        Hide(*companion);
    // LaunchEagle set the busy flag and hid this picture; with the flag cleared, UpdateMiniGame
    // can launch again.
    if (const PathNode* node = m_level.specialNodes[minigame::kLauncherEntry];
        node && node->waypoint) {
        LevelObject& launcher = *node->waypoint;
        launcher.flags &= ~kFlagBusy;
        if (launcher.linkedObject)
            Show(*launcher.linkedObject);
    }
    eagle.flags |= kFlagDead;
    if (companion)
        companion->flags |= kFlagDead;
}
