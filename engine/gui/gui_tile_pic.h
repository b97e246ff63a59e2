#pragma once

#include "engine/gui/gui_pic.h"

// A resizable frame from a sprite cut into 3 x 3 equal cells: corners of a
// third of the tile size, edges and a centre stretched or repeated. Laid
// out with a positive height: (x1, y1) is the bottom-left corner. Along an
// axis whose tile size is 0 the parts are stretched.
class GUITilePic : public GUIPic
{
public:
    // Tile modes: 0 stretched edges and centre, 3 tiled edges and centre,
    // anything else tiled edges and a stretched centre.
    GUITilePic(int id, float x, float y, float w, float h, int tileMode, Sprite* sprite);
    // Layout element "tilepic": everything of "pic", plus "tile" (the mode)
    // and "tw", "th" (the drawn frame size, default the sprite's size).
    GUITilePic(const XmlDocument& doc, const GUIControl* parent);

    void Draw() override;
    void Reset() override;

    int GetTileMode() const { return m_tileMode; }
    float GetTileWidth() const { return m_tileWidth; }
    float GetTileHeight() const { return m_tileHeight; }
    // The size of the sprite's nine pieces as drawn: a third of each.
    void SetTileSize(float width, float height)
    {
        m_tileWidth = width;
        m_tileHeight = height;
    }

protected:
    // The sprite's UV rect cut into thirds.
    struct Cuts
    {
        float u1, v1, u2, v2;
        float ua, ub, va, vb;
        float du, dv;
    };
    bool CanDraw() const;
    Cuts CutSprite() const;
    // The rect, rebuilt about its centre when scaled (y1 below y2 then).
    Rect WorkingRect() const;
    static void Piece(float x1, float y1, float x2, float y2, float u1, float v1, float u2,
                      float v2, uint32_t colour);

    int m_tileMode = 0;
    float m_tileWidth = 0.0f;
    float m_tileHeight = 0.0f;
};
