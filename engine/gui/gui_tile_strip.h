#pragma once

// The pieces of a repeated strip of the given length in tiles of the
// given size, with the first and last tile left to the caps: pieces 1 to
// last, the last one cut to fraction (1 when the length is a whole number
// of tiles). False when the tile size is not positive: the strip is then
// drawn stretched. The count is capped so that a tiny tile cannot make an
// unbounded number of pieces.
struct TileStrip
{
    int last = 0;
    float fraction = 1.0f;
};
bool CutTileStrip(float length, float tile, TileStrip& strip);

// ceil(length / tile), capped like a strip; 0 for a tile size that is not
// positive.
int TileCount(float length, float tile);

// The inner pieces of a tiled centre: a grid of ceil(size / tile) cells
// less the border row and column on each side, per axis as TileCount, and
// capped as a whole to kMaxCentrePieces by dropping columns.
struct TileGrid
{
    int rows = 0;
    int columns = 0;
};
constexpr int kMaxCentrePieces = 16384;
TileGrid CentreTileGrid(float width, float height, float tileWidth, float tileHeight);
