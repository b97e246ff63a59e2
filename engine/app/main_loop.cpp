/*
 * Runs one turn of the main loop: time and mouse are read, a pending screen is swapped in, a
 * finished fade is reported, and the screen is updated and drawn with the overlays on top.
 * Callbacks may ask for another screen or for quitting, so both conditions are tested again
 * between the steps. While the program is inactive, a turn only sleeps.
 */
#include "engine/app/app_services.h"
#include "engine/app/application.h"
#include "engine/app/clock.h"
#include "engine/app/mode.h"
#include "engine/files/settings.h"
#include "engine/gui/gui_rect.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kActiveSleep = 1;
// Holds an inactive program to about 20 turns a second.
constexpr uint32_t kInactiveSleep = 50;
constexpr uint32_t kFrameRateWindow = 500;

} // namespace

bool Application::Frame()
{
    if (IsQuit())
        return false;
    uint32_t sleep = kInactiveSleep;
    if (IsActive()) {
        m_services.AudioTick();
        UpdateFrameTimer();
        m_mousePosition = m_services.GetCursorGamePosition();
        if (m_pendingMode) {
            if (m_currentMode)
                m_currentMode->Leave();
            m_currentMode = m_pendingMode;
            // Cleared before Enter, so a switch requested by Enter itself stays pending for the
            // next turn.
            m_pendingMode = nullptr;
            m_currentMode->Enter();
        }
        if (!m_currentMode)
            return false;
        // A screen whose load failed in the switch has asked to quit: it
        // does not run.
        if (m_fadeDone && !IsQuit()) {
            // The fade state is reset before the callback, because OnFadeDone may start a new fade
            // that a later reset would wipe out.
            const int kind = m_fadeKind;
            m_fadeDone = false;
            m_fadeKind = kFadeNone;
            m_currentMode->OnFadeDone(kind);
        }
        if (!m_pendingMode && !IsQuit())
            m_currentMode->Update();

        m_services.BeginScene();
        // Update may have requested a switch or quit, in which case the old screen is no longer
        // drawn.
        if (IsQuit() || m_pendingMode) {
            m_services.Clear(kBlack);
        } else {
            m_currentMode->Draw();
            m_services.DrawScreenFrame();
        }
        if (m_frameRateShown)
            m_services.DrawFrameRateText(m_frameRate);
        if (m_fadeKind != kFadeNone)
            DrawFade();
        if (m_showLoadingSign) {
            // Shown for one frame. SetMode sets the flag along with the pending screen, so the
            // sign stays on the display while the next turn enters that screen.
            m_showLoadingSign = false;
            DrawLoadingSign();
        } else {
            DrawCursor();
        }
        m_services.EndScene();
        m_services.Present();
        sleep = kActiveSleep;
    }
    m_clock.Sleep(sleep);
    return !IsQuit();
}

void Application::ResetFrameTimer()
{
    m_frameTime = 1.0f;
    m_lastTime = m_clock.GetTime();
}

void Application::UpdateFrameTimer()
{
    const uint32_t now = m_clock.GetTime();
    // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 gives 32 ms.
    const uint32_t elapsed = now - m_lastTime;
    const float frameTime = m_timeScale * static_cast<float>(elapsed);
    // The scaled time is held between 1 and 100, so a long stall cannot make animations leap and a
    // zero time scale still advances them.
    m_frameTime = frameTime > 100.0f ? 100.0f : (frameTime < 1.0f ? 1.0f : frameTime);
    m_millisecondsCounted += elapsed;
    ++m_framesCounted;
    m_lastTime = now;
    if (m_millisecondsCounted >= kFrameRateWindow) {
        // Uses real, unscaled time: 30 frames in 500 ms give 60.
        m_frameRate = static_cast<float>(m_framesCounted) * 1000.0f /
                      static_cast<float>(m_millisecondsCounted);
        m_framesCounted = 0;
        m_millisecondsCounted = 0;
    }
}

void Application::StartFade(int kind)
{
    m_fadeKind = kind;
    m_fadeAlpha = kind == kFadeIn ? 255.0f : 0.0f;
}

void Application::DrawFade()
{
    // The overlay keeps its alpha while a switch is pending. Otherwise 255 / (1 / 1.4) makes a
    // fade-in last about 357 ms and a fade-out about 306 ms at normal time scale.
    if (!m_pendingMode) {
        if (m_fadeKind == kFadeIn) {
            m_fadeAlpha -= m_frameTime / 1.4f;
            if (m_fadeAlpha <= 0.0f) {
                m_fadeAlpha = 0.0f;
                m_fadeDone = true;
            }
        } else {
            m_fadeAlpha += m_frameTime / 1.2f;
            if (m_fadeAlpha >= 255.0f) {
                m_fadeAlpha = 255.0f;
                m_fadeDone = true;
            }
        }
    }
    const Rect screen{0.0f, 0.0f, m_services.GetVirtualWidth(), m_services.GetVirtualHeight()};
    // Alpha goes into the top byte and the colour bits stay zero, which is black: 127.9 becomes
    // 0x7F000000.
    m_services.DrawFadeQuad(screen, static_cast<uint32_t>(m_fadeAlpha) << 24);
}

void Application::DrawLoadingSign()
{
    if (m_hasLoadingSign)
        m_services.DrawSprite(AppSprite::LoadingSign,
                              RectFromCentre({0.0f, 0.0f}, m_loadingSignWidth, m_loadingSignHeight),
                              false);
}

void Application::DrawCursor()
{
    if (!(m_services.GetSettingsFlags() & kSettingsOwnCursor) || !m_hasCursor || !m_cursorVisible)
        return;
    // Converts from a centre origin with y up to a top-left origin with y down: with half sizes
    // 400 and 300, a mouse at (10, 20) lands at (410, 280).
    const float x = m_services.GetHalfWidth() + m_mousePosition.x;
    const float y = m_services.GetHalfUsableHeight() - m_mousePosition.y;
    m_services.DrawSprite(AppSprite::Cursor,
                          {x - 1.0f, y + 1.0f, x + m_cursorWidth, y + m_cursorHeight}, true);
}
