/*
 * Joins the level-end sequence to the controller, the level screen and the episode map. The
 * controller holds pointers to the sequence and the awards while this object lives, and the
 * sequence calls back here for the run's data and to show the result.
 */
#include "game/level_end_play.h"

#include "engine/audio/audio.h"
#include "screens/level/mode_game.h"
#include "screens/map/mode_stage.h"
#include "world/controller/level_controller.h"

// Members are built in the order the class declares them, so m_poster, though not listed here,
// exists before m_end takes it.
LevelEndPlay::LevelEndPlay(Level& /*level*/, LevelController& controller, ModeGame& screen,
                           ModeStage& map)
    : m_controller(controller), m_screen(screen), m_map(map), m_awards(m_store, screen),
      m_end(m_store, m_awards, m_poster), m_sequence(m_end, *this)
{
    m_controller.SetLevelEnd(&m_sequence);
    m_controller.SetAchievements(&m_awards);
}

LevelEndPlay::~LevelEndPlay()
{
    // Runs before the members are destroyed, so the controller, which must outlive this object,
    // keeps no dangling pointers.
    m_controller.SetLevelEnd(nullptr);
    m_controller.SetAchievements(nullptr);
}

void LevelEndPlay::Prepare()
{
    m_end.SetScoreServer(ConfiguredScoreServer());
}

bool LevelEndPlay::AllWorkersIdle()
{
    return m_controller.AllWorkersIdle();
}

bool LevelEndPlay::SendWorkersHome()
{
    return m_controller.SendWorkersHome();
}

LevelEndRun LevelEndPlay::DescribeRun() const
{
    LevelEndRun run = m_controller.DescribeRun();
    // The lives come from the HUD and replace what the controller put there.
    run.livesLeft = m_screen.Hud().GetHeroLives();
    return run;
}

void LevelEndPlay::OnLevelResult(const LevelEndResult& result)
{
    // This only fills the dialog; ShowResultDialog opens it later.
    m_screen.FillWinDialog(result.medalCode, result.timeText, result.crystalText, result.scoreLabel,
                           result.score);
    if (result.episodeFinished)
        m_screen.SetEpisodeFinished();
    // Zero means no episode newly turned gold, and the map's setting is left alone.
    if (result.newGoldEpisode != 0)
        m_map.SetRevealEpisode(result.newGoldEpisode);
    m_screen.Hud().ResetHudLists();
    m_screen.HideMessage();
    if (result.won && g_audio) {
        g_audio->PlayMusic("win_theme");
        g_audio->PlaySound("firework");
    }
}

bool LevelEndPlay::IsHudFaded() const
{
    return m_screen.IsHudFaded();
}

void LevelEndPlay::ShowResultDialog()
{
    m_screen.ShowWinDialog();
}
