/*
 * Starts and ends the bonuses and checks the achievements tied to them. ActivateBonus and EndBonus
 * guard the index, apply or undo the effect, and keep a count of running bonuses so that the
 * workers' visual effect comes with the first and goes with the last. The extra worker is the
 * exception: a busy crew can delay its departure beyond the end of its bonus, so the removal is a
 * separate step that can be tried again.
 */
#include "world/behaviour/level_behaviour.h"
#include "world/income/economy.h"
#include "world/income/game_sounds.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"
#include "world/level/level_screen.h"
#include "world/objects/level_object.h"
#include "world/tables/bonus_info.h"

namespace {
enum Bonus
{
    kBonusWalk = 0,
    kBonusWork = 1,
    kBonusGather = 2,
    kBonusWorker = 3,
    kBonusClock = 5,
};
constexpr int kInstantAmount = 2;
constexpr const char* kWorkerEffect = "worker_bonus";
constexpr int kWalkWorkers = 4; // busy workers that earn the walking achievement
constexpr int kWorkWorkers = 3;

bool IsBonus(int bonus)
{
    return bonus >= 0 && bonus < Economy::kBonuses;
}

bool IsBusy(const LevelObject* worker)
{
    return worker && worker->Has(kFlagBusy);
}
} // namespace

float Economy::WalkSpeed() const
{
    return m_level.runSpeed + m_walkSpeedBonus;
}

void Economy::StartBonusEffect(int bonus)
{
    switch (bonus) {
    case kBonusWalk: m_walkSpeedBonus = kBonusWalkSpeed; break;
    case kBonusWork: m_speedFactor = kBonusSpeedFactor; break;
    case kBonusGather: m_gatherBonus = 1; break;
    case kBonusWorker:
        // A pending end keeps the extra worker instead of adding another;
        // without a spare worker object there is none to add.
        if (m_extraWorkerEndPending)
            m_extraWorkerEndPending = false;
        else if (!m_extraWorker && m_level.GetWorker(m_level.workerCount)) {
            // The spare worker sits just past the counted ones, so raising the count is enough to
            // bring it in.
            ++m_level.workerCount;
            m_extraWorker = true;
        }
        // Lets queued jobs use the added worker at once.
        m_level.Controller().RunQueue();
        break;
    case kBonusClock: m_clockStopped = true; break;
    default: break;
    }
}

void Economy::EndBonusEffect(int bonus)
{
    switch (bonus) {
    case kBonusWalk: m_walkSpeedBonus = 0.0f; break;
    case kBonusWork: m_speedFactor = 1.0f; break;
    case kBonusGather:
        m_gatherBonus = 0;
        m_bonusGathered = 0;
        break;
    case kBonusWorker:
        // Without an extra worker nothing is marked, and the removal call below returns at once.
        if (m_extraWorker)
            m_extraWorkerEndPending = true;
        RemoveExtraWorkerIfIdle();
        break;
    case kBonusClock: m_clockStopped = false; break;
    default: break;
    }
}

void Economy::ActivateBonus(int bonus)
{
    if (!IsBonus(bonus))
        return;
    if (m_level.state != Level::kStateResumed) {
        if (const BonusInfo* info = GetBonusInfo(bonus))
            m_sounds->Play(info->sound);
    }
    // The instant bonus has no end, so it returns before the running count is raised; EndBonus
    // ignores it to match.
    if (bonus == kInstantBonus) {
        AddAllResources(kInstantAmount);
        return;
    }
    StartBonusEffect(bonus);
    if (m_runningBonuses++ > 0)
        return;
    // Runs over all worker objects, not just workerCount, so a spare one that joins later already
    // has the effect.
    for (size_t i = 0; i < m_level.workers.Size(); ++i)
        m_behaviour.AttachEffect(m_level.workers[i], kWorkerEffect);
}

void Economy::EndBonus(int bonus)
{
    if (!IsBonus(bonus) || bonus == kInstantBonus)
        return;
    EndBonusEffect(bonus);
    if (--m_runningBonuses > 0)
        return;
    // Keeps the count from going negative when an end arrives without a start.
    m_runningBonuses = 0;
    for (size_t i = 0; i < m_level.workers.Size(); ++i)
        m_behaviour.DetachEffect(m_level.workers[i], false);
}

bool Economy::RemoveExtraWorkerIfIdle()
{
    if (!m_extraWorkerEndPending)
        return false;
    const int last = m_level.workerCount - 1;
    int idle = last;
    while (idle >= 0 && IsBusy(m_level.GetWorker(idle)))
        --idle;
    // With everyone busy the end stays pending, and a later call can try again.
    if (idle < 0)
        return false;
    // The two moves swap the idle worker with the last one and leave the others in place. With
    // five workers and idle 2, the first move puts worker 4 at place 2 and shifts the idle one to
    // 3; the second takes it from 3 to 4. Lowering the count then leaves it as the spare.
    if (idle != last) {
        m_level.workers.Move(static_cast<size_t>(last), static_cast<size_t>(idle));
        m_level.workers.Move(static_cast<size_t>(idle) + 1, static_cast<size_t>(last));
    }
    --m_level.workerCount;
    m_extraWorker = false;
    m_extraWorkerEndPending = false;
    return true;
}

void Economy::CheckBonusAchievements()
{
    // Ordinary workers add at most 1 in total, while each busy special worker adds 1. Three
    // ordinary and two special workers out give 3, enough for the work achievement but not for the
    // walking one.
    int busy = 0;
    for (int i = 0; i < m_level.workerCount; ++i) {
        if (IsBusy(m_level.GetWorker(i))) {
            busy = 1;
            break;
        }
    }
    for (int type = 1; type <= Level::kSpecialWorkerTypes; ++type)
        busy += IsBusy(m_level.GetSpecialWorker(type)) ? 1 : 0;
    const LevelScreen& screen = m_level.Screen();
    if (screen.IsBonusRunning(kBonusWalk) &&
        !m_level.Controller().HasAchievement(kWalkAchievement) && busy >= kWalkWorkers)
        m_level.Controller().AwardAchievement(kWalkAchievement);
    if (screen.IsBonusRunning(kBonusWork) &&
        !m_level.Controller().HasAchievement(kWorkAchievement) && busy >= kWorkWorkers)
        m_level.Controller().AwardAchievement(kWorkAchievement);
}
