/*
 * Opens a level in one of two ways: a fresh one collects its objectives and shows the briefing, a
 * saved one goes straight to the start prompt.
 */
#include <string>

#include "engine/data/string_table.h"
#include "engine/text/format.h"
#include "world/controller/level_controller.h"
#include "world/level/current_level.h"
#include "world/level/level.h"
#include "world/level/level_screen.h"

void LevelController::PresentLevelStart(bool saved)
{
    LevelScreen& screen = m_level.Screen();
    if (!saved)
        screen.CollectObjectives();
    std::string key;
    // Episode 1, level 4 gives level_name_01_04.
    FormatString(key, "level_name_%02d_%02d", g_currentEpisode, g_currentLevel);
    screen.SetBriefingTitle(g_stringTable ? g_stringTable->GetByAsciiKey(key) : std::u16string());
    if (saved)
        RevealAndPrompt();
    else
        screen.OpenBriefing();
}

void LevelController::RevealAndPrompt()
{
    // Mini-game phases other than 3 and 5 get the prompt without targets being revealed.
    const int phase = m_level.CurrentPhaseType();
    if (m_level.IsNormalMode() ||
        (m_level.mode == Level::kModeMiniGame && (phase == 3 || phase == 5)))
        RevealReachableTargets();
    m_level.Screen().ShowStartPrompt();
}
