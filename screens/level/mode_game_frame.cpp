/*
 * Advances and draws the level screen once per frame. An open dialog stops the driver's tick and
 * has its pending result turned into a command; without one, the driver ticks, and the HUD clocks
 * and message timer follow unless the game is paused. A negative state time of the driver means
 * the level is still running, and from 0 on the end phase fades the HUD.
 */
#include <algorithm>

#include "engine/app/application.h"
#include "engine/gui/gui_dialog.h"
#include "engine/gui/gui_hint.h"
#include "engine/gui/gui_pic.h"
#include "screens/level/level_driver.h"
#include "screens/level/mode_game.h"
#include "world/level/level.h"
#include "world/tables/profile_progress.h"

namespace {

bool Relaxed()
{
    const ProfileProgress* progress = CurrentProgress();
    return progress && (progress->flags & kProgressRelaxed) != 0;
}

} // namespace

void ModeGame::Update()
{
    const float frameTime = g_application->GetFrameTime();
    const Vec2 cursor = g_application->GetMousePosition();
    Mode::Update();
    m_world.Update(frameTime);
    m_overlay.Update(frameTime);
    m_hud.ShowIncomeIndicators();
    m_hud.FollowCounters(frameTime);
    // Works with m_inPlay from the frame before, as it is set again further down.
    UpdatePaused();
    // Taken once, so a mode change requested by a command later in this frame counts from the next
    // frame on.
    const bool switching = g_application->GetPendingMode() != nullptr;
    if (!switching)
        m_driver->AnimateScene(frameTime);
    GUIControl* dialog = m_controls.FindTopDialog();
    m_inPlay = dialog == nullptr;
    if (m_inPlay) {
        // The dimmer follows the bubble, so it goes away however the bubble was hidden.
        if (m_dimmer && m_messages.bubble)
            m_dimmer->SetVisible(m_messages.bubble->IsVisible());
        m_driver->Tick(frameTime);
        if (m_driver->GetStateTime() < 0.0f)
            ShowHoverTooltips(cursor);
        else if (!m_hudFaded)
            FadeHudAtEnd();
    } else {
        auto* open = static_cast<GUIDialog*>(dialog);
        if (const int result = open->GetPendingResult(); result != 0) {
            // The dialog is used again after this call, so a command may hide it but must not
            // destroy it.
            OnCommand(result);
            // A command that did not run (or had nothing to do) is not
            // taken again every frame; the restart waits for the menu's fade.
            if (result != game_command::kRestart)
                open->SetPendingResult(0);
        }
        if (ShowHoverTooltip(open->GetChildren(), cursor) && m_objectHint)
            m_controls.MoveToTop(m_objectHint);
    }
    if (m_objectHint && m_objectHint->IsVisible() && !IsDimmerVisible() && m_inPlay)
        m_controls.MoveToTop(m_objectHint);
    if (switching)
        return;
    m_hud.CountScore(frameTime);
    if (!m_inPlay || IsDimmerVisible())
        return;
    // After the end the clocks and the message timer stand still, while items are still retired.
    if (m_driver->GetStateTime() < 0.0f) {
        if (m_paused)
            return;
        m_hud.AdvanceClocks(frameTime, Relaxed());
        AdvanceMessageTimer(frameTime);
    }
    m_hud.RetireItems(frameTime, m_driver->GetSpeedFactor());
}

void ModeGame::UpdatePaused()
{
    const bool paused =
        g_application->GetFadeKind() != 0 || g_application->GetPendingMode() != nullptr ||
        g_application->IsDeactivating() || IsStartTextVisible() || !m_inPlay || IsDimmerVisible();
    // Sounds are told about changes only, not once per frame.
    if (paused != m_paused)
        m_level.PauseObjectSounds(paused);
    m_paused = paused;
}

void ModeGame::FadeHudAtEnd()
{
    // State time 100 gives alpha 155. It is not negative here, so the value fits a byte, and above
    // 254 it truncates to 0, which ends the fade.
    const float alpha = std::max(255.0f - m_driver->GetStateTime(), 0.0f);
    const auto byte = static_cast<uint8_t>(alpha);
    m_controls.SetAlphaAll(byte);
    m_world.SetAlphaAll(byte);
    if (byte == 0)
        m_hudFaded = true;
}

void ModeGame::Draw()
{
    m_driver->Draw();
    // Drawn before Mode::Draw, so that an open dialog can cover the overlay. In play the overlay
    // comes last instead.
    if (!m_inPlay)
        m_overlay.Draw();
    Mode::Draw();
    if (m_inPlay || m_driver->GetStateTime() >= 0.0f) {
        m_driver->DrawTopLayer();
        m_overlay.Draw();
    }
}
