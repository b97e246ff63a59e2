#pragma once

#include <string>

#include "tools/fontgen/bitmap_font.h"

// The game's font description (".fnt" XML) of the font, whose page is
// stored as pageFile.
std::string WriteFontDescription(const BitmapFont& font, const std::string& pageFile,
                                 float advanceMod);

// Writes "<folder>/<name>.fnt" and its page "<folder>/<name>_0.png". False
// when a file cannot be written.
bool WriteBitmapFontFiles(const BitmapFont& font, const std::string& folder,
                          const std::string& name, float advanceMod);
