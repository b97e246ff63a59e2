#pragma once

#include <string>
#include <string_view>
#include <vector>

// One sprite of an atlas file: its name and rectangle in texels.
struct AtlasEntry
{
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The texture an atlas file places its sprites on, and the sprites.
struct AtlasText
{
    std::string texture;
    bool half = false;
    std::vector<AtlasEntry> entries;
};

// Letters, digits, "_", "-" and ".": the names atlas files may hold.
bool IsAtlasName(std::string_view name);
// Reads an atlas file's text; false when it is not one, or an entry has no
// such name or no whole-texel rectangle.
bool ParseAtlasText(std::string_view text, AtlasText& atlas);
// The atlas file of that texture and sprites (names as IsAtlasName takes).
std::string WriteAtlasText(const AtlasText& atlas, std::string_view comment);
