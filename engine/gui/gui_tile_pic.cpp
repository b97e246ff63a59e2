/*
 * Draws a frame from one sprite as a centre, four edges and four corners, all sent through Piece
 * with a single texture and shader binding. Draw asks CanDraw first, since CutSprite and Piece use
 * the sprite and the renderer without testing them. It then takes the texture cuts from CutSprite
 * and the target from WorkingRect, and lays rows downwards from y2 and columns rightwards from x1.
 * Centre, edges and corners are drawn in that order, because whole centre tiles may reach under
 * the edges.
 */
#include "engine/gui/gui_tile_pic.h"

#include <cmath>

#include "engine/data/xml_document.h"
#include "engine/gui/gui_alpha.h"
#include "engine/gui/gui_rect.h"
#include "engine/gui/gui_tile_strip.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace {

constexpr float kThird = 0.33333334f;

} // namespace

GUITilePic::GUITilePic(int id, float x, float y, float w, float h, int tileMode, Sprite* sprite)
    : GUIPic(id, x, y, w, h, sprite), m_tileMode(tileMode)
{
    m_kind = kControlTilePic;
    // Without a sprite the tile size stays 0, which selects the stretched parts.
    if (sprite) {
        m_tileWidth = sprite->m_width;
        m_tileHeight = sprite->m_height;
    }
}

GUITilePic::GUITilePic(const XmlDocument& doc, const GUIControl* parent) : GUIPic(doc, parent)
{
    m_kind = kControlTilePic;
    m_tileMode = doc.GetInt("tile", 0);
    // The sprite's size has to be stored first, since it serves as the default for the "tw" and
    // "th" reads that follow.
    if (m_sprite) {
        m_tileWidth = m_sprite->m_width;
        m_tileHeight = m_sprite->m_height;
    }
    m_tileWidth = doc.GetFloat("tw", m_tileWidth);
    m_tileHeight = doc.GetFloat("th", m_tileHeight);
}

void GUITilePic::Reset()
{
    GUIControl::Reset();
}

bool GUITilePic::CanDraw() const
{
    // Draw relies on this for both pointers; a fully transparent colour is skipped as well.
    return m_sprite && AlphaOf(m_colour) != 0 && g_renderer;
}

GUITilePic::Cuts GUITilePic::CutSprite() const
{
    Cuts c{};
    c.u1 = m_sprite->m_u1;
    c.v1 = m_sprite->m_v1;
    c.u2 = m_sprite->m_u2;
    c.v2 = m_sprite->m_v2;
    // One cell's share of the texture, also used to cut a partial edge tile. For u1 = 0 and u2 =
    // 0.75, du is 0.25 and the inner cuts are 0.25 and 0.5. The cuts lie inside the sprite only
    // when u1 is below u2 and v1 below v2.
    c.du = std::fabs(c.u1 - c.u2) / 3.0f;
    c.dv = std::fabs(c.v1 - c.v2) / 3.0f;
    c.ua = c.u1 + c.du;
    c.ub = c.u2 - c.du;
    c.va = c.v1 + c.dv;
    c.vb = c.v2 - c.dv;
    return c;
}

Rect GUITilePic::WorkingRect() const
{
    // At a scale of exactly 1 the rect is used untouched and keeps its own orientation. The
    // rebuilt one starts from absolute sizes, so its orientation does not depend on that of
    // m_rect.
    if (m_scale == 1.0f)
        return m_rect;
    return RectFromCentre(GetCentre(), std::fabs(m_rect.x1 - m_rect.x2) * m_scale,
                          -std::fabs(m_rect.y1 - m_rect.y2) * m_scale);
}

void GUITilePic::Piece(float x1, float y1, float x2, float y2, float u1, float v1, float u2,
                       float v2, uint32_t colour)
{
    g_renderer->DrawQuad({x1, y1, x2, y2}, {u1, v1, u2, v2}, colour);
}

void GUITilePic::Draw()
{
    if (!CanDraw())
        return;
    // The size of one drawn cell: a tile width of 96 gives 32. It does not follow m_scale, so a
    // scaled frame keeps its corner size and gains or loses tiles or stretch instead.
    const float tw = m_tileWidth * kThird;
    const float th = m_tileHeight * kThird;
    const Cuts c = CutSprite();
    const Rect r = WorkingRect();
    const float width = std::fabs(r.x1 - r.x2);
    const float height = std::fabs(r.y1 - r.y2);
    const uint32_t colour = m_colour;
    g_renderer->BindTexture(m_sprite->m_texture, 0);
    g_renderer->SetShader(m_shader);

    // Centre.
    if (m_tileMode == 3 && tw > 0.0f && th > 0.0f) {
        // Cells are counted from 1 to leave out the border row and column, and are drawn whole. At
        // width 200 and tw = 32 there are 5 columns ending at 192, past the right edge's start at
        // 168 but still inside the frame.
        const TileGrid grid = CentreTileGrid(width, height, tw, th);
        for (int k = 1; k <= grid.rows; ++k)
            for (int m = 1; m <= grid.columns; ++m)
                Piece(r.x1 + m * tw, r.y2 - k * th, r.x1 + (m + 1) * tw, r.y2 - (k + 1) * th, c.ua,
                      c.va, c.ub, c.vb, colour);
    } else {
        Piece(r.x1 + tw, r.y2 - th, r.x2 - tw, r.y1 + th, c.ua, c.va, c.ub, c.vb, colour);
    }

    // Edges: top, left, right, bottom; an edge whose tile size is not
    // positive is stretched.
    TileStrip across;
    TileStrip down;
    // Width 200 with tw = 32 is 6.25 tiles, which gives last = 5 and fraction = 0.25. The final
    // piece then runs from 160 to 168, exactly where the right corner begins.
    const bool tileAcross = m_tileMode != 0 && CutTileStrip(width, tw, across);
    const bool tileDown = m_tileMode != 0 && CutTileStrip(height, th, down);
    // Draws the top or bottom edge between the corners; the caller picks the band by its y and v
    // values.
    auto horizontal = [&](float yNear, float yFar, float v1, float v2) {
        if (!tileAcross) {
            Piece(r.x1 + tw, yNear, r.x2 - tw, yFar, c.ua, v1, c.ub, v2, colour);
            return;
        }
        for (int k = 1; k <= across.last; ++k) {
            const float f = k == across.last ? across.fraction : 1.0f;
            // A partial tile shows the same fraction of the texture cell as of its width, so the
            // pattern is cut off and not squeezed. A whole tile uses c.ub itself, which avoids a
            // rounding difference at the seam.
            Piece(r.x1 + k * tw, yNear, r.x1 + (k + f) * tw, yFar, c.ua, v1,
                  f == 1.0f ? c.ub : c.ua + f * c.du, v2, colour);
        }
    };
    auto vertical = [&](float xNear, float xFar, float u1, float u2) {
        if (!tileDown) {
            Piece(xNear, r.y2 - th, xFar, r.y1 + th, u1, c.va, u2, c.vb, colour);
            return;
        }
        // Same scheme as the horizontal edges, going down from the top corner. If last is below 1,
        // the corners leave no room and nothing is drawn.
        for (int k = 1; k <= down.last; ++k) {
            const float f = k == down.last ? down.fraction : 1.0f;
            Piece(xNear, r.y2 - k * th, xFar, r.y2 - (k + f) * th, u1, c.va, u2,
                  f == 1.0f ? c.vb : c.va + f * c.dv, colour);
        }
    };
    horizontal(r.y2, r.y2 - th, c.v1, c.va);
    vertical(r.x1, r.x1 + tw, c.u1, c.ua);
    vertical(r.x2 - tw, r.x2, c.ub, c.u2);
    horizontal(r.y1 + th, r.y1, c.vb, c.v2);

    // Corners.
    Piece(r.x1, r.y2, r.x1 + tw, r.y2 - th, c.u1, c.v1, c.ua, c.va, colour);
    Piece(r.x2 - tw, r.y2, r.x2, r.y2 - th, c.ub, c.v1, c.u2, c.va, colour);
    Piece(r.x1, r.y1 + th, r.x1 + tw, r.y1, c.u1, c.vb, c.ua, c.v2, colour);
    Piece(r.x2 - tw, r.y1 + th, r.x2, r.y1, c.ub, c.vb, c.u2, c.v2, colour);
}
