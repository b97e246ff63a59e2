/*
 * Turns mouse events and hover changes into clicks and draws the button from its state. SetHover
 * and OnEvent keep the hovered and pressed flags, Update moves the glow by the hover flag, and
 * Draw picks a frame from the flags and lays the hover look over it with the glow as alpha. A
 * visible caption takes the place of the overlay icon. OnEvent does not look at the cursor, so
 * SetHover has to be current before an event is passed in.
 */
#include "engine/gui/gui_button.h"

#include <algorithm>
#include <cmath>

#include "engine/fonts/font_manager.h"
#include "engine/gui/gui_alpha.h"
#include "engine/gui/gui_faded_colour.h"
#include "engine/gui/gui_rect.h"
#include "engine/platform/input_event.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace {

// Milliseconds per glow unit: a full fade takes 382.5 ms.
constexpr float kGlowDivisor = 1.5f;

} // namespace

GUIButton::GUIButton(int id, float x, float y, float w, float h, Sprite* sprite)
    : GUIControl(id, kControlButton)
{
    m_fontSize = 20.0f;
    SetSprite(sprite);
    m_rect = {x, y, x + w, y + h};
}

void GUIButton::SetText(const std::u16string& caption)
{
    m_caption = caption;
}

void GUIButton::SetOverlaySprite(Sprite* sprite)
{
    m_overlaySprite = sprite;
    if (sprite) {
        m_overlayWidth = sprite->m_width;
        m_overlayHeight = sprite->m_height;
    }
}

void GUIButton::SetOverlayAlpha(uint8_t alpha)
{
    m_overlayColour = WithAlpha(m_overlayColour, alpha);
}

void GUIButton::SetHover(bool hover)
{
    m_hovered = hover;
}

void GUIButton::Reset()
{
    GUIControl::Reset();
    m_pressed = false;
    m_hovered = false;
}

bool GUIButton::OnEvent(int type, int, Vec2)
{
    if (!m_enabled)
        return false;
    switch (type) {
    case kEventLeftDown: m_pressed = true; return m_fireOnPress;
    case kEventLeftUp: {
        // Read before the flag is cleared; a release counts only after a press and while hovered.
        const bool click = m_pressed && m_hovered;
        m_pressed = false;
        return click;
    }
    case kEventMouseMove:
        // Answers true once per drag, since clearing the flag stops later moves from passing this
        // test.
        if (m_releaseOnDragOff && m_pressed && !m_hovered) {
            m_pressed = false;
            return true;
        }
        return false;
    default: return false;
    }
}

void GUIButton::Update(float frameTime)
{
    GUIControl::Update(frameTime);
    if (m_hovered && m_glow < 255.0f)
        m_glow += frameTime / kGlowDivisor;
    else if (!m_hovered && m_glow > 0.0f)
        m_glow -= frameTime / kGlowDivisor;
    // A long frame can overshoot either end; Draw narrows the glow to a byte, so it must stay
    // within 0 to 255.
    m_glow = std::clamp(m_glow, 0.0f, 255.0f);
}

// Example for a count of 4: index 2 is the third quarter of the height in bands, and the left cell
// of the second row in the grid. An odd count rounds the rows up, so 3 frames also use two rows.
Rect GUIButton::GetFrameUV(int index, int count, const Sprite& sprite) const
{
    const float du = std::fabs(sprite.m_u1 - sprite.m_u2);
    const float dv = std::fabs(sprite.m_v1 - sprite.m_v2);
    count = std::max(count, 1);
    if (m_frameLayout == kFramesBands) {
        const float h = dv / static_cast<float>(count);
        return {sprite.m_u1, sprite.m_v1 + index * h, sprite.m_u2, sprite.m_v1 + (index + 1) * h};
    }
    // Two columns of half the width, as many rows as the frames need.
    const float cw = du / 2.0f;
    const float ch = dv / static_cast<float>((count + 1) / 2);
    const int column = index % 2;
    const int row = index / 2;
    return {sprite.m_u1 + column * cw, sprite.m_v1 + row * ch, sprite.m_u1 + (column + 1) * cw,
            sprite.m_v1 + (row + 1) * ch};
}

// Frame 1, the hover look, is not chosen for four or more frames; Draw blends it over frame 0 by
// the glow. Sheets of two or three frames show only normal and pressed.
int GUIButton::StateFrame(int frames) const
{
    if (frames == 1)
        return 0;
    if (frames < 4)
        return m_pressed ? 1 : 0;
    if (!m_enabled)
        return 3;
    return m_pressed && m_hovered ? 2 : 0;
}

Vec2 GUIButton::CaptionCentre() const
{
    const Vec2 centre = GetCentre();
    return {centre.x + m_offset.x, centre.y + m_offset.y};
}

Rect GUIButton::SpriteQuad() const
{
    if (m_scale == 1.0f)
        return {m_rect.x1, m_rect.y2, m_rect.x2, m_rect.y1};
    return RectFromCentre(GetCentre(), std::fabs(m_rect.x1 - m_rect.x2) * m_scale,
                          std::fabs(m_rect.y2 - m_rect.y1) * m_scale);
}

void GUIButton::Draw()
{
    if (AlphaOf(m_colour) == 0 || !g_renderer)
        return;
    const int state = StateFrame(m_frames);
    const int glow = static_cast<int>(m_glow);
    if (m_sprite) {
        const Rect quad = SpriteQuad();
        g_renderer->BindTexture(m_sprite->m_texture, 0);
        g_renderer->SetShader(m_shader);
        g_renderer->DrawQuad(quad, GetFrameUV(state, m_frames, *m_sprite), m_colour);
        if (m_frames >= 4 && state == 0 && glow > 0)
            g_renderer->DrawQuad(quad, GetFrameUV(1, m_frames, *m_sprite),
                                 WithAlpha(m_colour, static_cast<uint8_t>(glow)));
    }
    if (!m_caption.empty() && AlphaOf(m_captionColour) != 0) {
        DrawCaption(glow);
        return;
    }
    DrawOverlay();
}

void GUIButton::DrawCaption(int glow)
{
    if (!g_fontManager)
        return;
    // The font is chosen before measuring, as the width depends on it.
    g_fontManager->SelectFont(m_font);
    const Vec2 centre = CaptionCentre();
    const float width = g_fontManager->MeasureStringWidth(m_caption, m_fontSize, false);
    const float x = centre.x - width / 2.0f;
    // While any glow remains the base caption is opaque and the hover colour is drawn over it,
    // with alpha 128 at a glow of 128.
    const uint8_t captionAlpha = glow != 0 ? 255 : AlphaOf(m_captionColour);
    g_fontManager->BeginText();
    // The caption keeps its own alpha when the button fades.
    g_fontManager->DrawString(x, centre.y, m_fontSize, m_caption,
                              WithAlpha(m_captionColour, captionAlpha));
    if (glow != 0)
        g_fontManager->DrawString(x, centre.y, m_fontSize, m_caption,
                                  WithAlpha(m_hoverCaptionColour, static_cast<uint8_t>(glow)));
    g_fontManager->EndText();
}

// Relies on Draw having checked g_renderer.
void GUIButton::DrawOverlay()
{
    const uint8_t overlayAlpha = AlphaOf(m_overlayColour);
    if (!m_overlaySprite || overlayAlpha == 0)
        return;
    Rect uv{m_overlaySprite->m_u1, m_overlaySprite->m_v1, m_overlaySprite->m_u2,
            m_overlaySprite->m_v2};
    float widthDivisor = 1.0f;
    float heightDivisor = 1.0f;
    // The overlay size covers the whole sheet, so four grid frames at 64 by 64 are drawn as one 32
    // by 32 icon.
    if (m_overlayFrames >= 4) {
        widthDivisor = 2.0f;
        heightDivisor = 2.0f;
    } else if (m_overlayFrames > 1) {
        (m_frameLayout == kFramesBands ? heightDivisor : widthDivisor) = 2.0f;
    }
    if (m_overlayFrames > 1)
        uv = GetFrameUV(StateFrame(m_overlayFrames), m_overlayFrames, *m_overlaySprite);
    const Rect quad = RectFromCentre(CaptionCentre(), m_overlayWidth / widthDivisor,
                                     m_overlayHeight / heightDivisor);
    g_renderer->SetBlendMode(m_overlayBlendMode);
    g_renderer->BindTexture(m_overlaySprite->m_texture, 0);
    g_renderer->DrawQuad(quad, uv, FadedColour(m_overlayColour, AlphaOf(m_colour)));
    // The blend mode is renderer state; left as it is, the overlay's mode would carry into later
    // draws.
    g_renderer->SetBlendMode(kBlendAlpha);
}
