#include "engine/gui/gui_tile_strip.h"

#include <cmath>

namespace {

constexpr float kMaxTiles = 4096.0f;

} // namespace

int TileCount(float length, float tile)
{
    if (!(tile > 0.0f))
        return 0;
    const float count = std::ceil(length / tile);
    if (!(count < kMaxTiles))
        return static_cast<int>(kMaxTiles);
    return count > 0.0f ? static_cast<int>(count) : 0;
}

bool CutTileStrip(float length, float tile, TileStrip& strip)
{
    if (!(tile > 0.0f))
        return false;
    const float ratio = length / tile;
    const int count = TileCount(length, tile);
    strip.last = count - 2;
    strip.fraction = 1.0f;
    if (static_cast<float>(count) == std::ceil(ratio))
        strip.fraction = 1.0f - (static_cast<float>(count - 2) - (ratio - 2.0f));
    return true;
}
