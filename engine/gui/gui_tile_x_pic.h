#pragma once

#include "engine/gui/gui_tile_pic.h"

// One row of a 3-column sprite: two end caps and a stretched or repeated
// middle, or in mode 4 the whole sprite repeated along the width (the
// last copy may overhang x2). The whole sprite height is used. Mode 4 is
// upright with a negative height, the other modes with a positive one. A
// tile (or, in mode 4, sprite) width of 0 draws the strip stretched.
class GUITileXPic : public GUITilePic
{
public:
    // Modes: 0 stretched middle, 4 whole sprite repeated, anything else a
    // repeated middle.
    using GUITilePic::GUITilePic;
    // Layout element "tilexpic", read as "tilepic".

    void Draw() override;
};
