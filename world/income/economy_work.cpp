/*
 * Applies the results of finished work to the level and runs the sounds and bars of work in
 * progress. A completed building raises income and, by its type, storage, workers, speed or
 * special worker types; a cleared obstacle gives points and may count for a quest. Starting work
 * plays its sound, and the handle or id kept on the object lets StopWorkSound end it.
 * ObjectivesMet reads the quest counters and object count that deliveries and completions change.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/vectors.h"
#include "world/behaviour/level_behaviour.h"
#include "world/income/economy.h"
#include "world/income/game_sounds.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"
#include "world/level/level_screen.h"
#include "world/objects/level_object.h"
#include "world/tables/object_desc.h"
#include "world/tables/sound_desc.h"

namespace {
// Values of a description's type that have an effect on completion; other types add just their
// income.
enum BuildingType
{
    kTypeStorage = 1,
    kTypeWorkersHouse = 2,
    kTypeWalkSpeed = 4,
    kTypeSpecialHouse = 5,
};

Vec2 Lowered(const LevelObject& object, int offs)
{
    return {object.box.centre.x, object.box.centre.y - static_cast<float>(offs)};
}
} // namespace

void Economy::OnBuildingCompleted(LevelObject& building)
{
    LevelScreen& screen = m_level.Screen();
    if (const ObjectDesc* desc = building.description) {
        for (int r = 0; r < kResources; ++r) {
            m_level.income[r] += desc->income[r];
            screen.ShowIncome(r, m_level.income[r]);
        }
        switch (desc->type) {
        case kTypeStorage:
            m_level.storage += desc->value;
            ++m_deliveryBonus;
            m_level.Controller().ClearHover();
            break;
        case kTypeWorkersHouse:
            // The workers list holds kOrdinaryWorkers ordinary workers.
            m_level.workerCount =
                std::clamp(m_level.workerCount + desc->value, 0, Level::kOrdinaryWorkers);
            m_level.Controller().SetHouse(0, building);
            m_level.Controller().RunQueue();
            break;
        case kTypeWalkSpeed: m_level.runSpeed += static_cast<float>(desc->value); break;
        case kTypeSpecialHouse:
            // The range check also bounds the shift. A value of 3 sets bit 3, which is 8; bit 0 is
            // never set here.
            if (desc->value >= 1 && desc->value <= Level::kSpecialWorkerTypes)
                m_level.workerTypes |= 1 << desc->value;
            break;
        default: break;
        }
    }
    m_behaviour.SetActive(building, true);
    building.flags &= ~kFlagBusy;
    // A building without a quest is finished here; the rest of the method settles its objective.
    if (!building.Has(kFlagQuest)) {
        m_behaviour.DetachEffect(building, false);
        return;
    }
    m_behaviour.ClearQuestFlag(building);
    --m_level.questObjectCount;
    m_sounds->Play("objective");
    // The sign's position is read before DetachEffect below takes the effect off the building.
    if (building.attachedEffect) {
        const LevelEffectItem& sign = *building.attachedEffect;
        m_level.PlayEffect("objective_done",
                           {sign.point.x + sign.offset.x, sign.point.y + sign.offset.y});
    }
    m_behaviour.DetachEffect(building, true);
}

bool Economy::OnObstacleCleared(LevelObject& obstacle)
{
    const ObjectDesc* desc = obstacle.description;
    if (desc) {
        // Wide sums: the file's costs and times may be any int.
        const int64_t sum = int64_t{desc->cost[0]} + desc->cost[1] + desc->cost[2] +
                            static_cast<int64_t>(std::fabs(desc->time));
        // Ten points per unit of cost and whole second of time: costs 5, 0 and 3 with a time of
        // 4.5 give 10 * (8 + 4) = 120. Clamping comes before the cast so that a huge sum still
        // fits an int.
        const int points = static_cast<int>(std::clamp<int64_t>(10 * sum, INT32_MIN, INT32_MAX));
        if (points != 0)
            m_level.Screen().ShowGainLabel(points, obstacle.box.centre);
    }
    if (obstacle.Has(kFlagDestroyQuest))
        ++m_destroyedQuestObjects;
    if (obstacle.message) {
        const MessageRecord shown = m_level.Screen().GetCurrentMessage();
        // The arrow is hidden only if the message on screen is this obstacle's own; another
        // message keeps its arrow.
        if (shown.values[MessageRecord::kText] != 0 && shown == *obstacle.message)
            m_level.Screen().HideMessageArrow();
    }
    return desc && desc->ret != 0;
}

// Returns the description's animation number for the work, or -1 when there is no timed work to
// do.
int Economy::StartObstacleWork(LevelObject& obstacle)
{
    const ObjectDesc* desc = obstacle.description;
    if (!desc || desc->time <= 0.0f)
        return -1;
    PlayWorkSound(obstacle);
    m_level.Screen().AddObstacleBar(obstacle.id, desc->time, Lowered(obstacle, desc->offs));
    return desc->ani;
}

void Economy::PlayWorkSound(LevelObject& object)
{
    // Ends the previous sound first; otherwise a new loop would overwrite its handle and nothing
    // could stop it any more.
    StopWorkSound(object);
    const ObjectDesc* desc = object.description;
    if (!desc || desc->time <= 0.0f)
        return;
    const SoundDesc* sound = FindSoundDesc(desc->snd);
    if (!sound)
        return;
    // Nothing plays yet: the id is kept on the object, and WorkerJobs::OnAnimFrame plays the sound
    // when the worker's animation reaches the right frame.
    if (sound->loop == kSoundOnFrame)
        object.soundId = sound->id;
    else if (sound->loop == kSoundLooped)
        object.loopingSound = m_sounds->Play(sound->name, true);
    else
        m_sounds->Play(sound->name);
}

void Economy::StopWorkSound(LevelObject& object)
{
    object.soundId = 0;
    if (object.loopingSound != 0)
        m_sounds->Stop(object.loopingSound);
    object.loopingSound = 0;
}

// Both kinds of goal must hold. With a goal of 10 and a counter of 9 the result is false even if
// no quest objects remain; a goal of zero or less is skipped.
bool Economy::ObjectivesMet() const
{
    for (int r = 0; r < kResources; ++r) {
        if (m_level.questRes[r] > 0 && m_questCounters[r] < m_level.questRes[r])
            return false;
    }
    return m_level.questObjectCount <= 0;
}
