/*
 * Carries out the application's requests on the engine's global service objects. Services are made
 * and deleted one at a time by id and live behind their global pointers; the object here keeps
 * nothing but text buffers. A request whose global is null does nothing or gives a neutral answer:
 * false, zero, an empty text or the caller's fallback. The full-screen choice comes from the
 * player profiles' settings, so the profiles have to exist before the renderer is initialised for
 * it to count.
 */
#include "game/engine_services.h"

#include "engine/app/app_services.h"

#include "engine/render/background_texture_load.h"

#include "engine/audio/audio.h"
#include "engine/data/string_table.h"
#include "engine/data/value_table.h"
#include "engine/effects/effect_manager.h"
#include "engine/files/file_system.h"
#include "engine/files/player_profiles.h"
#include "engine/fonts/font_manager.h"
#include "engine/platform/cursor.h"
#include "engine/platform/keyboard_state.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_registry.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/texture_manager.h"
#include "engine/text/format.h"
#include "world/tables/game_settings.h"
#include "world/tables/game_tables.h"
#include "world/tables/profile_progress.h"

namespace {

// Takes the pointer by reference so that the global itself ends up null, which is what the checks
// in the other methods test. Deleting null does nothing, so a service that was never created, or
// is already gone, may be passed.
template <typename T>
void DeleteService(T*& service)
{
    delete service; // the destructor clears the pointer
    service = nullptr;
}

// Runs the call on the renderer, or drops it when there is none. The call has finished when this
// returns, so a lambda may capture the caller's locals by reference, as DrawFadeQuad does.
template <typename F>
void WithRenderer(F call)
{
    if (g_renderer)
        call(*g_renderer);
}

// The same for audio: without it the request is dropped and the caller is not told.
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
        // There is no default case, so an id added to the enum does nothing until it gets a case
        // both here and in DeleteService.
        switch (id) {
        case ServiceId::PlayerProfiles:
            // The profiles receive ownership of this progress object through the unique_ptr.
            CreatePlayerProfiles(std::make_unique<ProfileProgress>());
            break;
        case ServiceId::FileSystem: CreateFileSystem(); break;
        case ServiceId::GameSettings: CreateGameSettings(); break;
        case ServiceId::StringTable:
            // The filter is set right at creation, before LoadStringTable can be asked to fill the
            // table.
            CreateStringTable()->SetTextFilter(ReplaceFontIconMacros);
            break;
        case ServiceId::ValueTable: CreateValueTable(); break;
        case ServiceId::Renderer: CreateRenderer(); break;
        case ServiceId::TextureManager:
            CreateTextureManager();
            // Background loading is pointed at the manager only once it exists; DeleteService
            // undoes this.
            SetBackgroundTextureTarget(g_textureManager);
            break;
        case ServiceId::ShaderRegistry: CreateShaderRegistry(); break;
        case ServiceId::EffectManager: CreateEffectManager(); break;
        case ServiceId::SpriteRegistry: CreateSpriteRegistry(); break;
        case ServiceId::FontManager: CreateFontManager(); break;
        case ServiceId::Audio: CreateAudio(); break;
        }
    }

    void DeleteService(ServiceId id) override
    {
        switch (id) {
        // The leading :: matters: inside the class the plain name finds this member, which hides
        // the template above.
        case ServiceId::PlayerProfiles: ::DeleteService(g_playerProfiles); break;
        case ServiceId::FileSystem: ::DeleteService(g_fileSystem); break;
        case ServiceId::GameSettings: ::DeleteService(g_gameSettings); break;
        case ServiceId::StringTable: ::DeleteService(g_stringTable); break;
        case ServiceId::ValueTable: ::DeleteService(g_valueTable); break;
        case ServiceId::Renderer: ::DeleteService(g_renderer); break;
        case ServiceId::TextureManager:
            // Detached before the delete, so the background loader is not left with a pointer to a
            // deleted manager.
            SetBackgroundTextureTarget(nullptr);
            ::DeleteService(g_textureManager);
            break;
        case ServiceId::ShaderRegistry: ::DeleteService(g_shaderRegistry); break;
        case ServiceId::EffectManager: ::DeleteService(g_effectManager); break;
        case ServiceId::SpriteRegistry: ::DeleteService(g_spriteRegistry); break;
        case ServiceId::FontManager: ::DeleteService(g_fontManager); break;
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

    bool InitRenderer() override
    {
        // Fails without a renderer. Without profiles the flags read as 0, which means a window and
        // not full screen.
        return g_renderer &&
               g_renderer->Init((GetSettingsFlags() & kSettingsFullScreen) != 0, false);
    }

    void LoadAtlases() override
    {
        if (g_spriteRegistry)
            g_spriteRegistry->LoadAtlases();
    }

    void InitEffects() override
    {
        if (g_effectManager)
            g_effectManager->Init();
    }

    bool LoadFonts() override { return g_fontManager && g_fontManager->Load(); }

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

    // The :: picks the free function; the plain name would make this method call itself without
    // end. The same holds for SetWindowTitle, IsKeyDown and GetCursorGamePosition below.
    bool LoadGameTables() override { return ::LoadGameTables(); }

    std::u16string GetText(const char* name) override
    {
        return g_stringTable ? g_stringTable->GetByAsciiKey(name) : std::u16string();
    }

    float GetFloatValue(const char* name, float fallback) override
    {
        return g_valueTable ? g_valueTable->GetFloat(name, fallback) : fallback;
    }

    // The fallback becomes a std::string when there is no value table, so it must not be null.
    std::string GetStringValue(const char* name, const char* fallback) override
    {
        return g_valueTable ? g_valueTable->GetString(name, fallback) : fallback;
    }

    void SetWindowTitle(std::u16string_view title) override { ::SetWindowTitle(title); }

    // On false the width and height keep whatever the caller had in them, so the result has to be
    // checked before they are used.
    bool GetSpriteSize(AppSprite which, float& width, float& height) override
    {
        const Sprite* sprite = Find(which);
        if (!sprite)
            return false;
        width = sprite->m_width;
        height = sprite->m_height;
        return true;
    }

    void DrawSprite(AppSprite which, const Rect& rect, bool fromTopLeft) override
    {
        const Sprite* sprite = Find(which);
        if (!sprite || !g_renderer)
            return;
        // The sprite is a part of an atlas texture, so its own corner coordinates are used rather
        // than the full 0 to 1 range.
        const Rect uv{sprite->m_u1, sprite->m_v1, sprite->m_u2, sprite->m_v2};
        g_renderer->BindTexture(sprite->m_texture, 0);
        if (fromTopLeft)
            g_renderer->DrawQuadFromTopLeft(rect, uv, kOpaqueWhite);
        else
            g_renderer->DrawQuad(rect, uv, kOpaqueWhite);
    }

    bool IsKeyDown(int key) override { return ::IsKeyDown(key); }
    Vec2 GetCursorGamePosition() override
    {
        // Without a renderer there is no screen size to convert with, so a default Vec2 is passed
        // in its place.
        return ::GetCursorGamePosition(
            g_renderer ? Vec2{g_renderer->GetWidth(), g_renderer->GetHeight()} : Vec2{});
    }

    uint32_t GetSettingsFlags() override
    {
        return g_playerProfiles ? static_cast<uint32_t>(g_playerProfiles->GetSettings().flags) : 0;
    }

    // Replaces the whole set of flags. To change one, read them with GetSettingsFlags, change the
    // bit and pass the result back. Only the record in memory is written here.
    void SetSettingsFlags(uint32_t flags) override
    {
        if (g_playerProfiles)
            g_playerProfiles->GetSettings().flags = static_cast<int32_t>(flags);
    }

    void AudioTick() override
    {
        WithAudio([](Audio& a) { a.Tick(); });
    }
    void AudioSuspend() override
    {
        WithAudio([](Audio& a) { a.Suspend(); });
    }
    void AudioResume() override
    {
        WithAudio([](Audio& a) { a.Resume(); });
    }

    void BeginScene() override
    {
        WithRenderer([](Renderer& r) { r.BeginScene(); });
    }
    void Clear(uint32_t colour) override
    {
        WithRenderer([colour](Renderer& r) { r.Clear(colour); });
    }
    void DrawScreenFrame() override
    {
        WithRenderer([](Renderer& r) { r.DrawScreenFrame(); });
    }
    void EndScene() override
    {
        WithRenderer([](Renderer& r) { r.EndScene(); });
    }
    void Present() override
    {
        WithRenderer([](Renderer& r) { r.Present(); });
    }
    void SetFullScreen(bool on) override
    {
        WithRenderer([on](Renderer& r) { r.SetFullScreen(on); });
    }
    void ReleaseRenderDevice() override
    {
        WithRenderer([](Renderer& r) { r.ReleaseDevice(); });
    }

    float GetVirtualWidth() override { return g_renderer ? g_renderer->GetWidth() : 0.0f; }
    float GetVirtualHeight() override { return g_renderer ? g_renderer->GetHeight() : 0.0f; }
    float GetHalfWidth() override { return g_renderer ? g_renderer->GetHalfWidth() : 0.0f; }
    float GetHalfUsableHeight() override
    {
        return g_renderer ? g_renderer->GetHalfHeight(false) : 0.0f;
    }

    void DrawFadeQuad(const Rect& rect, uint32_t colour) override
    {
        // The order matters: the untextured shader and the empty texture slot must be in place
        // before the quad is drawn, and the shader is reset afterwards so that later drawing does
        // not inherit it. The texture slot stays empty, so whoever draws next binds its own, as
        // DrawSprite does.
        WithRenderer([&](Renderer& r) {
            r.SetShader(g_shaderRegistry ? g_shaderRegistry->Get("no_tex") : nullptr);
            r.BindTexture(nullptr, 0);
            r.DrawQuadFromTopLeft(rect, {0.0f, 0.0f, 1.0f, 1.0f}, colour);
            r.SetShader(nullptr);
        });
    }

    void DrawFrameRateText(float frameRate) override
    {
        if (!g_fontManager || !g_renderer)
            return;
        // The cast drops the fraction: 59.9 is shown as "59 fps".
        FormatString(m_rateText, "%d fps", static_cast<int>(frameRate));
        // The counters are read before this text is handed to the font manager.
        FormatString(m_countersText, "%d tri %d dip", g_renderer->GetTriangleCount(),
                     g_renderer->GetDrawCallCount());
        // Ten units below the upper edge, with the origin at the centre and y up: a half height of
        // 300 puts the text at 290.
        const float top = g_renderer->GetHalfHeight(false) - 10.0f;
        // The font is chosen before the text block opens, and both strings share that one block.
        g_fontManager->SelectFont(0);
        g_fontManager->BeginText();
        DrawNarrow(-75.0f, top, m_rateText);
        DrawNarrow(25.0f, top, m_countersText);
        g_fontManager->EndText();
    }

private:
    static constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
    static constexpr float kFrameRateTextSize = 18.0f;

    // The sprite is looked up again on each call and no pointer is kept. Null means that the
    // registry is missing or gave none, and both callers test for it.
    static const Sprite* Find(AppSprite which)
    {
        if (!g_spriteRegistry)
            return nullptr;
        // Every value other than Cursor gets the loading sign, so a new AppSprite needs its own
        // branch here.
        return g_spriteRegistry->Get(which == AppSprite::Cursor ? "cursor" : "loading_sign");
    }

    // ASCII only, widened in place into a buffer kept between frames.
    void DrawNarrow(float x, float y, const std::string& text)
    {
        // Each byte becomes one UTF-16 unit, which is right for ASCII alone. The font manager is
        // not checked here; DrawFrameRateText has done so.
        m_wideText.assign(text.begin(), text.end());
        g_fontManager->DrawString(x, y, kFrameRateTextSize, m_wideText, kOpaqueWhite);
    }

    // Members rather than locals, so that their storage can be reused from frame to frame.
    std::string m_rateText;
    std::string m_countersText;
    std::u16string m_wideText;
};

} // namespace

// The object is built on the first call and lasts until the program exits. Its end deletes no
// service; that takes a DeleteService call for each id.
AppServices& EngineServices()
{
    static RealServices services;
    return services;
}
