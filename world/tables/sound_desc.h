#pragma once

#include <string>

// Play modes of a work sound.
constexpr int kSoundOnce = 0;    // when the work starts
constexpr int kSoundLooped = 1;  // for the duration of the work
constexpr int kSoundOnFrame = 2; // each time the work animation reaches `frame`

// A work sound of the sound table.
struct SoundDesc
{
    int id = 0;
    int loop = kSoundOnce;
    int frame = 0;
    std::string name; // the effect: an .ogg base name without the extension
};

// Reads "sounds_table": Sound elements in file order. False when the file
// is missing.
bool LoadSoundDescs();
// The first sound of that id, or null.
const SoundDesc* FindSoundDesc(int id);
