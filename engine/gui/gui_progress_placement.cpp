/*
 * Builds a progress element's rect, negating the layout height before zero sizes are filled in, so
 * a height from the sprite keeps its sign.
 */
#include "engine/gui/gui_progress_placement.h"

#include "engine/gui/gui_layout.h"
#include "engine/gui/gui_layout_values.h"

Rect ReadProgressRect(const XmlDocument& doc, const Sprite* sprite, float sizeShare)
{
    LayoutPlacement placement = ReadLayoutPlacement(doc, nullptr);
    placement.h = -placement.h;
    TakeSizeFromSprite(placement, sprite, sizeShare, sizeShare);
    return LayoutRect(placement);
}
