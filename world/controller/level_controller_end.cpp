#include <algorithm>
#include <cstdint>

#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "world/controller/level_controller.h"
#include "world/controller/level_controller_host.h"
#include "world/income/economy.h"
#include "world/level/level.h"
#include "world/level/level_screen.h"
#include "world/level_end/level_end.h"
#include "world/level_end/level_end_sequence.h"

namespace {
constexpr int kForcedResults = 3;
constexpr float kShadeRate = 0.5f; // alpha per ms of the end sequence
constexpr float kShadeMax = 192.0f;
constexpr float kFireworkPause = 1000.0f; // ms between fireworks
constexpr float kFireworkMargin = 100.0f;
constexpr int kRandomSteps = 1000;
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
    m_sinceFirework = kFireworkPause; // the first one goes up at once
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

// Over the end sequence the level darkens to alpha 192 in 384 ms; after a
// won level a firework goes up once a second somewhere low on the screen.
void LevelController::DrawEndShade(float frameTime)
{
    if (m_stateTime <= 0.0f || !g_renderer)
        return;
    const auto alpha = static_cast<uint32_t>(std::min(m_stateTime * kShadeRate, kShadeMax));
    g_renderer->BindTexture(nullptr, 0);
    g_renderer->SetBlendMode(0);
    g_renderer->DrawQuad(m_view, {}, alpha << 24);
    if (m_lost)
        return;
    m_sinceFirework += frameTime;
    if (m_sinceFirework <= kFireworkPause)
        return;
    m_sinceFirework = 0.0f;
    const int reach = std::max(0, static_cast<int>(g_renderer->GetHalfWidth() - kFireworkMargin));
    const float x = static_cast<float>(RandomRange(-reach, reach + 1));
    const float r = static_cast<float>(RandomRange(-kRandomSteps, kRandomSteps + 1)) / kRandomSteps;
    const float y = 50.0f + 50.0f * r - g_renderer->GetHalfHeight(false);
    m_endEffects.Add("firework", {x - m_centre.x, y - m_centre.y});
}
