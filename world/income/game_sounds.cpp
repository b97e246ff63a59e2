/*
 * Hands sound requests to the game's audio; without audio Play returns 0 and Stop does nothing.
 */
#include "world/income/game_sounds.h"

#include "engine/audio/audio.h"

SoundHandle GameSounds::Play(std::string_view name, bool loop)
{
    return g_audio ? g_audio->PlaySound(name, loop) : 0;
}

void GameSounds::Stop(SoundHandle sound)
{
    if (g_audio)
        g_audio->StopSound(sound);
}

GameSounds& GameSounds::Audio()
{
    static GameSounds audio;
    return audio;
}
