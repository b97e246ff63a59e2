/*
 * Holds the menu's rules apart from its dialogs: checking a new name, setting the flags of a new
 * game and converting a volume.
 */
#include "screens/menu/mode_menu_rules.h"

#include <cmath>

#include "engine/files/player_profiles.h"
#include "engine/text/trim.h"
#include "world/tables/profile_progress.h"

PlayerNameCheck CheckPlayerName(std::u16string& name, const PlayerProfiles& profiles)
{
    TrimWhitespace(name);
    if (name.empty())
        return PlayerNameCheck::Empty;
    for (int n = 0; n < profiles.CountProfiles(); ++n)
        if (profiles.GetProfileName(n) == name)
            return PlayerNameCheck::Taken;
    return PlayerNameCheck::Free;
}

void StartNewGame(ProfileProgress& progress, bool relaxed)
{
    if (relaxed)
        progress.flags |= kProgressRelaxed;
    else
        progress.flags &= ~kProgressRelaxed;
    // Flags not named here keep their values, so earlier progress bits survive a new game.
    progress.flags &= ~kProgressTipsOff;
    progress.flags |= kProgressStarted | kProgressNewGame;
}

int VolumePercent(float volume)
{
    // For example 0.567 gives 56.7 and so 57.
    return static_cast<int>(std::lround(volume * 100.0f));
}
