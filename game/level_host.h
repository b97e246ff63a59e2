#pragma once

#include <string>
#include <string_view>

#include "world/controller/level_controller_host.h"

class Mode;

// The game around the running level: the current profile's saved level,
// the application's screen switch and fade, the music, and the progress
// record's count of queued commands a resumed level takes back.
class GameLevelHost final : public LevelControllerHost
{
public:
    // The screen a level that cannot start leads to; none stays put.
    void SetEpisodeMap(Mode* map) { m_map = map; }

    bool ReadSavedLevel(std::string& text) override;
    void DeleteSavedLevel() override;
    void ShowEpisodeMap() override;
    bool IsSwitchPending() const override;
    void StartFadeIn() override;
    void PlayMusic(std::string_view name) override;
    int GetQueueRestoreCount() const override;

private:
    Mode* m_map = nullptr;
};
