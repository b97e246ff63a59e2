/*
 * Connects the level end to the global current profile. Nothing is cached here: each call looks
 * the profile up afresh.
 */
#include "world/level_end/progress_store.h"

#include "engine/files/player_profiles.h"
#include "engine/text/utf.h"
#include "world/tables/profile_progress.h"
#include "world/tables/profile_progress_files.h"

ProfileProgress* CurrentProfileStore::Progress()
{
    return CurrentProgress();
}

bool CurrentProfileStore::Save()
{
    const ProfileProgress* progress = CurrentProgress();
    // Having no player counts as a failed save.
    return progress && progress->Save();
}

std::string CurrentProfileStore::PlayerName() const
{
    // The name is empty while there is no profile manager.
    return g_playerProfiles ? WideToUtf8(g_playerProfiles->GetCurrentName()) : std::string();
}

void CurrentProfileStore::DeleteSavedLevel()
{
    if (g_playerProfiles)
        DeleteGameFile();
}
