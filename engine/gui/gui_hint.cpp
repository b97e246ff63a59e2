/*
 * Keeps a text and the frame behind it in step through one countdown and one alpha. ShowAt places
 * both, fills the text and starts the countdown; Update turns the countdown into an alpha and runs
 * it down to 0, where Draw stops drawing. The frame is a control of its own, so changes of rect,
 * position and alpha are passed on to it. SetText ends a running countdown, so a countdown has to
 * be set after the text.
 */
#include "engine/gui/gui_hint.h"

#include <algorithm>
#include <cmath>

#include "engine/data/xml_document.h"
#include "engine/gui/gui_alpha.h"
#include "engine/gui/gui_layout_values.h"
#include "engine/gui/gui_tile_pic.h"
#include "engine/render/renderer.h"

namespace {

// The hint keeps this far inside the right and top edges.
constexpr float kEdgeGap = 10.0f;
constexpr float kFadeMs = 255.0f;

} // namespace

// The countdown stays 0 here, so the hint is hidden until ShowAt or SetText is called.
GUIHint::GUIHint(int id, float x, float y, float w, float h, int font, float fontSize,
                 uint32_t textColour, Sprite* background)
    : GUIText(id, x, y, w, h, font, fontSize),
      m_background(std::make_unique<GUITilePic>(id, x, y, w, h, 0, background))
{
    m_kind = kControlHint;
    m_colour = textColour;
}

GUIHint::GUIHint(const XmlDocument& doc, const GUIControl* parent) : GUIText(doc, parent)
{
    m_kind = kControlHint;
    const int tileMode = doc.GetInt("tile", 0) != 0 ? 1 : 0;
    m_background =
        std::make_unique<GUITilePic>(m_id, m_rect.x1, m_rect.y1, std::fabs(m_rect.x1 - m_rect.x2),
                                     std::fabs(m_rect.y1 - m_rect.y2), tileMode, nullptr);
    m_countdown = doc.GetFloat("time", 0.0f);
    SetSprite(ReadLayoutSprite(doc, "spr"));
}

GUIHint::~GUIHint() = default;

int GUIHint::ShowAt(float x, float y, float w, float h, const std::u16string& text, float countdown,
                    int margin)
{
    const float m = margin > 0 ? static_cast<float>(margin) * 0.5f : 0.0f;
    // The text is set against the narrowed rect, and the full one follows below: margin 20 at x 0
    // and width 200 gives 10 to 190.
    SetRect({x + m, y, x + w - m, y + h});
    SetText(text);
    if (margin < 0) {
        w += GetTextWidth();
        h += GetTextHeight();
    }
    SetRect({x, y, x + w, y + h});
    if (margin != 0 && g_renderer) {
        const float right = g_renderer->GetHalfWidth() - kEdgeGap;
        const float top = g_renderer->GetHalfHeight(false) - kEdgeGap;
        // The move is the overshoot, negated: a right edge at 405 with the limit at 400 moves the
        // hint by -5.
        if (m_rect.x2 >= right)
            Move({right - m_rect.x2, 0.0f});
        if (m_rect.y2 >= top)
            Move({0.0f, top - m_rect.y2});
    }
    // This has to follow SetText, which sets the countdown to -1.
    m_countdown = countdown;
    const uint8_t alpha = countdown > 0.0f ? 0 : 255;
    SetAlpha(alpha);
    return alpha;
}

void GUIHint::FadeOut()
{
    // A hint already below 255 ms keeps its remaining time, so a second call does not restart the
    // fade, and a hidden one stays hidden.
    if (m_countdown < 0.0f || m_countdown >= kFadeMs)
        m_countdown = kFadeMs;
}

void GUIHint::SetText(const std::u16string& text)
{
    GUIText::SetText(text);
    m_countdown = -1.0f;
}

void GUIHint::SetRect(const Rect& rect)
{
    GUIText::SetRect(rect);
    m_background->SetRect(rect);
}

void GUIHint::Move(Vec2 offset)
{
    GUIText::Move(offset);
    m_background->Move(offset);
}

void GUIHint::SetSprite(Sprite* sprite)
{
    m_background->SetSprite(sprite);
}

void GUIHint::SetAlpha(uint8_t alpha)
{
    m_colour = WithAlpha(m_colour, alpha);
    m_background->SetColour(WithAlpha(m_background->GetColour(), alpha));
}

void GUIHint::Update(float frameTime)
{
    GUIText::Update(frameTime);
    m_background->Update(frameTime);
    if (!(m_countdown > 0.0f))
        return;
    if (m_countdown >= kFadeMs) {
        // Whole milliseconds only, so a frame shorter than 1 ms adds no alpha. With the clamp here
        // and the min below, the value fits a byte: 250 plus 16 gives 255.
        const float step = std::clamp(std::trunc(frameTime), 0.0f, kFadeMs);
        const float raised = std::min(static_cast<float>(AlphaOf(m_colour)) + step, kFadeMs);
        SetAlpha(static_cast<uint8_t>(raised));
    } else {
        // The remaining milliseconds are the alpha: 100.6 left gives 100.
        SetAlpha(static_cast<uint8_t>(m_countdown));
    }
    m_countdown -= frameTime;
    // A negative countdown means no time limit, so 10 ms left minus a 16 ms frame must end at 0,
    // not at -6, or the hint would stay on.
    if (m_countdown < 0.0f)
        m_countdown = 0.0f;
}

void GUIHint::Draw()
{
    if (m_countdown == 0.0f)
        return;
    m_background->SetColour(WithAlpha(m_background->GetColour(), AlphaOf(m_colour)));
    m_background->Draw();
    GUIText::Draw();
}
