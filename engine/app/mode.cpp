/*
 * Default behaviour for a screen: it loads on first entry, passes frame time, drawing and input to
 * its controls, and fades in and out through the global Application. Derived screens override the
 * hooks that are empty here. Release undoes Load, so a screen can be entered again afterwards.
 */
#include "engine/app/mode.h"

#include <memory>

#include "engine/app/application.h"
#include "engine/data/value_table.h"
#include "engine/gui/gui_easing.h"
#include "engine/gui/gui_one_shot_changers.h"
#include "engine/gui/gui_text.h"
#include "engine/gui/gui_value_changers.h"
#include "engine/platform/virtual_screen_size.h"
#include "engine/render/background_texture_load.h"

namespace {

// The notice's line spans the base screen's width.
constexpr float kNoticeY = -270.0f;
constexpr float kNoticeHeight = 20.0f;
constexpr float kNoticeSeconds = 1.2f;
constexpr float kNoticeGrowth = 1.4f;
constexpr int kDurationMode = 1;

} // namespace

// False here means already loaded, not failed; Enter tests m_loaded first, so that answer does not
// make it quit.
bool Mode::Load()
{
    if (m_loaded)
        return false;
    m_loaded = true;
    return true;
}

void Mode::Update()
{
    m_controls.Update(g_application->GetFrameTime());
}

void Mode::Draw()
{
    m_controls.Draw();
}

void Mode::Release()
{
    m_controls.Clear();
    // Makes the next ShowNotice build a new label rather than use the old pointer.
    m_notice = nullptr;
    // Entered again, the screen builds its controls again.
    m_loaded = false;
}

void Mode::OnFadeDone(int) {}

void Mode::Enter()
{
    FinishBackgroundTextureLoad();
    if (m_loaded || Load()) {
        g_application->StartFade(kFadeIn);
        m_controls.ResetAll();
    } else {
        // A failed load ends the program: Frame sees the quit flag and does not update this
        // screen.
        g_application->SetQuit();
    }
}

void Mode::Leave() {}

void Mode::OnCommand(int) {}

void Mode::Reserved() {}

bool Mode::OnAppActivate(bool)
{
    return false;
}

void Mode::Prepare() {}

int Mode::OnInput(int type, int parameter, Vec2 cursor)
{
    return m_controls.Dispatch(type, parameter, cursor);
}

void Mode::GoTo(Mode* next)
{
    // Only records the target and starts the fade. The actual change is left to an OnFadeDone
    // override, as the base version does nothing.
    m_nextMode = next;
    g_application->StartFade(kFadeOut);
    if (next)
        next->Prepare();
}

void Mode::ShowNotice(const std::u16string& text)
{
    const float size = g_valueTable ? g_valueTable->GetFloat("fs_common_info", 20.0f) : 20.0f;
    const int font = g_valueTable ? g_valueTable->GetInt("ft_common_info", 0) : 0;
    if (!m_notice) {
        m_notice = AddControl(std::make_unique<GUIText>(
            0, -kBaseHalfWidth, kNoticeY, kBaseScreenWidth, kNoticeHeight, font, size));
        m_notice->SetAlign(1);
        m_notice->SetColour(0xFFFFFFFFu);
    }
    // Drops a growth still running from an earlier notice, so the new one starts afresh.
    m_notice->ClearChangers();
    auto grow = std::make_unique<FontSizeChanger>(kDurationMode, kNoticeSeconds);
    // At the default size of 20 the text grows to 28.
    grow->SetRange(size, kNoticeGrowth * size);
    grow->SetEasing(EaseIdentity);
    grow->SetBlocking(true);
    m_notice->AddChanger(std::move(grow));
    m_notice->AddChanger(std::make_unique<VisibleChanger>());
    m_notice->SetVisible(true);
    m_notice->SetText(text);
}
