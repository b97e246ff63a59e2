#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

// The pictures of one atlas file: root "Atlas" with "name" (the texture)
// and "half", children "Tex" with "name" and "rect" ("x,y,width,height" in
// texels from the top-left corner). Entries come back in file order, not
// yet looked up; a "Tex" whose rect is not four numbers is skipped. Empty
// when the file is missing or has no "Atlas" root.
std::vector<Sprite> ReadAtlasFile(std::string_view name);

// Four comma-separated numbers in the "C" convention, blanks allowed around
// each; false for anything else.
bool ParseAtlasRect(std::string_view text, float (&rect)[4]);
