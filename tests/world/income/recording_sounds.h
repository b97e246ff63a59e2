/*
 * Notes sound requests in order instead of playing anything, so a test can compare them
 * afterwards; stopping a handle leaves its entry in the played list.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/income/game_sounds.h"

// Sounds played and stopped, with handles counting from 1.
class RecordingSounds : public GameSounds
{
public:
    SoundHandle Play(std::string_view name, bool loop) override
    {
        played.push_back(std::string(name) + (loop ? " loop" : ""));
        return ++last;
    }
    void Stop(SoundHandle sound) override { stopped.push_back(sound); }

    std::vector<std::string> played;
    std::vector<SoundHandle> stopped;
    SoundHandle last = 0;
};
