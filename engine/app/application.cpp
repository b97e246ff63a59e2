/*
 * Brings the engine up, changes screens and takes everything down again. The expected order is
 * Init, Start, LoadContent, a first SetMode, then Frame repeatedly, and Shutdown at the end. Work
 * on services goes through AppServices, and the screens used are remembered so that Shutdown can
 * release them while the services still exist.
 */
#include "engine/app/application.h"

#include <algorithm>
#include <clocale>
#include <cstring>

#include "engine/app/app_services.h"
#include "engine/app/clock.h"
#include "engine/app/mode.h"
#include "engine/math/random.h"
#include "engine/render/background_texture_load.h"

Application* g_application = nullptr;

namespace {

// PlayerProfiles and FileSystem are not listed because Init makes them first and mounts the
// content folders before it walks this list.
constexpr ServiceId kCreationOrder[] = {
    ServiceId::GameSettings,  ServiceId::StringTable,    ServiceId::ValueTable,
    ServiceId::Renderer,      ServiceId::TextureManager, ServiceId::ShaderRegistry,
    ServiceId::EffectManager, ServiceId::SpriteRegistry, ServiceId::FontManager,
    ServiceId::Audio,
};

// Holds every ServiceId once. It is not the exact reverse of creation: Audio is made last but goes
// after the Renderer. TextureManager comes before Renderer.
constexpr ServiceId kDeletionOrder[] = {
    ServiceId::FontManager,    ServiceId::SpriteRegistry, ServiceId::EffectManager,
    ServiceId::TextureManager, ServiceId::ShaderRegistry, ServiceId::Renderer,
    ServiceId::Audio,          ServiceId::ValueTable,     ServiceId::StringTable,
    ServiceId::GameSettings,   ServiceId::FileSystem,     ServiceId::PlayerProfiles,
};

} // namespace

Application::Application(AppServices& services, Clock& clock) : m_services(services), m_clock(clock)
{
    g_application = this;
}

Application::~Application()
{
    // Destroying an older instance must not unregister a newer one that has taken over the global.
    if (g_application == this)
        g_application = nullptr;
}

bool Application::Init()
{
    SeedRandom(m_clock.GetTime());
    // Only the character category changes; LC_NUMERIC stays as it was, so the decimal point in
    // number parsing is not affected.
    std::setlocale(LC_CTYPE, "");
    m_services.CreateService(ServiceId::PlayerProfiles);
    m_services.CreateService(ServiceId::FileSystem);
    m_services.MountContentFolders();
    for (ServiceId id : kCreationOrder)
        m_services.CreateService(id);
    return true;
}

bool Application::Start()
{
    if (!m_services.InitRenderer())
        return false;
    m_services.LoadAtlases();
    m_services.InitEffects();
    return true;
}

bool Application::LoadContent()
{
    SeedRandom(m_clock.GetTime());
    m_services.LoadStringTable("strings");
    m_services.LoadValueTable("fonts");
    m_services.LoadStringTable("achivements");
    if (!m_services.LoadGameTables())
        return false;
    // Must follow the table loads above, as the words are value-table entries; a missing entry
    // leaves the default word.
    SetTypedWords(m_services.GetStringValue("cheat_word", kDefaultCheatWord),
                  m_services.GetStringValue("frame_rate_word", kDefaultFrameRateWord));

    // The picture's own size is the fallback for the table's entries. Without the picture the
    // lookups are skipped and DrawCursor draws nothing.
    m_hasCursor = m_services.GetSpriteSize(AppSprite::Cursor, m_cursorWidth, m_cursorHeight);
    if (m_hasCursor) {
        m_cursorWidth = m_services.GetFloatValue("if_core_cursor_w", m_cursorWidth);
        m_cursorHeight = m_services.GetFloatValue("if_core_cursor_h", m_cursorHeight);
    }
    m_hasLoadingSign =
        m_services.GetSpriteSize(AppSprite::LoadingSign, m_loadingSignWidth, m_loadingSignHeight);
    if (m_hasLoadingSign) {
        m_loadingSignWidth = m_services.GetFloatValue("if_core_load_w", m_loadingSignWidth);
        m_loadingSignHeight = m_services.GetFloatValue("if_core_load_h", m_loadingSignHeight);
    }
    m_services.SetWindowTitle(m_services.GetText("title"));
    return m_services.LoadFonts();
}

// The first screen is entered at once. A later one only becomes pending, and Frame swaps it in at
// the start of its next active turn, so the running screen is not replaced in the middle of its
// own Update. A second call before the swap replaces the pending screen.
void Application::SetMode(Mode* mode, bool showLoadingSign)
{
    if (!mode)
        return;
    // Kept free of duplicates so that Shutdown calls Release once per screen, however often it was
    // shown.
    if (std::find(m_modesUsed.begin(), m_modesUsed.end(), mode) == m_modesUsed.end())
        m_modesUsed.push_back(mode);
    if (m_currentMode) {
        m_pendingMode = mode;
    } else {
        m_currentMode = mode;
        mode->Enter();
    }
    m_showLoadingSign = showLoadingSign;
    // Characters typed before the change cannot complete a word after it.
    std::memset(m_typed, 0, sizeof(m_typed));
}

void Application::OnActivate(bool active)
{
    if (IsQuit())
        return;
    if (!active)
        m_deactivating.store(true);
    // A screen that returns true gets one full frame, forced active, before the new state is
    // stored below.
    if (m_currentMode && m_currentMode->OnAppActivate(m_active.load())) {
        m_active.store(true);
        Frame();
    }
    m_active.store(active);
    if (active) {
        // Restarts the timer so that the time spent inactive does not count as one long frame.
        ResetFrameTimer();
        m_services.AudioResume();
    } else {
        m_services.AudioSuspend();
    }
    m_deactivating.store(false);
}

void Application::Shutdown()
{
    // Set first, so that Frame and OnActivate return early if they are called from here on.
    SetQuit();
    // A loader thread still decoding would use the services deleted below.
    WaitForBackgroundTextureLoad();
    if (m_currentMode)
        m_currentMode->Leave();
    for (Mode* mode : m_modesUsed)
        mode->Release();
    for (ServiceId id : kDeletionOrder) {
        // The device is released while the renderer object still exists, and after the texture
        // manager is gone.
        if (id == ServiceId::Renderer)
            m_services.ReleaseRenderDevice();
        m_services.DeleteService(id);
    }
}
