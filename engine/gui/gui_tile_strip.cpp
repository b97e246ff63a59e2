/*
 * Works out how many tiles fill a length and how much of the last one shows. Strips and centre
 * grids both count through TileCount, so its cap bounds the loops that draw them.
 */
#include "engine/gui/gui_tile_strip.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kMaxTiles = 4096.0f;

} // namespace

int TileCount(float length, float tile)
{
    if (!(tile > 0.0f))
        return 0;
    const float count = std::ceil(length / tile);
    // Tested before the cast and negated, so infinite and NaN counts also end at the cap.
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
    // Zero or negative for lengths of up to two tiles; loops from 1 to last then draw nothing.
    strip.last = count - 2;
    strip.fraction = 1.0f;
    // Skipped when the count was capped, which leaves the last piece whole. For a ratio of 6.25
    // the count is 7 and the fraction 1 - (5 - 4.25) = 0.25.
    if (static_cast<float>(count) == std::ceil(ratio))
        strip.fraction = 1.0f - (static_cast<float>(count - 2) - (ratio - 2.0f));
    return true;
}

TileGrid CentreTileGrid(float width, float height, float tileWidth, float tileHeight)
{
    TileGrid grid;
    grid.rows = std::max(TileCount(height, tileHeight) - 2, 0);
    grid.columns = std::max(TileCount(width, tileWidth) - 2, 0);
    // The test also guards the division. At the most rows possible, 4094, 4 columns remain.
    if (grid.rows > 0)
        grid.columns = std::min(grid.columns, kMaxCentrePieces / grid.rows);
    return grid;
}
