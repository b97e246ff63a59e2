/*
 * Drives the splash sequence from the first frame to the title menu. Update counts frames and time
 * and starts the fades out; OnFadeDone moves to the next picture and, once the last one has faded
 * in, starts preloading. From then on Draw steps the preloader and asks for the menu when it has
 * finished. m_shown ties these together: it indexes the picture on screen and passes the end of
 * the list when the last one has faded out.
 */
#include "screens/splash/mode_splash.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/audio/audio.h"
#include "engine/data/value_table.h"
#include "engine/files/player_profiles.h"
#include "engine/files/settings.h"
#include "engine/math/matrix4.h"
#include "engine/platform/cursor.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/texture_manager.h"
#include "engine/text/format.h"
#include "screens/menu/mode_menu.h"
#include "screens/splash/mode_splash_content.h"

ModeSplash g_modeSplash(EnginePreloadTarget(), &g_modeMenu);

namespace {

constexpr int kSplashPictures = 10;
// In milliseconds, counted from the start of a picture's fade in.
constexpr float kPictureTime = 1200.0f;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0xFF000000;
// The circle's centre from the bottom-right corner, and its turn: one
// radian per 250 ms.
constexpr float kCircleRightInset = 80.0f;
constexpr float kCircleBottomInset = 60.0f;
constexpr float kCircleMsPerRadian = 250.0f;

int32_t SettingsFlags()
{
    return g_playerProfiles ? g_playerProfiles->GetSettings().flags : Settings{}.flags;
}

} // namespace

ModeSplash::ModeSplash(PreloadTarget& target, Mode* titleMenu)
    : m_preloader(target), m_titleMenu(titleMenu)
{}

const Texture* ModeSplash::GetShownPicture() const
{
    // m_shown reaches the list's size after the last fade out, and the list is empty outside Enter
    // and Leave.
    return m_shown < m_pictures.size() ? m_pictures[m_shown] : nullptr;
}

void ModeSplash::Enter()
{
    if (g_textureManager && g_renderer) {
        int width = 0;
        int height = 0;
        g_renderer->GetDesktopSize(width, height);
        // This has to come before the mode change below: double size is not the mode that mounts
        // the folder. The "resolution" table it may load is also in place before "if_double_size"
        // is read.
        MountHdContent(g_textureManager->GetResolutionMode(), height);
    }
    if (g_textureManager) {
        if (g_valueTable && g_valueTable->GetInt("if_double_size", 0) != 0)
            g_textureManager->SetResolutionMode(kResolutionDoubleSize);
        std::string name;
        for (int n = 0; n < kSplashPictures; ++n)
            if (Texture* picture = g_textureManager->Load(FormatString(name, "splash%d", n), false))
                m_pictures.push_front(picture);
    }
    UseSystemCursor((SettingsFlags() & kSettingsOwnCursor) == 0);
    m_shown = 0;
    m_timer = 0.0f;
    m_frame = 0;
    m_preloader.Clear();
}

void ModeSplash::Update()
{
    ++m_frame;
    if (m_frame == 1) {
        // Taken before the content loads on the next frame, so that the loading time can count
        // towards the first picture's.
        m_firstFrameTime = g_application->GetLastTime();
        ShowMainWindow();
    } else if (m_frame == 2) {
        // The loading time does not count as frame time.
        g_application->LoadContent();
        g_application->ResetFrameTimer();
        // The cap keeps a slow load from overshooting: after 5000 ms the timer stands at 1200, and
        // the next frame of 16 ms makes it 1216, which is enough to start the fade.
        m_timer = std::min(static_cast<float>(g_application->GetLastTime() - m_firstFrameTime),
                           kPictureTime);
    } else if (!m_preloader.IsStarted()) {
        m_timer += g_application->GetFrameTime();
        // With no picture at all, preloading runs over a black screen.
        if (m_pictures.size() <= 1) {
            // A single picture is already the last one, so no fade leads up to the preload and it
            // starts here.
            LoadPrecacheList();
            return;
        }
        // The fade check keeps a running fade from being started again on every frame.
        if (g_application->GetFadeKind() == kFadeNone && m_timer > kPictureTime)
            g_application->StartFade(kFadeOut);
    }
    Mode::Update();
}

void ModeSplash::OnFadeDone(int kind)
{
    if (kind == kFadeIn) {
        // With three pictures this holds when m_shown is 2. Earlier pictures only wait for their
        // time to run out.
        if (m_shown + 1 == m_pictures.size())
            LoadPrecacheList();
        return;
    }
    // A fade out has ended. After preloading m_shown is the last index, so this step takes it past
    // the end and the code below leaves the screen.
    ++m_shown;
    if (m_shown < m_pictures.size()) {
        g_application->StartFade(kFadeIn);
        m_timer = 0.0f;
    } else if (m_nextMode) {
        g_application->SetMode(m_nextMode, false);
    } else {
        g_application->SetQuit();
    }
}

void ModeSplash::LoadPrecacheList()
{
    // Reset first, so that without a sprite registry no pointer from an earlier visit is drawn.
    m_circle = nullptr;
    if (g_textureManager)
        g_textureManager->Load("arrow_circle", true);
    if (g_spriteRegistry)
        m_circle = g_spriteRegistry->Get("arrow_circle");
    const float width = m_circle ? m_circle->m_width : 0.0f;
    const float height = m_circle ? m_circle->m_height : 0.0f;
    // The sprite's own size is the fallback when the value table sets none.
    m_circleWidth = g_valueTable ? g_valueTable->GetFloat("if_splash_circle_w", width) : width;
    m_circleHeight = g_valueTable ? g_valueTable->GetFloat("if_splash_circle_h", height) : height;
    m_circleAngle = 0.0f;

    std::vector<std::string> entries;
    Audio::ListPreloadSounds(entries);
    ReadPrecacheList(entries);
    m_preloader.Start(std::move(entries));
    if (g_audio)
        g_audio->PlayMusic("main_menu");
}

void ModeSplash::Draw()
{
    if (g_renderer) {
        if (m_shown < m_pictures.size()) {
            g_renderer->BindTexture(m_pictures[m_shown], 0);
            g_renderer->DrawCompositeBackground(kWhite);
        } else {
            g_renderer->Clear(kBlack);
        }
    }
    if (m_preloader.IsStarted()) {
        // Stepping happens once per drawn frame, so preloading advances only while this screen is
        // drawn.
        m_preloader.Step();
        DrawCircle();
    }
    // This is reached on every frame once preloading is done, so it waits until no fade is
    // running.
    if (m_preloader.IsFinished() && g_application->GetFadeKind() == kFadeNone)
        GoTo(m_titleMenu);
    Mode::Draw();
}

void ModeSplash::DrawCircle()
{
    if (!m_circle || !g_renderer)
        return;
    Matrix4 world = Matrix4::Identity();
    // With the origin at the centre and y upwards, a view of 1280 by 720 puts the circle at (560,
    // -300).
    world.Translate(g_renderer->GetHalfWidth() - kCircleRightInset,
                    kCircleBottomInset - g_renderer->GetHalfHeight(false), 0.0f);
    // A full turn takes 2 pi times 250 ms, about 1571 ms.
    world.Rotate(-m_circleAngle / kCircleMsPerRadian, 0.0f, 0.0f, 1.0f);
    g_renderer->SetWorldTransform(world);
    g_renderer->BindTexture(m_circle->m_texture, 0);
    const float halfWidth = m_circleWidth / 2.0f;
    const float halfHeight = m_circleHeight / 2.0f;
    // The corners lie evenly around zero, so the circle turns about its own middle.
    g_renderer->DrawQuad({-halfWidth, halfHeight, halfWidth, -halfHeight},
                         {m_circle->m_u1, m_circle->m_v1, m_circle->m_u2, m_circle->m_v2}, kWhite);
    m_circleAngle += g_application->GetFrameTime();
    // Mode::Draw follows in the same frame and must not inherit the turned transform.
    g_renderer->SetDefaultTransforms();
}

void ModeSplash::Leave()
{
    if (g_textureManager) {
        for (Texture* picture : m_pictures)
            g_textureManager->DeleteTexture(picture);
        g_textureManager->StartUnloadFlagging();
    }
    m_pictures.clear();
    // Waits for a decode that is still running before the screen is left.
    m_preloader.Clear();
}
