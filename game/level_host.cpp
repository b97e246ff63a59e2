/*
 * Answers the level controller's requests through the saved-game file, the application, the audio
 * and the current progress record. Where one of these is missing, the request is skipped or
 * answered with false or zero.
 */
#include "game/level_host.h"

#include "engine/app/application.h"
#include "engine/audio/audio.h"
#include "world/tables/profile_progress.h"
#include "world/tables/profile_progress_files.h"

bool GameLevelHost::ReadSavedLevel(std::string& text)
{
    std::optional<std::string> saved = ReadGameFile();
    if (!saved)
        return false;
    // Reached only with a saved level; otherwise the caller's text stays untouched.
    text = std::move(*saved);
    return true;
}

void GameLevelHost::DeleteSavedLevel()
{
    DeleteGameFile();
}

void GameLevelHost::ShowEpisodeMap()
{
    // Needs the map given through SetEpisodeMap.
    if (g_application && m_map)
        g_application->SetMode(m_map, false);
}

bool GameLevelHost::IsSwitchPending() const
{
    return g_application && g_application->GetPendingMode() != nullptr;
}

void GameLevelHost::StartFadeIn()
{
    if (g_application)
        g_application->StartFade(kFadeIn);
}

void GameLevelHost::PlayMusic(std::string_view name)
{
    if (g_audio)
        g_audio->PlayMusic(name);
}

int GameLevelHost::GetQueueRestoreCount() const
{
    const ProfileProgress* progress = CurrentProgress();
    return progress ? progress->queueRestoreCount : 0;
}
