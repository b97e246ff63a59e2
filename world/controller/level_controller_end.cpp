#include "world/controller/level_controller.h"
#include "world/controller/level_controller_host.h"
#include "world/income/economy.h"
#include "world/level/level.h"
#include "world/level/level_screen.h"
#include "world/level_end/level_end.h"
#include "world/level_end/level_end_sequence.h"

namespace {
constexpr int kForcedResults = 3;
} // namespace

void LevelController::ForceLevelEnd(int result)
{
    if (!IsRunning())
        return;
    m_forcedEnd = true;
    m_forcedResult = result >= 1 && result <= kForcedResults ? result : -1;
}

void LevelController::LoseLevel()
{
    m_lost = true;
    EndPlay(true);
}

void LevelController::DecideLevel()
{
    if (!IsRunning())
        return;
    m_level.state = Level::kStateDecided;
    m_host->PlayMusic("win_theme");
    EndPlay(false);
}

void LevelController::EndPlay(bool lost)
{
    if (!IsRunning())
        return;
    m_stateTime = 0.0f;
    m_queue.Clear();
    m_parked = nullptr;
    if (m_levelEnd)
        m_levelEnd->Begin(lost);
}

// Mini-games end with their last phase; other levels when the objectives
// are met, which only the economy knows. A forced end decides either at once.
void LevelController::CheckLevelEnd()
{
    if (m_level.mode == Level::kModeMiniGame) {
        m_level.CheckPhaseGoal();
        if (!m_forcedEnd && !m_level.phases.empty())
            return;
        m_level.Screen().RefreshObjectives();
    } else if (!m_forcedEnd && !(m_economy && m_economy->ObjectivesMet()))
        return;
    DecideLevel();
}

LevelEndRun LevelController::DescribeRun() const
{
    LevelEndRun run = DescribeCurrentLevelEnd(m_level);
    run.lost = m_lost;
    run.forcedEnd = m_forcedEnd;
    run.forcedByCheat = m_forcedByCheat;
    run.forcedResult = m_forcedEnd && m_forcedResult > 0 ? m_forcedResult : 0;
    run.trophyCheat = m_trophyCheat;
    return run;
}
