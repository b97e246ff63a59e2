#pragma once

#include <array>
#include <cstdint>
#include <string_view>

constexpr int kFontColorCount = 10;

// The ten colour slots a text selects with "^" and a digit; ARGB, white
// until loaded.
class FontColors
{
public:
    FontColors();

    // Reads root "FontColors" with "Color" elements "id", "r", "g", "b":
    // ids 0-9 set that slot to opaque r, g, b; other ids are ignored. A
    // missing file changes nothing.
    void Load(std::string_view name);
    // White for a slot outside 0-9.
    uint32_t Get(int slot) const;

private:
    std::array<uint32_t, kFontColorCount> m_colors;
};
