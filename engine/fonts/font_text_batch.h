#pragma once

#include <cstdint>
#include <vector>

#include "engine/fonts/font_colors.h"

struct QuadVertex;

// An inline icon waiting for the end of the text bracket.
struct FontQueuedIcon
{
    int32_t code = 0;
    float x = 0.0f;
    float y = 0.0f;
    float size = 0.0f;
    uint32_t colour = 0;
};

// What the texts of one bracket write: glyph corners straight into the
// renderer's vertex array, up to its capacity, and the icons to draw after
// them.
struct FontTextBatch
{
    QuadVertex* vertices = nullptr;
    int vertexCount = 0;
    int capacity = 0;
    std::vector<FontQueuedIcon> icons;
    const FontColors* colors = nullptr;
};
