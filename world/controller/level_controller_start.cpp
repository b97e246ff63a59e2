/*
 * Gives the level screen its starting values; the HUD is reset before the level and bonus timers
 * start, so the reset cannot undo them.
 */
#include "world/controller/level_controller.h"
#include "world/level/current_level.h"
#include "world/level/level.h"
#include "world/level/level_screen.h"

void LevelController::StartLevelClocks()
{
    LevelScreen& screen = m_level.Screen();
    screen.ResetHud();
    screen.StartLevelTimer(m_level.GetTimeLimit(1));
    screen.StartBonusTimer(m_level.bonusSpeed);
}

void LevelController::ShowLevelHud()
{
    LevelScreen& screen = m_level.Screen();
    screen.ShowLevelNumber(g_currentEpisode, g_currentLevel);
    screen.SetScore(0);
}
