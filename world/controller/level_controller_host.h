#pragma once

#include <string>
#include <string_view>

// What the controller asks of the game around the level: the profile's
// saved level, music, and leaving for the episode map. The base is a game
// without a profile or screens, used until one is set and in tests.
class LevelControllerHost
{
public:
    virtual ~LevelControllerHost() = default;

    // The profile's saved level text; false when there is none.
    virtual bool ReadSavedLevel(std::string& /*text*/) { return false; }
    virtual void DeleteSavedLevel() {}
    // Switches to the episode map at once, without the loading sign.
    virtual void ShowEpisodeMap() {}
    virtual bool IsSwitchPending() const { return false; }
    // A fade in from black.
    virtual void StartFadeIn() {}
    virtual void PlayMusic(std::string_view /*name*/) {}
    // How many commands of a saved level's queue are taken back (the
    // progress record's word; 0 by default).
    virtual int GetQueueRestoreCount() const { return 0; }

    static LevelControllerHost& None();
};
