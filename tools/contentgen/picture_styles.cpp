#include "tools/contentgen/picture_styles.h"

#include <algorithm>
#include <utility>

#include "tools/contentgen/house_style.h"

StyleFunction FindStyle(std::string_view name)
{
    static const std::pair<std::string_view, StyleFunction> kStyles[] = {
        {"backdrop", DrawBackdrop}, {"meadow", DrawMeadow},   {"tile", DrawTile},
        {"glow", DrawGlow},         {"frame", DrawFrame},     {"solid", DrawSolid},
        {"panel", DrawPanel},       {"button", DrawButton},   {"bands", DrawBands},
        {"check", DrawCheck},       {"bar", DrawBar},         {"icon", DrawIcon},
        {"cursor", DrawCursor},     {"spinner", DrawSpinner}, {"loading", DrawLoading},
    };
    for (const auto& [styleName, function] : kStyles)
        if (styleName == name)
            return function;
    return nullptr;
}

void DrawLabel(RgbaImage& image, const StyleInput& input, float cx, float cy, float size,
               Colour colour)
{
    if (input.font == nullptr || input.label.empty())
        return;
    const float drop = std::max(1.0f, size / 24);
    input.font->DrawCentred(image, input.label, cx, cy + drop, size, HouseStyle::kShadow);
    input.font->DrawCentred(image, input.label, cx, cy, size, colour);
}
