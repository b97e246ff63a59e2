/*
 * Runs the waypoints that drive a linked object: attackers that strike the hero, pop-ups that come
 * and go, and spawners that release creatures. A waypoint keeps its state in respTime, a countdown
 * in milliseconds, and in its flags, so a step does one stage and a later frame takes up the next.
 * For pop-ups and spawners a countdown of 0 asks for a new wait; attackers let theirs run below 0
 * while the attack plays.
 */
#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/render/sprite_registry.h"
#include "world/level/level.h"
#include "world/level/level_screen.h"
#include "world/minigame/mini_game_objects.h"
#include "world/minigame/mini_game_roles.h"
#include "world/minigame/mini_game_waits.h"
#include "world/objects/level_object.h"
#include "world/routes/route_search.h"

namespace {

constexpr std::string_view kAttackSuffix = "_a";
using minigame::kHeroEntry;

bool SpriteExists(const std::string& name)
{
    return g_spriteRegistry && !name.empty() && g_spriteRegistry->Get(name);
}

void PlaySound(const std::string& name)
{
    if (g_audio && !name.empty())
        g_audio->PlaySound(name);
}

// Back to the resting picture: the attack picture's name without "_a".
void ChangeToRest(LevelObject& attacker)
{
    const std::string& name = attacker.textureName;
    if (!name.ends_with(kAttackSuffix))
        return;
    // A copy, because name refers to the attacker's own texture name, which the change may
    // replace. "troll_a" gives "troll".
    const std::string rest = name.substr(0, name.size() - kAttackSuffix.size());
    if (SpriteExists(rest))
        attacker.ChangeTexture(rest);
}

int ElapsedMs(float frameTime)
{
    return static_cast<int>(frameTime);
}

// Counts the waypoint's wait down; true once it has run out, with the wait
// back at 0.
bool WaitEnds(LevelObject& waypoint, float frameTime)
{
    waypoint.respTime -= ElapsedMs(frameTime);
    if (waypoint.respTime > 0)
        return false;
    waypoint.respTime = 0;
    return true;
}

} // namespace

void MiniGameObjects::StepAttacker(LevelObject& waypoint, LevelObject& attacker,
                                   const MiniGamePhase& phase, float frameTime)
{
    if (phase.count <= 0)
        return;
    if (attacker.IsHidden()) {
        // Back from being hit: it rests again.
        ShowFadingIn(attacker);
        waypoint.flags &= ~kFlagDone;
        ChangeToRest(attacker);
        waypoint.respTime = LaterWait(waypoint);
        return;
    }
    waypoint.respTime -= ElapsedMs(frameTime);
    ObjectAnimation* animation = attacker.animation.get();
    // A second respawn value of 0 makes an attacker that never strikes.
    if (waypoint.respTime > 0 || !animation || waypoint.respawn[1] == 0)
        return;
    // Busy means an attack is under way here, so this step must not use StartWait, which sets the
    // same flag for its own purpose.
    if (!waypoint.Has(kFlagBusy)) {
        waypoint.flags |= kFlagBusy;
        animation->currentFrame = 0;
        animation->timer = 0.0f;
        const std::string attack = attacker.textureName + std::string(kAttackSuffix);
        // Without an attack picture the resting one plays through and the hero is still hit at its
        // end; just the sound and the effect are left out.
        if (SpriteExists(attack)) {
            attacker.ChangeTexture(attack);
            PlaySound(phase.sound2);
            m_level.PlayEffect(phase.effect2, attacker.box.centre);
        }
        return;
    }
    if (animation->currentFrame != animation->EndFrame() - 1)
        return;
    waypoint.flags &= ~kFlagBusy;
    waypoint.respTime = LaterWait(waypoint);
    m_level.Screen().OnHeroHit();
    ChangeToRest(attacker);
}

void MiniGameObjects::StepPopUp(LevelObject& waypoint, LevelObject& target,
                                const MiniGamePhase& phase, float frameTime)
{
    bool newWait = false;
    if (waypoint.Has(kFlagDone)) {
        if (target.fadeDirection != 0)
            return;
        Hide(target);
        waypoint.flags &= ~kFlagDone;
        newWait = true;
    }
    // Worked out before the next test zeroes the wait, so that zero ends the target's stay instead
    // of asking for a new wait.
    newWait = newWait || waypoint.respTime == 0;
    if (!target.IsHidden() && phase.count <= 0)
        waypoint.respTime = 0; // visible targets leave at once
    if (newWait) {
        // A target fading in was just shown, so this wait is its stay: a speed of 20 gives 2000
        // ms. Otherwise the wait is for its next showing.
        if (target.fadeDirection > 0)
            waypoint.respTime = phase.speed * 100; // how long it stays up
        else
            StartWait(waypoint);
        return;
    }
    if (!WaitEnds(waypoint, frameTime))
        return;
    if (!target.IsHidden()) {
        // It escapes.
        FadeOutFast(target);
        waypoint.flags |= kFlagDone;
    } else if (phase.count > 0) {
        ShowFadingIn(target);
        m_level.PlayEffect(phase.effect2, target.box.centre);
        PlaySound(phase.sound2);
    }
}

void MiniGameObjects::StepSpawner(LevelObject& waypoint, LevelObject& creatureTemplate,
                                  MiniGamePhase& phase, float frameTime)
{
    if (waypoint.respTime == 0) {
        StartWait(waypoint);
        return;
    }
    if (!WaitEnds(waypoint, frameTime))
        return;
    const PathNode* hero = m_level.specialNodes[kHeroEntry];
    if (phase.startCount <= 0 || !waypoint.pathNode || !hero)
        return;

    std::unique_ptr<LevelObject> creature = m_level.CloneObject(creatureTemplate);
    ShowFadingIn(*creature);
    creature->objectClass = ObjectClass::Worker;
    creature->subclass = minigame::kWalkerSubclass;
    creature->job = std::make_unique<WorkerJob>();
    WorkerJob& job = *creature->job;
    // Without a route the creature goes straight: from spawner node 7 to hero node 2 the return
    // path is {7, 2} and the path {2, 7}, walked from its back.
    if (!FindRouteFromSpecial(m_level, static_cast<int>(kHeroEntry), &waypoint, job.returnPath))
        job.returnPath = {waypoint.pathNode->index, hero->index};
    job.path.assign(job.returnPath.rbegin(), job.returnPath.rend());
    // It starts on its own first node, so its first step reports AtNode and StepCreature sends it
    // on to the second.
    job.destination = m_level.GetNodePosition(job.path.back());
    creature->box.centre = job.destination;
    m_level.workers.Append(std::move(creature));
    m_level.PlayEffect(phase.effect2, waypoint.box.centre);
    PlaySound(phase.sound2);
    --phase.startCount;
}
