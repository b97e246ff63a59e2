#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/contentgen/manifest.h"

// The Ogg Vorbis file a sound manifest describes: "kind" click (a short
// tick), chime (the "notes" one after another, each ringing out) or tune (a
// loop: the "notes" melody over the "bass" line, both spread evenly over
// "length" seconds and silent at both ends, so it repeats without a gap).
// False with a message for an unknown kind, a bad length or a bad note.
bool MakeSound(const Manifest& manifest, std::vector<uint8_t>& ogg, std::string& error);

// The frequency of a note name such as "C5", "F#3" or "Bb4" (A4 = 440 Hz);
// 0 for anything else.
double NoteFrequency(const std::string& name);
