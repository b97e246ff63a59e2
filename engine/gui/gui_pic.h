#pragma once

#include "engine/gui/gui_control.h"

struct LayoutPlacement;
class XmlDocument;

// A sprite drawn into the rect, (u1, v1) at (x1, y1): upright with a
// negative height. Optionally turned by an angle and scaled about the
// centre; a composite background texture fills the screen instead.
// Decorative by default: pass-through, visible, not enabled.
class GUIPic : public GUIControl
{
public:
    // A width of 0 takes the sprite's width, a height of 0 minus its height.
    GUIPic(int id, float x, float y, float w, float h, Sprite* sprite);
    // Layout element "pic": "angle", "spr", "shader", placement, "inv",
    // "tca"/"tcx"/"tcy" (UV scroll) and "c" in "flags" with "ovt"/"ova"
    // (flicker).
    GUIPic(const XmlDocument& doc, const GUIControl* parent);

    void Draw() override;
    void Reset() override;

    float GetAngle() const { return m_angle; }
    void SetAngle(float degrees) { m_angle = degrees; }

protected:
    // The rect of the layout placement: size defaults when the sprite has a
    // texture (the UV rect becomes the sprite's), "inv", then the far edges
    // r and b.
    void PlaceFromXml(const XmlDocument& doc, LayoutPlacement& placement, float defaultW,
                      float defaultH);
    bool HasTexturedSprite() const;

    float m_angle = 0.0f;
};
