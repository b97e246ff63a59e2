#pragma once

#include <string>
#include <vector>

#include "tools/contentgen/picture_styles.h"

// Draws the cells of an atlas texture. The atlas description gives each
// sprite's rectangle; each cell line gives "<sprite> <style> [#colour]
// [label]" for one of them. Every sprite of the atlas needs exactly one
// cell line and every cell line a sprite; false with a message otherwise.
bool DrawAtlasSheet(RgbaImage& sheet, const std::string& atlasPath,
                    const std::vector<std::string>& cells, const StyleInput& defaults,
                    std::string& error);
