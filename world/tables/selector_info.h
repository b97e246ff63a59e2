#pragma once

#include <string_view>

// Placement of the selector helper over the objects of a sprite.
struct SelectorInfo
{
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float unused = 0.0f; // always 0
};

// Reads "selector_info" (optional): Object elements keyed by "spr"; a
// repeated sprite takes the later element.
void LoadSelectorInfo();
const SelectorInfo* FindSelectorInfo(std::string_view sprite);
