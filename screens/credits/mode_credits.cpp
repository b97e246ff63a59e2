/*
 * Scrolls the credits by one growing offset that Update advances with the frame time and Draw
 * turns into screen positions. DrawLines also moves m_firstVisible past the lines that have left
 * the top, and that index decides when the logo disappears and when the screen ends. The automatic
 * end, Escape and a free click share BackToMenu, and OnFadeDone makes the switch.
 */
#include "screens/credits/mode_credits.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/fonts/font_manager.h"
#include "engine/platform/input_event.h"
#include "engine/platform/key_table.h"
#include "engine/platform/virtual_screen_size.h"
#include "engine/render/background_texture_load.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/texture_manager.h"

ModeCredits g_modeCredits;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
// The scroll starts this far back, so nothing moves for 1.25 seconds.
constexpr float kStartScroll = -100.0f;
constexpr float kScrollPerMillisecond = 0.08f;
// A line this far above the top edge has passed.
constexpr float kTopMargin = 20.0f;
constexpr int kCreditsFont = 2;

float HalfHeight()
{
    return g_renderer ? g_renderer->GetHalfHeight(false) : kBaseHalfHeight;
}

} // namespace

bool ModeCredits::Load()
{
    if (!Mode::Load())
        return true;
    m_controls.LoadLayout("credits_gui", true);
    return true;
}

void ModeCredits::Prepare()
{
    StartBackgroundTextureLoad("black_wall");
}

void ModeCredits::Enter()
{
    Mode::Enter();
    m_scroll = kStartScroll;
    m_firstVisible = 0;
    m_leaving = false;
    m_lines = ReadCreditLines(HalfHeight());
    m_drawn.clear();
    m_drawn.reserve(m_lines.size());
}

void ModeCredits::Leave()
{
    if (g_textureManager)
        g_textureManager->UnloadFlagged();
    m_lines.clear();
    m_drawn.clear();
}

void ModeCredits::Update()
{
    Mode::Update();
    m_scroll += g_application->GetFrameTime() * kScrollPerMillisecond;
}

void ModeCredits::Draw()
{
    Mode::Draw();
    const float scroll = std::max(m_scroll, 0.0f);
    if (m_firstVisible == 0)
        DrawLogo(scroll);
    // Must run before the check below, which reads the index it moves.
    DrawLines(scroll);
    // Once the last of two or more lines has passed the top, one fade back.
    if (!m_leaving && m_lines.size() >= 2 && m_firstVisible == m_lines.size() - 1) {
        // The size test matters because index 0 also means that no line has passed: with one line
        // the end would come in the first frame. The flag keeps later frames from going back
        // again.
        m_leaving = true;
        BackToMenu();
    }
}

void ModeCredits::DrawLogo(float scroll)
{
    Sprite* logo = g_spriteRegistry ? g_spriteRegistry->Get("game_logo") : nullptr;
    if (!logo || !g_renderer)
        return;
    const float k = LogoScale(logo->m_width);
    g_renderer->BindTexture(logo->m_texture, 0);
    g_renderer->DrawQuad({-logo->m_width * k, logo->m_height * k + scroll, logo->m_width * k,
                          scroll - logo->m_height * k},
                         {logo->m_u1, logo->m_v1, logo->m_u2, logo->m_v2}, kWhite);
}

void ModeCredits::DrawLines(float scroll)
{
    m_drawn.clear();
    const float halfHeight = HalfHeight();
    const bool drawing = g_fontManager && g_renderer;
    if (drawing) {
        g_fontManager->SelectFont(kCreditsFont);
        g_fontManager->BeginText();
    }
    for (size_t i = m_firstVisible; i < m_lines.size(); ++i) {
        const CreditLine& line = m_lines[i];
        // Screen y grows upwards from the middle. With a half-height of 300, a line at 324 lies at
        // -324 while the scroll is 0 and reaches the middle at scroll 324.
        const float y = scroll - line.y;
        // The lines after this one are lower still, so the walk ends here; this relies on y
        // growing down the list.
        if (y < -halfHeight - line.fontSize)
            break;
        if (y > halfHeight + kTopMargin) {
            m_firstVisible = i;
            continue;
        }
        // Recorded even when nothing can be drawn, so GetDrawnLines works without a renderer or
        // fonts.
        m_drawn.push_back({i, y});
        if (drawing) {
            const float width = g_fontManager->MeasureStringWidth(line.text, line.fontSize, false);
            g_fontManager->DrawString(-width / 2.0f, y, line.fontSize, line.text, kWhite);
        }
    }
    if (drawing)
        g_fontManager->EndText();
}

int ModeCredits::OnInput(int type, int parameter, Vec2 cursor)
{
    // A control that takes the click wins, so the same click does not also go back.
    const int id = m_controls.Dispatch(type, parameter, cursor);
    if (id != 0) {
        OnCommand(id);
        return id;
    }
    if ((type == kEventKeyDown && parameter == kKeyEscape) || type == kEventLeftDown)
        BackToMenu();
    return 0;
}

void ModeCredits::BackToMenu()
{
    if (m_titleMenu)
        GoTo(m_titleMenu);
}

void ModeCredits::OnFadeDone(int kind)
{
    if (kind == kFadeOut)
        g_application->SetMode(m_nextMode, false);
}
