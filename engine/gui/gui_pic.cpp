/*
 * Places a sprite quad from code or from a layout element and draws it turned, scaled or with
 * wrapped UVs. The layout constructor reads the sprite first, because the rect's default size
 * comes from it, and then attaches endless changers that move the UV rect or the opacity. Draw
 * sets the texture, shader, sampler flags and world matrix as needed and undoes the last two, so
 * that later controls don't inherit them.
 */
#include "engine/gui/gui_pic.h"

#include <cmath>
#include <memory>

#include "engine/data/xml_document.h"
#include "engine/gui/gui_alpha.h"
#include "engine/gui/gui_layout.h"
#include "engine/gui/gui_layout_values.h"
#include "engine/gui/gui_random_changers.h"
#include "engine/gui/gui_rect.h"
#include "engine/gui/gui_scroll_changer.h"
#include "engine/gui/gui_turn.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace {

constexpr int kWrapUV = 3;

} // namespace

GUIPic::GUIPic(int id, float x, float y, float w, float h, Sprite* sprite)
    : GUIControl(id, kControlPic)
{
    m_passThrough = true;
    m_enabled = false;
    m_uvRect = {0.0f, 0.0f, 1.0f, 1.0f};
    SetSprite(sprite);
    if (sprite) {
        if (w == 0.0f)
            w = sprite->m_width;
        // The minus puts y2 below y1: y = 100 with a sprite 40 high gives y1 = 100 and y2 = 60.
        if (h == 0.0f)
            h = -sprite->m_height;
    }
    m_rect = {x, y, x + w, y + h};
}

GUIPic::GUIPic(const XmlDocument& doc, const GUIControl* parent)
    : GUIPic(doc.GetInt("id", 0), 0.0f, 0.0f, 0.0f, 0.0f, nullptr)
{
    m_tag = doc.GetInt("tag", 0);
    m_angle = doc.GetFloat("angle", 0.0f);
    m_sprite = ReadLayoutSprite(doc, "spr");
    m_shader = ReadLayoutShader(doc);
    LayoutPlacement placement = ReadLayoutPlacement(doc, parent);
    // The sprite may be null, so its size is read only behind this check.
    if (HasTexturedSprite())
        PlaceFromXml(doc, placement, m_sprite->m_width, -m_sprite->m_height);
    else
        PlaceFromXml(doc, placement, 0.0f, 0.0f);
    // The attribute's presence is enough: with a speed of 0 the UV rect stays put, but the changer
    // still turns wrapping on.
    if (doc.HasAttribute("tca"))
        AddChanger(std::make_unique<TCInfChanger>(
            doc.GetFloat("tca", 0.0f), doc.GetFloat("tcx", 0.0f), doc.GetFloat("tcy", 0.0f)));
    if (HasLetter(doc.GetString("flags"), kLayoutFlicker))
        AddChanger(std::make_unique<AlphaInfChanger>(doc.GetFloat("ova", 0.3f),
                                                     doc.GetFloat("ovt", 1.5f)));
}

void GUIPic::PlaceFromXml(const XmlDocument& doc, LayoutPlacement& placement, float defaultW,
                          float defaultH)
{
    if (HasTexturedSprite()) {
        if (placement.w == 0.0f)
            placement.w = defaultW;
        if (placement.h == 0.0f)
            placement.h = defaultH;
        SetSprite(m_sprite);
    }
    ApplyLayoutMirror(placement, doc.GetString("inv"));
    ApplyLayoutFarEdge(placement, kBindBottom);
    m_rect = LayoutRect(placement);
}

bool GUIPic::HasTexturedSprite() const
{
    return m_sprite && m_sprite->m_texture;
}

void GUIPic::Reset()
{
    m_angle = 0.0f;
}

void GUIPic::Draw()
{
    if (!HasTexturedSprite() || AlphaOf(m_colour) == 0 || !g_renderer)
        return;
    Texture* texture = m_sprite->m_texture;
    g_renderer->BindTexture(texture, 0);
    g_renderer->SetShader(m_shader);
    if (m_uvWrap)
        g_renderer->SetSamplerFlags(kWrapUV);
    if (texture->m_flags & kTextureComposite) {
        g_renderer->DrawCompositeBackground(m_colour);
    } else {
        const float angle = NormaliseAngle(m_angle);
        const Vec2 centre = GetCentre();
        // At angle 0 the world matrix is left alone, so the quad is drawn under whichever one is
        // set, such as a GUIRotator's.
        if (angle != 0.0f)
            g_renderer->SetWorldTransform(TurnMatrix(centre, angle, centre));
        Rect quad = m_rect;
        // Only the local quad is scaled, so m_rect keeps its size from frame to frame; 40 x 20 at
        // scale 1.5 is drawn 60 x 30 around the same centre.
        if (m_scale != 1.0f)
            quad = RectFromCentre(centre, std::fabs(m_rect.x1 - m_rect.x2) * m_scale,
                                  std::fabs(m_rect.y1 - m_rect.y2) * m_scale);
        g_renderer->DrawQuad(quad, m_uvRect, m_colour);
        if (angle != 0.0f)
            g_renderer->SetWorldTransform(Matrix4::Identity());
    }
    if (m_uvWrap)
        g_renderer->ClearSamplerFlags(kWrapUV);
}
