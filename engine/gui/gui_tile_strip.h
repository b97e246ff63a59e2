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
