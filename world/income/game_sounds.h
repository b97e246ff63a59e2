#pragma once

#include <string_view>

#include "engine/audio/sound_slots.h"

// The sound effects the world plays by name. The base plays through the
// game's audio when there is one; tests record instead.
class GameSounds
{
public:
    virtual ~GameSounds() = default;

    // 0 when nothing plays.
    virtual SoundHandle Play(std::string_view name, bool loop = false);
    virtual void Stop(SoundHandle sound);

    static GameSounds& Audio();
};
