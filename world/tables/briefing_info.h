#pragma once

#include <string>
#include <string_view>

// Placement of an object's picture in the briefing dialog.
struct BriefingInfo
{
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
};

// Reads "briefing_info" (optional): Object elements keyed by "spr", with
// the picture to show instead in "subst"; a repeated sprite takes the
// later element.
void LoadBriefingInfo();
const BriefingInfo* FindBriefingInfo(std::string_view sprite);
// The "subst" picture of the sprite, or an empty text.
const std::string& GetBriefingSubstitute(std::string_view sprite);
