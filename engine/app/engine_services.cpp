/*
 * Connects the application's AppServices interface to the engine's global service objects and
 * platform functions. Calls that need a global service test its pointer first; without the service
 * they do nothing or return a neutral value such as zero, empty text or the caller's fallback.
 * Application can therefore call in at any point between creation and deletion of the services.
 */
#include "engine/app/app_services.h"

#include "engine/app/background_texture_load.h"

#include "engine/audio/audio.h"
#include "engine/data/string_table.h"
#include "engine/data/value_table.h"
#include "engine/files/file_system.h"
#include "engine/files/player_profiles.h"
#include "engine/platform/cursor.h"
#include "engine/platform/keyboard_state.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "world/profile_progress.h"

namespace {

// Takes the pointer by reference so that the global itself ends up null and the existence checks
// in this class see that the service is gone. Deleting a null pointer has no effect, so a repeated
// call does no harm.
template <typename T>
void DeleteService(T*& service)
{
    delete service; // the destructor clears the pointer
    service = nullptr;
}

// Runs the callable at once, before returning, so a lambda passed in may capture the caller's
// locals by reference. Without a renderer it is not run.
template <typename F>
void WithRenderer(F call)
{
    if (g_renderer)
        call(*g_renderer);
}

// The same guard for the audio service.
template <typename F>
void WithAudio(F call)
{
    if (g_audio)
        call(*g_audio);
}

// The real services behind their global pointers; each call checks that
// its service exists.
class RealServices final : public AppServices
{
public:
    void CreateService(ServiceId id) override
    {
        // An id with no case here passes through without effect, which lets Application walk its
        // whole order list.
        switch (id) {
        case ServiceId::PlayerProfiles:
            // The new progress object is handed over as a unique_ptr, so this class keeps no
            // ownership of it.
            CreatePlayerProfiles(std::make_unique<ProfileProgress>());
            break;
        case ServiceId::FileSystem: CreateFileSystem(); break;
        case ServiceId::StringTable: CreateStringTable(); break;
        case ServiceId::ValueTable: CreateValueTable(); break;
        case ServiceId::Renderer: CreateRenderer(); break;
        case ServiceId::TextureManager:
            CreateTextureManager();
            // Has to come after the creation above, which gives g_textureManager its value.
            SetBackgroundTextureTarget(g_textureManager);
            break;
        case ServiceId::Audio: CreateAudio(); break;
        }
    }

    void DeleteService(ServiceId id) override
    {
        switch (id) {
        // The leading :: selects the template above; the plain name would find this member
        // function instead.
        case ServiceId::PlayerProfiles: ::DeleteService(g_playerProfiles); break;
        case ServiceId::FileSystem: ::DeleteService(g_fileSystem); break;
        case ServiceId::StringTable: ::DeleteService(g_stringTable); break;
        case ServiceId::ValueTable: ::DeleteService(g_valueTable); break;
        case ServiceId::Renderer: ::DeleteService(g_renderer); break;
        case ServiceId::TextureManager:
            // Cleared before the deletion, so the target does not point at a destroyed manager
            // even for a moment.
            SetBackgroundTextureTarget(nullptr);
            ::DeleteService(g_textureManager);
            break;
        case ServiceId::Audio: ::DeleteService(g_audio); break;
        }
    }

    void MountContentFolders() override
    {
        if (g_fileSystem) {
            g_fileSystem->Mount("content");
            g_fileSystem->Mount("music");
        }
    }

    // A missing renderer counts as a failed start: the false makes Application::Start stop before
    // it loads atlases and effects.
    bool InitRenderer() override { return g_renderer && g_renderer->Init(false); }

    void LoadStringTable(const char* name) override
    {
        if (g_stringTable)
            g_stringTable->Load(name);
    }

    void LoadValueTable(const char* name) override
    {
        if (g_valueTable)
            g_valueTable->Load(name);
    }

    std::u16string GetText(const char* name) override
    {
        // Without a table the text is empty, the same answer the interface gives for a missing
        // entry.
        return g_stringTable ? g_stringTable->GetByAsciiKey(name) : std::u16string();
    }

    float GetFloatValue(const char* name, float fallback) override
    {
        return g_valueTable ? g_valueTable->GetFloat(name, fallback) : fallback;
    }

    // Here and in the two input calls below, :: reaches the platform function; without it the
    // method would name itself.
    void SetWindowTitle(std::u16string_view title) override { ::SetWindowTitle(title); }

    // The sprite registry does not exist yet: no cursor or loading sign.
    bool GetSpriteSize(AppSprite, float&, float&) override { return false; }
    void DrawSprite(AppSprite, const Rect&, bool) override {}

    bool IsKeyDown(int key) override { return ::IsKeyDown(key); }
    Vec2 GetCursorGamePosition() override { return ::GetCursorGamePosition(); }

    uint32_t GetSettingsFlags() override
    {
        // Profiles hold the flags as a signed integer. The casts here and in SetSettingsFlags
        // carry the bits over unchanged, including the top one.
        return g_playerProfiles ? static_cast<uint32_t>(g_playerProfiles->GetSettings().flags) : 0;
    }

    void SetSettingsFlags(uint32_t flags) override
    {
        // Without profiles the change is dropped, and GetSettingsFlags goes on returning 0.
        if (g_playerProfiles)
            g_playerProfiles->GetSettings().flags = static_cast<int32_t>(flags);
    }

    void AudioTick() override { WithAudio([](Audio& a) { a.Tick(); }); }
    void AudioSuspend() override { WithAudio([](Audio& a) { a.Suspend(); }); }
    void AudioResume() override { WithAudio([](Audio& a) { a.Resume(); }); }

    void BeginScene() override { WithRenderer([](Renderer& r) { r.BeginScene(); }); }
    void Clear(uint32_t colour) override { WithRenderer([colour](Renderer& r) { r.Clear(colour); }); }
    void DrawScreenFrame() override { WithRenderer([](Renderer& r) { r.DrawScreenFrame(); }); }
    void EndScene() override { WithRenderer([](Renderer& r) { r.EndScene(); }); }
    void Present() override { WithRenderer([](Renderer& r) { r.Present(); }); }
    void SetFullScreen(bool on) override { WithRenderer([on](Renderer& r) { r.SetFullScreen(on); }); }
    void ReleaseRenderDevice() override { WithRenderer([](Renderer& r) { r.ReleaseDevice(); }); }

    // The zero sizes used without a renderer reduce rectangles built from them, such as the
    // fade's, to nothing.
    float GetVirtualWidth() override { return g_renderer ? g_renderer->GetWidth() : 0.0f; }
    float GetVirtualHeight() override { return g_renderer ? g_renderer->GetHeight() : 0.0f; }
    float GetHalfWidth() override { return g_renderer ? g_renderer->GetHalfWidth() : 0.0f; }
    float GetHalfUsableHeight() override { return g_renderer ? g_renderer->GetHalfHeight(false) : 0.0f; }

    void DrawFadeQuad(const Rect& rect, uint32_t colour) override
    {
        WithRenderer([&](Renderer& r) {
            // Unbinds the texture left by earlier drawing, which would otherwise be mixed into the
            // plain fade colour.
            r.BindTexture(nullptr, 0);
            r.DrawQuadFromTopLeft(rect, {0.0f, 0.0f, 1.0f, 1.0f}, colour);
        });
    }

    // The font manager does not exist yet: the frame rate is not drawn.
    void DrawFrameRateText(float) override {}
};

} // namespace

AppServices& EngineServices()
{
    // Built on the first call and kept until the program exits; later calls return the same
    // object, so callers may hold on to the reference.
    static RealServices services;
    return services;
}
