/*
 * Draws a horizontal strip using the checks, texture cuts and rect of GUITilePic. Mode 4 lays
 * whole copies of the sprite side by side and returns; otherwise the middle is drawn first and the
 * two caps last. Middle tiles are not cut to length here, so the last one may run under the right
 * cap.
 */
#include "engine/gui/gui_tile_x_pic.h"

#include <cmath>

#include "engine/gui/gui_tile_strip.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace {

constexpr float kThird = 0.33333334f;
constexpr int kModeRepeatSprite = 4;

} // namespace

void GUITileXPic::Draw()
{
    if (!CanDraw())
        return;
    const float tw = m_tileWidth * kThird;
    const Cuts c = CutSprite();
    const Rect r = WorkingRect();
    const float width = std::fabs(r.x1 - r.x2);
    const uint32_t colour = m_colour;
    g_renderer->BindTexture(m_sprite->m_texture, 0);
    g_renderer->SetShader(m_shader);

    if (m_tileMode == kModeRepeatSprite) {
        // Copies have the sprite's own width, not the tile width. For a sprite of 100 and a strip
        // of 250 there are 3 copies.
        const float w = m_sprite->m_width;
        if (!(w > 0.0f))
            Piece(r.x1, r.y1, r.x2, r.y2, c.u1, c.v1, c.u2, c.v2, colour);
        // Gives 0 for a width that is not positive, so the stretched quad above is then the only
        // one drawn.
        const int copies = TileCount(width, w);
        for (int i = 0; i < copies; ++i)
            Piece(r.x1 + i * w, r.y1, r.x1 + (i + 1) * w, r.y2, c.u1, c.v1, c.u2, c.v2, colour);
        return;
    }
    const bool repeated = m_tileMode != 0 && tw > 0.0f;
    if (!repeated)
        Piece(r.x1 + tw, r.y2, r.x2 - tw, r.y1, c.ua, c.v1, c.ub, c.v2, colour);
    const int pieces = repeated ? TileCount(width, tw) : 0;
    // With width 200 and tw = 32, 7 pieces are counted and 5 drawn, ending at 192 while the right
    // cap covers 168 to 200.
    for (int m = 1; m <= pieces - 2; ++m)
        Piece(r.x1 + m * tw, r.y2, r.x1 + (m + 1) * tw, r.y1, c.ua, c.v1, c.ub, c.v2, colour);
    Piece(r.x1, r.y2, r.x1 + tw, r.y1, c.u1, c.v1, c.ua, c.v2, colour);
    Piece(r.x2 - tw, r.y2, r.x2, r.y1, c.ub, c.v1, c.u2, c.v2, colour);
}
